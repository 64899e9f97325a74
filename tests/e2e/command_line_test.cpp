// The program from a shell with no display at all: the headless front end's
// files, its messages and exit codes, --help, and the one line the window
// gives instead of aborting where there is no display.
#include "cases.h"
#include "headlessrun.h"
#include "program.h"
#include "onscreen.h"

#include "deflate.h"
#include "export.h"
#include "session.h"
#include "sweep.h"
#include "setupcodec.h"
#include "simulation.h"
#include "situationlink.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace e2e {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TRun RunProgram(std::vector<std::string> arguments, const std::string& directory,
               std::vector<std::pair<std::string, std::string>> set = {}, const std::string& executable = ProgramPath)
{
    return RunWithoutDisplay(executable, std::move(arguments), directory, std::move(set));
}

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// As many markets as a setup may hold, with the widest values they can have.
model::TSetup FullSetup()
{
    model::TSetup full;
    full.Markets.assign(model::MaxSetupMarkets, {.X = -814, .Y = -513, .StepX = -816.99999999999989,
                                                 .StepY = 518.99999999999989, .Kind = 2, .FillColor = 0xFFFFFF});
    full.RandomState = 4294967295u;
    full.AttractSign = -1;
    full.MouseX = -2147483647 - 1;
    full.MouseY = 2147483647;
    return full;
}

class CommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("flaeche-cli-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string File(const char* name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

// The same actions through the model: the picture, the cells and the setup the
// headless run writes.
TEST_F(CommandLine, AHeadlessRunWritesWhatTheModelComputes)
{
    const TRun run = RunProgram({"--headless", "--market", "400,300", "--set", "SB_KundSens=18", "--market=120,80",
                          "--check", "cb_Umsatz=1", "--check", "CB_moveMarkt=1", "--frames", "25", "--png",
                          File("feld.png"), "--csv", File("feld.csv"), "--save-setup", File("feld.json")},
                         dir.string());
    ASSERT_EQ(run.Status, "exited with status 0") << run.Errors;
    EXPECT_EQ(run.Errors, "");

    model::TSimulation s;
    s.ImagePaintMouseMove(400, 300);
    s.ImagePaintClick();
    s.SetPosition(model::TScrollBarId::SB_KundSens, 18);
    s.ImagePaintMouseMove(120, 80);
    s.ImagePaintClick();
    s.SetTicked(model::TCheckBoxId::cb_Umsatz, true);
    s.SetTicked(model::TCheckBoxId::CB_moveMarkt, true);
    for (int i = 0; i < 25; ++i) s.Frame();

    const QImage png(QString::fromStdString(File("feld.png")));
    ASSERT_EQ(png.size(), QSize(825, 530));
    const model::TSurface& expected = s.Picture()->Surface;
    int differ = 0;
    for (int y = 0; y < 530; ++y)
        for (int x = 0; x < 825; ++x) {
            const model::TColor c = expected.Pixel(x, y);
            differ += png.pixel(x, y) != qRgb(c & 0xFF, (c >> 8) & 0xFF, c >> 16);
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(Contents(dir / "feld.csv"), model::CellsCsv(s));
    EXPECT_THAT(Contents(dir / "feld.json"), HasSubstr("\"random_state\": " + std::to_string(s.Random().State())));
}

// Every file of the table of setup cases: the headless front end says what
// the model's codec, the window and the page say, in one line.
TEST_F(CommandLine, ASetupFileIsOpenedOrRefusedAsByEveryFrontEnd)
{
    for (const setupcases::TCase& c : setupcases::Cases()) {
        SCOPED_TRACE(c.Name + ": " + c.What);
        std::ofstream(dir / c.Name, std::ios::binary) << c.Text;
        const TRun run = RunProgram({"--headless", "--setup", c.Name, "--frames", "0"}, dir.string());
        EXPECT_EQ(run.Status, c.Says ? "exited with status 1" : "exited with status 0");
        EXPECT_EQ(run.Errors, c.Says ? "flaechennutzung: " + *c.Says + "\n" : "");
        std::filesystem::remove(dir / c.Name);
    }
    // In English through the window's translations.
    std::ofstream(dir / "neuer.json", std::ios::binary) << "{\"format\": \"flaechennutzung-setup\", \"version\": 4}";
    EXPECT_EQ(RunProgram({"--lang", "en", "--headless", "--setup", "neuer.json"}, dir.string()).Errors,
              "flaechennutzung: “neuer.json”: The file has the format of version 4; this program reads versions 1 to 3.\n");
}

// A setup file of version 1 as the program wrote it before its setup codec
// opens, and the next frames are the pixels that program drew then.
TEST_F(CommandLine, AVersion1SetupOpensToTheFramesItHadThen)
{
    const std::string fixtures = FLAECHE_FIXTURES_DIR;
    for (const auto& [frames, png] : {std::pair{"1", "setup-v1-frame1.png"}, {"5", "setup-v1-frame5.png"}}) {
        SCOPED_TRACE(png);
        const TRun run = RunProgram({"--headless", "--setup", fixtures + "/setup-v1.json", "--frames", frames, "--png",
                                     File("frame.png")},
                                    dir.string());
        ASSERT_EQ(run.Status, "exited with status 0") << run.Errors;
        const QImage shown = QImage(QString::fromStdString(File("frame.png"))).convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(QString::fromStdString(fixtures + "/" + png)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(shown == expected) << "the frame differs from the one stored";
    }
}

TEST_F(CommandLine, WhatCannotBeDoneIsSaidInOneLineWithAnExitCode)
{
    struct TCase {
        std::vector<std::string> Arguments;
        const char* Status;
        const char* Says;
    };
    const TCase cases[] = {
        {{"--headless", "--bogus"}, "exited with status 2", "„--bogus“"},
        {{"--headless", "--frames", "viele"}, "exited with status 2", "„viele“ ist keine ganze Zahl"},
        {{"--headless", "--set", "SB_KundSens=301"}, "exited with status 2", "301 liegt nicht zwischen 1 und 300"},
        {{"--headless", "--check", "cb_Gibtsnicht=1"}, "exited with status 2", "„cb_Gibtsnicht“"},
        {{"--headless", "--market", "825,10"}, "exited with status 2", "--market X"},
        {{"--png", "x.png"}, "exited with status 2", "--png gilt nur ohne Fenster"},
        {{"--zoom", "3"}, "exited with status 2", "--zoom: „3“ ist keine der Stufen 1, 1.25, 1.5, 2, fit."},
        {{"--headless", "--png", ""}, "exited with status 2", "--png: Der Dateiname ist leer."},
        {{"--headless", "--frames", "0", "--png", "x.png"}, "exited with status 2", "mindestens ein gerechnetes Bild"},
        {{"--headless", "--png", "/nonexistent-dir/x.png"}, "exited with status 1", "Den Ordner „/nonexistent-dir“ gibt es nicht."},
        {{"--headless", "--save-setup", "/nonexistent-dir/x.json"}, "exited with status 1", "/nonexistent-dir/x.json"},
        {{"--headless", "--setup", "fehlt.json"}, "exited with status 1", "fehlt.json"},
        {{"--headless", "--setup", "fehlt-\xFC.json"}, "exited with status 1", "„fehlt-\\xFC.json“ gibt es nicht"},
        {{"--headless", "--setup", "schleife.json"}, "exited with status 1", "Schleife"},
        {{"--headless", "--setup", "voll.json", "--market", "10,10"}, "exited with status 1",
         "--market 10,10: Es gibt schon 100000 Märkte; mehr kann ein Setup nicht aufnehmen."},
        {{}, "exited with status 1", "--headless"},
        {{"--headless", "--sweep", "SB_Gibtsnicht=1:2:1", "--table", "t.csv"}, "exited with status 2", "„SB_Gibtsnicht“"},
        {{"--headless", "--sweep", "SB_Gewinn=1:201:1", "--table", "t.csv"}, "exited with status 2", "201 liegt nicht zwischen 1 und 200"},
        {{"--headless", "--sweep", "SB_Gewinn=1:20:0", "--table", "t.csv"}, "exited with status 2", "0 liegt nicht zwischen 1 und 200"},
        {{"--headless", "--sweep", "SB_Gewinn=20:10:1", "--table", "t.csv"}, "exited with status 2", "Das Ende 10 liegt vor dem Anfang 20"},
        {{"--headless", "--sweep", "SB_Gewinn=1:20"}, "exited with status 2", "NAME=VON:BIS:SCHRITT"},
        {{"--headless", "--sweep", "SB_Gewinn=1:20:1"}, "exited with status 2", "--sweep braucht --table DATEI"},
        {{"--headless", "--sweep", "SB_Gewinn=1:20:1", "--table", "t.csv", "--png", "x.png"}, "exited with status 2", "nicht --png"},
        {{"--headless", "--sweep", "Sb_MaxPr=1:2000:1", "--sweep", "SB_Gewinn=1:200:1", "--sweep", "SB_BetrGr=1:100:1", "--table", "t.csv"},
         "exited with status 2", "Das Raster hätte 40000000 Läufe, höchstens 1000000 sind möglich."},
        {{"--headless", "--sweep", "SB_Gewinn=1:2:1", "--sweep", "SB_Gewinn=3:4:1", "--table", "t.csv"}, "exited with status 2", "zweimal"},
        {{"--headless", "--jobs", "2", "--table", "t.csv"}, "exited with status 2", "--jobs gilt nur mit --sweep."},
        {{"--headless", "--sweep", "SB_Gewinn=1:2:1", "--slice", "3/2", "--table", "t.csv"}, "exited with status 2", "3 liegt nicht zwischen 1 und 2"},
        {{"--page-url", "schule.example"}, "exited with status 2", "http:// oder https://"},
        {{"--page-url", "http://"}, "exited with status 2", "fehlt der Name des Rechners"},
        {{"--headless", "--frames", "2", "--frames", "3"}, "exited with status 2", "--frames ist zweimal angegeben."},
        // An escape sequence that would clear the terminal, a bell and a carriage return, shown as their bytes.
        {{"--headless", "--setup", "fehlt-\x1B[2J\a\r.json"}, "exited with status 1", "„fehlt-\\x1B[2J\\x07\\x0D.json“ gibt es nicht"},
        {{"--headless", "--market", "1,1", "--csv", "\x1B[2J/x.csv"}, "exited with status 1", "„\\x1B[2J/x.csv“ kann nicht geschrieben werden: Den Ordner „\\x1B[2J“ gibt es nicht."},
        {{"--headless", "--setup", "https://schule.example/#s=AAAA"}, "exited with status 1", "Der Link ist beschädigt oder unvollständig"},
    };
    std::filesystem::create_symlink("schleife.json", dir / "schleife.json");
    std::ofstream(dir / "voll.json") << model::WriteSetup(FullSetup());
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Arguments));
        const TRun run = RunProgram(c.Arguments, dir.string());
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_THAT(run.Errors, HasSubstr(c.Says));
        EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
    }
}

