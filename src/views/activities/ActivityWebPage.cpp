#include "views/activities/ActivityWebPage.h"

#include "platform/ContentLinks.h"
#include "platform/Device.h"

void ActivityWebPage::hold(QQuickItem *view)
{
    if (view)
        Device::current().holdWebView(*view,
                                      [](const QUrl &link) { ContentLinks::openInSystem(link.toString()); });
}

void ActivityWebPage::loadingChanged(const QUrl &url, bool succeeded)
{
    // The page is loaded from its text, which gives it that text as its address. The view reports the
    // address of a load it refused as well; and one that it took by itself, such as the blank page that
    // stands for a link it cannot resolve, would leave the guest with nothing.
    if (url.scheme() != "data") {
        if (succeeded)
            emit pageWanted();
    } else if (std::exchange(_loaded, succeeded) != succeeded) {
        emit loadedChanged();
    }
}
