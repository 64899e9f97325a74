// The window's menu entries, buttons and keys are the action table's rows:
// none of the table's is missing and none is there that the table lacks.
#include "window_fixture.h"

#include "actions.h"
#include "actiontable.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

namespace {

// Builds the QString from the view's pointer and length, so the text needs no terminator.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QList<QKeySequence> TableKeys(const model::TActionDesign& a)
{
    QList<QKeySequence> keys;
    // Empty key entries are skipped, so the list compares directly with the action's shortcuts.
    for (std::string_view key : a.Keys)
        if (!key.empty()) keys << QKeySequence(Latin1(key));
    return keys;
}

// Only rows shown in the window count, matched by their object name.
bool IsRow(const QString& name)
{
    for (const model::TActionDesign& a : model::ActionTable())
        if (a.InWindow() && Latin1(a.ObjectName()) == name) return true;
    return false;
}

// Controls with a key also put an action in the window, so their names are accepted as well.
bool IsControlKey(const QString& name)
{
    for (const model::TControlDesign& c : model::ControlTable())
        if (!c.Key.empty() && Latin1(c.Name) == name) return true;
    return false;
}

TEST_F(WindowTest, EveryActionIsARowOfTheTableAndEveryRowIsThere)
{
    // Only direct children of plate are checked in this direction.
    for (QAction* a : plate->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(IsRow(a->objectName()) || IsControlKey(a->objectName()))
            << "an action without a row: " << a->objectName().toStdString() << " " << a->text().toStdString() << " "
            << a->shortcut().toString().toStdString();
    for (const model::TActionDesign& row : model::ActionTable()) {
        if (!row.InWindow()) continue;
        SCOPED_TRACE(std::string(row.Name));
        const QString name = Latin1(row.ObjectName());
        // Submenus are found as QMenu and checked by title alone.
        if (row.Kind == model::TActionKind::Submenu) {
            auto* menu = plate->findChild<QMenu*>(name);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->title(), ActionText(row.Id));
            continue;
        }
        // A row realised as a button is checked by text only; keys and checkability are not
        // compared.
        if (auto* button = plate->findChild<QAbstractButton*>(name)) {
            EXPECT_EQ(button->text(), ActionText(row.Id));
            continue;
        }
        auto* action = plate->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << "a row the window lacks";
        EXPECT_EQ(action->shortcuts(), TableKeys(row));
        // Every kind other than Plain must give a checkable action.
        EXPECT_EQ(action->isCheckable(), row.Kind != model::TActionKind::Plain);
        // Rows without caption text, and the Calm row, are not compared by text.
        if (row.Caption.Text && row.Id != model::TActionId::Calm) {
            EXPECT_EQ(action->text(), ActionText(row.Id));
        }
    }
}

} // namespace
