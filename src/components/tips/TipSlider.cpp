#include "components/tips/TipSlider.h"

#include "core/FoodViewConstants.h"
#include "utils/ScreenUtils.h"

TipSlider::TipSlider(QQuickItem *parent)
    : QQuickItem(parent),
      _breakOutPoint(qRound(-10 * ScreenUtils::scaleFactor()), qRound(-10 * ScreenUtils::scaleFactor()))
{
    setVisible(false);
}

void TipSlider::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void TipSlider::updatePolish()
{
    if (_breakOutPlace)
        return;
    _breakOutPlace = _breakOutPoint;
    emit breakOutPlaceChanged();
}

void TipSlider::setBreakOutPointX(int x)
{
    setBreakOutPoint({x, _breakOutPoint.y()});
}

void TipSlider::setBreakOutPointY(int y)
{
    setBreakOutPoint({_breakOutPoint.x(), y});
}

void TipSlider::setBreakOutPoint(QPoint point)
{
    _breakOutPoint = point;
    emit breakOutPointChanged();
    // Once drawn, the badge stays where it is.
    if (!_breakOutPlace)
        emit breakOutPlaceChanged();
}

void TipSlider::setTips(const QStringList &tips)
{
    _tips = tips;
    _currentPage = 0;
    // Without tips it keeps its room in the layout.
    setVisible(!_tips.isEmpty());
    emit tipsChanged();
    emit pageChanged();
    slide();
}

qreal TipSlider::scaleRatio() const
{
    return width() / FoodViewConstants::_middleContentWidth();
}

void TipSlider::navigate(const QString &direction)
{
    if (busy())
        return;
    const int step = direction == NAVIGATE_LEFT ? -1 : direction == NAVIGATE_RIGHT ? 1 : 0;
    _currentPage = std::clamp(_currentPage + step, 0, std::max(0, static_cast<int>(_tips.size()) - 1));
    emit pageChanged();
    slide();
}

void TipSlider::slide()
{
    _slide.startOnce(slideDuration, [this] { emit busyChanged(); });
    emit busyChanged();
}
