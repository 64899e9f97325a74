// Setup files: the session saved and opened exactly; a bad file refused as a
// whole with one message naming it, the same as the model's and the page's; a
// failed save keeping the file that was there.
#include "cases.h"
#include "setupcodec.h"
#include "setupfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

model::TSetup SomeSession()
{
    model::TSimulation s;
    s.SetTicked(model::TCheckBoxId::CB_moveMarkt, true);
    s.SetTicked(model::TCheckBoxId::cb_Umsatz, true);
    s.SetPosition(model::TScrollBarId::SB_KundSens, 7);
    for (auto [x, y] : {std::pair{400, 300}, {10, 520}, {824, 0}}) {
        s.ImagePaintMouseMove(x, y);
        s.ImagePaintClick();
        for (int i = 0; i < 41; ++i) s.Frame();
    }
    s.Button2MouseUp();
    return s.Setup();
}

TEST(SetupFile, ASessionReadsBackExactly)
{
    const model::TSetup setup = SomeSession();
    ASSERT_NE(setup.Markets[0].StepX, std::round(setup.Markets[0].StepX)) << "steps with many digits";
    ASSERT_GT(setup.RandomState, 0x80000000u) << "a state that a signed 32-bit number cannot hold";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Stunde 3 – Märkte.json"));
    SaveSetup(setup, path);
    EXPECT_EQ(OpenSetup(path), setup);
}

// Every file of the table of cases: the message names the file by its path
// and says what the model's codec says; what opens is the codec's setup.
class SetupFileCases : public testing::TestWithParam<setupcases::TCase> {};

TEST_P(SetupFileCases, TheWindowSaysWhatTheTableSays)
{
    const setupcases::TCase& c = GetParam();
    SCOPED_TRACE(c.What);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromStdString(c.Name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(c.Text.data(), static_cast<qint64>(c.Text.size())), static_cast<qint64>(c.Text.size()));
    file.close();
    try {
        const model::TSetup setup = OpenSetup(path);
        EXPECT_FALSE(c.Says.has_value()) << "opened";
        const auto read = model::ReadSetup(c.Text);
        ASSERT_TRUE(read);
        EXPECT_EQ(setup, *read);
    } catch (const TSetupFileError& e) {
        EXPECT_EQ(std::string(e.what()), setupcases::SaysFor(c, path.toStdString()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SetupFileCases, testing::ValuesIn(setupcases::Cases()),
                         [](const auto& info) { return setupcases::TestName(info.param); });

TEST(SetupFile, WhatIsNoSmallRegularFileIsNotRead)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.json"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(static_cast<qint64>(model::MaxSetupFileSize) + 1));
    file.close();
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
    small.rlim_cur = 64;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(SaveSetup(SomeSession(), path), TSetupFileError);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("setup.json")});
}

} // namespace
