#include "views/activities/ActivityWebPage.h"

#include "platform/Device.h"

bool ActivityWebPage::isLink(const QUrl &url)
{
    // The page is loaded from its text, which gives it an address of its own or none.
    return !url.isEmpty() && url.scheme() != "data" && url.scheme() != "about";
}

void ActivityWebPage::follow(const QUrl &url)
{
    Device::current().openUrl(url.toString());
    emit pageLeft();
}
