/*
 * Moves and scales a viewport in answer to drags, pinches, the wheel and double taps. A press on
 * the container or on a child goes through watchPress, which resets _press; the watcher hands
 * events to filterPress, which pans in move or zooms in pinch. When the press ends, release starts
 * a glide or counts a tap. Panning, gliding and zooming alike pass their new positions through
 * withinBounds.
 */
#include "components/containers/scroll/ScrollAndZoomContainer.h"

#include "platform/Device.h"
#include "platform/Properties.h"
#include "ui/TapRules.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

constexpr qreal FramesPerSecond = 60;

/// The line between the first two fingers that are down, in global coordinates.
std::optional<QLineF> fingerSpan(const QPointerEvent &event)
{
    QList<QPointF> fingers;
    for (const QEventPoint &point : event.points()) {
        if (point.state() != QEventPoint::Released)
            fingers << point.globalPosition();
    }
    return fingers.size() < 2 ? std::nullopt : std::optional(QLineF(fingers[0], fingers[1]));
}

} // namespace

ScrollAndZoomContainer::ScrollAndZoomContainer(QQuickItem *parent)
    : QQuickItem(parent), _watcher([this](QPointerEvent &event) { return filterPress(event); })
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
    connect(&_watcher, &PressWatcher::released, this, &ScrollAndZoomContainer::release);

    _glide.setEasingCurve(QEasingCurve::OutQuad);
    connect(&_glide, &QVariantAnimation::stateChanged, this, [this](QAbstractAnimation::State state) {
        _gliding.setRunning(state == QAbstractAnimation::Running);
    });
    // Only a running glide moves the viewport, so a value announced while glideBy sets its ends
    // has no effect. The position is set directly, because scrollTo would stop the glide.
    connect(&_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        if (_gliding.isRunning() && _viewport)
            _viewport->setPosition(position.toPointF());
    });
}

QPointF ScrollAndZoomContainer::bounded(QPointF position, QSizeF content, QSizeF window)
{
    // Content 800 wide in a window of 500 may lie between -300 and 0; content smaller than the
    // window stays at 0.
    const QSizeF overhang = (content - window).expandedTo({0, 0});
    return {std::clamp(position.x(), -overhang.width(), 0.0),
            std::clamp(position.y(), -overhang.height(), 0.0)};
}

bool ScrollAndZoomContainer::canPanBy(QPointF distance) const
{
    if (!_viewport)
        return false;
    // Less than half a pixel is what rounding leaves at an edge.
    const QPointF moved = withinBounds(_viewport->position() + distance) - _viewport->position();
    return moved.manhattanLength() >= 0.5;
}

void ScrollAndZoomContainer::setViewport(QQuickItem *viewport)
{
    if (viewport == _viewport)
        return;
    _glide.stop();
    if (_viewport) {
        _viewport->disconnect(this);
        _viewport->setParentItem(nullptr);
    }
    _viewport = viewport;
    if (isComponentComplete())
        install();
    emit viewportChanged();
}

void ScrollAndZoomContainer::componentComplete()
{
    QQuickItem::componentComplete();
    install();
}

void ScrollAndZoomContainer::install()
{
    if (!_viewport)
        return;
    _viewport->setParentItem(_skin);
    // With this origin the scaled viewport reaches from its position over its size times the zoom,
    // as withinBounds and setZoom assume.
    _viewport->setTransformOrigin(TopLeft);
    _viewport->setScale(_zoom);
    connect(_viewport, &QQuickItem::xChanged, this, &ScrollAndZoomContainer::scrolled);
    connect(_viewport, &QQuickItem::yChanged, this, &ScrollAndZoomContainer::scrolled);
    connect(_viewport, &QQuickItem::widthChanged, this, &ScrollAndZoomContainer::keepWithinBounds);
    connect(_viewport, &QQuickItem::heightChanged, this, &ScrollAndZoomContainer::keepWithinBounds);
}

