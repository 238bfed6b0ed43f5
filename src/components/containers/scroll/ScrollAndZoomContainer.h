#pragma once

#include "components/containers/scroll/IScrollAndZoomController.h"
#include "platform/Timer.h"
#include "platform/TransitionMarker.h"
#include "ui/PressWatcher.h"

#include <QPointer>
#include <QVariantAnimation>

#include <optional>

/// A window on one large item, the viewport, which the guest pans, flicks, pinches and double-taps.
/// The viewport's size is the size of the content at zoom 1.
class ScrollAndZoomContainer : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollAndZoomContainerBase)
    Q_PROPERTY(QQuickItem *skin MEMBER _skin)
    Q_PROPERTY(QQuickItem *viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(qreal minZoom READ minZoom WRITE setMinZoom NOTIFY minZoomChanged)
    Q_PROPERTY(qreal maxZoom READ maxZoom WRITE setMaxZoom NOTIFY maxZoomChanged)
    Q_PROPERTY(qreal scrollX READ scrollX WRITE setScrollX NOTIFY scrolled)
    Q_PROPERTY(qreal scrollY READ scrollY WRITE setScrollY NOTIFY scrolled)
public:
    static constexpr int STOP_ANIMATION_DURATION = 250;

    explicit ScrollAndZoomContainer(QQuickItem *parent = nullptr);

    /// The nearest position at which content of that size leaves no gap, or sits at the top left.
    static QPointF bounded(QPointF position, QSizeF content, QSizeF window);

    QQuickItem *viewport() const { return _viewport; }
    void setViewport(QQuickItem *viewport);

    qreal zoom() const { return _zoom; }
    /// Clamped; the content point of the last gesture stays in place.
    void setZoom(qreal zoom);
    /// A bound beyond the other one is ignored, and neither moves the zoom.
    qreal minZoom() const { return _minZoom; }
    void setMinZoom(qreal zoom);
    qreal maxZoom() const { return _maxZoom; }
    void setMaxZoom(qreal zoom);

    /// The viewport's position, which these set without regard to the bounds.
    qreal scrollX() const { return _viewport ? _viewport->x() : 0; }
    void setScrollX(qreal x) { scrollTo({x, scrollY()}); }
    qreal scrollY() const { return _viewport ? _viewport->y() : 0; }
    void setScrollY(qreal y) { scrollTo({scrollX(), y}); }

    /// Whether a pan by that distance would move the content, which stops at its edges.
    bool canPanBy(QPointF distance) const;

    bool isZooming() const { return _press.zooming; }
    bool isMoving() const { return _press.moving; }

    /// Not owned. Without one every move pans.
    void setScrollAndZoomController(IScrollAndZoomController *controller) { _controller = controller; }

signals:
    void viewportChanged();
    void zoomChanged();
    void minZoomChanged();
    void maxZoomChanged();
    void scrolled();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    /// Points are in the window's coordinates.
    struct Press {
        QPointF downPoint;
        QPointF currentPoint;
        QPointF scrollPoint;
        QPointF scrollSpeed;
        /// Between two fingers; 0 with fewer.
        qreal span = 0;
        /// False when something in the content, such as a button, took the press.
        bool onContainer = false;
        bool travelled = false;
        bool moving = false;
        bool zooming = false;
    };

    void install();
    void watchPress(QEvent &event);
    bool filterPress(QPointerEvent &event);
    bool move(QPointerEvent &event);
    void pinch(const QPointerEvent &event);
    void release();
    void tap(QPointF point);
    void takeOver(QPointerEvent &event);

    void zoomAround(QPointF point, qreal zoom);
    QPointF withinBounds(QPointF position) const;
    void keepWithinBounds();
    void scrollTo(QPointF position);
    void glideBy(QPointF distance);

    QQuickItem *_skin = nullptr;
    QPointer<QQuickItem> _viewport;
    IScrollAndZoomController *_controller = nullptr;
    qreal _zoom = 1;
    qreal _minZoom = 1;
    qreal _maxZoom = 1;
    /// The content point that stays in place, in the viewport's own coordinates.
    QPointF _localScrollPoint;

    Press _press;
    PressWatcher _watcher;
    QPointF _lastTap;
    Timer _doubleTapTime;
    TransitionMarker _gliding;
    QVariantAnimation _glide;
};
