// Paced frames: never faster than the set rate, one at a time with
// "Einzelschritt" while paused, and the program asleep between frames.
#include "moveplate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

// Returns the CPU time the whole process has used so far, in seconds, from
// CLOCK_PROCESS_CPUTIME_ID. Compared with wall time, it shows how busy the program was.
double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The times at which the frames shown started, in nanoseconds.
std::vector<qint64> FrameTimes(TMovePlate& plate, int milliseconds)
{
    std::vector<qint64> times;
    // The lambda writes to the local vector by reference, so the connection is cut before
    // returning; otherwise a later frame would write to a vector that no longer exists.
    const auto connection =
        QObject::connect(&plate, &TMovePlate::FrameShown, [&](qint64 started) { times.push_back(started); });
    QTest::qWait(milliseconds);
    QObject::disconnect(connection);
    return times;
}

// A market that keeps moving, so that frames keep running.
void AddMovingMarket(TMovePlate& plate)
{
    auto* area = plate.findChild<QWidget*>(QStringLiteral("ImagePaint"));
    // A left click in the drawing area places a market there. Ticking CB_moveMarkt then keeps it
    // moving, since a still field stops the frames.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(412, 265));
    plate.findChild<QCheckBox*>(QStringLiteral("CB_moveMarkt"))->setChecked(true);
}

TEST(Pacing, FramesNeverRunFasterThanTheSetRate)
{
    for (int rate : {10, 60}) {
        SCOPED_TRACE(rate);
        // The constructor takes the start rate in frames per second; 0 means unpaced.
        TMovePlate plate(rate);
        plate.show();
        AddMovingMarket(plate);
        const std::vector<qint64> times = FrameTimes(plate, 1000);
        // One second at rate 10 can hold at most 11 frames, one at each end; at least 2 are needed
        // to measure an interval.
        EXPECT_LE(times.size(), static_cast<size_t>(rate + 1));
        EXPECT_GE(times.size(), 2u);
        // Frame starts must be at least 1e9 / rate nanoseconds apart: 100,000,000 at rate 10, and
        // 16,666,666 at rate 60 by integer division.
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - 1], 1'000'000'000 / rate) << "frames " << i - 1 << " and " << i;
    }
}

TEST(Pacing, TheProgramSleepsBetweenFrames)
{
    TMovePlate plate(10);
    plate.show();
    AddMovingMarket(plate);
    // 100 ms of settling keeps start-up work out of the measurement.
    QTest::qWait(100);
    const double cpu = ProcessSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(1000);
    // Processor seconds per wall second: 0.1 s of CPU over 1.0 s of waiting gives 0.1, well below
    // the 0.3 allowed.
    const double busy = (ProcessSeconds() - cpu) / (static_cast<double>(wall.elapsed()) / 1000);
    EXPECT_LT(busy, 0.3) << "share of one core used while waiting for the next frame";
}

// Frames that could not paint anything new do not run: with nothing moving
// the window rests, and a change brings one frame.
TEST(Pacing, NoFrameWhileNothingCanChange)
{
    TMovePlate plate;
    plate.show();
    auto* area = plate.findChild<QWidget*>(QStringLiteral("ImagePaint"));
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(300, 200));
    // The single market does not move, so the simulation soon reports that no further frame can
    // change anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !plate.Simulation().NextFrameCanDiffer(); }));
    const long long rested = plate.FrameCount();
    const double cpu = ProcessSeconds();
    QTest::qWait(500);
    EXPECT_EQ(plate.FrameCount(), rested);
    EXPECT_LT(ProcessSeconds() - cpu, 0.05) << "seconds of processor time while resting";
    plate.findChild<QScrollBar*>(QStringLiteral("SB_KundSens"))->setValue(35);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate.FrameCount() > rested; }));
    QTest::qWait(200);
    // Exactly one frame: the extra 200 ms wait would catch any second frame the change brought.
    EXPECT_EQ(plate.FrameCount(), rested + 1) << "one frame paints the change";
}

TEST(Pacing, TheStartRateComesFromTheCommandLineAndTheTempoBar)
{
    TMovePlate unpaced(0);
    EXPECT_EQ(unpaced.FrameRate(), 0);
    EXPECT_EQ(unpaced.findChild<QLabel*>(QStringLiteral("Lbl_Tempo"))->text(), QStringLiteral("max"));
    TMovePlate plate(25);
    EXPECT_EQ(plate.FrameRate(), 25);
    EXPECT_EQ(plate.findChild<QLabel*>(QStringLiteral("Lbl_Tempo"))->text(), QStringLiteral("25"));
    // Position 61 makes the rate 0, unpaced, as for TMovePlate(0).
    plate.findChild<QScrollBar*>(QStringLiteral("SB_Tempo"))->setValue(61);
    EXPECT_EQ(plate.FrameRate(), 0);
    // With no argument, the start rate is 60.
    EXPECT_EQ(TMovePlate().FrameRate(), 60);
}

TEST(Pacing, EinzelschrittRunsExactlyOneFrameWhilePaused)
{
    TMovePlate plate;
    plate.show();
    auto* step = plate.findChild<QPushButton*>(QStringLiteral("B_Einzelschritt"));
    EXPECT_FALSE(step->isEnabled()) << "only while paused";
    QTest::mouseClick(plate.findChild<QPushButton*>(QStringLiteral("ButtonPause")), Qt::LeftButton);
    ASSERT_TRUE(step->isEnabled());
    const long long paused = plate.FrameCount();
    for (int i = 1; i <= 3; ++i) {
        QTest::mouseClick(step, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return plate.FrameCount() == paused + i; }));
        // Another 150 ms shows that no second frame follows the click.
        QTest::qWait(150);
        EXPECT_EQ(plate.FrameCount(), paused + i);
    }
}

// A change of Tempo, and a single step, do not wait for the old pace: at one
// frame a second the next frame would otherwise come a second later.
TEST(Pacing, NeitherATempoChangeNorASingleStepWaitsForTheOldPace)
{
    TMovePlate plate(1);
    plate.show();
    AddMovingMarket(plate);
    long long frames = plate.FrameCount();
    // At 1 frame per second the first frame may take up to a second; 3000 ms leaves a margin.
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate.FrameCount() > frames; }, 3000));
    frames = plate.FrameCount();
    plate.findChild<QScrollBar*>(QStringLiteral("SB_Tempo"))->setValue(61);
    // 400 ms is well under the old one-second pace, so this frame came from the change and not
    // from the old schedule.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate.FrameCount() > frames; }, 400)) << "after going to max";

    plate.findChild<QScrollBar*>(QStringLiteral("SB_Tempo"))->setValue(1);
    QTest::mouseClick(plate.findChild<QPushButton*>(QStringLiteral("ButtonPause")), Qt::LeftButton);
    for (int i = 0; i < 2; ++i) {
        frames = plate.FrameCount();
        QTest::mouseClick(plate.findChild<QPushButton*>(QStringLiteral("B_Einzelschritt")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return plate.FrameCount() > frames; }, 400)) << "single step " << i;
    }
}

} // namespace
