// The built program on a virtual X screen, driven with real pointer input: what
// its window shows is compared pixel for pixel with what the model library
// computes for the same clicks.
#include "picture_file.h"
#include "replay.h"
#include "onscreen.h"

#include "colour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <QImage>

#include <array>
#include <filesystem>
#include <cmath>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using model::TPoint;
using testing::HasSubstr;

// Places in the window's client area, as the layout puts them.
constexpr TPoint FieldInClient{6 + 8, 0 + 11}; // the drawing area inside its group box
constexpr TRect PauseButton{864, 79, 105, 18};
constexpr std::array<TPoint, 3> GraphsInClient{{{861, 285}, {861, 441}, {861, 617}}};
constexpr TRect MarketCount{942, 12, 40, 14}; // the number beside "Anzahl Märkte:"
constexpr TRect ClientArea{0, 0, 993, 721};
constexpr TRect KundSensBar{12 + 168, 630 + 52, 97, 15}; // inside its group box
constexpr int32_t MarginWidth = 4; // of the group box, left of the drawing area

// Generous: the program runs its frames back to back, and CI machines are slow.
constexpr auto StartLimit = 30s;
constexpr auto ShowLimit = 15s;

// The designed parameters, as the formulas of docs/teaching.md name them.
struct TFormulaParams {
    int Q = 60, Kund = 20, Trans = 50, G = 10, Mp = 500, Pt = 6;
};

// The colour of a cell in the designed display (bid price in green, yellow where
// bid price and land price are equal), worked out from the formulas of docs/teaching.md in
// plain double arithmetic, without the model library. Empty where a value lies
// too near a half for double arithmetic to decide its rounding.
std::optional<model::TColor> ColourByFormulas(int t, const TFormulaParams& p)
{
    bool decided = true;
    auto round = [&](double v) {
        if (std::fabs(v - std::floor(v) - 0.5) < 1e-9) decided = false;
        return static_cast<int>(std::nearbyint(v));
    };
    const int v = round(p.Q - t * p.Kund / 100.0 + p.G);
    const int c = round(v / 10.0 + p.Q / 10.0 + t * p.Trans / 100.0);
    const int bid = v - c - p.G;
    const int price = round(p.Mp / (t * p.Pt / 10.0 + 0.01));
    if (!decided) return std::nullopt;
    if (bid == price) return model::clYellow;
    return static_cast<model::TColor>(std::clamp(3 * bid, 0, 255)) << 8;
}

