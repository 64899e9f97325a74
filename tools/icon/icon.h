// The program's icon: a small picture of the model itself. A square field of
// cells on black, green and brightest beside a market (a red dot with a green
// rim) and darker with distance, with a ring of yellow cells where the bid
// price meets the land price.
//
// One list of shapes describes the icon at each pixel size; the same list is
// written as SVG text and painted into a QImage, so the scalable icon and the
// pixel sizes show the same drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace icon {

// How the field is laid out at one pixel size. The grid is pixel-aligned:
// a cell is `pitch - gap` pixels wide, and the field's green shows in the gaps.
struct TLayout {
    int size = 0;   // edge of the square icon in pixels
    int cells = 0;  // cells per row and column; odd, so one cell is the centre
    int pitch = 0;  // from one cell's left edge to the next one's
    int gap = 0;    // green line between cells
    int origin = 0; // left and top edge of the green field
    int ring = 0;   // distance, in cells, of the yellow ring from the market
    double market = 0; // radius of the market's dot in pixels; 0: a red square on the centre cell
    double rim = 0;    // width of the dot's green rim in pixels; 0: none
    int Field() const { return cells * pitch + gap; }
};

enum class TShapeKind { RoundedRect, Rect, Circle };

struct TShape {
    TShapeKind kind = TShapeKind::Rect;
    double x = 0, y = 0, w = 0, h = 0; // rectangle, or the circle's bounding box
    double radius = 0;                 // corner radius of a RoundedRect
    QColor fill;
    QColor stroke;            // invalid: no outline
    double strokeWidth = 0;   // drawn inside the shape's outline
};

// The sizes written as PNG, and the size whose layout the SVG uses.
const std::vector<int>& PngSizes();
inline constexpr int SvgSize = 256;

// The layout for `size`; sizes not in PngSizes() get one scaled from SvgSize.
TLayout LayoutFor(int size);

// The colour of the cell `dx`, `dy` cells from the centre cell.
QColor CellColour(const TLayout& layout, int dx, int dy);

// The shapes of the icon at `size`, back to front.
std::vector<TShape> Shapes(int size);

// The scalable icon as SVG text (UTF-8), in a 256 x 256 view box.
QByteArray Svg();

// The icon painted at `size` x `size` pixels, transparent outside the tile.
QImage Render(int size);

} // namespace icon
