// Setup files: the session written as JSON and read back exactly; a bad file
// refused as a whole with one message naming it; a failed save keeping the
// file that was there.
#include "setupfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Builds a session unlike the designed one: two boxes ticked, one bar moved, and three markets
// placed and run for 40 frames each so their steps are far from whole, then Button2MouseUp.
model::TSetup SomeSession()
{
    model::TSimulation s;
    s.SetTicked(model::TCheckBoxId::CB_moveMarkt, true);
    s.SetTicked(model::TCheckBoxId::cb_Umsatz, true);
    s.SetPosition(model::TScrollBarId::SB_KundSens, 7);
    // One point near the middle and two at edges of the 825 by 530 drawing area, where 824 is its
    // last column.
    for (auto [x, y] : {std::pair{400, 300}, {10, 520}, {824, 0}}) {
        s.ImagePaintMouseMove(x, y);
        s.ImagePaintClick();
        for (int i = 0; i < 40; ++i) s.Frame();
    }
    s.Button2MouseUp();
    return s.Setup();
}

TEST(SetupFile, ASessionReadsBackExactly)
{
    const model::TSetup setup = SomeSession();
    // Precondition: the step has a fraction, so the round trip must keep every digit of a double.
    ASSERT_NE(setup.Markets[0].StepX, std::round(setup.Markets[0].StepX)) << "steps with many digits";
    EXPECT_EQ(SetupFromJson(SetupJson(setup), QStringLiteral("x")), setup);

    QTemporaryDir dir;
    // Spaces, an en dash and an umlaut check that a non-ASCII path is saved and opened.
    const QString path = dir.filePath(QStringLiteral("Stunde 3 – Märkte.json"));
    SaveSetup(setup, path);
    EXPECT_EQ(OpenSetup(path), setup);
}

// Make turns the good JSON into one bad file; Says is a fragment the error message must contain.
struct TBadFile {
    const char* What;
    std::function<QByteArray(QByteArray json)> Make;
    const char* Says; // part of the message
};

QByteArray Replace(QByteArray json, const char* from, const char* to)
{
    // A non-fatal check that the pattern occurs, so a case whose text is absent from the writer's
    // output fails instead of testing the good file unchanged.
    EXPECT_TRUE(json.contains(from)) << from;
    return json.replace(from, to);
}

TEST(SetupFile, ABadFileIsRefusedWithOneMessageNamingIt)
{
    model::TSetup setup;
    // A step of -1.0001, so the JSON holds the exact text that the step case replaces.
    setup.Markets = {{.X = 400, .Y = 300, .StepX = -1.0001, .StepY = 1, .Kind = 0, .FillColor = model::clRed}};
    const QByteArray good = SetupJson(setup);
    const TBadFile cases[] = {
        {"not JSON", [](QByteArray) { return QByteArray("{ \"format\": "); }, "keine JSON-Datei"},
        {"another JSON", [](QByteArray) { return QByteArray("[1, 2]"); }, "keine Setup-Datei"},
        {"a newer version", [](QByteArray j) { return Replace(j, "\"version\": 1", "\"version\": 2"); }, "Version 2"},
        {"a missing key", [](QByteArray j) { return Replace(j, "\"random_state\"", "\"random\""); }, "random_state fehlt"},
        {"a string for a number", [](QByteArray j) { return Replace(j, "\"SB_BetrGr\": 60", "\"SB_BetrGr\": \"60\""); },
         "scroll_bars.SB_BetrGr ist keine Zahl"},
        {"a fraction for a position", [](QByteArray j) { return Replace(j, "\"SB_BetrGr\": 60", "\"SB_BetrGr\": 60.5"); },
         "keine ganze Zahl"},
        {"a number for a tick", [](QByteArray j) { return Replace(j, "\"cb_showG\": false", "\"cb_showG\": 0"); },
         "check_boxes.cb_showG ist weder true noch false"},
        {"out of the bar's range", [](QByteArray j) { return Replace(j, "\"Sb_PreisAb\": 6", "\"Sb_PreisAb\": 21"); },
         "scroll_bars.Sb_PreisAb ist 21, erlaubt sind 1 bis 20"},
        {"two display boxes", [](QByteArray j) { return Replace(j, "\"cb_Umsatz\": false", "\"cb_Umsatz\": true"); },
         "höchstens eines"},
        {"a step wider than the field", [](QByteArray j) { return Replace(j, "\"step_x\": -1.0001", "\"step_x\": -900"); },
         "markets[0].step_x ist -900"},
        {"a bad colour", [](QByteArray j) { return Replace(j, "\"#FF0000\"", "\"red\""); }, "#RRGGBB"},
        {"a random state beyond 32 bits",
         [](QByteArray j) { return Replace(j, "\"random_state\": 0", "\"random_state\": 4294967296"); },
         "random_state ist 4294967296"},
        {"a million markets",
         [](QByteArray j) {
             // One million empty objects become the markets array, and the real array is renamed
             // to old, so the file stays valid JSON and only the count is wrong.
             QByteArray many = "[";
             for (int i = 0; i < 1'000'000; ++i) many += i ? ",{}" : "{}";
             many += "]";
             return Replace(j, "\"markets\": [", "\"markets\": " + many + ", \"old\": [");
         },
         "1000000 Märkte"},
    };
    QTemporaryDir dir;
    for (const TBadFile& c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        QFile file(path);
        // Truncate is needed because every case uses the same path, and a shorter file would
        // otherwise keep the tail of the one before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Make(good));
        file.close();
        try {
            OpenSetup(path);
            // Reached only if OpenSetup returns; any other exception type ends the test as an
            // error.
            ADD_FAILURE() << "opened";
        } catch (const TSetupFileError& e) {
            const QString text = QString::fromUtf8(e.what());
            // The message must name the file as well as contain the case's fragment.
            EXPECT_TRUE(text.contains(path)) << e.what();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.Says))) << e.what();
        }
    }
}

TEST(SetupFile, WhatIsNoSmallRegularFileIsNotRead)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.json"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is one byte over MaxSetupFileSize, made by resizing it without writing any data.
    ASSERT_TRUE(file.resize(MaxSetupFileSize + 1));
    file.close();
    // A file that is too large, a directory and a missing file: each must be refused with
    // TSetupFileError.
    for (const QString& path : {huge, dir.path(), dir.filePath(QStringLiteral("missing.json"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(OpenSetup(path), TSetupFileError);
    }
}

// A save that fails on the way (here: the process may write only a few
// bytes) leaves the earlier file as it was, and nothing beside it.
TEST(SetupFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.json"));
    SaveSetup(model::TSetup{}, path);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    rlimit limit{}, small{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    small = limit;
    // A soft limit of 64 bytes per written file; the hard limit stays as it was, so the soft limit
    // can be raised back.
    small.rlim_cur = 64;
    // Writing past the limit raises SIGXFSZ, which by default ends the process; while it is
    // ignored, the write fails with an error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(SaveSetup(SomeSession(), path), TSetupFileError);
    // The limit and the handler are restored right after the save, before anything else writes.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // Only setup.json remains, so nothing the failed save wrote is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("setup.json")});
}

} // namespace
