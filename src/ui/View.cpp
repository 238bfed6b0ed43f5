/*
 * Builds default content for a side of the action bar only while that side is empty, so an item
 * that is already there stays.
 */
#include "ui/View.h"

#include "platform/Layouts.h"
#include "platform/Properties.h"

void View::setDefaultNavigationContent(const QString &layout)
{
    if (!_navigationContent)
        setAndNotify(this, _navigationContent, createBarContent(layout), &View::navigationContentChanged);
}

void View::setDefaultActionContent(const QString &layout)
{
    if (!_actionContent)
        setAndNotify(this, _actionContent, createBarContent(layout), &View::actionContentChanged);
}

QQuickItem *View::createBarContent(const QString &layout)
{
    // The content reaches its screen through the `view` property.
    return createLayoutItem(layout, this, {{"view", QVariant::fromValue(this)}});
}
