/*
 * Builds the examples menu with one action for each prepared situation, whose object name is built
 * from the example's name and whose tooltip is its translated task. Triggering loads the situation
 * for the drawing area and hands it with its title to `open`.
 */
#include "examplesmenu.h"

#include "actions.h"
#include "examples.h"
#include "translation.h"

#include <QCoreApplication>
#include <QMenu>

QMenu* ExamplesMenu(QWidget* window, const model::TDrawingArea& area,
                    std::function<void(const model::TSituation&, const QString& name)> open)
{
    auto* menu = new QMenu(ActionText(model::TActionId::Examples), window);
    menu->setObjectName(QString::fromLatin1(model::Action(model::TActionId::Examples).ObjectName().data()));
    const auto& examples = model::Examples();
    for (size_t i = 0; i < examples.size(); ++i) {
        const QString title = QCoreApplication::translate("TExamples", examples[i].Title);
        QAction* action = menu->addAction(title);
        action->setObjectName(QStringLiteral("Example_") + QString::fromUtf8(examples[i].Name.data(), qsizetype(examples[i].Name.size())));
        action->setToolTip(QCoreApplication::translate("TExamples", examples[i].Task));
        // The index, area, title and callback are captured by value, as the action outlives this
        // call; a situation that does not load opens nothing.
        QObject::connect(action, &QAction::triggered, window, [i, area, title, open] {
            // The files are the program's own and checked by its tests.
            if (const auto situation = model::ExampleSituation(i, QtTranslate, area)) open(*situation, title);
        });
    }
    // Without this the menu does not show its actions' tooltips.
    menu->setToolTipsVisible(true);
    return menu;
}
