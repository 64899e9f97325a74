// The main window: its designed layout, start-up, the frame cycle, pause, the
// handlers of its controls and shutdown.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "composer.h"
#include "grid.h"
#include "render.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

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
    TMovePlate();
    ~TMovePlate() override;

    // State of the model, readable for tests.
    bool Paused() const { return paused_; }
    long long FrameCount() const { return frameCount_; }
    const model::TMarketList& Markets() const { return markets_; }
    const model::TGrid& Grid() const { return grid_; }
    const model::TMotion& Motion() const { return motion_; }
    const model::TBitmap& FieldBitmap() const { return *fieldBitmap_; }

    // Where a frame's time goes, summed over all frames so far.
    struct TFrameTimes {
        double Model = 0;    // motion, cells, markets, curves
        double Pictures = 0; // loading the three graph pictures
        double Present = 0;  // the copy into the drawing area
    };
    const TFrameTimes& FrameTimes() const { return frameTimes_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void BindHandlers();
    void FitOuterSize();
    void FormCreate();
    void FormDestroy();

    // The frame cycle: runs whenever the event queue is empty and not paused.
    void ApplicationEvents1Idle();
    void RunFrame();
    void DrawGraphs();
    void Present();
    void ReportFrameError(const QString& text);
    void StartIdle();

    model::TFrameControls ReadFrameControls() const;
    model::TUseParams ReadUseParams() const;
    void ShowInteger(QLabel* label, int position);
    void ShowTenths(QLabel* label, int position);

    // Handlers bound by the layout.
    void ImagePaintClick();
    void ImagePaintMouseMove(int x, int y);
    void Button2MouseUp();
    void B_delMarktClick();
    void ButtonPauseClick();
    void ScrollBar1Change();
    void SB_BetrGrChange();
    void SB_GewinnChange();
    void SB_KundSensChange();
    void SB_TransKostAbhChange();
    void Sb_MaxPrChange();
    void Sb_PreisAbChange();
    void cb_bidPriceClick();
    void CB_ProdKostClick();
    void cb_UmsatzClick();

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
    QTimer ApplicationEvents1; // idle notifier: a zero timer, stopped while nothing is to run

    // Program state.
    bool paused_ = false;
    model::TMarketList markets_;
    model::TGrid grid_;
    model::TMotion motion_;
    std::unique_ptr<model::TBitmap> fieldBitmap_;
    model::TFieldComposer composer_;

    bool outerSizeFitted_ = false;
    bool inFrame_ = false;
    long long frameCount_ = 0;
    TFrameTimes frameTimes_;
    QString lastError_; // the error the frames keep meeting, reported once
};
