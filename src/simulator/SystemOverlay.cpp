/*
 * Keeps mouse input from the app behind it and reports when it closes.
 */
#include "simulator/SystemOverlay.h"

#include "platform/Layouts.h"

SystemOverlay::SystemOverlay(QQuickItem *parent) : QQuickItem(parent)
{
    // By default an item accepts no buttons, and presses would go to what lies behind.
    setAcceptedMouseButtons(Qt::AllButtons);
}

void SystemOverlay::close()
{
    if (!isVisible())
        return;
    discard(this);
    emit closed();
}
