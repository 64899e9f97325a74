// The frame cycle: a frame whenever the event queue is empty and one is due, at
// most one per period of the frame rate; asleep otherwise. Input always goes
// before the next frame, no frame runs inside another or while a dialog or menu
// is open, and while nothing is due the program sleeps until the next message.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class TFrameCycle : public QObject {
    Q_OBJECT
public:
    // Whether a frame is due: none, one at the pace, or one at once (a single step).
    enum class TDue { None, Paced, Now };

    // `due` asks, `run` runs a frame.
    TFrameCycle(std::function<TDue()> due, std::function<void()> run, QObject* parent = nullptr);

    // Frames per second at most; 0: as fast as the machine allows. The next
    // frame follows the new pace.
    void SetFrameRate(int rate);
    int FrameRate() const { return rate_; }

    // Something changed that may make a frame due: the cycle looks again as
    // soon as the queue is empty.
    void Wake();

    // While a dialog or menu is open no frame runs; the last one to close wakes the cycle.
    void BeginDialog();
    void EndDialog();
    bool InDialog() const { return dialogs_ > 0; }

signals:
    // A frame has run; it started at this time on the cycle's steady clock, in nanoseconds.
    void FrameShown(qint64 started);

private:
    void Idle();
    void Stop();
    bool WaitForNextFrame(qint64 now);

    std::function<TDue()> due_;
    std::function<void()> run_;
    int rate_ = 60;
    QTimer idle_;  // a zero timer: fires once the queue is empty
    QTimer pacer_; // wakes the idle timer when the next paced frame is due
    QElapsedTimer clock_;
    qint64 lastStart_ = 0; // nanoseconds on clock_
    bool framed_ = false;  // a frame has run
    bool inFrame_ = false;
    int dialogs_ = 0;
};
