// Setups saved and opened, pictures and numbers exported: the actions with
// their keys, and the drawing area's context menu that holds them. No frame
// runs while a dialog or the menu is open.
#pragma once

#include "actiontable.h"
#include "session.h"
#include "worksheet.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QWidget;
class TFrameCycle;

class TFileActions : public QObject {
    Q_OBJECT
public:
    // `window` holds the actions and owns the dialogs; `open` opens a setup
    // that has been read; `wholeWindow` is the picture of the whole window
    // for the export.
    TFileActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                 std::function<void(const model::TSituation&)> open, std::function<QImage()> wholeWindow);

    // The context menu at a place on the screen, laid out as the action table
    // has it: the file actions and those added here.
    void ShowMenu(QPoint global);
    // Another entry of the context menu (an action of the caller's, or a submenu's).
    void AddToMenu(model::TActionId id, QAction* action) { entries_[id] = action; }
    // The columns the Messreihe's chart draws (x, y), for the worksheet's chart.
    void SetChartColumns(std::function<std::pair<size_t, size_t>()> columns) { chartColumns_ = std::move(columns); }
    // The name of the setup file opened or saved last ("" before any).
    void SetSetupName(const QString& name) { setupName_ = name; }

    void SaveSetup();
    void OpenSetup();
    void ExportPicture();
    void ExportData();
    void ExportWorksheet();

private:
    // A file name asked of the user; empty: cancelled. A new name to save
    // under gets the suffix when it has none; one that is there is taken as typed.
    // Opening, a link typed or pasted into the name field comes back as it is.
    QString AskFile(bool save, const QString& caption, const QStringList& filters, const QString& suffix,
                    QString* chosenFilter = nullptr);
    void Report(const QString& text);
    void BeginDialog();
    void EndDialog();

    QWidget* window_;
    model::TSession& session_;
    TFrameCycle& cycle_;
    std::function<void(const model::TSituation&)> open_;
    std::function<QImage()> wholeWindow_;
    std::map<model::TActionId, QAction*> entries_;
    std::function<std::pair<size_t, size_t>()> chartColumns_;
    bool saveInk_ = true; // the worksheet's field on white, as asked last
    QString setupName_;
    QString lastDirectory_; // where the last file was chosen
};
