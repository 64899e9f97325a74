// The setup codec: the table of files every front end shares, read by the
// model; the file's text as written; a session and the largest setup written
// and read back exactly; problems worded through the front end's translator.
#include "cases.h"
#include "setupcodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace model {
namespace {

std::string Message(const std::string& name, const TResult<TSetup>& read)
{
    return read ? "opened" : ProblemText(read.Problem(), Untranslated, name);
}

// Equal, steps bit for bit (the sign of a zero too).
void ExpectSame(const TSetup& read, const TSetup& written)
{
    ASSERT_EQ(read, written);
    for (size_t i = 0; i < written.Markets.size(); ++i) {
        ASSERT_EQ(std::bit_cast<uint64_t>(read.Markets[i].StepX), std::bit_cast<uint64_t>(written.Markets[i].StepX)) << i;
        ASSERT_EQ(std::bit_cast<uint64_t>(read.Markets[i].StepY), std::bit_cast<uint64_t>(written.Markets[i].StepY)) << i;
    }
}

class SetupFileCases : public testing::TestWithParam<setupcases::TCase> {};

TEST_P(SetupFileCases, TheCodecSaysWhatTheTableSays)
{
    const setupcases::TCase& c = GetParam();
    SCOPED_TRACE(c.What);
    const auto read = ReadSetup(c.Text);
    EXPECT_EQ(Message(c.Name, read), c.Says.value_or("opened"));
    // What opens writes a file that opens to the same setup.
    if (read) ExpectSame(*ReadSetup(WriteSetup(*read)), *read);
}

INSTANTIATE_TEST_SUITE_P(Table, SetupFileCases, testing::ValuesIn(setupcases::Cases()),
                         [](const auto& info) { return setupcases::TestName(info.param); });

// The writer's text, key for key and line for line.
TEST(SetupCodec, WritesTheFileAsTheFormatHasIt)
{
    const std::string base = setupcases::BaseText();
    const auto read = ReadSetup(base);
    ASSERT_TRUE(read) << Message("base.json", read);
    EXPECT_EQ(WriteSetup(*read), base);
    EXPECT_EQ(read->Controls.Position(TScrollBarId::ScrollBar1), 60);

    const std::string empty = WriteSetup(TSetup{});
    EXPECT_NE(empty.find("\n    \"markets\": [],\n    \"random_state\": 0,\n"), std::string::npos) << empty;
}

// Every value of a session comes back, also those whose text is easy to get
// wrong: a random state above 2^31, steps of 17 digits, tiny and negative zero.
TEST(SetupCodec, ASessionReadsBackExactly)
{
    TSimulation s;
    s.SetTicked(TCheckBoxId::CB_moveMarkt, true);
    s.SetTicked(TCheckBoxId::cb_bidPrice, false);
    s.SetTicked(TCheckBoxId::CB_ProdKost, true);
    s.SetPosition(TScrollBarId::ScrollBar1, 137);
    s.SetPosition(TScrollBarId::SB_KundSens, 7);
    for (auto [x, y] : {std::pair{400, 300}, {10, 520}, {824, 0}}) {
        s.ImagePaintMouseMove(x, y);
        s.ImagePaintClick();
        for (int i = 0; i < 41; ++i) s.Frame();
    }
    s.Button2MouseUp();
    TSetup setup = s.Setup();
    ASSERT_GT(setup.RandomState, 0x80000000u) << "a state that a signed 32-bit number cannot hold";
    ASSERT_NE(setup.Markets[0].StepX, std::round(setup.Markets[0].StepX)) << "steps with many digits";
    setup.Markets.push_back({.X = 5, .Y = 6, .StepX = -0.0, .StepY = 4.9406564584124654e-324, .Kind = 2, .FillColor = 0x123456});
    setup.Markets.push_back({.X = 7, .Y = 8, .StepX = 0.1 + 0.2, .StepY = -1.0 / 3, .Kind = 1, .FillColor = 0xABCDEF});

    const auto read = ReadSetup(WriteSetup(setup));
    ASSERT_TRUE(read) << Message("x", read);
    ExpectSame(*read, setup);
}

// The most markets, each with its widest text, still fit the size that
// opens: a file the program writes always opens again.
TEST(SetupCodec, TheLargestSetupOpensAgain)
{
    TSetup setup;
    for (size_t i = 0; i < ScrollBarCount; ++i) setup.Controls.Positions[i] = ScrollBarDesigns[i].Max;
    setup.RandomState = std::numeric_limits<uint32_t>::max();
    setup.AttractSign = -1;
    setup.MouseX = setup.MouseY = std::numeric_limits<int32_t>::min();
    // The widest positions within reach and the widest steps: negative, 17 digits, three-digit exponent.
    const TMarketState widest{.X = -814, .Y = -513, .StepX = -DBL_MIN, .StepY = -2.2250738585072019e-308, .Kind = 2,
                              .FillColor = 0xFFFFFF};
    setup.Markets.assign(MaxSetupMarkets, widest);

    const std::string text = WriteSetup(setup);
    EXPECT_NE(text.find("{\"x\": -814, \"y\": -513, \"step_x\": -2.2250738585072014e-308, \"step_y\": "
                        "-2.225073858507202e-308, \"kind\": 2, \"colour\": \"#FFFFFF\"},\n"),
              std::string::npos);
    EXPECT_LE(text.size(), MaxSetupFileSize);
    const auto read = ReadSetup(text);
    ASSERT_TRUE(read) << Message("x", read);
    ExpectSame(*read, setup);
}

// Sentences go through the translator whole, with the numbers filled in after.
TEST(SetupCodec, ProblemsAreWordedThroughTheTranslator)
{
    std::vector<std::string> asked;
    const TTranslate translate = [&](const char* context, const char* text) {
        asked.push_back(std::string(context) + ": " + text);
        return std::string(text) == "%1 ist %2, erlaubt sind %3 bis %4." ? "%1 is %2; %3 to %4 are allowed." : text;
    };
    const TProblem range{TProblemKind::OutOfRange, "scroll_bars.SB_Gewinn", 0, 1, 200};
    EXPECT_EQ(ProblemText(range, translate, "a.json"), "„a.json“: scroll_bars.SB_Gewinn is 0; 1 to 200 are allowed.");
    EXPECT_EQ(asked, (std::vector<std::string>{"TSetupFile: %1 ist %2, erlaubt sind %3 bis %4.", "TSetupFile: „%1“: %2"}));
}

// A range of a single value is said as such, for values and for versions.
TEST(SetupCodec, ARangeOfOneValueIsSaidSo)
{
    const TDrawingArea point{.Left = 8, .Top = 11, .Width = 8, .Height = 11}; // wrap rectangle of one pixel
    EXPECT_EQ(Message("a.json", ReadSetup(setupcases::BaseText(), point)), "„a.json“: markets[0].x ist 400, erlaubt ist nur 3.");
    const TProblem newer{TProblemKind::VersionNewer, "version", 7, 1, 3};
    EXPECT_EQ(ProblemText(newer, Untranslated, "a.json"),
              "„a.json“: Die Datei hat das Format der Version 7; dieses Programm liest die Versionen 1 bis 3.");
}

// The view options are written only where they differ from the designed
// program, so that a session without them writes the file as before; each
// comes back.
TEST(SetupCodec, ViewOptionsAreWrittenOnlyWhenSet)
{
    const TSetup designed = *ReadSetup(setupcases::BaseText());
    EXPECT_EQ(WriteSetup(designed).find("view"), std::string::npos);
    const auto with = [](TViewOptions view, bool calm) {
        TSetup s;
        s.View = view;
        s.CalmMotion = calm;
        return s;
    };
    const std::pair<TSetup, const char*> cases[] = {
        {with({TFieldView::LandPrice, TSiteColour::Yellow}, false), "\"view\": {\"display\": \"land-price\"}"},
        {with({TFieldView::Designed, TSiteColour::Contrast}, false), "\"view\": {\"site_colour\": \"contrast\"}"},
        {with({}, true), "\"view\": {\"calm_motion\": true}"},
        {with({TFieldView::Affordable, TSiteColour::Contrast}, true),
         "\"mouse\": {\"x\": 0, \"y\": 0},\n    \"view\": {\"display\": \"affordable\", \"site_colour\": \"contrast\", "
         "\"calm_motion\": true}\n}\n"},
    };
    for (const auto& [setup, text] : cases) {
        const std::string written = WriteSetup(setup);
        EXPECT_NE(written.find(text), std::string::npos) << written;
        ExpectSame(*ReadSetup(written), setup);
    }
}

} // namespace
} // namespace model
