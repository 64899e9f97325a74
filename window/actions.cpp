/*
 * Builds QActions from the engine's action table and fills menus from it: NewAction sets caption,
 * object name, checkability, keys and tooltip, while AddActions walks a place's ids in table
 * order, asking the caller for each action.
 */
#include "actions.h"

#include "translation.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QWidget>

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QString ActionText(model::TActionId id)
{
    return QString::fromStdString(model::ActionCaption(id, model::TFrontEnd::Window, 0, QtTranslate));
}

QAction* NewAction(model::TActionId id, QWidget* window)
{
    const model::TActionDesign& design = model::Action(id);
    auto* a = new QAction(ActionText(id), window);
    a->setObjectName(Latin1(design.ObjectName()));
    a->setCheckable(design.Kind == model::TActionKind::Toggle || design.Kind == model::TActionKind::Choice);
    QList<QKeySequence> keys;
    for (std::string_view key : design.Keys)
        if (!key.empty()) keys << QKeySequence(Latin1(key));
    // Shortcuts and the window registration happen only when at least one key is non-empty; empty
    // key entries are dropped.
    if (!keys.isEmpty()) {
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a); // the key works without the menu
    }
    if (design.Description.Text)
        a->setToolTip(QString::fromStdString(QtTranslate(design.Description.Context, design.Description.Text)));
    return a;
}

void AddActions(QMenu* menu, model::TPlace place, const std::function<QAction*(model::TActionId)>& action)
{
    bool first = true;
    uint8_t section = 0;
    for (const model::TActionId id : model::ActionsAt(place)) {
        QAction* a = action(id);
        // An id without an action is skipped and leaves the current section unchanged.
        if (!a) continue;
        const uint8_t at = model::Action(id).Section(place);
        // Separators fall only between shown entries of different sections, never before the
        // first: sections 0, 0, 1 give one separator, before the third.
        if (!first && at != section) menu->addSeparator();
        first = false;
        section = at;
        menu->addAction(a);
    }
}