// The largest setup a session can be in, saved by the program, opens again.
TEST_F(CommandLine, TheLargestSetupSavedOpensAgain)
{
    std::ofstream(dir / "voll.json") << model::WriteSetup(FullSetup());
    const TRun saved = RunProgram({"--headless", "--setup", "voll.json", "--frames", "0", "--save-setup", "wieder.json"},
                                  dir.string());
    ASSERT_EQ(saved.Status, "exited with status 0") << saved.Errors;
    const TRun opened = RunProgram({"--headless", "--setup", "wieder.json", "--frames", "0", "--save-setup", "-"},
                                   dir.string());
    ASSERT_EQ(opened.Status, "exited with status 0") << opened.Errors;
    EXPECT_EQ(opened.Output, Contents(dir / "wieder.json"));
}

// Outputs through a pipe, into a device that is always full, under a name that
// is no UTF-8: what arrives, what is left, and what the program says.
TEST_F(CommandLine, OutputsGoWhereTheyAreNamed)
{
    model::TSimulation s;
    s.Frame();
    const std::string cells = model::CellsCsv(s);
    for (const char* output : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(output);
        // Standard output is a pipe here, read by cat.
        const TRun run = RunProgram({"-c", "set -o pipefail; \"$0\" --headless --csv \"$1\" | cat", ProgramPath, output},
                                    dir.string(), {}, "/bin/bash");
        EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
        EXPECT_TRUE(run.Output == cells) << run.Output.size() << " bytes of " << cells.size();
    }

    // Latin-1 names, as an old system or a USB stick has them.
    const std::string setup = "Stra\xDF" "e.json", table = "Stra\xDF" "e.csv";
    EXPECT_EQ(RunProgram({"--headless", "--save-setup", setup}, dir.string()).Status, "exited with status 0");
    const TRun run = RunProgram({"--headless", "--setup", setup, "--csv", table}, dir.string());
    EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
    EXPECT_TRUE(std::filesystem::exists(dir / setup));
    EXPECT_EQ(Contents(dir / table), cells);

    // Last: a device node may be made only where the test is permitted to.
    const std::filesystem::path device = dir / "voll.png";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node: " << std::strerror(errno);
    const TRun full = RunProgram({"--headless", "--png", device.string()}, dir.string());
    EXPECT_EQ(full.Status, "exited with status 1");
    EXPECT_THAT(full.Errors, HasSubstr("„" + device.string() + "“ kann nicht geschrieben werden: Auf dem Datenträger ist kein Platz mehr frei."));
    EXPECT_TRUE(std::filesystem::is_character_file(device)) << "the device stays";
}