class ProgramOnScreen : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        screen_ = TVirtualScreen::Start(error);
        ASSERT_NE(screen_, nullptr) << "cannot start a virtual X server: " << error;
    }

    void TearDown() override
    {
        program_.reset(); // the program before its screen
        screen_.reset();
    }

    // Starts the program by its run command and finds its drawing area on the
    // screen by the field the model shows at start.
    void StartAndFindField(const TModelReplay& replay, const std::vector<std::string>& arguments = {})
    {
        TLaunch launch = RunCommand(*screen_, ProgramPath);
        launch.Arguments.insert(launch.Arguments.end(), arguments.begin(), arguments.end());
        program_ = std::make_unique<TProgram>(launch);
        unsigned long window = 0;
        const std::string why = AwaitWindow(*screen_, *program_, StartLimit, window);
        ASSERT_TRUE(why.empty()) << why;
        std::optional<TPoint> found;
        TRect windowRect;
        WaitFor(
            [&] {
                windowRect = screen_->WindowRect(window);
                found = FindField(screen_->Shot(), windowRect, replay.Shown());
                return found || !program_->Running();
            },
            ShowLimit);
        ASSERT_TRUE(found) << "the window (" << windowRect.Width << "x" << windowRect.Height << " at " << windowRect.X
                           << "," << windowRect.Y << ") shows no drawing area with the start-up field of the model "
                           << "(its lowest row: 10 white pixels, then 815 green); " << ProgramState();
        field_ = *found;
        client_ = {field_.X - FieldInClient.X, field_.Y - FieldInClient.Y};
    }

    std::string ProgramState()
    {
        const std::string output = program_->ErrorOutput();
        return "the program " + program_->EndDescription() + "; its error output" +
               (output.empty() ? " is empty" : ":\n" + output);
    }

    // The differences between the screenshot and the model's drawing area and
    // graph controls; empty when there are none.
    std::string Mismatch(const model::TSurface& shot, const TModelReplay& replay, bool keepPictures)
    {
        std::string all;
        auto add = [&](const std::string& d) {
            if (!d.empty()) all += (all.empty() ? "" : "\n") + d;
        };
        add(Difference(shot, field_.X, field_.Y, replay.Shown(), "drawing area", keepPictures));
        for (size_t i = 0; i < GraphsInClient.size(); ++i)
            add(Difference(shot, client_.X + GraphsInClient[i].X, client_.Y + GraphsInClient[i].Y, replay.Graph(i),
                           "graph " + std::to_string(i + 1), keepPictures));
        return all;
    }

    // Polls until the screen shows the model's state.
    void ExpectEventuallyShows(const TModelReplay& replay)
    {
        model::TSurface shot;
        WaitFor(
            [&] {
                shot = screen_->Shot();
                return Mismatch(shot, replay, false).empty() || !program_->Running();
            },
            ShowLimit, 100ms);
        ASSERT_TRUE(program_->Running()) << ProgramState();
        const std::string mismatch = Mismatch(shot, replay, true);
        EXPECT_TRUE(mismatch.empty()) << "after " << ShowLimit.count() << " s:\n" << mismatch;
    }

    // The settled screen shows the model's state, on the first look.
    void ExpectShows(const model::TSurface& shot, const TModelReplay& replay)
    {
        ASSERT_TRUE(program_->Running()) << ProgramState();
        const std::string mismatch = Mismatch(shot, replay, true);
        EXPECT_TRUE(mismatch.empty()) << mismatch;
    }

    model::TSurface Block(const model::TSurface& shot, const TRect& inClient) const
    {
        return Crop(shot, client_.X + inClient.X, client_.Y + inClient.Y, inClient.Width, inClient.Height);
    }

    // The screen once the client area has stayed the same for half a second.
    model::TSurface SettledShot()
    {
        model::TSurface last = screen_->Shot();
        int same = 0;
        WaitFor(
            [&] {
                model::TSurface shot = screen_->Shot();
                same = Block(shot, ClientArea) == Block(last, ClientArea) ? same + 1 : 0;
                last = std::move(shot);
                return same >= 5;
            },
            ShowLimit, 100ms);
        return last;
    }

    // The group box's margin left of the drawing area, as a user names its colour:
    // exactly black, exactly red, or neither.
    std::string MarginColour(const model::TSurface& shot) const
    {
        const model::TSurface margin = Crop(shot, field_.X - MarginWidth, field_.Y, MarginWidth, FieldHeight);
        auto all = [&](auto test) {
            return std::all_of(margin.Pixels().begin(), margin.Pixels().end(), test);
        };
        auto red = [](model::TColor c) { return c == model::clRed; };
        if (all([](model::TColor c) { return c == model::clBlack; })) return "black";
        if (all(red)) return "red";
        // Name the first pixel that is neither, else the first that is not as the corner is.
        const bool cornerRed = red(margin.Pixel(0, 0));
        for (bool neither : {true, false})
            for (int32_t y = 0; y < margin.Height(); ++y)
                for (int32_t x = 0; x < margin.Width(); ++x) {
                    const model::TColor c = margin.Pixel(x, y);
                    if (neither ? (c != model::clBlack && !red(c)) : (red(c) != cornerRed)) {
                        std::ostringstream text;
                        text << "mixed: 0x" << std::hex << std::setw(6) << std::setfill('0') << c
                             << " (0x00BBGGRR) at " << std::dec << x - MarginWidth << "," << y
                             << " from the drawing area's corner";
                        return text.str();
                    }
                }
        return "mixed";
    }

    // Waits until the margin has the colour; the colour it has then, or last.
    std::string AwaitMargin(const std::string& colour)
    {
        std::string shown;
        WaitFor(
            [&] {
                shown = MarginColour(screen_->Shot());
                return shown == colour;
            },
            ShowLimit);
        return shown;
    }

    // Cells around the first market on the screenshot against the colours the
    // formulas of docs/teaching.md give them; empty when all agree.
    std::string FormulaMismatch(const model::TSurface& shot, const model::TMarketList& markets,
                                const TFormulaParams& params)
    {
        const int32_t col0 = (markets[0].PositionX() - 3) / 6, row0 = (markets[0].PositionY() - 3) / 6;
        int checked = 0;
        for (int32_t r = row0 - 8; r <= row0 + 8; ++r)
            for (int32_t c = col0 - 8; c <= col0 + 8; ++c) {
                // A pixel of the cell's visible block, away from every market's disc.
                const int32_t x = 6 * c + 1, y = 6 * r + 1;
                double nearest = 1000;
                bool underDisc = false;
                for (int32_t i = 0; i < markets.Count(); ++i) {
                    const int32_t mx = markets[i].PositionX(), my = markets[i].PositionY();
                    nearest = std::min(nearest, std::nearbyint(std::hypot(6.0 * c + 3 - mx, 6.0 * r + 3 - my)));
                    underDisc = underDisc || (std::abs(x - mx) <= 4 && std::abs(y - my) <= 4);
                }
                const std::optional<model::TColor> expected = ColourByFormulas(static_cast<int>(nearest), params);
                if (underDisc || !expected) continue;
                ++checked;
                const model::TColor shown = shot.Pixel(field_.X + x, field_.Y + y);
                if (shown != *expected) {
                    std::ostringstream text;
                    text << std::hex << std::setfill('0') << "the cell at distance " << std::dec << nearest
                         << " shows 0x" << std::hex << std::setw(6) << shown << " at (" << std::dec << x << "," << y
                         << ") where the formulas give 0x" << std::hex << std::setw(6) << *expected;
                    return text.str();
                }
            }
        return checked > 200 ? "" : "too few cells checked: " + std::to_string(checked);
    }

    void ClickField(TModelReplay& replay, TPoint at)
    {
        screen_->Click(field_.X + at.X, field_.Y + at.Y);
        replay.Click(at.X, at.Y);
    }

    void ClickPause()
    {
        screen_->Click(client_.X + PauseButton.X + PauseButton.Width / 2,
                       client_.Y + PauseButton.Y + PauseButton.Height / 2);
    }

    std::unique_ptr<TVirtualScreen> screen_;
    std::unique_ptr<TProgram> program_;
    TPoint field_;  // the drawing area's top-left corner on the screen
    TPoint client_; // the client area's top-left corner on the screen
};

