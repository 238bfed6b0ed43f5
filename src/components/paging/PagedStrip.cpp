#include "components/paging/PagedStrip.h"

#include "platform/Density.h"
#include "platform/Device.h"
#include "platform/Properties.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::chrono::milliseconds SnapDuration{250};
/// How far the strip must travel one way before that counts as the way of the swipe.
constexpr qreal SwipeDistance = 20;

} // namespace

PagedStrip::PagedStrip(QQuickItem *parent) : QQuickItem(parent)
{
    setFiltersChildMouseEvents(true);
    connect(&_press, &PressWatcher::released, this, &PagedStrip::pressedChanged);
    // Queued, so that the flickable has finished with the release.
    connect(&_press, &PressWatcher::released, this, &PagedStrip::settle, Qt::QueuedConnection);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        if (_animation.state() == QAbstractAnimation::Running)
            moveTo(position.toReal());
    });
    connect(&_animation, &QVariantAnimation::finished, this, [this] { jumpTo(_targetPage); });
}

QQuickItem *PagedStrip::contentItem() const
{
    return _flickable->property("contentItem").value<QQuickItem *>();
}

void PagedStrip::setContentWidth(qreal width)
{
    const QScopedValueRollback guard(_movingItself, true);
    if (setAndNotify(this, _contentWidth, width, &PagedStrip::contentWidthChanged))
        keepPage();
}

void PagedStrip::setPageGap(qreal gap)
{
    if (std::exchange(_pageGap, gap) != gap)
        keepPage();
}

qreal PagedStrip::positionOf(int page) const
{
    return std::clamp(page * stride(), 0.0, std::max(0.0, _contentWidth - width()));
}

bool PagedStrip::isAtRest() const
{
    return _animation.state() == QAbstractAnimation::Stopped && _position == positionOf(_targetPage);
}

void PagedStrip::jumpTo(int page)
{
    stopAnimation();
    _targetPage = page;
    _direction = 0;
    moveTo(positionOf(page));
    updateLeadingPage();
    emit cameToRest();
}

void PagedStrip::slideTo(int page, std::chrono::milliseconds duration)
{
    stopAnimation();
    _targetPage = page;
    setAndNotify(this, _sliding, true, &PagedStrip::slidingChanged);
    animate(duration, QEasingCurve::Linear);
}

void PagedStrip::follow(qreal position)
{
    if (!setAndNotify(this, _position, position, &PagedStrip::horizontalScrollPositionChanged))
        return;
    updateLeadingPage();
    if (!_movingItself) {
        noteDirection();
        emit dragged();
    }
}

void PagedStrip::settle()
{
    if (_movingItself || _sliding || isPressed() || _snapping.isRunning())
        return;
    if (_direction != 0 && stride() > 0) {
        const qreal pages = _position / stride();
        _targetPage = static_cast<int>(_direction > 0 ? std::ceil(pages) : std::floor(pages));
        emit swiped();
    }
    if (isAtRest()) {
        jumpTo(_targetPage);
        return;
    }
    _snapping.setRunning(true);
    animate(SnapDuration, QEasingCurve::OutCubic);
}

bool PagedStrip::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    // A slide runs to its end, as the flickable follows no finger then: a press does not catch the strip,
    // though the pages may still take it.
    if (_sliding)
        return _pagesStillWhileSliding
               && (event->type() == QEvent::TouchBegin || event->type() == QEvent::MouseButtonPress);
    if (_press.watch(*this, *event)) {
        // A finger catches a strip that is still snapping.
        stopAnimation();
        emit pressedChanged();
    }
    return false;
}

void PagedStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    const QScopedValueRollback guard(_movingItself, true);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        keepPage();
}

void PagedStrip::moveTo(qreal position)
{
    const QScopedValueRollback guard(_movingItself, true);
    _turningPoint = position;
    if (_flickable)
        _flickable->setProperty("contentX", position);
}

void PagedStrip::animate(std::chrono::milliseconds duration, QEasingCurve::Type easing)
{
    _direction = 0;
    _animation.setStartValue(_position);
    _animation.setEndValue(positionOf(_targetPage));
    _animation.setEasingCurve(easing);
    _animation.setDuration(qRound(static_cast<qreal>(duration.count()) * Device::current().animationScale()));
    _animation.start();
}

void PagedStrip::stopAnimation()
{
    _animation.stop();
    _snapping.setRunning(false);
    setAndNotify(this, _sliding, false, &PagedStrip::slidingChanged);
}

void PagedStrip::keepPage()
{
    if (!isPressed())
        jumpTo(_targetPage);
}

void PagedStrip::noteDirection()
{
    // The turning point trails the finger, so that a tremble at the end does not reverse the swipe.
    const qreal travel = _position - _turningPoint;
    if (std::abs(travel) > dp(SwipeDistance)) {
        _direction = travel > 0 ? 1 : -1;
        _turningPoint = _position - _direction * dp(SwipeDistance);
    }
}

void PagedStrip::updateLeadingPage()
{
    // Half a pixel makes up for the rounding of positions.
    const int page = stride() > 0 ? static_cast<int>((_position + 0.5) / stride()) : 0;
    setAndNotify(this, _leadingPage, page, &PagedStrip::leadingPageChanged);
}