// English when the system speaks English, German otherwise; --lang decides over both.
TEST_F(CommandLine, TheLanguageFollowsTheSystemUnlessChosen)
{
    struct TCase {
        std::vector<std::pair<std::string, std::string>> Environment;
        std::vector<std::string> Language;
        const char* Says;
    };
    const TCase cases[] = {
        {{}, {}, "Unbekannte Option"},
        {{{"LANGUAGE", "en"}}, {}, "Unknown option"},
        {{{"LANG", "en_GB.UTF-8"}}, {}, "Unknown option"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, {}, "Unbekannte Option"},
        {{{"LANGUAGE", "en"}}, {"--lang", "de"}, "Unbekannte Option"},
        {{{"LANG", "de_DE.UTF-8"}}, {"--lang=en"}, "Unknown option"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Environment) + " " + testing::PrintToString(c.Language));
        std::vector<std::string> arguments = c.Language;
        arguments.insert(arguments.end(), {"--headless", "--bogus"});
        EXPECT_THAT(RunProgram(arguments, dir.string(), c.Environment).Errors, HasSubstr(c.Says));
    }
}

TEST_F(CommandLine, HelpListsEveryOption)
{
    const TRun run = RunProgram({"--help"}, dir.string());
    EXPECT_EQ(run.Status, "exited with status 0");
    for (const char* option : {"--frame-rate", "--lang", "--zoom", "--headless", "--setup", "--market", "--set", "--check",
                               "--frames", "--png", "--csv", "--save-setup", "SB_KundSens", "CB_moveMarkt", "--page-url",
                               "--table", "--sweep", "--jobs", "--slice", "F2"})
        EXPECT_THAT(run.Output, HasSubstr(option));
}

// ---------------------------------------------------------------------------
// Links and sweeps.

// A link made by the engine opens headless to the same setup and measurements.
TEST_F(CommandLine, ALinkOpensHeadlessAsAFileDoes)
{
    model::TSession session;
    session.MovePointer(400, 300);
    session.PlaceMarket();
    session.Frame();
    session.RecordMeasurement();
    const model::TSituation situation = session.Situation();
    const std::string link = *model::MakeLink(situation, "https://schule.example/index.html", model::Deflate);
    const TRun run = RunProgram({"--headless", "--setup", link, "--frames", "0", "--save-setup", "-"}, dir.string());
    EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
    EXPECT_EQ(run.Output, model::WriteSituation(situation));
}

