// The readout below the drawing area: the values of the cell under the
// pointer, or under the keyboard's cross-hair while the drawing area has the
// focus, in one line (model/lesson/readout.h) that screen readers read too. Follows
// the pointer, the cross-hair and the frames.
#pragma once

#include "session.h"

#include <QObject>
#include <QPoint>

class QLabel;
class TImageControl;

class TReadoutLine : public QObject {
    Q_OBJECT
public:
    TReadoutLine(TImageControl* area, QLabel* label, const model::TSession& session, QObject* parent);

    // After a frame: the same cell's new values.
    void Refresh();
    // The cross-hair has moved.
    void CrossHairMoved();

private:
    enum class TSource { None, Pointer, CrossHair };
    void Show(TSource source);

    TImageControl* area_;
    QLabel* label_;
    const QString name_; // the line's accessible name, in the language fixed at start
    const model::TSession& session_;
    TSource source_ = TSource::None;
    QPoint pointer_;
    bool pointerInside_ = false;
};
