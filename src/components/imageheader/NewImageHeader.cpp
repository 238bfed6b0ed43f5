#include "components/imageheader/NewImageHeader.h"

#include "components/CustomPopupWindow.h"
#include "platform/Properties.h"

NewImageHeader::NewImageHeader(QQuickItem *parent) : HeaderCarousel(EmptyEntries::Skipped, parent)
{
    connect(this, &HeaderCarousel::picturesChanged, this, &NewImageHeader::heightForWidthChanged);
}

qreal NewImageHeader::heightForWidth() const
{
    qreal tallest = 0;
    for (const ImageHeaderImage *picture : listImages()) {
        if (!picture->valid())
            return 0;
        const QSizeF size = picture->naturalSize();
        tallest = std::max(tallest, size.height() / size.width());
    }
    return tallest;
}

void NewImageHeader::handlePress(bool pressed)
{
    if (pressed)
        pause();
    else
        resume();
}

void NewImageHeader::updatePolish()
{
    const QQuickItem *holder = parentItem();
    while (holder && !qobject_cast<const CustomPopupWindow *>(holder))
        holder = holder->parentItem();
    setAndNotify(this, _onPopupWindow, holder != nullptr, &NewImageHeader::onPopupWindowChanged);
    HeaderCarousel::updatePolish();
}
