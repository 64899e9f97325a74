// The window's client area at a zoom: at 100 % the client widget itself in a
// scroll area, exactly as designed and painted straight into the screen's
// picture; at any other zoom the same widget in a graphics view, scaled as a
// whole, so that every control, text and picture grows together, text and
// lines drawn afresh at the larger size and the pictures' pixels repeated.
// Input reaches the controls through the view at their designed places. Either
// way the area scrolls where the window is smaller than the client.
#pragma once

#include <QPointer>
#include <QStackedWidget>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QScrollArea;

class TZoomArea : public QStackedWidget {
    Q_OBJECT
public:
    // Takes the client widget, shown 1:1 at first.
    TZoomArea(QWidget* client, QWidget* parent);
    ~TZoomArea() override;

    // The factor the client is shown at; 1: its designed size.
    void SetFactor(double factor);
    double Factor() const { return factor_; }
    // The colour around the client where the window is larger.
    void SetBackground(const QColor& colour);

private:
    QPointer<QWidget> client_; // zoomed, also a child of the window, which may delete it first
    QScrollArea* scroller_;
    QGraphicsScene* scene_;
    QGraphicsView* view_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double factor_ = 1;
};
