#include "zoomarea.h"

#include "zoomaccess.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QGraphicsView>
#include <QScrollArea>

#include <cmath>

namespace {

// The pointer on the designed pixel that the screen pixel under it shows. The
// proxy's own arithmetic rounds to the nearest designed pixel corner, so that
// the right half of a control's last column would reach its neighbour, and a
// control's first column would see a position of -1.
class TSnappingProxy : public QGraphicsProxyWidget {
protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::mouseMoveEvent(e);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::mouseDoubleClickEvent(e);
    }
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::hoverMoveEvent(e);
    }
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::contextMenuEvent(e);
    }
    void wheelEvent(QGraphicsSceneWheelEvent* e) override
    {
        Snap(e);
        QGraphicsProxyWidget::wheelEvent(e);
    }

private:
    // The event comes at the corner of a screen pixel; the designed pixel is
    // the one under its centre, and a quarter into it both rounding and
    // truncating find it.
    template <class TEvent> void Snap(TEvent* e) const
    {
        const double half = 0.5 / scale();
        e->setPos(QPointF(std::floor(e->pos().x() + half) + 0.25, std::floor(e->pos().y() + half) + 0.25));
    }
};

// The client area covers the scene and paints its own background: the view
// fills only what lies beside it, and the viewport fills nothing first.
class TZoomView : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override
    {
        // The client covers the screen pixels whose centres lie on it.
        const QRect covered(0, 0, static_cast<int>(std::floor(sceneRect().width())),
                            static_cast<int>(std::floor(sceneRect().height())));
        const QRegion outside = QRegion(rect.toAlignedRect()) - covered;
        for (const QRect& r : outside) painter->fillRect(r, backgroundBrush());
    }
};

} // namespace

TZoomArea::TZoomArea(QWidget* client, QWidget* parent)
    : QStackedWidget(parent), client_(client), scroller_(new QScrollArea), scene_(new QGraphicsScene(this)),
      view_(new TZoomView(scene_))
{
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(false);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller_->setWidget(client_);
    addWidget(scroller_);

    // Pictures scaled without smoothing: whole factors repeat each pixel.
    view_->setRenderHints(QPainter::TextAntialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setTransformationAnchor(QGraphicsView::NoAnchor);
    view_->setResizeAnchor(QGraphicsView::NoAnchor);
    view_->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    view_->viewport()->setAutoFillBackground(false);
    view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    addWidget(view_);

    LeadScreenReaders(view_, client_);
}

// The client goes with its window, not with the scene.
TZoomArea::~TZoomArea()
{
    if (proxy_) proxy_->setWidget(nullptr);
    delete client_.data();
}

void TZoomArea::SetFactor(double factor)
{
    if (factor == factor_) return;
    QWidget* focus = client_->focusWidget();
    const bool hadFocus = focus && focus->hasFocus();
    if (factor == 1) {
        proxy_->setWidget(nullptr);
        delete proxy_;
        proxy_ = nullptr;
        scroller_->setWidget(client_);
        setCurrentWidget(scroller_);
    } else {
        if (!proxy_) {
            scroller_->takeWidget();
            // A window of its own, as the scene needs it, but still the main
            // window's child: found among its children and gone with it.
            client_->setParent(window(), Qt::Window);
            client_->setFont(font()); // the window's own, not the scene's
            proxy_ = new TSnappingProxy;
            scene_->addItem(proxy_);
            proxy_->setWidget(client_);
            client_->show();
        }
        proxy_->setScale(factor);
        scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(client_->size()) * factor));
        setCurrentWidget(view_);
    }
    factor_ = factor;
    if (hadFocus) {
        if (proxy_) view_->setFocus();
        focus->setFocus();
    }
}

void TZoomArea::SetBackground(const QColor& colour)
{
    scroller_->viewport()->setAutoFillBackground(true);
    QPalette p = scroller_->viewport()->palette();
    p.setColor(QPalette::Window, colour);
    scroller_->viewport()->setPalette(p);
    view_->setBackgroundBrush(colour);
}
