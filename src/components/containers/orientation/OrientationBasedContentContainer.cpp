/*
 * Keeps one of two contents in a slot and chooses again at the next polish after the orientation
 * or either content has changed.
 */
#include "components/containers/orientation/OrientationBasedContentContainer.h"

#include "platform/Layouts.h"

OrientationBasedContentContainer::OrientationBasedContentContainer(QQuickItem *parent)
    : OrientedItem(parent), _slot(new Slot(this))
{
    using Self = OrientationBasedContentContainer;
    fillParent(*_slot);
    connect(this, &Self::orientationChanged, this, &Self::markChanged);
    connect(this, &Self::contentChanged, this, &Self::markChanged);
}

void OrientationBasedContentContainer::markChanged()
{
    // Content that has been replaced leaves the slot at once, not only at the next polish.
    if (_slot->content() != _landscapeContent && _slot->content() != _portraitContent)
        _slot->setContent(nullptr);
    _changed = true;
    polish();
}

void OrientationBasedContentContainer::updatePolish()
{
    if (!std::exchange(_changed, false))
        return;
    _slot->setContent(isPortrait() ? _portraitContent : _landscapeContent);
    emit activeContentChanged();
}