// The harness itself: a program that ends before it shows its window is
// reported as such, with its own error output, and not as a mere time-out.
TEST_F(ProgramOnScreen, ReportsAProgramThatEndsBeforeItsWindowShows)
{
    struct TFailedStart {
        const char* What;
        std::string Program;
        std::vector<std::pair<std::string, std::string>> Set;
        const char* Output; // a part of what the error output says
    };
    const TFailedStart cases[] = {
        {"no such window platform", ProgramPath, {{"QT_QPA_PLATFORM", "nonexistent"}}, "\"nonexistent\""},
        {"no such program", ProgramPath + ".missing", {}, "No such file or directory"},
    };
    for (const TFailedStart& c : cases) {
        SCOPED_TRACE(c.What);
        TProgram program(RunCommand(*screen_, c.Program, c.Set));
        unsigned long window = 0;
        const std::string why = AwaitWindow(*screen_, program, StartLimit, window);
        EXPECT_EQ(window, 0u);
        EXPECT_THAT(why, HasSubstr("before its window \"" + WindowCaption() + "\" appeared")) << why;
        EXPECT_THAT(why, HasSubstr(c.Output)) << why;
    }
}

// Clicks while running, pause, a click while paused and resuming: after each
// step the drawing area and the three graph controls show exactly what the
// model computes, the group box's margin shows the pause, and the market count
// changes with every market.
TEST_F(ProgramOnScreen, FieldAndGraphsFollowTheModelThroughClicksPauseAndResume)
{
    TModelReplay replay(ShownPicturesDirectory());
    replay.Frame(); // the frames that run before the first click
    ASSERT_NO_FATAL_FAILURE(StartAndFindField(replay));

    model::TSurface shot;
    {
        SCOPED_TRACE("at start: no market, every cell black, the graph pictures without curves");
        ASSERT_NO_FATAL_FAILURE(ExpectEventuallyShows(replay));
        shot = screen_->Shot();
        EXPECT_EQ(MarginColour(shot), "black") << "the margin beside the drawing area while running";
    }
    const model::TSurface noMarket = Block(shot, MarketCount);

    {
        SCOPED_TRACE("two markets clicked while running: the cells around them, the curves of the first");
        ClickField(replay, {200, 150});
        ClickField(replay, {610, 420});
        replay.Frame();
        ASSERT_NO_FATAL_FAILURE(ExpectEventuallyShows(replay));
        shot = screen_->Shot();
        EXPECT_FALSE(Block(shot, MarketCount) == noMarket) << "the market count still shows as with no market";
        EXPECT_EQ(FormulaMismatch(shot, replay.Markets(), {}), "");
    }
    const model::TSurface twoMarkets = Block(shot, MarketCount);

    {
        SCOPED_TRACE("paused: the margin red, the last frame stays");
        ClickPause();
        EXPECT_EQ(AwaitMargin("red"), "red") << "the margin beside the drawing area while paused";
        shot = SettledShot();
        ASSERT_NO_FATAL_FAILURE(ExpectShows(shot, replay));
    }

    {
        SCOPED_TRACE("a market clicked while paused: painted at once as the newest, no frame runs");
        ClickField(replay, {330, 170});
        // The count shows that the click has been handled; then nothing may change any more.
        EXPECT_TRUE(WaitFor([&] { return !(Block(screen_->Shot(), MarketCount) == twoMarkets); }, ShowLimit))
            << "the market count still shows two markets";
        shot = SettledShot();
        ASSERT_NO_FATAL_FAILURE(ExpectShows(shot, replay));
        EXPECT_EQ(MarginColour(shot), "red") << "the margin while paused";
    }

    {
        SCOPED_TRACE("resumed: the margin black, the frames take in the third market");
        ClickPause();
        replay.Frame();
        EXPECT_EQ(AwaitMargin("black"), "black") << "the margin beside the drawing area after resuming";
        ASSERT_NO_FATAL_FAILURE(ExpectEventuallyShows(replay));
    }

    {
        SCOPED_TRACE("one step of \"Kundensensibilität vkund\" by its right arrow: 20 to 21");
        screen_->Click(client_.X + KundSensBar.X + KundSensBar.Width - 6, client_.Y + KundSensBar.Y + KundSensBar.Height / 2);
        replay.SetKundSens(21);
        replay.Frame();
        ASSERT_NO_FATAL_FAILURE(ExpectEventuallyShows(replay));
        EXPECT_EQ(FormulaMismatch(screen_->Shot(), replay.Markets(), {.Kund = 21}), "");
    }

    // The window as a user sees it now, for the README's picture.
    if (!ScreenshotPath.empty()) {
        EXPECT_TRUE(SavePng(Block(screen_->Shot(), ClientArea), ScreenshotPath)) << ScreenshotPath;
    }
}

