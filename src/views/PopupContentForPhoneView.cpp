/*
 * Holds the popup's content as a child of the screen and ends the screen by popping it off its
 * navigator.
 */
#include "views/PopupContentForPhoneView.h"

#include "platform/Properties.h"
#include "ui/ViewNavigator.h"

void PopupContentForPhoneView::setContentElement(QQuickItem *content)
{
    // This sets the QObject parent, which governs lifetime, not the visual parent.
    if (content)
        content->setParent(this);
    setAndNotify(this, _contentElement, content, &PopupContentForPhoneView::contentElementChanged);
}

bool PopupContentForPhoneView::goBackWhenPossible()
{
    navigator().popView();
    return true;
}

bool PopupContentForPhoneView::handleCustomBackAction()
{
    // The content's answer is ignored: the screen is popped whatever it returns.
    if (auto *content = dynamic_cast<IViewCanGoBack *>(contentElement()))
        content->goBackWhenPossible();
    return goBackWhenPossible();
}
