#pragma once

#include "components/CustomPopupWindow.h"
#include "platform/Singleton.h"

#include <optional>

class ViewNavigator;

enum class PopupManagerAlertMode { ModeAlert, ModeConfirm };

struct PopupOptions {
    /// None hides the titles row and the space above the content; an empty title only the row.
    std::optional<QString> title;
    /// In pixels.
    qreal width = 400;
    qreal height = 300;
    bool showCloseButton = true;
};

struct PopupContent {
    /// The window or the phone screen takes it over.
    QQuickItem *item = nullptr;
    /// Where a phone pushes it.
    ViewNavigator *navigator = nullptr;
    bool forceWindow = false;
    bool allowNoContent = false;
    qreal topOffset = 0;
};

/// The one way to put something above the screens. A window is deleted soon after it has closed.
class PopupManager : public QObject, public Singleton<PopupManager> {
    Q_OBJECT
public:
    static constexpr qreal DEFAULT_POPUP_WIDTH = 300;
    static constexpr auto POPUP_CONTENT_SIZE_DEFAULT = "medium";
    static constexpr auto POPUP_CONTENT_SIZE_SMALLER = "smaller";

    /// `width` is a design size.
    static CustomPopupWindow *createAlert(const QString &title, const QString &message,
                                          PopupManagerAlertMode mode = PopupManagerAlertMode::ModeAlert,
                                          const QString &contentSize = POPUP_CONTENT_SIZE_DEFAULT,
                                          qreal width = DEFAULT_POPUP_WIDTH);
    /// An empty window, which the caller fills.
    static CustomPopupWindow *createPopup(const PopupOptions &options);
    /// A window on tablets. On phones the content is pushed as a screen, and the result is null.
    static CustomPopupWindow *createPopupWithPhoneSupport(const PopupOptions &options,
                                                          const PopupContent &content);

    /// A window that is not open is ignored.
    static void closePopup(CustomPopupWindow *window);
    /// Closes the window made last, when it is open.
    static void closeActivePopup();
    /// Newest first.
    static void closeAllPopups();
    /// Changes the window made last. Options without a title keep the one it has.
    static void updatePopup(const PopupOptions &options);

    static bool hasOpenPopups() { return !getInstance()._openPopupWindows.isEmpty(); }
    /// Null again once `closePopup` has closed any window.
    static CustomPopupWindow *lastOpenedPopupWindow() { return getInstance()._lastOpenedPopupWindow; }

private:
    friend Singleton;
    PopupManager() = default;

    bool close(CustomPopupWindow *window);

    QList<CustomPopupWindow *> _openPopupWindows;
    QPointer<CustomPopupWindow> _lastOpenedPopupWindow;
};
