#include "components/tips/TipSlider.h"

#include "core/FoodViewConstants.h"

TipSlider::TipSlider(QQuickItem *parent) : QQuickItem(parent)
{
    setVisible(false);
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
