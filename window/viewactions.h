// The "Ansicht" menu of the drawing area's context menu: the options beside
// the designed program, each with its key where it has one. The legend (L),
// the help (F1), the further displays (designed, land price, affordable zone),
// the usable sites in a contrasting colour, calm motion, and the start values
// of the scroll bars (Ctrl+R). The options are the engine's; the designed
// window is what they all are off.
#pragma once

#include "controltable.h"
#include "session.h"

#include <QKeySequence>
#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class TFrameCycle;
class THelpWindow;
class TLegendWindow;

class TViewActions : public QObject {
    Q_OBJECT
public:
    // `window` holds the actions' keys and owns the legend and the help;
    // `run` runs a command as the window's buttons do.
    TViewActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                 std::function<void(model::TCommand)> run);

    QMenu* Menu() const { return menu_; }

    // The session or the frame rate has changed: the entries and the legend follow.
    void Refresh();

    void ShowLegend(bool shown);
    void ShowHelp();
    // The legend and the help at the main window's zoom.
    void SetZoom(double factor);
    void SetFieldView(model::TFieldView view);
    void SetContrastSites(bool contrast);
    void SetCalmMotion(bool calm);

private:
    QAction* Add(const QString& text, const char* name, const QKeySequence& keys = {}, bool checkable = false);
    void ViewChanged();

    QWidget* window_;
    model::TSession& session_;
    TFrameCycle& cycle_;
    QMenu* menu_ = nullptr;
    QAction* legendAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QActionGroup* displays_ = nullptr;
    QAction* designed_ = nullptr;
    QAction* landPrice_ = nullptr;
    QAction* affordable_ = nullptr;
    QAction* contrast_ = nullptr;
    QAction* calm_ = nullptr;
    QAction* reset_ = nullptr;
    TLegendWindow* legend_ = nullptr;
    THelpWindow* help_ = nullptr;
};