// Keys reach the window from the start, before any click and wherever the
// pointer is: no window manager hands it the focus here.
TEST_F(ProgramOnScreen, TheKeysWorkFromTheStart)
{
    TModelReplay replay(ShownPicturesDirectory());
    replay.Frame();
    ASSERT_NO_FATAL_FAILURE(StartAndFindField(replay));
    screen_->MoveTo(TVirtualScreen::ScreenWidth - 1, TVirtualScreen::ScreenHeight - 1); // off the window
    screen_->Key("p");
    EXPECT_EQ(AwaitMargin("red"), "red") << "P pauses";
    screen_->Key("p");
    EXPECT_EQ(AwaitMargin("black"), "black") << "P again resumes";
}

// The frame rate given on the command line paces the window: with the markets
// moving, each frame shows a field of its own, which the model names by its
// number; between two looks no more frames have run than the rate allows.
TEST_F(ProgramOnScreen, TheFrameRateOfTheCommandLinePacesTheWindow)
{
    constexpr int Rate = 5;
    TModelReplay replay(ShownPicturesDirectory());
    replay.Frame();
    ASSERT_NO_FATAL_FAILURE(StartAndFindField(replay, {"--frame-rate", std::to_string(Rate)}));
    screen_->Key("p");
    ASSERT_EQ(AwaitMargin("red"), "red") << "paused";
    for (TPoint at : {TPoint{150, 120}, {420, 260}, {690, 410}, {260, 450}}) ClickField(replay, at);
    ASSERT_NO_FATAL_FAILURE(ExpectEventuallyShows(replay));
    screen_->Key("m"); // the markets move: every frame changes the field
    replay.SetMoving(true);

    // The fields of the frames to come, by their pictures' hashes.
    auto hash = [](const model::TSurface& s) {
        return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(s.Pixels().data()),
                                                              s.Pixels().size() * sizeof(model::TColor)));
    };
    std::map<size_t, int> frameOf;
    for (int frame = 1; frame <= 600; ++frame) {
        replay.Frame();
        frameOf.emplace(hash(replay.Shown()), frame);
    }
    ASSERT_GT(frameOf.size(), 500u) << "frames that look alike";

    screen_->Key("p"); // on again
    struct TLook {
        std::chrono::steady_clock::time_point At;
        int Frame;
    };
    std::vector<TLook> looks;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 3s) {
        const auto at = std::chrono::steady_clock::now();
        const auto found = frameOf.find(hash(Crop(screen_->Shot(), field_.X, field_.Y, FieldWidth, FieldHeight)));
        if (found != frameOf.end()) looks.push_back({at, found->second});
    }
    ASSERT_TRUE(program_->Running()) << ProgramState();
    ASSERT_GE(looks.size(), 2u) << "the window showed none of the model's frames";
    const double seconds = std::chrono::duration<double>(looks.back().At - looks.front().At).count();
    const int frames = looks.back().Frame - looks.front().Frame;
    EXPECT_GE(frames, 2) << "the frames go on";
    EXPECT_LE(frames, Rate * seconds + 1) << frames << " frames in " << seconds << " s";
}

