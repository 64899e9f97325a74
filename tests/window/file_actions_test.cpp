// Setups and exports as a teacher uses them: the keyboard shortcuts and the
// drawing area's context menu, Qt's file dialogs, one message for a bad file.
#include "window_fixture.h"

#include "examples.h"
#include "export.h"
#include "imagecontrol.h"
#include "linkactions.h"
#include "linkfile.h"
#include "measurements.h"
#include "setupcodec.h"
#include "setupfile.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QXYSeries>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Answers the dialogs and menus the window opens, as a user would.
class TUser {
public:
    TUser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(10);
    }
    QString File;      // given to a file dialog
    QString Filter;    // chosen in a file dialog, when set
    QString MenuEntry; // chosen in a context menu
    bool Replace = true; // the answer to "replace the file?"
    QString Task;        // typed into the worksheet's dialog
    bool SaveInk = true; // ticked there
    QStringList Messages;
    QList<QImage> Pictures; // the messages' pictures (the link's QR code)
    int FileDialogs = 0;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
            if (dialog->property("answered").toBool()) {
                // Its accept is on its way; a dialog that refused it would stop the test for good.
                if (answered_.elapsed() > 2000) {
                    ADD_FAILURE() << "the file dialog did not take " << File.toStdString();
                    dialog->reject();
                }
                return;
            }
            dialog->setProperty("answered", true);
            answered_.start();
            ++FileDialogs;
            if (!Filter.isEmpty()) dialog->selectNameFilter(Filter);
            // Typed into the name field, as a user does (selectFile leaves a field that has the focus alone).
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                ADD_FAILURE() << "the file dialog has no name field";
                dialog->reject();
                return;
            }
            name->setText(File);
            // Queued: whatever the dialog opens in turn is answered by the next tick.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* sheet = qobject_cast<QDialog*>(modal);
                   sheet && sheet->isVisible() && sheet->objectName() == QLatin1String("WorksheetDialog")) {
            sheet->findChild<QPlainTextEdit*>(QStringLiteral("WorksheetTask"))->setPlainText(Task);
            sheet->findChild<QCheckBox*>(QStringLiteral("WorksheetSaveInk"))->setChecked(SaveInk);
            QMetaObject::invokeMethod(sheet, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
            Messages << box->text();
            if (!box->iconPixmap().isNull()) Pictures << box->iconPixmap().toImage();
            if (!box->button(QMessageBox::No)) {
                box->accept();
            } else if (Replace) {
                box->button(QMessageBox::Yes)->click();
            } else { // keeps the file: no, and then no file at all
                box->button(QMessageBox::No)->click();
                if (auto* dialog = qobject_cast<QFileDialog*>(box->parentWidget()))
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
        } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->close();
            for (QAction* a : menu->actions())
                if (!MenuEntry.isEmpty() && a->text() == MenuEntry) {
                    MenuEntry.clear();
                    QTimer::singleShot(0, a, &QAction::trigger); // once this answer returns
                }
        }
    }
    QTimer timer_;
    QElapsedTimer answered_; // since the last file dialog was answered
};

class FileActionsTest : public FocusedWindowTest {
protected:
    // Ctrl and a key; returns once the file dialog it opens has been answered
    // and what followed it is done.
    void Keys(Qt::Key key)
    {
        const int dialogs = user.FileDialogs;
        QTest::keyClick(plate.get(), key, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.FileDialogs > dialogs; })) << "no file dialog";
        WaitForTheWindowAgain();
    }
    void Menu(const QString& entry)
    {
        user.MenuEntry = entry;
        auto* area = Control<TImageControl>("ImagePaint");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200), area->mapToGlobal(QPoint(300, 200)));
        const int dialogs = user.FileDialogs;
        QApplication::sendEvent(area, &event);
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.FileDialogs > dialogs; })) << "no file dialog for " << entry.toStdString();
        WaitForTheWindowAgain();
    }
    void Click(QPoint p) { ClickAt(Control("ImagePaint"), p); }
    // Once the dialogs are closed the keys go to the main window again.
    void WaitForTheWindowAgain()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !QApplication::activeModalWidget() && QGuiApplication::focusWindow() == plate->windowHandle();
        }));
    }

    QTemporaryDir dir;
    TUser user;
};

