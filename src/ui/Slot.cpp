/*
 * Makes an outside item its visual child, then passes sizes both ways: the slot's own size down to
 * the item, and the item's implicit size up to the slot.
 */
#include "ui/Slot.h"

void Slot::setContent(QQuickItem *content)
{
    if (content == _content)
        return;
    if (_content) {
        _content->disconnect(this);
        _content->setParentItem(nullptr);
    }

    _content = content;
    if (content) {
        content->setParentItem(this);
        content->setSize(size());
        connect(content, &QQuickItem::implicitWidthChanged, this, &Slot::followImplicitSize);
        connect(content, &QQuickItem::implicitHeightChanged, this, &Slot::followImplicitSize);
    }
    // Runs for null content too, which brings the implicit size back to 0 by 0.
    followImplicitSize();
    emit contentChanged();
}

void Slot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_content)
        _content->setSize(size());
}

void Slot::followImplicitSize()
{
    setImplicitSize(_content ? _content->implicitWidth() : 0, _content ? _content->implicitHeight() : 0);
}
