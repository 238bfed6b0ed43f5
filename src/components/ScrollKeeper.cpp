/*
 * Remembers the position that the guest scrolled to and, at each change of size, puts the
 * flickable at that position or at the content's end, whichever comes first. Only moves made while
 * both sizes are as last seen change the remembered position.
 */
#include "components/ScrollKeeper.h"

#include <algorithm>

void ScrollKeeper::setFlickable(QQuickItem *flickable)
{
    if (_flickable == flickable)
        return;
    if (_flickable)
        _flickable->disconnect(this);
    _flickable = flickable;
    if (flickable) {
        connect(flickable, SIGNAL(contentYChanged()), this, SLOT(contentMoved()));
        connect(flickable, SIGNAL(contentHeightChanged()), this, SLOT(keepWithinContent()));
        connect(flickable, &QQuickItem::heightChanged, this, &ScrollKeeper::keepWithinContent);
        _wantedY = read("contentY");
        keepWithinContent();
    }
    emit flickableChanged();
}

void ScrollKeeper::showTop()
{
    if (!_flickable)
        return;
    _wantedY = read("originY");
    keepWithinContent();
}

void ScrollKeeper::keepWithinContent()
{
    const qreal contentHeight = read("contentHeight");
    const qreal contentY = read("contentY");
    _seenContentHeight = contentHeight;
    _seenHeight = _flickable->height();
    // With an origin of 0, a content of 1000 and a height of 600, a wanted 700 becomes 400;
    // content shorter than the view gives the origin.
    const qreal y = std::min(_wantedY, read("originY") + std::max(0.0, contentHeight - _seenHeight));
    if (y == contentY)
        return;
    if (y < contentY)
        QMetaObject::invokeMethod(_flickable, "cancelFlick");
    // Keeps contentMoved() from taking this forced position for the guest's wish.
    _keeping = true;
    _flickable->setProperty("contentY", y);
    _keeping = false;
}

void ScrollKeeper::contentMoved()
{
    if (!_keeping && read("contentHeight") == _seenContentHeight && _flickable->height() == _seenHeight)
        _wantedY = read("contentY");
}
