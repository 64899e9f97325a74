// The main window: the designed layout over a session of the model, the wiring
// of its controls and keys to the session's commands, and what the controls
// show of it. The frame cycle, the file actions and the controls' widgets are
// classes of their own.
#pragma once

#include "controltable.h"
#include "session.h"
#include "zoom.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>

class TControlWidgets;
class TFieldDescriber;
class TFileActions;
class TFrameCycle;
class TGraphFiles;
class TLinkActions;
class TMeasurementWindow;
class TReadoutLine;
class TValueEditors;
class TViewActions;
class TWindowZoom;
class TZoomArea;

class TMovePlate : public QMainWindow {
    Q_OBJECT
public:
    // Frames per second at most; 0 runs them unpaced, as fast as the machine allows.
    static constexpr int DefaultFrameRate = model::DefaultFrameRate;
    static constexpr int MaxFrameRate = model::MaxFrameRate;

    // `zoom`: the zoom of this start; none: the one remembered.
    explicit TMovePlate(int frameRate = DefaultFrameRate, std::optional<model::TZoom> zoom = std::nullopt);
    ~TMovePlate() override;

    int FrameRate() const;
    // A saved situation, exactly, with its measurements; the pause stays as it is.
    void Open(const model::TSituation& situation);
    const model::TSession& Session() const { return session_; }
    // The name of the setup file the window started with, for the worksheet.
    void SetSetupName(const QString& name);

    // State of the model, readable for tests.
    bool Paused() const { return session_.Paused(); }
    long long FrameCount() const { return session_.Simulation().FrameCount(); }
    const model::TSimulation& Simulation() const { return session_.Simulation(); }
    const model::TMarketList& Markets() const { return Simulation().Markets(); }
    const model::TGrid& Grid() const { return Simulation().Grid(); }
    const model::TMotion& Motion() const { return Simulation().Motion(); }
    const model::TBitmap& FieldBitmap() const { return Simulation().FieldBitmap(); }

    // Where a frame's time goes, summed over all frames so far.
    struct TFrameTimes {
        double Model = 0;    // the simulation's frame
        double Pictures = 0; // loading the three graph pictures
        double Present = 0;  // handing the pictures to the controls
    };
    const TFrameTimes& FrameTimes() const { return frameTimes_; }

    TWindowZoom& Zoom() const { return *zoom_; }

signals:
    // A frame has run and been handed to the controls; it started at this time
    // on the window's steady clock, in nanoseconds.
    void FrameShown(qint64 started);
    // A control, a command or an opened setup has changed the session, or the
    // frame rate changed: what shows it beside the designed window follows.
    void SessionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateClient();
    void FormCreate();
    void BindHandlers();
    void CreateKeys();

    // One frame, with the graph pictures read afresh when there is a market,
    // and handed to the controls.
    void RunFrame();
    void WatchPictures();
    void ShowGraphs();
    void ShowGraphProblems();

    // What the controls show of the session.
    void ShowPosition(model::TScrollBarId bar);
    void ShowAllControls();
    void ShowTicks();
    void ShowMarketCount();
    void ShowPause();
    void ShowTempo();

    // The controls' handlers: each runs a command of the session, shows what
    // changed and wakes the frame cycle.
    void Run(model::TCommand command);
    void ImagePaintClick();
    // A click on the area by mouse or keys: the new market shown, or why there is none.
    void MarketPlaced(model::TPlaced placed);
    void ImagePaintMouseMove(int x, int y);
    void ScrollBarChange(model::TScrollBarId bar, int position);
    void CheckBoxClick(model::TCheckBoxId box, bool ticked);
    void SB_TempoChange();
    void ReportFull();
    void Inform(const QString& text);

    model::TSession session_;
    QWidget* client_ = nullptr;
    TZoomArea* area_ = nullptr;
    TWindowZoom* zoom_ = nullptr;
    std::unique_ptr<TControlWidgets> controls_;
    std::unique_ptr<TGraphFiles> graphFiles_;
    TFrameCycle* cycle_ = nullptr;
    TFileActions* files_ = nullptr;
    TLinkActions* links_ = nullptr;
    TMeasurementWindow* measurements_ = nullptr;
    TReadoutLine* readout_ = nullptr;
    TViewActions* views_ = nullptr;
    TValueEditors* valueEditors_ = nullptr;
    TFieldDescriber* describer_ = nullptr;
    static constexpr int PictureWatchInterval = 500; // milliseconds
    QTimer pictureWatch_;
    QElapsedTimer picturesLookedAt_;
    TFrameTimes frameTimes_;
};
