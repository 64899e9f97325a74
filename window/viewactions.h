// The "Ansicht" menu of the drawing area's context menu: the options beside
// the designed program, each with its key where it has one. The legend (L),
// the help (F1), the further displays (designed, land price, affordable zone),
// the usable sites in a contrasting colour, calm motion, and the start values
// of the scroll bars (Ctrl+R). The options are the engine's; the designed
// window is what they all are off.
#pragma once

#include "actiontable.h"
#include "session.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TFrameCycle;
class THelpWindow;
class TLegendWindow;

class TViewActions : public QObject {
    Q_OBJECT
public:
    // `window` holds the actions' keys and owns the legend and the help;
    // `run` runs a session's command as the window's buttons do.
    TViewActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                 std::function<void(model::TCommand)> run);

    QMenu* Menu() const { return menu_; }

    // The session or the frame rate has changed: the entries and the legend follow.
    void Refresh();

    void ShowLegend(bool shown);
    // The legend and the help at the main window's zoom.
    void SetZoom(double factor);

private:
    QAction* Entry(model::TActionId id) const { return entries_[static_cast<size_t>(id)]; }

    QWidget* window_;
    model::TSession& session_;
    TFrameCycle& cycle_;
    QMenu* menu_ = nullptr;
    std::array<QAction*, model::ActionCount> entries_{};
    TLegendWindow* legend_ = nullptr;
    THelpWindow* help_ = nullptr;
};
