#pragma once

#include "platform/Logger.h"
#include "platform/Singleton.h"
#include "ui/ViewNavigator.h"

enum class InterfaceMode { Phone, Tablet };

/// The application as all code sees it: its size, its interface mode and its navigator.
class QM : public QObject, public Singleton<QM> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal appWidth READ getWidth NOTIFY stageSizeChanged)
    Q_PROPERTY(qreal appHeight READ getHeight NOTIFY stageSizeChanged)
    Q_PROPERTY(bool isLandscape READ isLandscape NOTIFY stageSizeChanged)
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)
public:
    static QM &getMain() { return getInstance(); }
    static const Logger &getMainLogger();
    static QString getAppVersion();

    /// In pixels.
    static qreal getWidth();
    static qreal getHeight();
    /// A square screen counts as upright.
    static bool isLandscape() { return getWidth() > getHeight(); }

    /// None until start-up fixes it, then the same for the run.
    static std::optional<InterfaceMode> applicationInterfaceMode() { return getMain()._interfaceMode; }
    static bool isPhone() { return applicationInterfaceMode() == InterfaceMode::Phone; }
    /// Tablet when the smaller side of the screen is at least the tablet width; a second call changes
    /// nothing.
    void fixInterfaceMode();

    /// Shows the start screens and the main tabbed screen.
    ViewNavigator &navigator() const { return *_navigator; }
    /// Lies above every screen; it holds the popup windows and callouts, the newest on top.
    QQuickItem &popupLayer() const { return *_popupLayer; }

signals:
    void stageSizeChanged();
    /// The app came to the foreground.
    void activate();
    void deactivate();

private:
    friend Singleton;
    QM();

    std::optional<InterfaceMode> _interfaceMode;
    // Both belong to the stage.
    ViewNavigator *_navigator;
    QQuickItem *_popupLayer;
};
