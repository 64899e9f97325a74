// The frame cycle: one frame whenever the event queue is empty, none while paused.
#include "moveplate.h"

#include "imagecontrol.h"

#include <QLabel>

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
    pacer_.stop();
    ApplicationEvents1.setInterval(0);
    if (!ApplicationEvents1.isActive()) ApplicationEvents1.start();
}

void TMovePlate::StopFrames()
{
    ApplicationEvents1.stop();
    pacer_.stop();
}

// Runs a frame when the queue is empty, at most one per period of the frame
// rate; until the next is due the program sleeps on a precise timer. While
// paused, only a single step asked for runs.
void TMovePlate::ApplicationEvents1Idle()
{
    if ((paused_ && !stepRequested_) || dialogs_ > 0) {
        StopFrames(); // sleep until the next message
        return;
    }
    if (inFrame_) return; // never a frame inside a frame
    const qint64 now = clock_.nsecsElapsed();
    const int rate = FrameRate();
    if (rate > 0 && framed_ && !stepRequested_) {
        const qint64 due = lastFrameStart_ + 1'000'000'000LL / rate;
        if (now < due) {
            ApplicationEvents1.stop();
            pacer_.setTimerType(Qt::PreciseTimer);
            pacer_.setSingleShot(true);
            pacer_.start(static_cast<int>((due - now + 999'999) / 1'000'000));
            return;
        }
    }
    if (stepRequested_) {
        stepRequested_ = false;
        StopFrames();
    }
    lastFrameStart_ = now;
    framed_ = true;
    inFrame_ = true;
    RunFrame();
    inFrame_ = false;
    emit FrameShown(now);
}

// One frame of the simulation, with the graph pictures loaded afresh when there
// is a market. A picture that cannot be loaded touches only its own graph.
void TMovePlate::RunFrame()
{
    std::array<std::unique_ptr<model::TBitmap>, model::GraphCount> pictures;
    std::array<model::TBitmap*, model::GraphCount> targets{};
    const bool graphs = !simulation_.Markets().Empty();
    if (graphs) {
        TStopwatch watch(frameTimes_.Pictures);
        const auto now = TGraphPicture::TClock::now();
        for (size_t i = 0; i < pictures.size(); ++i) {
            pictures[i] = graphPictures_[i]->Load(now);
            targets[i] = pictures[i].get();
        }
    }
    {
        TStopwatch watch(frameTimes_.Model);
        simulation_.Frame(&targets);
    }
    TStopwatch watch(frameTimes_.Present);
    ImagePaint->ShowPicture(simulation_.Picture());
    if (!graphs) return;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) graphs_[i]->SetPicture(std::move(pictures[i]));
    ShowGraphProblems();
}

// At most one message per graph, shown while its file keeps failing and gone
// as soon as it loads again.
void TMovePlate::ShowGraphProblems()
{
    for (size_t i = 0; i < graphs_.size(); ++i) {
        QLabel* label = graphProblems_[i];
        const QString& problem = graphPictures_[i]->Problem();
        if (problem.isEmpty()) {
            if (!label->isHidden()) label->hide();
            continue;
        }
        const QString text = problem + QStringLiteral(" Es wird weiter versucht.");
        if (label->text() != text) {
            label->setText(text);
            label->setFixedWidth(graphs_[i]->width());
            label->adjustSize();
        }
        if (label->isHidden()) label->show();
    }
}
