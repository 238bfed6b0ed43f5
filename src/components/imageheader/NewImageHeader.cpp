#include "components/imageheader/NewImageHeader.h"

#include "components/CustomPopupWindow.h"
#include "core/ApplicationInterfaceConstants.h"
#include "platform/Properties.h"

#include <algorithm>

NewImageHeader::NewImageHeader(QQuickItem *parent) : HeaderCarousel(EmptyEntries::Skipped, parent)
{
    connect(this, &HeaderCarousel::picturesChanged, this, &NewImageHeader::heightForWidthChanged);
}

qreal NewImageHeader::heightForWidth() const
{
    if (listImages().isEmpty())
        return 0;
    qreal tallest = 0;
    for (const ImageHeaderImage *picture : listImages()) {
        if (picture->valid()) {
            const QSizeF size = picture->naturalSize();
            tallest = std::max(tallest, size.height() / size.width());
        }
    }
    using Sizes = ApplicationInterfaceConstants;
    return tallest > 0 ? tallest : Sizes::ImageHeaderDefaultHeight() / Sizes::ImageHeaderDefaultWidth();
}

bool NewImageHeader::allLoaded() const
{
    return !listImages().isEmpty() && std::ranges::all_of(listImages(), [](const ImageHeaderImage *picture) {
        return picture->valid();
    });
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
