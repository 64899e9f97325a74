// The main window's zoom, for a projector: the model's steps 100, 125, 150 and
// 200 % and, one step further, "fit", the largest zoom at which the window fits
// the screen's free area. Ctrl+Plus and Ctrl+Minus step, Ctrl+0 goes back to
// 100 %; a zoom chosen with the keys is remembered for the next start (a step
// that does not fit that start's screen opens as "fit"), one given on the
// command line holds for its start only. The window's outer size
// follows: the designed 1024 x 768 times the factor, where the screen allows.
#pragma once

#include "zoom.h"

#include <QObject>
#include <QRect>

#include <optional>

class QMainWindow;
class TZoomArea;

class TWindowZoom : public QObject {
    Q_OBJECT
public:
    static constexpr QSize DesignedOuterSize{1024, 768};

    // `given`: the zoom of this start; none: the one remembered, else 100 %.
    TWindowZoom(QMainWindow* window, TZoomArea* area, std::optional<model::TZoom> given);

    model::TZoom Zoom() const { return zoom_; }
    double Factor() const;
    // A zoom the user chose: shown, the window sized for it, and remembered.
    void Choose(model::TZoom zoom);

    // The window's place and outer size: at the screen's top-left corner where
    // it fits, else the screen's free area, whose scroll bars reach the rest.
    QRect OuterPlace() const;
    // Once the window manager reports the window's frame: the outer size made
    // exactly that of OuterPlace.
    void FitOuterSize();

    // The zoom remembered between starts, and remembering one.
    static std::optional<model::TZoom> Remembered();
    static void Remember(model::TZoom zoom);

signals:
    // The factor the window is shown at has changed.
    void FactorChanged(double factor);

private:
    QRect FreeArea() const;
    bool Fits(model::TZoom zoom) const; // the window at that step within the free area
    void Show(model::TZoom zoom);
    void CreateKeys();

    QMainWindow* window_;
    TZoomArea* area_;
    model::TZoom zoom_;
    bool outerSizeFitted_ = false;
};
