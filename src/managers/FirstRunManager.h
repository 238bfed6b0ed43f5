#pragma once

#include "components/CustomPopupWindow.h"
#include "platform/Singleton.h"

/// Shows the introduction until the guest has closed it once: a window on tablets, a screen on phones.
class FirstRunManager : public QObject, public Singleton<FirstRunManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    void showFirstRunWindow(bool force = false);
    bool shouldShowFirstRunWindow() const;
    Q_INVOKABLE void closeFirstRunWindow();

private:
    friend Singleton;
    FirstRunManager() = default;

    QPointer<CustomPopupWindow> _firstRunWindow;
    bool _skipNextOffer = false;
};