void ScrollAndZoomContainer::setZoom(qreal zoom)
{
    // std::clamp would let NaN through to the scale.
    if (zoom == _zoom || !std::isfinite(zoom))
        return;
    const qreal old = std::exchange(_zoom, std::clamp(zoom, _minZoom, _maxZoom));
    if (_zoom == old)
        return;
    if (_viewport) {
        _viewport->setScale(_zoom);
        // A viewport point p appears at position + p * zoom, so moving by -p times the change
        // keeps it in place: for p = 100, zooming from 1 to 2 moves the viewport by -100. The
        // bounds may still shift it.
        scrollTo(withinBounds(_viewport->position() - _localScrollPoint * (_zoom - old)));
    }
    emit zoomChanged();
}

void ScrollAndZoomContainer::setMinZoom(qreal zoom)
{
    // std::clamp in setZoom needs a minimum that does not exceed the maximum, so a limit that
    // would cross the other is ignored.
    if (zoom <= _maxZoom)
        setAndNotify(this, _minZoom, zoom, &ScrollAndZoomContainer::minZoomChanged);
}

void ScrollAndZoomContainer::setMaxZoom(qreal zoom)
{
    if (zoom >= _minZoom)
        setAndNotify(this, _maxZoom, zoom, &ScrollAndZoomContainer::maxZoomChanged);
}

void ScrollAndZoomContainer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        keepWithinBounds();
}

bool ScrollAndZoomContainer::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    // The child still gets the event; here the press is only put under watch.
    watchPress(*event);
    return false;
}

void ScrollAndZoomContainer::mousePressEvent(QMouseEvent *event)
{
    watchPress(*event);
    // This has to follow watchPress, which replaces the whole of _press when a new press begins.
    // Only a press marked here can count as a tap.
    _press.onContainer = true;
}

void ScrollAndZoomContainer::touchEvent(QTouchEvent *event)
{
    watchPress(*event);
    _press.onContainer = true;
}

void ScrollAndZoomContainer::watchPress(QEvent &event)
{
    if (!_watcher.watch(*this, event))
        return;
    _glide.stop();

    const auto &press = static_cast<QPointerEvent &>(event);
    const QPointF point = press.points().first().scenePosition();
    _press = {.downPoint = point,
              .currentPoint = point,
              .scrollPoint = point,
              .span = fingerSpan(press).value_or(QLineF()).length()};
}

bool ScrollAndZoomContainer::filterPress(QPointerEvent &event)
{
    if (!_viewport)
        return false;
    if (event.type() == QEvent::Wheel) {
        const auto &wheel = static_cast<QWheelEvent &>(event);
        // Keeps release from ending in a glide or a tap. One wheel step, an angle of 120, changes
        // the zoom by 1.
        _press.zooming = true;
        zoomAround(wheel.position(),
                   _zoom + wheel.angleDelta().y() / qreal(QWheelEvent::DefaultDeltasPerStep));
        return true;
    }
    if (event.pointCount() > 1)
        pinch(event);
    // Once a press has zoomed it does not return to panning, even with one finger left.
    if (!_press.zooming)
        return move(event);

    // Qt Quick must hear of every finger that comes or goes.
    if (event.isBeginEvent() || event.isEndEvent())
        return false;
    takeOver(event);
    return true;
}

bool ScrollAndZoomContainer::move(QPointerEvent &event)
{
    const QPointF point = event.points().first().position();
    _press.currentPoint = point;
    _press.travelled = _press.travelled || TapRules::hasTravelled(_press.downPoint, point);
    if (!_press.moving) {
        // An item around the container that has already grabbed the point keeps it.
        const auto *grabber = qobject_cast<QQuickItem *>(event.exclusiveGrabber(event.points().first()));
        if (grabber && grabber != this && grabber->isAncestorOf(this))
            return false;
        if (_controller && !_controller->canStartNewMove(*this, _press.downPoint, point))
            return false;
        _press.moving = true;
    }

    // A finger that only trembles still taps the button under it.
    if (_press.travelled)
        takeOver(event);
    // While moves are refused, scrollPoint stays at the press, so the first move allowed covers
    // the whole distance since then.
    _press.scrollSpeed = point - std::exchange(_press.scrollPoint, point);
    scrollTo(withinBounds(_viewport->position() + _press.scrollSpeed));
    return true;
}