// Save with Ctrl+S, clear, open from the context menu: the same session, and
// the next frame as the saved session's next frame.
TEST_F(FileActionsTest, ASetupSavedAndOpenedAgainGivesTheSameSession)
{
    Click({400, 300});
    Click({150, 420});
    Control<QCheckBox>("CB_moveMarkt")->setChecked(true);
    RunFrames(5);
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const model::TSetup saved = plate->Simulation().Setup();
    user.File = dir.filePath(QStringLiteral("stunde"));
    Keys(Qt::Key_S);
    ASSERT_EQ(user.FileDialogs, 1);
    EXPECT_EQ(OpenSetup(dir.filePath(QStringLiteral("stunde.json"))), saved) << "the suffix .json is added";

    QTest::mouseClick(Control("B_delMarkt"), Qt::LeftButton);
    Control<QCheckBox>("CB_Distanz")->setChecked(true);
    user.File = dir.filePath(QStringLiteral("stunde.json"));
    Menu(QStringLiteral("Setup öffnen…"));
    EXPECT_EQ(user.FileDialogs, 2);
    EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(plate->Simulation().Setup(), saved);
    EXPECT_FALSE(Control<QCheckBox>("CB_Distanz")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("CB_moveMarkt")->isChecked());
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "2");

    model::TSimulation twin;
    twin.Open(saved);
    twin.Frame();
    QTest::mouseClick(Control("B_Einzelschritt"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plate->Simulation().Setup() == twin.Setup(); }));
    EXPECT_TRUE(plate->FieldBitmap().Surface == twin.FieldBitmap().Surface);
}

// A name typed without its suffix is the file with the suffix: if that file is
// there, the dialog asks before it is replaced.
TEST_F(FileActionsTest, SavingOverAnExistingFileAsksFirst)
{
    Click({400, 300});
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const QString path = dir.filePath(QStringLiteral("stunde.json"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("die Stunde von gestern");
    earlier.close();

    user.File = dir.filePath(QStringLiteral("stunde"));
    user.Replace = false;
    Keys(Qt::Key_S);
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_TRUE(user.Messages[0].contains(QStringLiteral("stunde.json"))) << user.Messages[0].toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "die Stunde von gestern");
    earlier.close();

    user.Replace = true;
    Keys(Qt::Key_S);
    EXPECT_EQ(user.Messages.size(), 2);
    EXPECT_EQ(OpenSetup(path), plate->Simulation().Setup());
}

// A file that cannot be opened leaves the session untouched and says why, once.
TEST_F(FileActionsTest, ABadSetupLeavesTheSessionAsItIs)
{
    Click({200, 200});
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const model::TSetup before = plate->Simulation().Setup();
    const std::pair<const char*, QByteArray> files[] = {
        {"kaputt.json", QByteArray::fromStdString(model::WriteSetup(model::TSetup{})).replace("\"SB_Gewinn\": 10", "\"SB_Gewinn\": 0")},
        {"bild.json", QByteArray("BM\x36\x00")}};
    for (const auto& [name, content] : files) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        user.Messages.clear();
        user.File = path;
        Keys(Qt::Key_O);
        ASSERT_EQ(user.Messages.size(), 1);
        EXPECT_TRUE(user.Messages[0].contains(path)) << user.Messages[0].toStdString();
        EXPECT_EQ(plate->Simulation().Setup(), before);
    }
}

TEST_F(FileActionsTest, PicturesAndNumbersAreExported)
{
    Click({400, 300});
    RunFrames(5);
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);

    user.File = dir.filePath(QStringLiteral("feld.png"));
    Keys(Qt::Key_E);
    const QImage field(dir.filePath(QStringLiteral("feld.png")));
    ASSERT_EQ(field.size(), QSize(825, 530));
    EXPECT_EQ(field.pixelColor(400, 300), QColor(Qt::red)) << "the market as shown";

    user.File = dir.filePath(QStringLiteral("fenster.png"));
    user.Filter = QStringLiteral("ganzes Fenster als PNG (*.png)");
    Menu(QStringLiteral("Bild exportieren…"));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("fenster.png"))).size(), QSize(993, 721));

    user.File = dir.filePath(QStringLiteral("zellen.csv"));
    user.Filter.clear();
    Keys(Qt::Key_D);
    QFile cells(dir.filePath(QStringLiteral("zellen.csv")));
    ASSERT_TRUE(cells.open(QIODevice::ReadOnly));
    EXPECT_EQ(cells.readAll().toStdString(), model::CellsCsv(plate->Simulation()));

    user.File = dir.filePath(QStringLiteral("kurven.csv"));
    user.Filter = QStringLiteral("Graphenkurven als CSV (*.csv)");
    Keys(Qt::Key_D);
    QFile curves(dir.filePath(QStringLiteral("kurven.csv")));
    ASSERT_TRUE(curves.open(QIODevice::ReadOnly));
    EXPECT_EQ(curves.readAll().toStdString(), model::CurvesCsv(plate->Simulation()));
    EXPECT_TRUE(user.Messages.isEmpty());
}

