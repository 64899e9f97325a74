// The backgrounds of the three small profile graphs: a pair of axes with
// arrowheads and the graph's labels, in one colour on white.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

inline constexpr int kGraphWidth = 130;
inline constexpr int kGraphHeight = 100;

// One piece of a label: plain text, or text set as a subscript.
struct TextRun {
    QString text;
    bool subscript = false;
};

// A line of text; `x` is the left edge and `baseline` the baseline's row,
// both in pixels from the picture's top left corner.
struct Label {
    std::vector<TextRun> runs;
    int x = 0;
    int baseline = 0;
    int pixelSize = 12;
};

struct GraphPicture {
    QString fileName; // e.g. "Graph.bmp"
    QColor colour;    // the one drawing colour
    std::vector<Label> labels;
};

// The words on the pictures: German as designed, or English for the English window.
enum class PictureLanguage { German, English };

// The three pictures, in the order Graph.bmp, Graph2.bmp, Graph3.bmp.
std::vector<GraphPicture> graphPictures(PictureLanguage language);

// Draws `picture` as a kGraphWidth x kGraphHeight RGB image: white
// background, axes and labels in picture.colour with smoothed edges. Every
// pixel is a blend between white and the drawing colour.
// `fontFamily` names the (already loaded) sans-serif face for the labels.
QImage renderGraphPicture(const GraphPicture &picture, const QString &fontFamily);