// `--setup -` reads a setup or a link from standard input, the way for a link
// longer than the system takes as one argument (128 KiB); a file that holds a
// link opens like the link, and a bad one is named by its file.
TEST_F(CommandLine, ASetupOrALinkComesFromStandardInputOrFromAFile)
{
    // Steps that do not compress: a link of some hundred kilobytes.
    model::TSituation situation;
    std::mt19937 random(31);
    for (int i = 0; i < 20000; ++i)
        situation.Setup.Markets.push_back({.X = int32_t(random() % 800), .Y = int32_t(random() % 500),
                                           .StepX = double(random() % 2000) / 1000 - 1, .StepY = 0.5, .FillColor = model::clRed});
    const std::string link = *model::MakeLink(situation, "https://schule.example/index.html", model::Deflate);
    ASSERT_GT(link.size(), 128u * 1024) << "longer than one argument may be";
    std::ofstream(dir / "link.txt") << link << "\n";
    std::ofstream(dir / "setup.json") << model::WriteSituation(situation);
    std::ofstream(dir / "kaputt.txt") << "https://schule.example/#s=AAAA\n";
    const auto open = [&](const std::string& given, const std::string& input) {
        return RunProgram({"-c", "\"$0\" --headless --setup \"$1\" --frames 0 --save-setup - " + input, ProgramPath, given},
                          dir.string(), {}, "/bin/bash");
    };
    for (const auto& [given, input] : {std::pair{"-", "< link.txt"}, {"-", "< setup.json"}, {"link.txt", ""}}) {
        SCOPED_TRACE(std::string(given) + " " + input);
        const TRun run = open(given, input);
        EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
        EXPECT_TRUE(run.Output == model::WriteSituation(situation)) << run.Output.substr(0, 200);
    }
    const std::pair<TRun, std::string> refused[] = {
        {open("kaputt.txt", ""), "„kaputt.txt“: Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."},
        {open("-", "< kaputt.txt"), "„Standardeingabe“: Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."},
        {open("-", "< /dev/null"), "„Standardeingabe“: Das ist keine JSON-Datei (Fehler in Zeile 1, Spalte 1)."},
        {open("-", "<&-"), "Die Standardeingabe kann nicht gelesen werden: Die Datei ist nicht zum Lesen geöffnet."},
    };
    for (const auto& [run, says] : refused) {
        EXPECT_EQ(run.Status, "exited with status 1");
        EXPECT_EQ(run.Errors, "flaechennutzung: " + says + "\n");
    }
}

// Two markets that move, three frames a run: runs that take their time.
const std::vector<std::string> SweepArguments = {"--headless", "--market", "400,300", "--market", "150,420", "--check",
                                                 "CB_moveMarkt=1", "--frames", "3", "--sweep", "SB_TransKostAbh=10:100:15",
                                                 "--sweep", "Sb_PreisAb=2:20:6"};

