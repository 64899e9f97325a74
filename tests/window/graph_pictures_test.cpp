// The graph pictures as the frames load them from the working directory: a bad
// or half-written file touches only its own graph, is reported in the graph's
// place once it keeps failing, never by a dialog, and the graph recovers.
#include "window_fixture.h"

#include "graphpicture.h"
#include "imagecontrol.h"
#include "pictureloader.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

const char* const Files[] = {"Graph.bmp", "Graph2.bmp", "Graph3.bmp"};
const char* const Graphs[] = {"Graph1", "Graph2", "Graph3"};

QString Resource(const char* name) { return QDir(QStringLiteral(FLAECHE_RESOURCES_DIR)).filePath(QString::fromLatin1(name)); }

// A failure is reported only once it has lasted: three loads in a row and half
// a second; a good load ends it. Meanwhile the last good picture is handed out.
TEST(GraphPicture, ReportsOnlyAFailureThatLasts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Graph.bmp"));
    ASSERT_TRUE(QFile::copy(Resource("Graph.bmp"), path));
    TGraphPicture picture(path, nullptr);
    const auto t0 = TGraphPicture::TClock::time_point{} + 1h;
    const auto good = picture.Load(t0);
    ASSERT_NE(good, nullptr);

    ASSERT_TRUE(QFile::remove(path));
    struct TStep {
        std::chrono::milliseconds At;
        bool Reported;
    };
    // Three failures within 20 ms are not yet a lasting one; half a second of them is.
    for (const TStep& step : {TStep{0ms, false}, TStep{10ms, false}, TStep{20ms, false}, TStep{499ms, false},
                              TStep{500ms, true}, TStep{700ms, true}}) {
        SCOPED_TRACE(step.At.count());
        const auto shown = picture.Load(t0 + 1ms + step.At);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->Surface == good->Surface) << "the last good picture meanwhile";
        EXPECT_EQ(!picture.Problem().isEmpty(), step.Reported);
    }
    EXPECT_TRUE(picture.Problem().contains(path)) << picture.Problem().toStdString();

    ASSERT_TRUE(QFile::copy(Resource("Graph.bmp"), path));
    picture.Load(t0 + 1s);
    EXPECT_TRUE(picture.Problem().isEmpty());
    // A single failure, as of a file caught while it is written, is never reported.
    ASSERT_TRUE(QFile::remove(path));
    picture.Load(t0 + 2s);
    ASSERT_TRUE(QFile::copy(Resource("Graph.bmp"), path));
    picture.Load(t0 + 3s);
    EXPECT_TRUE(picture.Problem().isEmpty());
}

// The window in a working directory of its own with copies of the pictures.
class GraphPicturesTest : public WindowTest {
protected:
    void SetUp() override
    {
        home = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        for (const char* f : Files) ASSERT_TRUE(QFile::copy(Resource(f), dir.filePath(QString::fromLatin1(f))));
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QDir::setCurrent(home);
    }

    // Runs frames for a while, noting any modal dialog that appears.
    void RunWatchingFor(std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            RunFor(10);
            if (QApplication::activeModalWidget()) {
                ++dialogs;
                QApplication::activeModalWidget()->close();
            }
        }
    }

    // Whether the graph shows a curve over its picture: it differs from the
    // file's picture as it stands.
    bool ShowsACurve(int graph, const model::TBitmap& plain)
    {
        return !(Control<TImageControl>(Graphs[graph])->Picture().Surface == plain.Surface);
    }

    QLabel* Problem(int graph) { return Control<QLabel>((std::string(Graphs[graph]) + "_Problem").c_str()); }

    QTemporaryDir dir;
    QString home;
    int dialogs = 0;
};

struct TBadPicture {
    const char* What;
    std::function<void(const QString& path)> Spoil;
};