// A save or export that fails says why in one message box, as the headless
// program says it, and the device it was aimed at and the session stay.
TEST_F(FileActionsTest, AFailedSaveSaysWhyAndLosesNothing)
{
    Click({400, 300});
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const model::TSetup before = plate->Simulation().Setup();
    for (const auto& [key, name] : {std::pair{Qt::Key_S, "voll.json"}, {Qt::Key_E, "voll.png"}, {Qt::Key_D, "voll.csv"}}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        SCOPED_TRACE(name);
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            GTEST_SKIP() << "cannot make a device node: " << std::strerror(errno);
        user.Messages.clear();
        user.File = path;
        Keys(key);
        ASSERT_EQ(user.Messages.size(), 2) << "the question to replace it, then the failure";
        EXPECT_EQ(user.Messages[1], QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Auf dem Datenträger ist kein Platz mehr frei.").arg(path));
        EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << "the device stays";
        EXPECT_EQ(plate->Simulation().Setup(), before);
    }
}

// A name typed without a suffix that is there already (a device, a named
// pipe, a file) is the file meant: written into as typed, never a new file of
// that name with ".csv" beside it. Only a new name gets the suffix.
TEST_F(FileActionsTest, ANameThatIsThereIsTakenAsTyped)
{
    Click({400, 300});
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const std::string cells = model::CellsCsv(plate->Simulation());
    const QString full = dir.filePath(QStringLiteral("voll")), pipe = dir.filePath(QStringLiteral("pipe")),
                  notes = dir.filePath(QStringLiteral("notizen")), fresh = dir.filePath(QStringLiteral("neu"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile earlier(notes);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("gestern");
    earlier.close();
    const bool device = ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    const struct {
        QString Typed;
        QString Says; // the message after the question to replace it; empty: none
        QString Written;
    } cases[] = {
        {full, QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Auf dem Datenträger ist kein Platz mehr frei.").arg(full), {}},
        {pipe, QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Niemand liest aus dieser benannten Pipe (FIFO).").arg(pipe), {}},
        {notes, {}, notes},
        {fresh, {}, fresh + QStringLiteral(".csv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        if (c.Typed == full && !device) continue; // no device node where the test may not make one
        user.Messages.clear();
        user.File = c.Typed;
        Keys(Qt::Key_D);
        EXPECT_FALSE(QFileInfo::exists(c.Typed + QStringLiteral(".csv")) && c.Written != c.Typed + QStringLiteral(".csv"))
            << "a new file beside it";
        if (!c.Says.isEmpty()) {
            ASSERT_EQ(user.Messages.size(), 2) << "the question to replace it, then the failure";
            EXPECT_EQ(user.Messages[1], c.Says);
        }
        if (!c.Written.isEmpty()) {
            QFile written(c.Written);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll().toStdString(), cells);
        }
    }
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()) << "the pipe stays";
}

// ---------------------------------------------------------------------------
// The Messreihe and the link to the situation.

class LessonTest : public FileActionsTest {
protected:
    // A row for each of these vtrans positions, recorded with R after the frame that shows it.
    void Record(std::initializer_list<int> positions)
    {
        for (int position : positions) {
            Control<QScrollBar>("SB_TransKostAbh")->setValue(position);
            RunFrames(1);
            const size_t rows = plate->Session().Measurements().size();
            QTest::keyClick(plate.get(), Qt::Key_R);
            ASSERT_EQ(plate->Session().Measurements().size(), rows + 1);
            WaitForTheWindowAgain(); // the Messreihe, shown with the first row, leaves the keys here
        }
    }
    // A key that answers with a message.
    void KeysWithMessage(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        const qsizetype said = user.Messages.size();
        QTest::keyClick(plate.get(), key, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.Messages.size() > said; })) << "no message";
        WaitForTheWindowAgain();
    }
    QWidget* Rows() { return plate->findChild<QWidget*>(QStringLiteral("Messreihe")); }
};

// R records a row, the first opens the Messreihe; its table and chart show
// every row, a row is deleted with the button, and the rows go through the
// setup file (version 2) and the CSV export.
TEST_F(LessonTest, ARecordedSeriesGoesThroughTheSetupFileAndTheCsv)
{
    Click({400, 300});
    ASSERT_FALSE(Rows()->isVisible());
    Record({10});
    EXPECT_TRUE(Rows()->isVisible()) << "the first row opens the window";
    Record({20, 30, 40, 50, 60});
    auto* table = Rows()->findChild<QTableWidget*>(QStringLiteral("MeasurementTable"));
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(2, 1)->text(), "3") << "vtrans as its label shows it";
    auto* chart = Rows()->findChild<QChartView*>(QStringLiteral("Chart"))->chart();
    auto* points = qobject_cast<QXYSeries*>(chart->series().last());
    // A point for each row with a ring: the outer radius over vtrans.
    const auto ringed = [&] {
        qsizetype n = 0;
        for (const model::TMeasurement& row : plate->Session().Measurements()) n += row.Figures.RingRadiusOuter.has_value();
        return n;
    };
    ASSERT_GT(ringed(), 3);
    ASSERT_EQ(points->count(), ringed());
    EXPECT_EQ(points->at(0), QPointF(1, *plate->Session().Measurements()[0].Figures.RingRadiusOuter));

    table->selectRow(5);
    QTest::mouseClick(Rows()->findChild<QPushButton*>(QStringLiteral("DeleteRows")), Qt::LeftButton);
    ASSERT_EQ(plate->Session().Measurements().size(), 5u);
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(points->count(), ringed());
    const model::TSituation recorded = plate->Session().Situation();

    user.File = dir.filePath(QStringLiteral("reihe.csv"));
    user.Filter = QStringLiteral("Messreihe als CSV (*.csv)");
    Keys(Qt::Key_D);
    QFile csv(dir.filePath(QStringLiteral("reihe.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // German: semicolons and decimal commas. A reader that splits at ";" gets
    // every column, and each value reads back with its comma as the point.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    const QStringList header = lines[0].split(QLatin1Char(';'));
    ASSERT_EQ(header.size(), qsizetype(model::MeasurementColumnCount));
    for (qsizetype r = 1; r < lines.size(); ++r) {
        const QStringList fields = lines[r].split(QLatin1Char(';'));
        ASSERT_EQ(fields.size(), header.size()) << lines[r].toStdString();
        for (size_t c = 0; c < model::MeasurementColumnCount; ++c) {
            const std::optional<double> value = model::MeasurementValue(recorded.Measurements[size_t(r - 1)], c);
            if (!value) {
                EXPECT_TRUE(fields[qsizetype(c)].isEmpty());
                continue;
            }
            bool ok = false;
            EXPECT_EQ(QLocale(QLocale::German).toDouble(fields[qsizetype(c)], &ok), *value) << header[qsizetype(c)].toStdString();
            EXPECT_TRUE(ok) << fields[qsizetype(c)].toStdString();
        }
    }

    user.File = dir.filePath(QStringLiteral("reihe.json"));
    user.Filter.clear();
    Keys(Qt::Key_S);
    QTest::mouseClick(Control("B_delMarkt"), Qt::LeftButton);
    QTest::keyClick(plate.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Rows()->windowHandle(); }));
    table->setFocus();
    table->selectAll();
    QTest::keyClick(table, Qt::Key_Delete);
    ASSERT_TRUE(plate->Session().Measurements().empty());
    plate->activateWindow();
    WaitForTheWindowAgain();
    Keys(Qt::Key_O);
    EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(plate->Session().Situation(), recorded);
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_NE(OpenSituation(dir.filePath(QStringLiteral("reihe.json"))).Measurements.size(), 0u);
}

// The text of the one QR code in a picture, as zbarimg reads it.
QString ReadQrCode(const QImage& picture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    if (!picture.save(file)) return QStringLiteral("(not saved)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    if (!zbar.waitForFinished(30000)) return QStringLiteral("(zbarimg did not run: %1)").arg(zbar.errorString());
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// The link copied to the clipboard opens, pasted into the file dialog's name
// field, to the same situation; a damaged link changes nothing and is named
// in one message; without a page address the message says how to set one.
TEST_F(LessonTest, ALinkOpensToTheSameSituation)
{
    SetPageAddress({});
    KeysWithMessage(Qt::Key_L);
    EXPECT_TRUE(user.Messages.last().contains(QStringLiteral("--page-url"))) << user.Messages.last().toStdString();

    SetPageAddress(QStringLiteral("https://schule.example/modell/index.html"));
    Click({400, 300});
    Click({150, 420});
    Record({30, 40});
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    const model::TSituation linked = plate->Session().Situation();
    QGuiApplication::clipboard()->clear();
    KeysWithMessage(Qt::Key_L);
    const QString link = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(link.startsWith(QStringLiteral("https://schule.example/modell/index.html#s="))) << link.toStdString();
    // Its QR code, as a phone reads it.
    ASSERT_FALSE(user.Pictures.isEmpty());
    EXPECT_EQ(ReadQrCode(user.Pictures.last()).toStdString(), link.toStdString());

    QTest::mouseClick(Control("B_delMarkt"), Qt::LeftButton);
    Control<QScrollBar>("SB_Gewinn")->setValue(50);
    const model::TSituation other = plate->Session().Situation();
    user.File = link.left(link.size() - 8) + QStringLiteral("AAAAAAAA");
    const qsizetype said = user.Messages.size();
    Keys(Qt::Key_O);
    ASSERT_EQ(user.Messages.size(), said + 1);
    EXPECT_TRUE(user.Messages.last().contains(QStringLiteral("Der Link ist beschädigt"))) << user.Messages.last().toStdString();
    EXPECT_EQ(plate->Session().Situation(), other);

    user.File = QStringLiteral("  ") + link + QStringLiteral("\n");
    Keys(Qt::Key_O);
    EXPECT_EQ(user.Messages.size(), said + 1);
    EXPECT_EQ(plate->Session().Situation(), linked);
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "2");
    EXPECT_EQ(OpenSituationLink(link), linked) << "the link as the command line opens it";
}

// The "Beispiele" submenu: each entry opens its prepared situation as the
// engine has it, with its task for the worksheet.
TEST_F(FileActionsTest, EveryExampleOpensFromTheMenu)
{
    auto* menu = plate->findChild<QMenu*>(QStringLiteral("Examples"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QStringLiteral("Beispiele"));
    ASSERT_EQ(menu->actions().size(), qsizetype(model::ExampleCount));
    for (size_t i = 0; i < model::ExampleCount; ++i) {
        QAction* entry = menu->actions()[qsizetype(i)];
        EXPECT_EQ(entry->text(), QString::fromUtf8(model::Examples()[i].Title));
        entry->trigger();
        const auto expected = model::ExampleSituation(i, model::Untranslated, plate->Session().Simulation().Area());
        ASSERT_TRUE(expected);
        EXPECT_EQ(plate->Session().Situation().Setup, expected->Setup) << model::Examples()[i].Name;
        EXPECT_EQ(plate->Session().WorksheetTask(), model::Examples()[i].Task);
    }
    EXPECT_EQ(Control<QScrollBar>("SB_Tempo")->value(), 20) << "the last one's Tempo";
}

// "Arbeitsblatt exportieren…" from the context menu: one page of PDF that
// names the setup saved last.
TEST_F(FileActionsTest, AWorksheetIsExportedFromTheMenu)
{
    Click({400, 300});
    RunFrames(2);
    QTest::mouseClick(Control("ButtonPause"), Qt::LeftButton);
    user.File = dir.filePath(QStringLiteral("stunde"));
    Keys(Qt::Key_S);
    user.File = dir.filePath(QStringLiteral("blatt"));
    Menu(QStringLiteral("Arbeitsblatt exportieren…"));
    EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join(QLatin1Char('\n')).toStdString();
    QFile pdf(dir.filePath(QStringLiteral("blatt.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the suffix .pdf is added";
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    QProcess text;
    text.start(QStringLiteral("/usr/bin/pdftotext"), {pdf.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished()) << "poppler-utils: bash tools/install-deps.sh --tests";
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Setup: stunde.json"))) << words.toStdString();
}
} // namespace
