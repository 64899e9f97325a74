// The options beside the designed program from the command line, without any
// display: the affordable zone and the land price in the cells, calm motion at
// its constant pace, and the worksheet, read back through poppler's pdftoppm
// and pdftotext.
#include "headlessrun.h"
#include "program.h"
#include "onscreen.h"

#include "colour.h"
#include "examples.h"
#include "export.h"
#include "figures.h"
#include "measurements.h"
#include "session.h"
#include "render.h"
#include "setupcodec.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class ViewOptionsCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("flaeche-view-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    TRun Program(std::vector<std::string> arguments, std::vector<std::pair<std::string, std::string>> set = {}) const
    {
        return RunWithoutDisplay(ProgramPath, std::move(arguments), dir.string(), std::move(set));
    }
    std::string File(const char* name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

struct TCsvCell {
    int32_t BidPr, BodenPreis;
    std::string Colour;
};

std::vector<TCsvCell> Cells(const std::string& csv)
{
    std::vector<TCsvCell> cells;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        cells.push_back({std::stoi(f[8]), std::stoi(f[9]), f[10]});
    }
    return cells;
}

const std::vector<std::string> TwoMarkets = {"--headless", "--market", "300,200", "--market", "560,330", "--set",
                                             "SB_TransKostAbh=10"};

std::vector<std::string> With(std::vector<std::string> arguments, std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

// --show affordable: blue exactly where the bid price is above the land price,
// yellow where they are equal; --show land-price in its purple, the sites in
// cyan; the designed display and yellow sites as without the flags.
TEST_F(ViewOptionsCommandLine, TheDisplaysColourTheCells)
{
    const TRun affordable = Program(With(TwoMarkets, {"--show", "affordable", "--csv", "-"}));
    ASSERT_EQ(affordable.Status, "exited with status 0") << affordable.Errors;
    int blue = 0;
    for (const TCsvCell& c : Cells(affordable.Output)) {
        if (c.Colour == "#1E50FF") {
            ++blue;
            ASSERT_GT(c.BidPr, c.BodenPreis);
        } else if (c.Colour == "#FFFF00") {
            ASSERT_EQ(c.BidPr, c.BodenPreis);
        } else {
            ASSERT_EQ(c.Colour, "#000000");
            ASSERT_LT(c.BidPr, c.BodenPreis);
        }
    }
    EXPECT_GT(blue, 1000);

    const TRun land = Program(With(TwoMarkets, {"--show", "land-price", "--site-colour", "contrast", "--csv", "-"}));
    ASSERT_EQ(land.Status, "exited with status 0") << land.Errors;
    for (const TCsvCell& c : Cells(land.Output))
        ASSERT_EQ(c.Colour, c.BidPr == c.BodenPreis ? "#00FFFF" : model::HexColour(model::LandPriceColour(c.BodenPreis, 500)));

    const TRun designed = Program(With(TwoMarkets, {"--show", "designed", "--site-colour", "yellow", "--csv", "-"}));
    EXPECT_EQ(designed.Output, Program(With(TwoMarkets, {"--csv", "-"})).Output);
}

// --calm-motion: every market moves about 2 pixels a frame, at the start and
// after 1,000 frames, while the designed walk has sped up by then.
TEST_F(ViewOptionsCommandLine, CalmMotionKeepsTwoPixelsAFrame)
{
    std::vector<std::string> arguments = {"--headless", "--set", "ScrollBar1=0"};
    for (int i = 0; i < 20; ++i)
        arguments.insert(arguments.end(), {"--market", std::to_string(40 + 38 * i) + "," + std::to_string(30 + 23 * i)});
    arguments.insert(arguments.end(), {"--check", "CB_moveMarkt=1"});
    const auto markets = [&](bool calm, int frames) {
        std::vector<std::string> a = arguments;
        if (calm) a.push_back("--calm-motion");
        a.insert(a.end(), {"--frames", std::to_string(frames), "--save-setup", "-"});
        const TRun run = Program(a);
        EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
        const auto read = model::ReadSetup(run.Output);
        EXPECT_TRUE(read);
        if (calm) {
            EXPECT_THAT(run.Output, HasSubstr("\"view\": {\"calm_motion\": true}"));
        }
        return read ? read->Markets : std::vector<model::TMarketState>{};
    };
    // The mean move of a market from one frame to the next; a wrap is no move.
    const auto pace = [&](bool calm, int frame) {
        const auto before = markets(calm, frame), after = markets(calm, frame + 1);
        double sum = 0;
        int moves = 0;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
            const double dx = after[i].X - before[i].X, dy = after[i].Y - before[i].Y;
            if (std::fabs(dx) > 400 || std::fabs(dy) > 260) continue;
            const double d = std::hypot(dx, dy);
            if (calm) {
                EXPECT_TRUE(d >= 1.4 && d <= 2.9) << "market " << i << " moved " << d << " in frame " << frame + 1;
            }
            sum += d;
            ++moves;
        }
        EXPECT_GT(moves, 15);
        return sum / std::max(moves, 1);
    };
    for (const int frame : {1, 500, 1000}) {
        const double calm = pace(true, frame);
        EXPECT_NEAR(calm, 2, 0.4) << "frame " << frame;
    }
    EXPECT_GT(pace(false, 1000), 4) << "the designed walk";
}

