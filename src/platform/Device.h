#pragma once

#include "platform/ExtensionContext.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PushService;
class QGeoPositionInfoSource;
class QQuickItem;
class QUrl;
class SocialNetwork;

/// What the app needs of a phone or tablet beyond Qt. A port implements this class.
class Device : public QObject {
    Q_OBJECT
public:
    static Device &current();

    virtual QString manufacturer() const = 0;
    virtual QString os() const = 0;
    virtual int dpi() const = 0;
    /// Android only. The answer comes later.
    virtual void readProductName(QObject *context, std::function<void(const QString &)> answer) = 0;
    /// The system's factor for the duration of animations.
    virtual qreal animationScale() const = 0;

    /// The item that fills the screen; the app lives inside it.
    virtual QQuickItem &stage() = 0;
    /// At the end of a run: deletes all that the app put on the screen or asked the system to show.
    virtual void clearStage() = 0;
    /// Whether something of the system lies over the stage and takes the input.
    virtual bool isStageCovered() const = 0;
    virtual void lockOrientation(Qt::ScreenOrientation orientation) = 0;

    virtual QString storageDirectory() const = 0;
    virtual qint64 freeStorageBytes() const = 0;

    virtual bool hasNetwork() const = 0;
    /// Hands a link to the system: browser, store or dialler.
    virtual void openUrl(const QString &url) = 0;
    /// Holds a web view on the page that the app loads into it: the page goes nowhere by itself, and a link
    /// that the guest taps is not followed but handed to `linkTapped`, once a tap. The hold ends with the
    /// view.
    virtual void holdWebView(QQuickItem &webView, std::function<void(const QUrl &)> linkTapped) = 0;
    /// Null when the device has no such extension.
    virtual std::unique_ptr<ExtensionContext> createExtensionContext(const QString &identifier) = 0;

    /// Null when the device cannot tell where it is.
    virtual std::unique_ptr<QGeoPositionInfoSource> createPositionSource() = 0;
    virtual bool hasPositionSource() const = 0;
    virtual PushService &pushService() = 0;
    /// Null when the social network's extension does not work on the device.
    virtual std::unique_ptr<SocialNetwork> createSocialNetwork() = 0;
    virtual bool hasSocialNetwork() const = 0;

signals:
    void activated();
    void deactivated();
    void networkChanged();
};
