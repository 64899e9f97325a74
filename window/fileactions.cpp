// Setups saved and opened, pictures and numbers exported: from the keyboard and
// from the context menu of the drawing area. Frames stop while a dialog is open.
#include "moveplate.h"

#include "export.h"
#include "imagecontrol.h"
#include "safefile.h"
#include "setupfile.h"
#include "surfaceimage.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>

void TMovePlate::CreateActions()
{
    auto action = [this](const QString& text, const QKeySequence& keys, void (TMovePlate::*slot)()) {
        auto* a = new QAction(text, this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    saveSetup_ = action(tr("Setup speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S), &TMovePlate::SaveSetupAction);
    openSetup_ = action(tr("Setup öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O), &TMovePlate::OpenSetupAction);
    exportPicture_ = action(tr("Bild exportieren…"), QKeySequence(Qt::CTRL | Qt::Key_E), &TMovePlate::ExportPictureAction);
    exportData_ = action(tr("Daten exportieren…"), QKeySequence(Qt::CTRL | Qt::Key_D), &TMovePlate::ExportDataAction);
    connect(ImagePaint, &TImageControl::ContextMenuAsked, this, &TMovePlate::ImagePaintContextMenu);
}

// After the last dialog the frames go on, and the keys come to the window again
// (without a window manager nothing else gives it the focus back).
void TMovePlate::EndDialog()
{
    if (--dialogs_ > 0) return;
    activateWindow();
    if (!paused_) StartIdle();
}

void TMovePlate::ImagePaintContextMenu(QPoint global)
{
    QMenu menu(this);
    menu.addAction(saveSetup_);
    menu.addAction(openSetup_);
    menu.addSeparator();
    menu.addAction(exportPicture_);
    menu.addAction(exportData_);
    ++dialogs_;
    StopFrames();
    menu.exec(global);
    EndDialog();
}

// The dialog adds the suffix itself, so that it asks before it replaces the file
// with that name rather than the name as typed.
QString TMovePlate::AskFile(bool save, const QString& caption, const QStringList& filters, const QString& suffix,
                            QString* chosenFilter)
{
    if (lastDirectory_.isEmpty()) {
        lastDirectory_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(lastDirectory_).isDir()) lastDirectory_ = QDir::homePath();
    }
    QFileDialog dialog(this, caption, lastDirectory_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (save) dialog.setDefaultSuffix(suffix);
    ++dialogs_;
    StopFrames();
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    EndDialog();
    if (!chosen) return {};
    const QString path = dialog.selectedFiles().constFirst();
    lastDirectory_ = QFileInfo(path).absolutePath();
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return path;
}

void TMovePlate::ReportFileError(const QString& text)
{
    ++dialogs_;
    StopFrames();
    QMessageBox::warning(this, windowTitle(), text);
    EndDialog();
}

void TMovePlate::SaveSetupAction()
{
    const model::TSetup setup = simulation_.Setup();
    const QString path = AskFile(true, tr("Setup speichern"), {tr("Setups (*.json)")}, QStringLiteral("json"));
    if (path.isEmpty()) return;
    try {
        SaveSetup(setup, path);
    } catch (const TSetupFileError& error) {
        ReportFileError(QString::fromUtf8(error.what()));
    }
}

// All or nothing: a file that cannot be read or checked leaves the session as it is.
void TMovePlate::OpenSetupAction()
{
    const QString path = AskFile(false, tr("Setup öffnen"), {tr("Setups (*.json)"), tr("Alle Dateien (*)")}, {});
    if (path.isEmpty()) return;
    model::TSetup setup;
    try {
        setup = OpenSetup(path);
    } catch (const TSetupFileError& error) {
        ReportFileError(QString::fromUtf8(error.what()));
        return;
    }
    simulation_.Open(setup);
    ShowAllControls();
    ShowMarketCount();
    ShowPlainGraphs();
}

// The controls as the simulation has them, without running their handlers again.
void TMovePlate::ShowAllControls()
{
    for (size_t i = 0; i < scrollBars_.size(); ++i) {
        const QSignalBlocker quiet(scrollBars_[i].Bar);
        scrollBars_[i].Bar->setValue(simulation_.Position(static_cast<model::TScrollBarId>(i)));
        ShowPosition(static_cast<model::TScrollBarId>(i));
    }
    ShowTicks();
}

void TMovePlate::ExportPictureAction()
{
    const QString field = tr("Zeichenfläche als PNG (*.png)"), window = tr("ganzes Fenster als PNG (*.png)");
    QString chosen;
    const QString path = AskFile(true, tr("Bild exportieren"), {field, window}, QStringLiteral("png"), &chosen);
    if (path.isEmpty()) return;
    const QImage image = chosen == window ? client_->grab().toImage() : DrawingAreaImage(simulation_);
    const QString failure = WriteFileSafely(path, [&](QIODevice& device) { return image.save(&device, "PNG"); });
    if (!failure.isEmpty()) ReportFileError(failure);
}

void TMovePlate::ExportDataAction()
{
    const QString cells = tr("Zellen als CSV (*.csv)"), curves = tr("Graphenkurven als CSV (*.csv)");
    QString chosen;
    const QString path = AskFile(true, tr("Daten exportieren"), {cells, curves}, QStringLiteral("csv"), &chosen);
    if (path.isEmpty()) return;
    const std::string text = chosen == curves ? model::CurvesCsv(simulation_) : model::CellsCsv(simulation_);
    const QString failure = WriteFileSafely(path, QByteArray::fromStdString(text));
    if (!failure.isEmpty()) ReportFileError(failure);
}