// The headless front end's picture after the same clicks is, pixel for pixel,
// what the window's drawing area shows.
TEST_F(ProgramOnScreen, TheHeadlessPictureIsTheWindowsDrawingArea)
{
    TModelReplay replay(ShownPicturesDirectory());
    replay.Frame();
    ASSERT_NO_FATAL_FAILURE(StartAndFindField(replay));
    ClickField(replay, {200, 150});
    ClickField(replay, {610, 420});
    replay.Frame();
    ASSERT_NO_FATAL_FAILURE(ExpectEventuallyShows(replay));
    const model::TSurface shown = Crop(SettledShot(), field_.X, field_.Y, FieldWidth, FieldHeight);

    const std::string png = std::filesystem::temp_directory_path() / ("e2e-headless-" + std::to_string(getpid()) + ".png");
    TLaunch launch = RunCommand(*screen_, ProgramPath);
    launch.Arguments = {"--headless", "--market", "200,150", "--market", "610,420", "--png", png};
    TProgram headless(launch);
    ASSERT_TRUE(WaitFor([&] { return !headless.Running(); }, StartLimit));
    ASSERT_EQ(headless.EndDescription(), "exited with status 0") << headless.ErrorOutput();
    const QImage picture(QString::fromStdString(png));
    std::filesystem::remove(png);
    ASSERT_EQ(picture.size(), QSize(FieldWidth, FieldHeight));
    model::TSurface written(FieldWidth, FieldHeight);
    for (int32_t y = 0; y < FieldHeight; ++y)
        for (int32_t x = 0; x < FieldWidth; ++x) {
            const QRgb c = picture.pixel(x, y);
            written.SetPixel(x, y, static_cast<model::TColor>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
        }
    EXPECT_EQ(Difference(written, 0, 0, shown, "headless picture against the window"), "");
}

} // namespace
} // namespace e2e
