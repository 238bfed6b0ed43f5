/*
 * Creates popup windows on the main window's popup layer and keeps a list of the open ones beside
 * a pointer to the last opened. createPopup is the base on which alerts and content popups are
 * built, while on phones content may become a pushed screen that is not tracked here. All ways of
 * closing end in `close`, which works only on windows still in the list.
 */
#include "managers/popupmanager/PopupManager.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "managers/popupmanager/IPhonePopupHost.h"
#include "platform/Layouts.h"
#include "ui/TapHold.h"

using Sizes = ApplicationInterfaceConstants;

namespace {

void pushPhoneScreen(const PopupContent &content)
{
    // When the navigator's document is no popup host the cast gives null: no notice goes out, and
    // both hide flags below are false.
    auto *host = dynamic_cast<IPhonePopupHost *>(content.navigator->document());
    if (host)
        host->phonePopupPushed();

    // The navigator owns the item until the screen has been built.
    if (content.item)
        content.item->setParent(content.navigator);
    content.navigator->pushView("PopupContentForPhoneView",
                                {{"contentElement", QVariant::fromValue(content.item)},
                                 {"hideActionBar", host != nullptr},
                                 {"hideTabBar", host != nullptr},
                                 {"contentVerticalPadding", content.topOffset}});
}

} // namespace

CustomPopupWindow *PopupManager::createAlert(const QString &title, const QString &message,
                                             PopupManagerAlertMode mode, const QString &contentSize,
                                             qreal width)
{
    // The shorter side sets the limit, so that the alert fits in either orientation. With sides of
    // 400 and 800 and a padding of 40, the room is 360, and a wanted width of 500 is cut to 360.
    const qreal room = std::min(QM::getWidth(), QM::getHeight()) - Sizes::PopupPaddingFirstRun();
    CustomPopupWindow *window = createPopup(
        {.title = title, .width = std::min(room, dp(width)), .height = qQNaN(), .showCloseButton = false});
    window->setHorizontalContentPadding(CustomPopupWindow::Offset() + Sizes::contentGap10());

    const bool confirm = mode == PopupManagerAlertMode::ModeConfirm;
    // A confirm popup ignores `contentSize` and takes the default size.
    window->setContent(createLayoutItem(
        confirm ? "CustomPopupWindowConfirmContent" : "CustomPopupWindowAlertContent", nullptr,
        {{"popupWindow", QVariant::fromValue(window)},
         {"text", message},
         {"contentSize", confirm ? POPUP_CONTENT_SIZE_DEFAULT : contentSize}}));
    return window;
}

CustomPopupWindow *PopupManager::createPopup(const PopupOptions &options)
{
    PopupManager &manager = getInstance();
    auto *window = createLayout<CustomPopupWindow>("CustomPopupWindow", &QM::getMain().popupLayer());
    connect(window, &CustomPopupWindow::closeRequested, &manager, [window] { closePopup(window); });
    window->setForceTitlesHidden(!options.title);

    // Registered before updatePopup runs, since that finds its window only through this pointer;
    // in the other order the options would go to an earlier popup or to none.
    manager._lastOpenedPopupWindow = window;
    manager._openPopupWindows << window;
    updatePopup(options);
    return window;
}

CustomPopupWindow *PopupManager::createPopupWithPhoneSupport(const PopupOptions &options,
                                                             const PopupContent &content)
{
    // Missing content gives a popup with an error title and not null, so a null result tells the
    // caller that a phone screen was pushed instead.
    if (!content.item && !content.allowNoContent)
        return createPopup({.title = "Error: no content"});

    CustomPopupWindow *window = nullptr;
    if (content.forceWindow || !QM::isPhone()) {
        window = createPopup(options);
        window->setHorizontalContentPadding(Sizes::PopupBorderWidth());
        window->setContentTopOffset(content.topOffset);
    } else if (!content.navigator) {
        window = createPopup({.title = "Error: no view navigator passed as argument"});
    } else {
        pushPhoneScreen(content);
        return nullptr;
    }
    // The popup that reports a missing navigator gets the content too. The item may be null here
    // when `allowNoContent` is set.
    window->setContent(content.item);
    return window;
}

void PopupManager::closePopup(CustomPopupWindow *window)
{
    if (getInstance().close(window))
        getInstance()._lastOpenedPopupWindow = nullptr;
}

void PopupManager::closeActivePopup()
{
    getInstance().close(lastOpenedPopupWindow());
}

void PopupManager::closeAllPopups()
{
    // Closes the newest first and reads the list again in each round, as a handler of popupClosed
    // may itself open or close popups. The loop advances because `close` removes the window from
    // the list.
    while (!getInstance()._openPopupWindows.isEmpty())
        closePopup(getInstance()._openPopupWindows.last());
}

void PopupManager::updatePopup(const PopupOptions &options)
{
    CustomPopupWindow *window = lastOpenedPopupWindow();
    if (!window)
        return;
    // Only a missing title keeps the old one. Size and close button are always applied, so fields
    // that the caller leaves out put their defaults on the window.
    if (options.title)
        window->setTitle(*options.title);
    window->setPopupSize(options.width, options.height);
    window->setShowCloseButton(options.showCloseButton);
}

bool PopupManager::close(CustomPopupWindow *window)
{
    // Removing the window first makes a repeated close, such as one from a handler of popupClosed,
    // return false instead of discarding it twice.
    if (!_openPopupWindows.removeOne(window))
        return false;
    // The window still emits its signal below, so `discard` must not destroy it at once.
    discard(window);
    TapHold::begin();
    emit window->popupClosed();
    return true;
}
