/*
 * Installs an accessibility factory that gives two marked widgets their own interfaces. The zoom
 * view reports the widget embedded in its scene as its only child. The embedded client reports
 * that view as its parent and takes its window from it. LeadScreenReaders installs the factory on
 * its first call and sets the marks; for any unmarked object the factory returns null, so Qt's
 * other factories handle it.
 */
#include "zoomaccess.h"

#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

const char* const ZoomView = "flaechennutzungZoomView";
const char* const ZoomClient = "flaechennutzungZoomClient";

QWidget* EmbeddedClient(const QWidget* view)
{
    // The cast needs a QGraphicsView; only widgets given the view mark reach this function.
    const auto* v = static_cast<const QGraphicsView*>(view);
    // Gives the widget of the first proxy in the scene; the zoom area's scene holds one proxy
    // while zoomed and none at 100 %.
    for (QGraphicsItem* item : v->scene()->items())
        if (item->isWidget())
            if (auto* proxy = qobject_cast<QGraphicsProxyWidget*>(static_cast<QGraphicsWidget*>(item)))
                if (proxy->widget()) return proxy->widget();
    return nullptr;
}

class TAccessibleZoomView : public QAccessibleWidget {
public:
    explicit TAccessibleZoomView(QWidget* view) : QAccessibleWidget(view, QAccessible::Pane) {}
    // Counted afresh on each call, so the child appears and disappears as the zoom changes.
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
        // While the client sits in a proxy, its parent is the first view of the proxy's scene;
        // otherwise it is the ordinary widget parent.
        if (const QGraphicsProxyWidget* proxy = widget()->graphicsProxyWidget())
            if (proxy->scene() && !proxy->scene()->views().isEmpty())
                return QAccessible::queryAccessibleInterface(proxy->scene()->views().first());
        return QAccessibleWidget::parent();
    }
    QWindow* window() const override
    {
        const QAccessibleInterface* p = parent();
        // The zoomed client is a window of its own, so its window is taken from the view that
        // shows it.
        return widget()->graphicsProxyWidget() && p ? p->window() : QAccessibleWidget::window();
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

// The interfaces are made once per object, when first asked for: the marks
// are set before, and each interface looks at the zoom when it is asked.
void LeadScreenReaders(QWidget* view, QWidget* client)
{
    // The static is set only once, so the factory is installed on the first call however many
    // areas call this.
    static const bool installed = [] {
        QAccessible::installFactory(ZoomAccessible);
        return true;
    }();
    // installed is always true here; the property is the mark the factory looks for.
    view->setProperty(ZoomView, installed);
    client->setProperty(ZoomClient, installed);
}
