// The main window: its designed layout over the simulation, the wiring of its
// controls, the frame cycle with pause, the graph pictures and shutdown.
#pragma once

#include "controls.h"
#include "graphpicture.h"
#include "simulation.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class TImageControl;
class TMouseUpButton;

class TMovePlate : public QMainWindow {
    Q_OBJECT
public:
    // Frames per second at most; 0 runs them unpaced, as fast as the machine allows.
    static constexpr int DefaultFrameRate = 60;
    static constexpr int MaxFrameRate = 60;

    explicit TMovePlate(int frameRate = DefaultFrameRate);
    ~TMovePlate() override;

    int FrameRate() const;

    // State of the model, readable for tests.
    bool Paused() const { return paused_; }
    long long FrameCount() const { return simulation_.FrameCount(); }
    const model::TSimulation& Simulation() const { return simulation_; }
    const model::TMarketList& Markets() const { return simulation_.Markets(); }
    const model::TGrid& Grid() const { return simulation_.Grid(); }
    const model::TMotion& Motion() const { return simulation_.Motion(); }
    const model::TBitmap& FieldBitmap() const { return simulation_.FieldBitmap(); }

    // Where a frame's time goes, summed over all frames so far.
    struct TFrameTimes {
        double Model = 0;    // the simulation's frame
        double Pictures = 0; // loading the three graph pictures
        double Present = 0;  // handing the pictures to the controls
    };
    const TFrameTimes& FrameTimes() const { return frameTimes_; }

signals:
    // A frame has run and been handed to the controls; it started at this time
    // on the window's steady clock, in nanoseconds.
    void FrameShown(qint64 started);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void DescribeControls();
    void CreateKeys();
    void BindHandlers();
    QRect OuterPlace() const;
    void FitOuterSize();
    void FormCreate();

    // The frame cycle: runs whenever the event queue is empty and not paused.
    void ApplicationEvents1Idle();
    void RunFrame();
    void ShowGraphProblems();
    void StartIdle();
    void StopFrames();
    bool WaitForNextFrame(qint64 now);

    // What the controls show of the simulation.
    void ShowPosition(model::TScrollBarId bar);
    void ShowTicks();
    void ShowMarketCount();
    void ShowPlainGraphs();

    // Handlers bound by the layout.
    void ImagePaintClick();
    void ImagePaintMouseMove(int x, int y);
    void Button2MouseUp();
    void B_delMarktClick();
    void ButtonPauseClick();
    void ScrollBarChange(model::TScrollBarId bar, int position);
    void CheckBoxClick(model::TCheckBoxId box, bool ticked);
    void SB_TempoChange();
    void B_EinzelschrittClick();

    // Setups and exports, from the keyboard and the drawing area's context menu.
    void CreateActions();
    void ImagePaintContextMenu(QPoint global);
    void SaveSetupAction();
    void OpenSetupAction();
    void ExportPictureAction();
    void ExportDataAction();
    // A file name asked of the user, frames stopped meanwhile; empty: cancelled.
    // A name to save under gets the suffix when it has none.
    QString AskFile(bool save, const QString& caption, const QStringList& filters, const QString& suffix,
                    QString* chosenFilter = nullptr);
    void ReportFileError(const QString& text);
    void EndDialog();
    void ShowAllControls();

    // Controls, in the order of creation.
    QScrollArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label_Radius = nullptr;
    TImageControl* Graph1 = nullptr;
    QLabel* Label_Umsatzkurve = nullptr;
    TImageControl* Graph2 = nullptr;
    QLabel* Label5 = nullptr;
    TImageControl* Graph3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    TMouseUpButton* Button2 = nullptr;
    QCheckBox* CB_moveMarkt = nullptr;
    QPushButton* ButtonPause = nullptr;
    QCheckBox* CB_Distanz = nullptr;
    QGroupBox* GB_Backgr = nullptr;
    TImageControl* ImagePaint = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label_Betrieb = nullptr;
    QLabel* Lbl_BetrGr = nullptr;
    QLabel* Lbl_Trans = nullptr;
    QLabel* Lbl_TransKostAbh = nullptr;
    QLabel* Label_Kunden = nullptr;
    QLabel* Lbl_KundSens = nullptr;
    QLabel* Lbl_GewinnText = nullptr;
    QLabel* Lbl_Gewinn = nullptr;
    QScrollBar* SB_BetrGr = nullptr;
    QScrollBar* SB_Gewinn = nullptr;
    QScrollBar* SB_KundSens = nullptr;
    QScrollBar* SB_TransKostAbh = nullptr;
    QCheckBox* CB_ProdKost = nullptr;
    QPushButton* B_delMarkt = nullptr;
    QCheckBox* cb_Umsatz = nullptr;
    QCheckBox* cb_bidPrice = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lbl_MaxPrText = nullptr;
    QLabel* Lbl_MaxPr = nullptr;
    QLabel* lbl_preisAbnText = nullptr;
    QLabel* Lbl_PreisAb = nullptr;
    QLabel* Label7 = nullptr;
    QScrollBar* Sb_MaxPr = nullptr;
    QScrollBar* Sb_PreisAb = nullptr;
    QCheckBox* cb_nutzSto = nullptr;
    QCheckBox* cb_showG = nullptr;
    QLabel* Label_Tempo = nullptr;
    QScrollBar* SB_Tempo = nullptr;
    QLabel* Lbl_Tempo = nullptr;
    QPushButton* B_Einzelschritt = nullptr;
    QTimer ApplicationEvents1; // idle notifier: a zero timer, stopped while nothing is to run
    QTimer pacer_;             // wakes the idle notifier when the next paced frame is due
    QAction* saveSetup_ = nullptr;
    QAction* openSetup_ = nullptr;
    QAction* exportPicture_ = nullptr;
    QAction* exportData_ = nullptr;
    QString lastDirectory_; // where the last file was chosen

    // The controls of the simulation with what shows them, in the order of the ids.
    struct TScrollBarControl {
        QScrollBar* Bar;
        QLabel* Label;
        QString Name; // what a screen reader calls it
    };
    std::array<TScrollBarControl, model::ScrollBarCount> scrollBars_{};
    std::array<QCheckBox*, model::CheckBoxCount> checkBoxes_{};
    // The graph controls with their picture files, in the order of the graphs.
    std::array<TImageControl*, model::GraphCount> graphs_{};
    std::array<QLabel*, model::GraphCount> graphProblems_{};
    std::array<std::unique_ptr<TGraphPicture>, model::GraphCount> graphPictures_;
    std::array<std::unique_ptr<model::TBitmap>, model::GraphCount> graphCopies_; // drawn on by the frames

    model::TSimulation simulation_;
    bool paused_ = false;
    bool stepRequested_ = false; // one frame while paused
    bool outerSizeFitted_ = false;
    bool inFrame_ = false;
    int dialogs_ = 0; // dialogs open: no frame runs meanwhile
    QElapsedTimer clock_;
    qint64 lastFrameStart_ = 0; // nanoseconds on clock_
    bool framed_ = false;       // a frame has run
    TFrameTimes frameTimes_;
};
