/*
 * Scales a window's font by the zoom factor, always from the font saved on the first call, so
 * repeated zooms never compound.
 */
#include "panelzoom.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

const char* const UnzoomedFont = "unzoomedFont"; // the font the window had at 100 %

} // namespace

void FollowZoom(QWidget* window, double factor)
{
    if (!window->property(UnzoomedFont).isValid()) window->setProperty(UnzoomedFont, window->font());
    const QFont base = window->property(UnzoomedFont).value<QFont>();
    QFont zoomed = base;
    // Pixel sizes are rounded to whole pixels: 13 px at 1.25 gives 16.
    if (base.pixelSize() > 0) zoomed.setPixelSize(static_cast<int>(std::lround(base.pixelSize() * factor)));
    else zoomed.setPointSizeF(base.pointSizeF() * factor);
    window->setFont(zoomed);
}
