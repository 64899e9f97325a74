#include "zoomarea.h"

#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QGraphicsView>
#include <QScrollArea>

#include <cmath>

namespace {

// What screen readers see of a scaled client: a graphics view shows nothing of
// the widgets in its scene, and an embedded widget knows no parent but the
// application. The view is made the client's parent, the client its child.
const char* const ZoomView = "flaechennutzungZoomView";
const char* const ZoomClient = "flaechennutzungZoomClient";

QWidget* EmbeddedClient(const QWidget* view)
{
    const auto* v = static_cast<const QGraphicsView*>(view);
    for (QGraphicsItem* item : v->scene()->items())
        if (item->isWidget())
            if (auto* proxy = qobject_cast<QGraphicsProxyWidget*>(static_cast<QGraphicsWidget*>(item)))
                if (proxy->widget()) return proxy->widget();
    return nullptr;
}

class TAccessibleZoomView : public QAccessibleWidget {
public:
    explicit TAccessibleZoomView(QWidget* view) : QAccessibleWidget(view, QAccessible::Pane) {}
    int childCount() const override { return EmbeddedClient(widget()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        QWidget* client = EmbeddedClient(widget());
        return index == 0 && client ? QAccessible::queryAccessibleInterface(client) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QWidget* client = EmbeddedClient(widget());
        return client && child && child->object() == client ? 0 : -1;
    }
};

class TAccessibleZoomClient : public QAccessibleWidget {
public:
    explicit TAccessibleZoomClient(QWidget* client) : QAccessibleWidget(client) {}
    QAccessibleInterface* parent() const override
    {
        if (const QGraphicsProxyWidget* proxy = widget()->graphicsProxyWidget())
            if (proxy->scene() && !proxy->scene()->views().isEmpty())
                return QAccessible::queryAccessibleInterface(proxy->scene()->views().first());
        return QAccessibleWidget::parent();
    }
    QWindow* window() const override
    {
        const QAccessibleInterface* p = parent();
        return widget()->graphicsProxyWidget() && p ? p->window() : QAccessibleWidget::window();
    }
};

// The pointer on the designed pixel that the screen pixel under it shows. The
// proxy's own arithmetic rounds to the nearest designed pixel corner, so that
// the right half of a control's last column would reach its neighbour, and a
// control's first column would see a position of -1.
class TSnappingProxy : public QGraphicsProxyWidget {
protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { Snap(e), QGraphicsProxyWidget::mousePressEvent(e); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override { Snap(e), QGraphicsProxyWidget::mouseReleaseEvent(e); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override { Snap(e), QGraphicsProxyWidget::mouseMoveEvent(e); }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override
    {
        Snap(e), QGraphicsProxyWidget::mouseDoubleClickEvent(e);
    }
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override { Snap(e), QGraphicsProxyWidget::hoverMoveEvent(e); }
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* e) override
    {
        Snap(e), QGraphicsProxyWidget::contextMenuEvent(e);
    }
    void wheelEvent(QGraphicsSceneWheelEvent* e) override { Snap(e), QGraphicsProxyWidget::wheelEvent(e); }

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

class TZoomView : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;
protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override
    {
        const QRegion outside = QRegion(rect.toAlignedRect()) - sceneRect().toAlignedRect();
        for (const QRect& r : outside) painter->fillRect(r, backgroundBrush());
    }
};

QAccessibleInterface* ZoomAccessible(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (w->property(ZoomView).toBool()) return new TAccessibleZoomView(w);
    if (w->property(ZoomClient).toBool()) return new TAccessibleZoomClient(w);
    return nullptr;
}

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

    static const bool accessible = [] {
        QAccessible::installFactory(ZoomAccessible);
        return true;
    }();
    view_->setProperty(ZoomView, accessible);
    client_->setProperty(ZoomClient, accessible);
}

// The client goes with its window, not with the scene.
TZoomArea::~TZoomArea()
{
    if (proxy_) proxy_->setWidget(nullptr);
    delete client_;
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

QSize TZoomArea::ShownSize() const
{
    return {static_cast<int>(std::ceil(client_->width() * factor_)),
            static_cast<int>(std::ceil(client_->height() * factor_))};
}

void TZoomArea::SetBackground(const QColor& colour)
{
    scroller_->viewport()->setAutoFillBackground(true);
    QPalette p = scroller_->viewport()->palette();
    p.setColor(QPalette::Window, colour);
    scroller_->viewport()->setPalette(p);
    view_->setBackgroundBrush(colour);
}
