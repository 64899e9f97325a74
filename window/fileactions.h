// Setups saved and opened, pictures and numbers exported: the actions with
// their keys, and the drawing area's context menu that holds them. No frame
// runs while a dialog or the menu is open.
#pragma once

#include "session.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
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

    // The context menu at a place on the screen: the file actions, then each
    // group of further actions after a separator.
    void ShowMenu(QPoint global);
    void AddMenuGroup(QList<QAction*> actions) { groups_ << actions; }

    void SaveSetup();
    void OpenSetup();
    void ExportPicture();
    void ExportData();

private:
    // A file name asked of the user; empty: cancelled. A name to save under
    // gets the suffix when it has none.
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
    QList<QList<QAction*>> groups_;
    std::function<QImage()> wholeWindow_;
    QAction* saveSetup_ = nullptr;
    QAction* openSetup_ = nullptr;
    QAction* exportPicture_ = nullptr;
    QAction* exportData_ = nullptr;
    QString lastDirectory_; // where the last file was chosen
};
