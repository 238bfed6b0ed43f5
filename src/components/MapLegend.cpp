/*
 * Slides a panel in and out at the right edge by writing one number, which runs from closedRight()
 * up to 0. A press on the tab starts the watcher, which then feeds move() and at the end calls
 * release(), where a drag settles at the nearer end and a tap toggles. Slides, drags and size
 * changes all go through setRight(), and the look of the tab through setSkin(), so listeners hear
 * only of real changes.
 */
#include "components/MapLegend.h"

#include "core/ApplicationInterfaceConstants.h"
#include "platform/Device.h"

#include <algorithm>

using Sizes = ApplicationInterfaceConstants;

namespace {

/// Even speed, then a slowing down over the second half.
qreal easeOutOverTheLastHalf(qreal progress)
{
    // The halves meet at progress 0.5 with the same value, 2/3, and the same slope, so the slide
    // has no jolt there; it ends at 1 with speed 0.
    constexpr qreal Slope = 4.0 / 3;
    return progress <= 0.5 ? Slope * progress : 1 - Slope * (1 - progress) * (1 - progress);
}

} // namespace

MapLegend::MapLegend(QQuickItem *parent)
    : QQuickItem(parent), _watcher([this](QPointerEvent &event) { return move(event); })
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    connect(&_watcher, &PressWatcher::released, this, &MapLegend::release);

    QEasingCurve easing;
    easing.setCustomType(easeOutOverTheLastHalf);
    _openCloseTransition.setEasingCurve(easing);
    connect(&_openCloseTransition, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setRight(value.toReal()); });
    connect(&_openCloseTransition, &QVariantAnimation::stateChanged, this,
            [this](QAbstractAnimation::State state) {
                _sliding.setRunning(state == QAbstractAnimation::Running);
            });
}

qreal MapLegend::closedRight() const
{
    // With a width of 300 and a tab of 40 this is -260. An item narrower than its tab gets 0, so
    // its closed and open ends are the same.
    return std::min(0.0, -width() + Sizes::MapLegendTabWidth());
}

void MapLegend::setOpen(bool open)
{
    if (open ? _right >= 0 : _right <= closedRight())
        return;
    _openCloseTransition.stop();
    _openCloseTransition.setStartValue(_right);
    _openCloseTransition.setEndValue(open ? 0 : closedRight());
    // At least 1 ms, even where the animation scale is 0; a scale of 0.5 gives 100 ms.
    _openCloseTransition.setDuration(
        std::max(1, qRound(SLIDE_DURATION.count() * Device::current().animationScale())));
    setSkin(open, _buttonDown);
    _openCloseTransition.start();
}

void MapLegend::setLegendContent(QQuickItem *content)
{
    if (content == _legendContent)
        return;
    if (_legendContent)
        _legendContent->setParentItem(nullptr);
    _legendContent = content;
    emit legendContentChanged();
}

bool MapLegend::contains(const QPointF &point) const
{
    const QRectF panel(Sizes::MapLegendTabWidth(), 0, width() - Sizes::MapLegendTabWidth(), height());
    return tabArea().contains(point) || panel.contains(point);
}

// Measured anew, a rotation included, the legend is closed.
void MapLegend::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // A slide still running would go on towards an end worked out from the old width.
    _openCloseTransition.stop();
    setRight(closedRight());
    setSkin(false, _buttonDown);
}

QRectF MapLegend::tabArea() const
{
    return {0, 0, Sizes::MapLegendTabWidth(), Sizes::MapLegendTabFullHeight()};
}

// A press on the body is kept from the map below, but only one on the tab moves the legend.
void MapLegend::mousePressEvent(QMouseEvent *event)
{
    press(*event);
}

void MapLegend::touchEvent(QTouchEvent *event)
{
    if (event->isBeginEvent())
        press(*event);
}

void MapLegend::press(QPointerEvent &event)
{
    const QPointF point = mapFromScene(event.points().first().scenePosition());
    if (!tabArea().contains(point) || !_watcher.watch(*this, event))
        return;
    _legendMoved = false;
    // Kept in scene coordinates, since the item's own move under the finger during a drag.
    _initMouseX = _lastMouseX = event.points().first().scenePosition().x();
    _lastPoint = point;
    setSkin(_closeSkin, true);
}

bool MapLegend::move(QPointerEvent &event)
{
    if (event.type() == QEvent::Wheel)
        return false;
    const qreal x = event.points().first().position().x();
    _lastPoint = mapFromScene(event.points().first().position());
    if (std::abs(_initMouseX - x) >= Sizes::MapLegendMinMoveToDrag()) {
        _legendMoved = true;
        // A finger that goes 20 to the left adds 20, so -260 becomes -240.
        setRight(std::clamp(_right + _lastMouseX - x, closedRight(), 0.0));
        setSkin(_right > halfWay(), false);
    }
    // Followed below the drag threshold too, so that the legend does not jump by that distance
    // when the drag begins.
    _lastMouseX = x;
    return false;
}

void MapLegend::release()
{
    if (_legendMoved)
        setOpen(_right > halfWay());
    setSkin(_closeSkin, false);
    // A tap in mid-slide opens the legend, as only an exact 0 counts as open here.
    if (!_legendMoved && tabArea().contains(_lastPoint))
        setOpen(_right != 0);
}

void MapLegend::setRight(qreal right)
{
    if (right == _right)
        return;
    _right = right;
    emit rightChanged();
}

void MapLegend::setSkin(bool closeSkin, bool down)
{
    if (closeSkin == _closeSkin && down == _buttonDown)
        return;
    _closeSkin = closeSkin;
    _buttonDown = down;
    emit skinChanged();
}