std::vector<std::string> With(std::vector<std::string> arguments, std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

// The row of one run, as the engine gives it.
std::string ExpectedRow(int32_t vtrans, int32_t vpt, int32_t g = 10, int frames = 3)
{
    model::TSession session;
    for (auto [x, y] : {std::pair{400, 300}, {150, 420}}) {
        session.MovePointer(x, y);
        session.PlaceMarket();
    }
    session.SetTicked(model::TCheckBoxId::CB_moveMarkt, true);
    model::TSession run;
    run.Open(session.Simulation().Setup());
    run.SetPosition(model::TScrollBarId::SB_TransKostAbh, vtrans);
    run.SetPosition(model::TScrollBarId::Sb_PreisAb, vpt);
    run.SetPosition(model::TScrollBarId::SB_Gewinn, g);
    for (int i = 0; i < frames; ++i) run.Frame();
    return model::FiguresTableRow(run.Simulation().Controls(), model::FieldFigures(run.Simulation()));
}

// One job or two: the same table, row for row the engine's, in the grid's order.
TEST_F(CommandLine, ASweepGivesTheSameTableOnOneCoreAndOnTwo)
{
    std::string expected = model::FiguresTableHeader();
    for (int32_t vtrans = 10; vtrans <= 100; vtrans += 15)
        for (int32_t vpt = 2; vpt <= 20; vpt += 6) expected += ExpectedRow(vtrans, vpt);
    for (const char* jobs : {"1", "2"}) {
        const std::string table = "jobs" + std::string(jobs) + ".csv";
        const TRun run = RunProgram(With(SweepArguments, {"--jobs", jobs, "--table", table}), dir.string());
        EXPECT_EQ(run.Status, "exited with status 0") << run.Errors;
        EXPECT_EQ(Contents(dir / table), expected) << jobs << " jobs";
    }
}

// Three slices run by GNU parallel on this machine, joined as docs/using.md
// shows, are the whole sweep.
TEST_F(CommandLine, SlicesJoinedAreTheWholeSweep)
{
    ASSERT_EQ(std::system("command -v parallel >/dev/null"), 0) << "GNU parallel (bash tools/install-deps.sh --tests)";
    const TRun whole = RunProgram(With(SweepArguments, {"--table", "ganz.csv"}), dir.string());
    ASSERT_EQ(whole.Status, "exited with status 0") << whole.Errors;
    std::string command = "parallel --will-cite --halt now,fail=1 \"$0\"";
    for (const std::string& a : SweepArguments) command += " '" + a + "'";
    command += " --jobs 1 --slice {}/3 --table teil{}.csv ::: 1 2 3"
               " && { head -n 1 teil1.csv; for k in 1 2 3; do tail -n +2 teil$k.csv; done; } > zusammen.csv";
    const TRun joined = RunProgram({"-c", command, ProgramPath}, dir.string(), {}, "/bin/bash");
    ASSERT_EQ(joined.Status, "exited with status 0") << joined.Errors;
    EXPECT_EQ(Contents(dir / "zusammen.csv"), Contents(dir / "ganz.csv"));
    EXPECT_NE(Contents(dir / "teil2.csv"), Contents(dir / "teil1.csv"));
}

// A study of 5,600 runs, about ten seconds on two cores: long enough that
// computing it would show in a line of progress every two seconds.
const std::vector<std::string> LongSweep = [] {
    std::vector<std::string> arguments = With(SweepArguments, {"--sweep", "SB_Gewinn=1:200:1"});
    arguments[8] = "20"; // --frames
    return arguments;
}();

// A table that cannot be written ends the study before its first run, with
// the reason in one line and nothing computed in vain: a missing folder, a
// named pipe that nobody reads, a device that is always full.
TEST_F(CommandLine, ASweepWhoseTableCannotBeWrittenFailsBeforeItsFirstRun)
{
    ::mkfifo(File("pipe.csv").c_str(), 0600);
    const std::pair<std::string, std::string> cases[] = {
        {File("fehlt/tabelle.csv"), "Den Ordner „" + File("fehlt") + "“ gibt es nicht."},
        {File("pipe.csv"), "Niemand liest aus dieser benannten Pipe (FIFO)."},
        {"/dev/full", "Auf dem Datenträger ist kein Platz mehr frei."},
    };
    for (const auto& [table, reason] : cases) {
        SCOPED_TRACE(table);
        const TRun run = RunProgram(With(LongSweep, {"--table", table}), dir.string());
        EXPECT_EQ(run.Status, "exited with status 1");
        EXPECT_EQ(run.Errors, "flaechennutzung: Die Datei „" + table + "“ kann nicht geschrieben werden: " + reason + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
}

// `--table - | head -n 1`: the reader takes the header and goes; the study
// ends at once with its message, rather than computing every run first.
TEST_F(CommandLine, ASweepIntoAPipeClosedAfterOneLineEndsAtOnce)
{
    std::string command = "set -o pipefail; \"$0\"";
    for (const std::string& a : LongSweep) command += " '" + a + "'";
    command += " --table - | head -n 1";
    const TRun run = RunProgram({"-c", command, ProgramPath}, dir.string(), {}, "/bin/bash");
    EXPECT_EQ(run.Status, "exited with status 1");
    EXPECT_EQ(run.Output, model::FiguresTableHeader());
    EXPECT_EQ(run.Errors, "flaechennutzung: Die Standardausgabe kann nicht beschrieben werden: Niemand liest mehr, was "
                          "das Programm schreibt (die Pipe ist geschlossen).\n")
        << "one line, and no progress of runs computed after the reader had gone";
}

// The first Ctrl+C lets the runs in progress finish, and their rows are in the
// table; only a second one would drop them. Two runs of about a second each
// are in progress when the signal comes, just after a row has arrived.
TEST_F(CommandLine, TheFirstSigintLetsTheRunningRunsFinish)
{
    TLaunch launch;
    launch.Path = ProgramPath;
    launch.Arguments = With(SweepArguments, {"--sweep", "SB_Gewinn=1:200:1", "--jobs", "2", "--table", "-"});
    launch.Arguments[8] = "3000"; // --frames
    launch.WorkingDirectory = dir.string();
    TProgram program(launch);
    const auto rows = [&] {
        const std::string table = program.Output();
        return table.size() < model::FiguresTableHeader().size() ? 0 : std::count(table.begin(), table.end(), '\n') - 1;
    };
    ASSERT_TRUE(WaitFor([&] { return rows() >= 1; }, 60s)) << program.ErrorOutput();
    const auto seen = rows();
    program.Signal(SIGINT);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); }, 60s));
    EXPECT_EQ(program.EndDescription(), "exited with status 130");
    EXPECT_GE(rows(), seen + 2) << "the two runs in progress finished";
    EXPECT_TRUE(program.Output().ends_with("\n"));
}