// One spoiled picture at a time: its graph keeps its last good picture with the
// curve and says what is wrong; the other graphs and the field go on.
TEST_F(GraphPicturesTest, ABadPictureTouchesOnlyItsOwnGraph)
{
    const TBadPicture cases[] = {
        {"missing", [](const QString& p) { QFile::remove(p); }},
        {"not a picture", [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("no picture");
         }},
        {"cut short", [](const QString& p) { QFile::resize(p, 4000); }},
    };
    std::unique_ptr<model::TBitmap> plain[3];
    for (int i = 0; i < 3; ++i) plain[i] = LoadPicture(QString::fromLatin1(Files[i]));
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, QPoint(400, 300));
    RunFrames(1);
    for (int bad = 0; bad < 3; ++bad)
        for (const TBadPicture& c : cases) {
            SCOPED_TRACE(std::string(Files[bad]) + " " + c.What);
            const QString path = dir.filePath(QString::fromLatin1(Files[bad]));
            c.Spoil(path);
            // Reported once the failure has lasted, without a frame to draw.
            ASSERT_TRUE(QTest::qWaitFor([&] { return Problem(bad)->isVisible(); }, 5000));
            RunWatchingFor(300ms);
            EXPECT_EQ(dialogs, 0);
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(ShowsACurve(i, *plain[i])) << "graph " << i + 1;
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(Problem(i)->isVisible(), i == bad) << "graph " << i + 1;
            }
            EXPECT_TRUE(Problem(bad)->text().contains(QString::fromLatin1(Files[bad]))) << Problem(bad)->text().toStdString();
            // The field goes on: a display box ticked shows at the next frame.
            Control<QCheckBox>("CB_Distanz")->setChecked(true);
            const long long frames = plate->FrameCount();
            ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() > frames; }));
            const model::TColor grey = area->Picture().Surface.Pixel(410, 300);
            EXPECT_TRUE(grey != 0 && (grey & 0xFF) == ((grey >> 8) & 0xFF) && (grey & 0xFF) == (grey >> 16))
                << "grey near the market";
            Control<QCheckBox>("CB_Distanz")->setChecked(false);

            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(Resource(Files[bad]), path));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !Problem(bad)->isVisible(); }));
        }
}

// A picture larger than its graph is shown within the graph's box, and when
// the smaller one comes back nothing of the large one stays on the screen:
// where the picture leaves the box uncovered, the window's black shows.
TEST_F(GraphPicturesTest, ALargePictureLeavesNothingBehind)
{
    ClickAt(Control("ImagePaint"), QPoint(400, 300));
    RunFrames(1);
    auto* graph = Control<TImageControl>("Graph1");
    const QPoint corner = graph->mapTo(plate.get(), QPoint(0, 0));
    auto screen = [&] { return plate->screen()->grabWindow(plate->winId()).toImage(); };
    const QString path = dir.filePath(QStringLiteral("Graph.bmp"));
    const auto small = LoadPicture(path);
    ASSERT_LT(small->Surface.Width(), graph->width());
    ASSERT_LT(small->Surface.Height(), graph->height());

    QImage large(1024, 1024, QImage::Format_RGB888);
    large.fill(Qt::white);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(large.save(path, "BMP"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph->Picture().Surface.Width() == 1024; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return screen().pixelColor(corner + QPoint(graph->width() - 1, graph->height() - 1)) == QColor(Qt::white);
    })) << "the large picture fills the box";
    const QImage shown = screen();
    EXPECT_EQ(shown.pixelColor(corner + QPoint(graph->width(), 10)), QColor(Qt::black)) << "right of the box";
    EXPECT_EQ(shown.pixelColor(corner + QPoint(10, graph->height())), QColor(Qt::black)) << "below the box";

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(Resource("Graph.bmp"), path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph->Picture().Surface.Width() == small->Surface.Width(); }, 5000));
    const int w = small->Surface.Width(), h = small->Surface.Height();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage now = screen();
        for (QPoint p : {QPoint(w, 5), QPoint(graph->width() - 1, 50), QPoint(5, h), QPoint(60, graph->height() - 1)})
            if (now.pixelColor(corner + p) != QColor(Qt::black)) return false;
        return true;
    })) << "the part of the box the picture leaves uncovered is black again";
}

