// The frame cycle: one frame whenever the event queue is empty, none while paused.
#include "moveplate.h"

#include "graphs.h"
#include "imagecontrol.h"
#include "pictureloader.h"

#include <QCheckBox>
#include <QMessageBox>

#include <chrono>

namespace {

// Adds the time from its creation to its end to a sum, in seconds.
class TStopwatch {
public:
    explicit TStopwatch(double& sum) : sum_(sum) {}
    ~TStopwatch() { sum_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    TStopwatch(const TStopwatch&) = delete;
    TStopwatch& operator=(const TStopwatch&) = delete;

private:
    double& sum_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace

void TMovePlate::StartIdle()
{
    // A zero timer fires once the queue is empty, so input is always handled
    // before the next frame.
    ApplicationEvents1.setInterval(0);
    if (!ApplicationEvents1.isActive()) ApplicationEvents1.start();
}

void TMovePlate::ApplicationEvents1Idle()
{
    if (paused_) {
        ApplicationEvents1.stop(); // sleep until the next message
        return;
    }
    if (inFrame_) return; // never a frame inside a frame
    inFrame_ = true;
    try {
        RunFrame();
        lastError_.clear();
    } catch (const std::exception& error) {
        inFrame_ = false;
        ReportFrameError(QString::fromStdString(error.what()));
        return;
    }
    inFrame_ = false;
}

// One frame: the steps in their order. An error ends the frame where it occurs.
void TMovePlate::RunFrame()
{
    ++frameCount_;
    {
        TStopwatch watch(frameTimes_.Model);
        if (CB_moveMarkt->isChecked()) model::MoveMarkets(markets_, motion_);
        else model::SettleMarkets(markets_, motion_, fieldBitmap_->Surface.Width(), fieldBitmap_->Surface.Height());
        composer_.UpdateCells(fieldBitmap_->Canvas, fieldBitmap_->Surface, grid_, markets_, ReadFrameControls());
        model::DrawMarkets(markets_, fieldBitmap_->Canvas);
    }
    if (!markets_.Empty()) DrawGraphs();
    TStopwatch watch(frameTimes_.Present);
    Present();
}

void TMovePlate::DrawGraphs()
{
    {
        TStopwatch watch(frameTimes_.Pictures);
        Graph1->SetPicture(LoadPicture(QStringLiteral("Graph.bmp")));
        Graph2->SetPicture(LoadPicture(QStringLiteral("Graph2.bmp")));
        Graph3->SetPicture(LoadPicture(QStringLiteral("Graph3.bmp")));
    }
    TStopwatch watch(frameTimes_.Model);
    model::DrawGraphCurves(grid_, markets_[0], {&Graph1->Picture(), Graph1->height()},
                           {&Graph2->Picture(), Graph2->height()}, {&Graph3->Picture(), Graph3->height()},
                           cb_showG->isChecked(), fieldBitmap_->Canvas);
}

void TMovePlate::Present()
{
    ImagePaint->RequestRepaint();
    model::CopyRect(fieldBitmap_->Surface, ImagePaint->Picture().Surface, fieldBitmap_->Surface.Width(),
                    fieldBitmap_->Surface.Height());
}

// The standard error report. While the frames keep meeting the same error (a
// picture file that stays missing) it is shown once, so the window stays usable:
// pausing or clearing the markets stops the loads. No frame runs while it is shown.
void TMovePlate::ReportFrameError(const QString& text)
{
    if (text == lastError_) return;
    lastError_ = text;
    ApplicationEvents1.stop();
    QMessageBox::critical(this, windowTitle(), text);
    if (!paused_) StartIdle();
}