// The worksheet: one page with the field, its legend and the table of the
// scroll bars, their values as the labels show them, in German.
TEST_F(ViewOptionsCommandLine, TheWorksheetShowsTheFieldTheLegendAndTheParameters)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/pdftoppm")) << "poppler-utils: bash tools/install-deps.sh --tests";
    std::ofstream(dir / "stunde.json") << model::WriteSetup(model::TSetup{});
    const TRun run = Program(With(TwoMarkets, {"--setup", "stunde.json", "--worksheet", "blatt.pdf"}), {{"LANG", "de_DE.UTF-8"}});
    ASSERT_EQ(run.Status, "exited with status 0") << run.Errors;
    EXPECT_EQ(run.Errors, "");

    constexpr int Dpi = 50;
    const TRun picture = RunWithoutDisplay("/usr/bin/pdftoppm", {"-r", std::to_string(Dpi), "-png", "-singlefile", "blatt.pdf", "blatt"}, dir.string());
    ASSERT_EQ(picture.Status, "exited with status 0") << picture.Errors;
    const QImage page = QImage(QString::fromStdString(File("blatt.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_NEAR(page.width(), 210 / 25.4 * Dpi, 1) << "one A4 page";
    ASSERT_NEAR(page.height(), 297 / 25.4 * Dpi, 1);
    const auto mm = [](double v) { return int(v / 25.4 * Dpi); };
    // What a region of the page shows, in millimetres from the top-left corner.
    const auto count = [&](double left, double top, double right, double bottom, const std::function<bool(QColor)>& is) {
        int n = 0;
        for (int y = mm(top); y < mm(bottom); ++y)
            for (int x = mm(left); x < mm(right); ++x) n += is(QColor(page.pixel(x, y)));
        return n;
    };
    const auto green = [](QColor c) { return c.green() > 60 && c.red() < 40 && c.blue() < 40; };
    const auto ink = [](QColor c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; };
    // The field from 12 mm on, 186 mm wide, under the title: the bid price's greens.
    const int fieldArea = (mm(190) - mm(20)) * (mm(130) - mm(35));
    EXPECT_GT(count(20, 35, 190, 130, green), fieldArea / 10) << "the field";
    // Under it on the left the legend's bar in many greens; on the right the table's text.
    std::set<int> greens;
    count(12, 145, 100, 185, [&](QColor c) {
        if (green(c)) greens.insert(c.green() / 8);
        return false;
    });
    EXPECT_GE(greens.size(), 8u) << "the legend's scale";
    EXPECT_GT(count(112, 145, 198, 185, ink), 150) << "the table";

    const TRun text = RunWithoutDisplay("/usr/bin/pdftotext", {"-layout", "blatt.pdf", "-"}, dir.string());
    ASSERT_EQ(text.Status, "exited with status 0") << text.Errors;
    // The share of affordable cells in per cent of all cells, as the field has them.
    model::TSimulation field;
    for (auto [x, y] : {std::pair{300, 200}, {560, 330}}) field.CreateMarketAt(x, y);
    field.SetPosition(model::TScrollBarId::SB_TransKostAbh, 10);
    field.Frame();
    const model::TFieldFigures figures = model::FieldFigures(field);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.1f", 100.0 * figures.AffordableCells / double(field.Grid().All().size()));
    ASSERT_GT(std::atof(percent), 1) << "a share that shows the per cent";
    std::string shown = percent;
    std::replace(shown.begin(), shown.end(), '.', ',');
    EXPECT_THAT(text.Output, testing::ContainsRegex("Anteil bezahlbarer Zellen +" + shown + " %"));
    for (const char* row : {"MausRadius: +60", "Betriebsgröße q: +60", "Transp-Kost-Ahb. vtrans: +1", "Kundensensibilität vkund: +2",
                            "Gewinn G: +10", "Maximalpreis \\(mp\\): +500", "Preisabnahme \\(vpt\\): +0,6", "Setup: stunde.json",
                            "Bid-Preis \\(Angebot\\)", "Märkte +2"})
        EXPECT_THAT(text.Output, testing::ContainsRegex(row));
}

// The worksheet of a lesson's experiment: 16 rows, vtrans 0.5 to 8. Every row
// is on it with the values the Messreihe shows, in the columns that changed
// and the figures, with the teacher's task and the box for the prediction;
// the first page is mostly white (the field's black cells printed white).
TEST_F(ViewOptionsCommandLine, AWorksheetOf16RowsPrintsEveryRow)
{
    model::TSession lesson;
    lesson.MovePointer(400, 260);
    lesson.PlaceMarket();
    for (int32_t vtrans = 5; vtrans <= 80; vtrans += 5) {
        lesson.SetPosition(model::TScrollBarId::SB_TransKostAbh, vtrans);
        lesson.Frame();
        lesson.RecordMeasurement();
    }
    ASSERT_EQ(lesson.Measurements().size(), 16u);
    std::ofstream(dir / "reihe.json") << model::WriteSituation(lesson.Situation());
    std::ofstream(dir / "aufgabe.txt") << "Wie ändert sich der Ring, wenn vtrans wächst?\n";
    const auto sheet = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments{"--headless", "--setup", "reihe.json", "--worksheet-text", "aufgabe.txt", "--worksheet", "blatt.pdf"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const TRun run = Program(arguments, {{"LANG", "de_DE.UTF-8"}});
        EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
    };
    sheet({});
    const TRun text = RunWithoutDisplay("/usr/bin/pdftotext", {"-layout", "blatt.pdf", "-"}, dir.string());
    ASSERT_EQ(text.Status, "exited with status 0") << text.Errors;
    EXPECT_THAT(text.Output, testing::Not(HasSubstr("weitere Zeilen")));
    EXPECT_THAT(text.Output, HasSubstr("Wie ändert sich der Ring, wenn vtrans wächst?"));
    EXPECT_THAT(text.Output, HasSubstr("Meine Vermutung"));
    for (const char* word : {"vtrans", "Ringradius", "innen", "außen", "Nutzungsstandorte", "bezahlbare", "höchster", "mittlerer", "Bid-Preis"})
        EXPECT_THAT(text.Output, HasSubstr(word)) << "the headers' words whole";
    const std::vector<size_t> columns = model::ChangedColumns(lesson.Measurements());
    ASSERT_EQ(columns.size(), 1 + model::FigureCount) << "vtrans and the figures";
    for (const model::TMeasurement& row : lesson.Measurements()) {
        std::string line;
        for (const size_t c : columns) {
            const std::string value = model::MeasurementShown(row, c, ",");
            if (value.empty()) continue; // no ring: an empty cell
            if (!line.empty()) line += " +";
            for (const char ch : value) { // as a regular expression
                if (ch == '(' || ch == ')' || ch == '.' || ch == '+') line += '\\';
                line += ch;
            }
        }
        EXPECT_THAT(text.Output, testing::ContainsRegex(line)) << "the row of vtrans " << row.Controls.Position(model::TScrollBarId::SB_TransKostAbh);
    }

    // Page 1 as printed: mostly paper; with the designed black, much less so.
    const auto white = [&]() {
        const TRun picture = RunWithoutDisplay("/usr/bin/pdftoppm", {"-r", "30", "-png", "-f", "1", "-l", "1", "-singlefile", "blatt.pdf", "seite1"}, dir.string());
        EXPECT_EQ(picture.Status, "exited with status 0") << picture.Errors;
        const QImage page = QImage(QString::fromStdString(File("seite1.png"))).convertToFormat(QImage::Format_RGB32);
        long long paper = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) paper += qGray(page.pixel(x, y)) > 230;
        return double(paper) / double(std::max<long long>(1, qint64(page.width()) * page.height()));
    };
    const double saved = white();
    EXPECT_GT(saved, 0.8) << "page 1 mostly white";
    sheet({"--worksheet-black"});
    EXPECT_LT(white(), saved - 0.1) << "the designed black, as chosen";
}

// Every prepared situation opens without a window, as the engine's own does
// (its PNG the field of the same frames), and --help names it.
TEST_F(ViewOptionsCommandLine, EveryExampleOpens)
{
    const TRun help = Program({"--help"});
    for (const model::TExample& e : model::Examples()) {
        const std::string name(e.Name);
        EXPECT_THAT(help.Output, HasSubstr(name + " (" + e.Title + ")"));
        const TRun run = Program({"--headless", "--example", name, "--frames", "3", "--csv", "zellen.csv", "--save-setup", "s.json"});
        ASSERT_EQ(run.Status, "exited with status 0") << name << ": " << run.Errors;
        model::TSession session;
        session.Open(*model::ExampleSituation(*model::ExampleNamed(name), model::Untranslated));
        for (int i = 0; i < 3; ++i) session.Frame();
        std::ifstream csv(dir / "zellen.csv");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(csv), {}), model::CellsCsv(session.Simulation())) << name;
        std::ifstream saved(dir / "s.json");
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(saved), {}).find(e.Task), std::string::npos) << "the task kept";
    }
    const TRun bad = Program({"--headless", "--example", "nirgends"});
    EXPECT_EQ(bad.Status, "exited with status 2");
    EXPECT_THAT(bad.Errors, HasSubstr("--example: „nirgends“ ist keines der Beispiele ein-markt, zwei-ringe"));
}

TEST_F(ViewOptionsCommandLine, HelpNamesTheOptions)
{
    const TRun run = Program({"--help"});
    for (const char* option : {"--show", "land-price", "affordable", "--site-colour", "contrast", "--calm-motion", "--worksheet",
                               "--worksheet-text", "--worksheet-black"})
        EXPECT_THAT(run.Output, HasSubstr(option));
    const TRun bad = Program({"--headless", "--show", "grün"});
    EXPECT_EQ(bad.Status, "exited with status 2");
    EXPECT_EQ(bad.Errors, "flaechennutzung: --show: „grün“ ist keiner der Werte designed, land-price, affordable.\n");
}

} // namespace
} // namespace e2e
