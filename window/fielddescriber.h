// The field in words for screen readers: the drawing area's description holds
// the engine's description of the field, then what the area is for. It is
// renewed on request (F2) and after each change of the markets (one placed, the
// markets cleared, a setup opened), not in every frame of their motion.
#pragma once

#include "session.h"

#include <QObject>

class QWidget;
class TImageControl;

class TFieldDescriber : public QObject {
    Q_OBJECT
public:
    TFieldDescriber(QWidget* window, TImageControl* area, const model::TSession& session);

    // Now, from the cells as the last frame left them.
    void Describe();
    // The markets changed: described after the next frame, at once while paused.
    void MarketsChanged();
    // A frame has run.
    void FrameRun();

private:
    TImageControl* area_;
    const model::TSession& session_;
    bool pending_ = false;
};
