#include "fileactions.h"

#include "actions.h"

#include "export.h"
#include "framecycle.h"
#include "linkfile.h"
#include "measurements.h"
#include "safefile.h"
#include "setupfile.h"
#include "surfaceimage.h"
#include "translation.h"
#include "worksheetdialog.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

namespace {

// The file dialog for opening, which also takes a link to a situation typed or
// pasted into its name field (http(s)://…#s=…): it would take it for a file's name.
class TOpenDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    const QString& Link() const { return link_; }
    // Saving, the name chosen when it was taken as typed.
    const QString& AsTyped() const { return asTyped_; }
    void accept() override
    {
        const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptOpen && name && IsSituationLink(name->text())) {
            link_ = name->text().trimmed();
            QDialog::accept();
            return;
        }
        // Saving, a name that is there (a device, a named pipe, any file) is
        // the file meant, as typed: the suffix goes only to a new name.
        const QString suffix = defaultSuffix();
        if (acceptMode() == AcceptSave && name && !suffix.isEmpty() && !name->text().isEmpty()) {
            const QFileInfo typed(directory().absoluteFilePath(name->text()));
            if ((typed.exists() || typed.isSymLink()) && !typed.isDir()) {
                setDefaultSuffix({});
                QFileDialog::accept(); // asks before it replaces the file
                if (result() == Accepted) asTyped_ = selectedFiles().value(0);
                setDefaultSuffix(suffix); // for a new name, should the user choose another
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString link_, asTyped_;
};

} // namespace

TFileActions::TFileActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                           std::function<void(const model::TSituation&)> open, std::function<QImage()> wholeWindow)
    : QObject(window), window_(window), session_(session), cycle_(cycle), open_(std::move(open)),
      wholeWindow_(std::move(wholeWindow))
{
    const auto action = [this](model::TActionId id, void (TFileActions::*slot)()) {
        QAction* a = NewAction(id, window_);
        connect(a, &QAction::triggered, this, slot);
        AddToMenu(id, a);
    };
    using enum model::TActionId;
    action(SaveSetup, &TFileActions::SaveSetup);
    action(OpenSetup, &TFileActions::OpenSetup);
    action(ExportPicture, &TFileActions::ExportPicture);
    action(ExportData, &TFileActions::ExportData);
    action(ExportWorksheet, &TFileActions::ExportWorksheet);
}

void TFileActions::BeginDialog() { cycle_.BeginDialog(); }

// After the last dialog the frames go on, and the keys come to the window again
// (without a window manager nothing else gives it the focus back).
void TFileActions::EndDialog()
{
    cycle_.EndDialog();
    if (!cycle_.InDialog()) window_->activateWindow();
}

void TFileActions::ShowMenu(QPoint global)
{
    QMenu menu(window_);
    AddActions(&menu, model::TPlace::WindowMenu, [this](model::TActionId id) {
        const auto found = entries_.find(id);
        return found == entries_.end() ? nullptr : found->second;
    });
    BeginDialog();
    menu.exec(global);
    EndDialog();
}

// The dialog adds the suffix itself to a new name, so that it asks before it
// replaces the file with that name rather than the name as typed.
QString TFileActions::AskFile(bool save, const QString& caption, const QStringList& filters, const QString& suffix,
                              QString* chosenFilter)
{
    if (lastDirectory_.isEmpty()) {
        lastDirectory_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(lastDirectory_).isDir()) lastDirectory_ = QDir::homePath();
    }
    TOpenDialog dialog(window_, caption, lastDirectory_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening, any name is taken, so that a link is; a file that is not there is named in a message.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (save) dialog.setDefaultSuffix(suffix);
    BeginDialog();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    EndDialog();
    if (!accepted) return {};
    if (!dialog.Link().isEmpty()) return dialog.Link();
    const QString path = dialog.AsTyped().isEmpty() ? dialog.selectedFiles().value(0) : dialog.AsTyped();
    if (path.isEmpty()) return {};
    lastDirectory_ = QFileInfo(path).absolutePath();
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return path;
}

