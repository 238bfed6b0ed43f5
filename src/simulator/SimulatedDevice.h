#pragma once

#include "platform/Device.h"
#include "simulator/DeviceModel.h"
#include "simulator/SystemOverlay.h"
#include "simulator/services/SimulatedPosition.h"
#include "simulator/services/SimulatedPush.h"

#include <QQuickWindow>

#include <chrono>

struct DeviceOptions {
    DeviceModel model = DeviceModels.front();
    int dpi = 160;
    QString storageDirectory;
    qreal animationScale = 1;
};

/// A phone or tablet as a desktop window of fixed size.
class SimulatedDevice : public Device {
    Q_OBJECT
public:
    explicit SimulatedDevice(DeviceOptions options);

    QString manufacturer() const override { return _options.model.manufacturer; }
    QString os() const override { return _options.model.os; }
    int dpi() const override { return _options.dpi; }
    void readProductName(QObject *context, std::function<void(const QString &)> answer) override;
    qreal animationScale() const override { return _options.animationScale; }

    QQuickItem &stage() override { return *_stage; }
    void clearStage() override;
    bool isStageCovered() const override { return topOverlay() != nullptr; }
    void lockOrientation(Qt::ScreenOrientation orientation) override;

    QString storageDirectory() const override { return _options.storageDirectory; }
    qint64 freeStorageBytes() const override;

    bool hasNetwork() const override { return _network; }
    void openUrl(const QString &url) override;
    void holdWebView(QQuickItem &webView, std::function<void(const QUrl &)> linkTapped) override;
    std::unique_ptr<ExtensionContext> createExtensionContext(const QString &identifier) override;

    std::unique_ptr<QGeoPositionInfoSource> createPositionSource() override;
    bool hasPositionSource() const override { return true; }
    PushService &pushService() override { return _push; }
    std::unique_ptr<SocialNetwork> createSocialNetwork() override;
    bool hasSocialNetwork() const override { return true; }

    // The device's own controls.
    QQuickWindow &window() { return _window; }
    const DeviceModel &model() const { return _options.model; }
    void pressKey(int key, const QString &text = {});
    /// Turns the device; the screen follows unless its orientation is locked.
    void rotate();
    void setForeground(bool foreground);
    void setNetwork(bool on);

    /// What the position sources report from now on.
    void setPosition(const PositionReport &report) { _position = report; }
    SimulatedPush &push() { return _push; }
    /// Names each sound played so far.
    QStringList playedSounds() const { return _playedSounds; }
    void playSound(const QString &name);

    /// Every address handed to the system or a viewer so far.
    QStringList openedAddresses() const { return _openedAddresses; }
    void noteOpened(const QString &address) { _openedAddresses << address; }

    /// Shows a layout whose root is a `SystemOverlay`.
    SystemOverlay *present(const QString &layout, const QVariantMap &properties);
    /// Like another app, the overlay brings its own orientation lock; on Android it deactivates the app.
    void runAsActivity(SystemOverlay &overlay, std::optional<Qt::ScreenOrientation> lock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr std::chrono::milliseconds NoticeTime{2500};

    /// A short line at the bottom of the screen, as a phone shows what it cannot do.
    void showNotice(const QString &text);
    SystemOverlay *topOverlay() const;
    bool handleKey(const QKeyEvent &event);
    void applyOrientation();
    void updateActivation();

    DeviceOptions _options;
    QQuickWindow _window;
    // Both belong to the window.
    QQuickItem *_stage;
    QQuickItem *_systemLayer;

    bool _heldSideways;
    std::optional<Qt::ScreenOrientation> _appLock;
    std::optional<Qt::ScreenOrientation> _activityLock;
    bool _activityRuns = false;
    bool _foreground = true;
    bool _active = true;
    bool _network = true;
    QStringList _openedAddresses;
    std::optional<PositionReport> _position;
    SimulatedPush _push{*this};
    bool _socialNetworkLogin = false;
    QStringList _playedSounds;
};
