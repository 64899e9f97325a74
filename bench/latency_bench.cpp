// How long the real program takes to answer input, as a user sees it, while its
// frames run as fast as they can (Tempo "max") with many moving markets: the
// program on a private Xvfb, clicked and typed at through XTest, its screen
// watched until the answer shows.
//  - Pause: from the click on "Pause" to the red margin on the screen;
//  - M: from the key press to the changed tick of "Märkte bewegen".
//
//   build/test/bench/latency_bench PROGRAM RESOURCES [presses]
#include "controltable.h"
#include "onscreen.h"
#include "program.h"
#include "screen.h"
#include "setupfile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Milliseconds(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, int markets, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const auto over = std::count_if(times.begin(), times.end(), [](double t) { return t > 100; });
    std::printf("%6d markets, %-22s min %7.1f  median %7.1f  max %7.1f ms; %td of %zu over 100 ms\n", markets, what,
                times.front(), times[times.size() / 2], times.back(), over, times.size());
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "latency_bench: %s\n", why.c_str());
    std::exit(1);
}

// Waits until the part of the screen differs from `before`; the time it took.
double AwaitChange(const e2e::TVirtualScreen& screen, const e2e::TRect& part, const model::TSurface& before,
                   TClock::time_point sent)
{
    while (screen.Shot(part) == before) {
        if (TClock::now() - sent > 20s) Fail("the screen did not answer within 20 s");
        std::this_thread::sleep_for(200us);
    }
    return Milliseconds(TClock::now() - sent);
}

void Measure(e2e::TVirtualScreen& screen, const std::string& program, const std::string& resources, int markets,
             int presses)
{
    // N markets in motion, spread by the program's own generator.
    model::TSetup setup;
    setup.Controls.Ticked[static_cast<size_t>(model::TCheckBoxId::CB_moveMarkt)] = true;
    model::TRandom random;
    for (int i = 0; i < markets; ++i) {
        const int32_t x = random.Draw(825);
        setup.Markets.push_back({.X = x, .Y = random.Draw(530), .StepX = 1, .StepY = -1});
    }
    setup.RandomState = random.State();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("markets.json"));
    SaveSetup(setup, file);

    e2e::TLaunch launch = e2e::RunCommand(screen, program);
    launch.WorkingDirectory = resources;
    launch.Arguments = {"--frame-rate", "0", "--setup", file.toStdString()};
    e2e::TProgram running(launch);
    unsigned long window = 0;
    if (const std::string why = e2e::AwaitWindow(screen, running, 20s, window); !why.empty()) Fail(why);
    std::this_thread::sleep_for(1s); // frames running
    const e2e::TRect client = screen.WindowRect(window);
    auto at = [&](model::TControlId id) {
        const model::TRect r = model::WindowRect(id);
        return e2e::TRect{client.X + r.Left, client.Y + r.Top, r.Width, r.Height};
    };
    const e2e::TRect pause = at(model::TControlId::ButtonPause);
    const e2e::TRect margin{at(model::TControlId::GB_Backgr).X + 3, client.Y + 300, 2, 2};
    const e2e::TRect tick{at(model::TControlId::CB_moveMarkt).X, at(model::TControlId::CB_moveMarkt).Y, 13, 13};

    std::vector<double> pauses, keys;
    for (int i = 0; i < presses; ++i) {
        const model::TSurface running = screen.Shot(margin);
        auto sent = TClock::now();
        screen.Click(pause.X + pause.Width / 2, pause.Y + pause.Height / 2);
        pauses.push_back(AwaitChange(screen, margin, running, sent));
        const model::TSurface paused = screen.Shot(margin);
        screen.Click(pause.X + pause.Width / 2, pause.Y + pause.Height / 2);
        AwaitChange(screen, margin, paused, TClock::now());
        std::this_thread::sleep_for(300ms);
        for (int k = 0; k < 2; ++k) {
            const model::TSurface before = screen.Shot(tick);
            sent = TClock::now();
            screen.Key("m");
            keys.push_back(AwaitChange(screen, tick, before, sent));
            std::this_thread::sleep_for(150ms);
        }
    }
    Report("Pause shown after", markets, pauses);
    Report("M shown after", markets, keys);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) Fail("usage: latency_bench PROGRAM RESOURCES [presses]");
    QCoreApplication application(argc, argv);
    const int presses = argc > 3 ? std::atoi(argv[3]) : 13;
    std::string error;
    const auto screen = e2e::TVirtualScreen::Start(error);
    if (!screen) Fail(error);
    for (int markets : {1000, 10000}) Measure(*screen, argv[1], argv[2], markets, presses);
}
