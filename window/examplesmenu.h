// The "Beispiele" menu: the prepared situations of the engine, each opened as
// a setup is, its title as the setup's name on the worksheet.
#pragma once

#include "setupcodec.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The menu (owned by `window`); `open` opens a situation with its name.
QMenu* ExamplesMenu(QWidget* window, const model::TDrawingArea& area,
                    std::function<void(const model::TSituation&, const QString& name)> open);