// Ctrl+C in the middle of a long sweep: the table holds the runs finished,
// whole and in order, each row the engine's; the exit code says why.
TEST_F(CommandLine, SigintLeavesAWholeTable)
{
    TLaunch launch;
    launch.Path = ProgramPath;
    launch.Arguments = With(LongSweep, {"--table", "lang.csv"});
    launch.WorkingDirectory = dir.string();
    TProgram program(launch);
    // Progress comes every two seconds.
    ASSERT_TRUE(WaitFor([&] { return program.ErrorOutput().find("Läufen gerechnet") != std::string::npos; }, 60s))
        << program.ErrorOutput();
    program.Signal(SIGINT);
    ASSERT_TRUE(WaitFor([&] { return !program.Running(); }, 60s));
    EXPECT_EQ(program.EndDescription(), "exited with status 130");
    EXPECT_THAT(program.ErrorOutput(), HasSubstr("abgebrochen; die Tabelle enthält die "));
    const std::string table = Contents(dir / "lang.csv");
    ASSERT_TRUE(table.starts_with(model::FiguresTableHeader()));
    ASSERT_TRUE(table.ends_with("\n"));
    std::istringstream lines(table.substr(model::FiguresTableHeader().size()));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line + "\n");
    ASSERT_GT(rows.size(), 0u);
    EXPECT_LT(rows.size(), 7u * 4 * 200) << "stopped before the end";
    // The first and the last row written are those of their runs (G varies fastest).
    const auto expected = [](size_t i) {
        return ExpectedRow(int32_t(10 + 15 * (i / 800)), int32_t(2 + 6 * (i / 200 % 4)), int32_t(1 + i % 200), 20);
    };
    EXPECT_EQ(rows.front(), expected(0));
    EXPECT_EQ(rows.back(), expected(rows.size() - 1));
}

} // namespace
} // namespace e2e
