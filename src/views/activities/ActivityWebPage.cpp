#include "views/activities/ActivityWebPage.h"

#include "platform/Device.h"

namespace {

bool isLink(const QUrl &url)
{
    // The page is loaded from its text, which gives it an address of its own or none.
    return !url.isEmpty() && url.scheme() != "data" && url.scheme() != "about";
}

} // namespace

void ActivityWebPage::loadingChanged(const QUrl &url, bool started, bool succeeded)
{
    if (!isLink(url)) {
        if (std::exchange(_loaded, succeeded) != succeeded)
            emit loadedChanged();
    } else if (started) {
        Device::current().openUrl(url.toString());
        emit pageLeft();
    } else {
        // Stopping a link's load may come too late: whatever it ended in, the page comes back.
        emit pageWanted();
    }
}
