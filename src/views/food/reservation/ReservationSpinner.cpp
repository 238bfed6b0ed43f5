/*
 * Moves a value through a list and tells a step apart from a value set in code. A step passes
 * through setValue, so valueChanged comes before valueModified.
 */
#include "views/food/reservation/ReservationSpinner.h"

ReservationSpinner::ReservationSpinner(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void ReservationSpinner::setTexts(const QStringList &texts)
{
    if (texts == _texts)
        return;
    _texts = texts;
    emit textsChanged();
}

void ReservationSpinner::setValue(int value)
{
    if (value == _value)
        return;
    _value = value;
    emit valueChanged();
}

void ReservationSpinner::step(int by)
{
    // With three texts, a step of 1 from 2 stays at 2 and signals nothing.
    const int next = std::clamp(_value + by, 0, last());
    if (next == _value)
        return;
    setValue(next);
    emit valueModified();
}

void ReservationSpinner::stepFromTap(int by)
{
    forceActiveFocus(Qt::MouseFocusReason);
    step(by);
}
