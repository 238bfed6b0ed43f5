/*
 * Sets a pin's picture and targets; the setters share one change signal, so bindings on hasAction
 * follow either target.
 */
#include "views/map/HotspotPin.h"

#include "platform/Properties.h"

void HotspotPin::setSource(const QUrl &source)
{
    setAndNotify(this, _source, source, &HotspotPin::pinChanged);
}

void HotspotPin::setGotoIndex(int index)
{
    setAndNotify(this, _index, index, &HotspotPin::pinChanged);
}

void HotspotPin::setOpenMapPopupItem(int id)
{
    setAndNotify(this, _popupItemId, id, &HotspotPin::pinChanged);
}