void ScrollAndZoomContainer::pinch(const QPointerEvent &event)
{
    _press.zooming = true;
    const QLineF fingers = fingerSpan(event).value_or(QLineF());
    const qreal before = std::exchange(_press.span, fingers.length());
    // Without an earlier span this event only supplies one. After that, fingers going from 100 to
    // 150 apart take a zoom of 2 to 3.
    if (before > 0 && _press.span > 0)
        zoomAround(window()->mapFromGlobal(fingers.center()), _zoom * _press.span / before);
}

void ScrollAndZoomContainer::release()
{
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    const Press press = std::exchange(_press, {});
    if (!_viewport || press.zooming)
        return;
    if (press.travelled) {
        _doubleTapTime.stop();
        // The speed is the distance of the last move: 6 pixels carry the glide on by a tenth of
        // STOP_ANIMATION_DURATION in pixels, as far as the bounds allow.
        glideBy(press.currentPoint - press.scrollPoint
                + press.scrollSpeed * STOP_ANIMATION_DURATION / FramesPerSecond);
    } else if (press.onContainer) {
        tap(press.downPoint);
    }
}

void ScrollAndZoomContainer::tap(QPointF point)
{
    const QPointF previous = std::exchange(_lastTap, point);
    // A tap that comes too late or too far from the previous one counts as the first of a new
    // pair.
    if (!_doubleTapTime.isRunning() || !TapRules::isDoubleTapDistance(previous, point)) {
        _doubleTapTime.startOnce(TapRules::doubleTapInterval(), [this] { _doubleTapTime.stop(); });
        return;
    }

    _doubleTapTime.stop();
    // Goes to the limit that is farther away: between 1 and 4, a zoom of 2 goes to 4 and one of 3
    // goes to 1.
    if (_zoom - _minZoom < _maxZoom - _zoom)
        zoomAround(point, _maxZoom);
    else
        setZoom(_minZoom);
}

void ScrollAndZoomContainer::takeOver(QPointerEvent &event)
{
    // Keeping the grab stops an item around this one, such as a Flickable, from taking over the
    // drag; release lifts it again.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    for (const QEventPoint &point : event.points())
        event.setExclusiveGrabber(point, this);
}

void ScrollAndZoomContainer::zoomAround(QPointF point, qreal zoom)
{
    // Taken before the scale changes, since setZoom needs the point in the viewport's own
    // coordinates as it lies under the old zoom.
    _localScrollPoint = _viewport->mapFromScene(point);
    setZoom(zoom);
}

QPointF ScrollAndZoomContainer::withinBounds(QPointF position) const
{
    return bounded(position, _viewport->size() * _zoom, size());
}

void ScrollAndZoomContainer::keepWithinBounds()
{
    if (_viewport)
        scrollTo(withinBounds(_viewport->position()));
}

void ScrollAndZoomContainer::scrollTo(QPointF position)
{
    _glide.stop();
    if (_viewport)
        _viewport->setPosition(position);
}

void ScrollAndZoomContainer::glideBy(QPointF distance)
{
    _glide.setStartValue(_viewport->position());
    _glide.setEndValue(withinBounds(_viewport->position() + distance));
    // The animation scale shortens the time but not the distance; a scale of 0 still leaves a
    // duration of 1.
    _glide.setDuration(std::max(1, qRound(STOP_ANIMATION_DURATION * Device::current().animationScale())));
    _glide.start();
}
