// Frames per second of the real main window with 1 and with 1,000 markets,
// graphs included, and where a frame's time goes; at 100 % and zoomed to 200 %
// (on a screen that holds the zoomed window, e.g. Xvfb -screen 0 2560x1600x24).
//
//   cd resources && QT_QPA_PLATFORM=offscreen ../build/test/bench/window_bench [seconds]
//   cd resources && DISPLAY=:1 QT_QPA_PLATFORM=xcb ../build/test/bench/window_bench [seconds]
#include "application.h"
#include "imagecontrol.h"
#include "moveplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The process's processor time, in seconds: on a shared machine a frame's own
// cost, whatever else waits for the processor.
double ProcessorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Measure(int markets, double seconds, model::TZoom zoom)
{
    model::TRandom random;
    TMovePlate plate(0, zoom); // unpaced: as many frames as the machine gives
    plate.show();
    auto* area = plate.findChild<TImageControl*>(QStringLiteral("ImagePaint"));
    for (int i = 0; i < markets; ++i) {
        const QPoint p(random.Draw(825), random.Draw(530));
        QTest::mouseMove(area, p);
        QTest::mouseClick(area, Qt::LeftButton, {}, p);
    }
    plate.findChild<QCheckBox*>(QStringLiteral("CB_moveMarkt"))->setChecked(true);
    QTest::qWait(200); // settle
    const long long frames0 = plate.FrameCount();
    const auto times0 = plate.FrameTimes();
    const double convert0 = area->ConvertSeconds();
    QElapsedTimer clock;
    clock.start();
    const double processor0 = ProcessorSeconds();
    QTest::qWait(static_cast<int>(seconds * 1000));
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double processor = ProcessorSeconds() - processor0;
    const double frames = static_cast<double>(plate.FrameCount() - frames0);
    const auto& t = plate.FrameTimes();
    const double perFrame = 1000 / frames;
    const double model = t.Model - times0.Model, pictures = t.Pictures - times0.Pictures,
                 present = t.Present - times0.Present, convert = area->ConvertSeconds() - convert0;
    std::printf("%3d %%, %6d markets: %8.0f frames/s; per frame %.3f ms (processor time %.3f ms): model %.3f, "
                "pictures %.3f, present %.3f, rest (event loop, painting) %.3f, of which painting the drawing area "
                "%.3f; whole / model %.2f\n",
                zoom.Percent, markets, frames / elapsed, elapsed * perFrame, processor * perFrame, model * perFrame, pictures * perFrame,
                present * perFrame, (elapsed - model - pictures - present) * perFrame, convert * perFrame,
                elapsed / model);
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareApplication();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    SetUpApplication();
    for (int percent : {100, 200})
        for (int markets : {1, 1000}) Measure(markets, seconds, model::TZoom{percent});
}
