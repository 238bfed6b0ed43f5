#pragma once

#include "platform/Singleton.h"

/// Shows the about text: a window on tablets, a screen on phones.
class AboutManager : public QObject, public Singleton<AboutManager> {
    Q_OBJECT
public:
    void showAboutWindow();

private:
    friend Singleton;
    AboutManager() = default;
};
