/*
 * Builds the declared item while `active` is true and discards it otherwise, starting afresh
 * whenever either property changes.
 */
#include "ui/LazyContent.h"

#include "platform/Layouts.h"

void LazyContent::componentComplete()
{
    Slot::componentComplete();
    // Connected only now, so the initial property values lead to one build.
    connect(this, &LazyContent::changed, this, &LazyContent::rebuild);
    rebuild();
}

void LazyContent::rebuild()
{
    discard(content());
    if (!_active || !_component) {
        setContent(nullptr);
        return;
    }
    QObject *made = _component->createWithInitialProperties({{"parent", QVariant::fromValue(this)}},
                                                            _component->creationContext());
    made->setParent(this);
    setContent(qobject_cast<QQuickItem *>(made));
}