void TFileActions::Report(const QString& text)
{
    BeginDialog();
    QMessageBox::warning(window_, window_->windowTitle(), text);
    EndDialog();
}

void TFileActions::SaveSetup()
{
    const model::TSituation situation = session_.Situation();
    const QString path = AskFile(true, tr("Setup speichern"), {tr("Setups (*.json)")}, QStringLiteral("json"));
    if (path.isEmpty()) return;
    try {
        SaveSituation(situation, path);
        setupName_ = QFileInfo(path).fileName();
    } catch (const TSetupFileError& error) {
        Report(QString::fromUtf8(error.what()));
    }
}

// All or nothing: a file that cannot be read or checked leaves the session as it is.
void TFileActions::OpenSetup()
{
    const QString path = AskFile(false, tr("Setup öffnen"), {tr("Setups (*.json)"), tr("Alle Dateien (*)")}, {});
    if (path.isEmpty()) return;
    model::TSituation situation;
    try {
        situation = IsSituationLink(path) ? OpenSituationLink(path) : OpenSituation(path);
    } catch (const TSetupFileError& error) {
        Report(QString::fromUtf8(error.what()));
        return;
    }
    open_(situation);
    setupName_ = QFileInfo(path).fileName();
}

void TFileActions::ExportPicture()
{
    const QString field = tr("Zeichenfläche als PNG (*.png)"), window = tr("ganzes Fenster als PNG (*.png)");
    QString chosen;
    const QString path = AskFile(true, tr("Bild exportieren"), {field, window}, QStringLiteral("png"), &chosen);
    if (path.isEmpty()) return;
    const QImage image = chosen == window ? wholeWindow_() : DrawingAreaImage(session_.Simulation());
    const QString failure = WriteFileSafely(path, [&](QIODevice& device) { return image.save(&device, "PNG"); });
    if (!failure.isEmpty()) Report(failure);
}

void TFileActions::ExportData()
{
    const QString cells = tr("Zellen als CSV (*.csv)"), curves = tr("Graphenkurven als CSV (*.csv)"),
                  rows = tr("Messreihe als CSV (*.csv)");
    QString chosen;
    const QString path = AskFile(true, tr("Daten exportieren"), {cells, curves, rows}, QStringLiteral("csv"), &chosen);
    if (path.isEmpty()) return;
    const model::TSimulation& simulation = session_.Simulation();
    const std::string text = chosen == curves ? model::CurvesCsv(simulation)
                             : chosen == rows ? model::MeasurementsCsv(session_.Measurements(),
                                                                     model::CsvStyleOf(CsvDecimalSeparator().toStdString()))
                                              : model::CellsCsv(simulation);
    const QString failure = WriteFileSafely(path, QByteArray::fromStdString(text));
    if (!failure.isEmpty()) Report(failure);
}

void TFileActions::ExportWorksheet()
{
    BeginDialog();
    TWorksheetDialog ask(window_, QString::fromStdString(session_.WorksheetTask()), saveInk_);
    const bool asked = ask.exec() == QDialog::Accepted;
    EndDialog();
    if (!asked) return;
    session_.SetWorksheetTask(ask.Task().toStdString());
    saveInk_ = ask.SaveInk();
    const QString path = AskFile(true, tr("Arbeitsblatt exportieren"), {tr("Arbeitsblatt als PDF (*.pdf)")}, QStringLiteral("pdf"));
    if (path.isEmpty()) return;
    TWorksheetInfo info;
    info.SetupName = setupName_;
    info.Task = ask.Task();
    info.SaveInk = saveInk_;
    info.Rows = session_.Measurements();
    if (chartColumns_) std::tie(info.ChartX, info.ChartY) = chartColumns_();
    const QString failure = WriteWorksheet(path, session_.Simulation(), info);
    if (!failure.isEmpty()) Report(failure);
}
