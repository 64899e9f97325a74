#include "framecycle.h"

TFrameCycle::TFrameCycle(std::function<TDue()> due, std::function<void()> run, QObject* parent)
    : QObject(parent), due_(std::move(due)), run_(std::move(run))
{
    idle_.setInterval(0);
    pacer_.setTimerType(Qt::PreciseTimer);
    pacer_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &TFrameCycle::Idle);
    connect(&pacer_, &QTimer::timeout, this, &TFrameCycle::Wake);
    clock_.start();
}

void TFrameCycle::SetFrameRate(int rate)
{
    rate_ = rate;
    Wake(); // not after the old pace's period
}

void TFrameCycle::Wake()
{
    if (dialogs_ > 0) return;
    pacer_.stop();
    if (!idle_.isActive()) idle_.start();
}

void TFrameCycle::Stop()
{
    idle_.stop();
    pacer_.stop();
}

void TFrameCycle::BeginDialog()
{
    ++dialogs_;
    Stop();
}

void TFrameCycle::EndDialog()
{
    if (--dialogs_ == 0) Wake();
}

// Runs a frame when one is due and its time has come; until then the program
// sleeps on a precise timer, and with nothing due until the next message.
void TFrameCycle::Idle()
{
    if (inFrame_) return; // never a frame inside a frame
    const TDue due = dialogs_ > 0 ? TDue::None : due_();
    if (due == TDue::None) {
        Stop();
        return;
    }
    const qint64 now = clock_.nsecsElapsed();
    if (due == TDue::Paced && WaitForNextFrame(now)) return;
    lastStart_ = now;
    framed_ = true;
    inFrame_ = true;
    run_();
    inFrame_ = false;
    emit FrameShown(now);
    // Sleep at once until the next frame is due, rather than after one more
    // round of the event loop.
    const TDue next = due_();
    if (next == TDue::None) Stop();
    else if (next == TDue::Paced) WaitForNextFrame(clock_.nsecsElapsed());
}

// Before the next paced frame is due: the idle timer stops and the pacer wakes
// it then. Whether it is too early for a frame.
bool TFrameCycle::WaitForNextFrame(qint64 now)
{
    if (rate_ == 0 || !framed_) return false;
    const qint64 due = lastStart_ + 1'000'000'000LL / rate_;
    if (now >= due) return false;
    idle_.stop();
    pacer_.start(static_cast<int>((due - now + 999'999) / 1'000'000));
    return true;
}