// A picture rewritten in place over and over by another process for several
// seconds: no dialog, the field keeps changing, Pause works at once, and the
// graph recovers once the file stays whole.
TEST_F(GraphPicturesTest, APictureRewrittenAllTheTimeLeavesTheWindowUsable)
{
    auto* area = Control<TImageControl>("ImagePaint");
    ClickAt(area, QPoint(200, 200));
    Control<QCheckBox>("CB_moveMarkt")->setChecked(true);
    QProcess writer;
    writer.setWorkingDirectory(dir.path());
    writer.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do cat '%1' > Graph2.bmp; done")
                                                                   .arg(Resource("Graph2.bmp"))});
    ASSERT_TRUE(writer.waitForStarted());
    for (int round = 0; round < 3; ++round) {
        const model::TPoint before{plate->Markets()[0].PositionX(), plate->Markets()[0].PositionY()};
        RunWatchingFor(1s);
        EXPECT_FALSE(before == (model::TPoint{plate->Markets()[0].PositionX(), plate->Markets()[0].PositionY()}))
            << "the market moves";
    }
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const long long frozen = plate->FrameCount();
    RunWatchingFor(300ms);
    EXPECT_EQ(plate->FrameCount(), frozen) << "paused at once";
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    writer.kill();
    writer.waitForFinished();
    EXPECT_EQ(dialogs, 0);

    QFile::remove(dir.filePath(QStringLiteral("Graph2.bmp")));
    ASSERT_TRUE(QFile::copy(Resource("Graph2.bmp"), dir.filePath(QStringLiteral("Graph2.bmp"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Problem(1)->isVisible(); }));
    // A market in the middle, whose curves the graph shows again.
    Control<QCheckBox>("CB_moveMarkt")->setChecked(false);
    QTest::mouseClick(Control("B_delMarkt"), Qt::LeftButton);
    ClickAt(area, QPoint(400, 300));
    RunFrames(2);
    EXPECT_TRUE(ShowsACurve(1, *LoadPicture(QStringLiteral("Graph2.bmp"))));
}

// The window in German and in English, in a working directory with the
// program's own German pictures and a teacher's own Graph3.bmp.
class GraphPicturesInLanguage : public GraphPicturesTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        InstallTranslations(QString::fromLatin1(GetParam()));
        GraphPicturesTest::SetUp();
    }
    void TearDown() override
    {
        GraphPicturesTest::TearDown();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// The program's own German pictures stand for its pictures in the window's
// language; a picture of the teacher's own is shown as it is, in either.
TEST_P(GraphPicturesInLanguage, AreTheProgramsInTheWindowsLanguageAndATeachersOwnAsItIs)
{
    const bool english = QLatin1String(GetParam()) == QLatin1String("en");
    QImage own(Resource("Graph3.bmp"));
    {
        QPainter painter(&own);
        painter.fillRect(60, 40, 20, 20, Qt::blue);
    }
    const QString ownPath = dir.filePath(QStringLiteral("Graph3.bmp"));
    ASSERT_TRUE(QFile::remove(ownPath));
    ASSERT_TRUE(own.save(ownPath, "BMP"));
    // A frame with a market reads the files; cleared, the graphs show their pictures alone.
    ClickAt(Control("ImagePaint"), QPoint(400, 300));
    RunFrames(1);
    QTest::mouseClick(Control("B_delMarkt"), Qt::LeftButton);

    const QString english2 = QDir(QStringLiteral(FLAECHE_RESOURCES_DIR)).filePath(QStringLiteral("en/Graph2.bmp"));
    const auto expected2 = LoadPicture(english ? english2 : Resource("Graph2.bmp"));
    ASSERT_FALSE(LoadPicture(english2)->Surface == LoadPicture(Resource("Graph2.bmp"))->Surface)
        << "the English Graph2.bmp has words of its own";
    EXPECT_TRUE(Control<TImageControl>("Graph2")->Picture().Surface == expected2->Surface)
        << (english ? "the English picture" : "the German picture");
    EXPECT_TRUE(Control<TImageControl>("Graph3")->Picture().Surface == LoadPicture(ownPath)->Surface)
        << "the teacher's own picture";
}

INSTANTIATE_TEST_SUITE_P(Languages, GraphPicturesInLanguage, testing::Values("de", "en"));

} // namespace
