// The window's actions from the engine's action table: each QAction with its
// caption in the user's language, its keys, its tick and its object name, and
// the menus laid out as the table places their entries. The handlers stay
// with the classes that own what an action does.
#pragma once

#include "actiontable.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// The caption of an action in the window, translated.
QString ActionText(model::TActionId id);

// A new action of `window` (its owner), as the table has it; its keys work
// anywhere in the window, without a menu.
QAction* NewAction(model::TActionId id, QWidget* window);

// The entries of a place in `menu`, a separator between two sections;
// `action` gives the action of an id (null: not there).
void AddActions(QMenu* menu, model::TPlace place, const std::function<QAction*(model::TActionId)>& action);
