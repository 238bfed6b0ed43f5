/*
 * Keeps one window with two layers: the stage for the app and, above it, a system layer for
 * overlays, notices and sounds. Setters change a flag, and `applyOrientation` or
 * `updateActivation` then works out the result from all the flags together. Keys pass through the
 * window's event filter first, so an overlay can take Back before the app does.
 */
#include "simulator/SimulatedDevice.h"

#include "platform/Clock.h"
#include "platform/Density.h"
#include "platform/Layouts.h"
#include "platform/WebAddress.h"
#include "simulator/services/SimulatedSocialNetwork.h"
#include "simulator/services/WebViewHold.h"
#include "simulator/viewer/ViewerExtension.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>

#include <sys/statvfs.h>

namespace {

bool hasDisplay()
{
    // Under the offscreen platform, no browser is opened, no sound is played and the window size
    // is not fixed.
    return QGuiApplication::platformName() != "offscreen";
}

} // namespace

// The stage is created before the system layer, and later siblings are drawn on top. A model wider
// than high, such as 1024 x 768, starts out held sideways.
SimulatedDevice::SimulatedDevice(DeviceOptions options)
    : _options(std::move(options)), _stage(new QQuickItem(_window.contentItem())),
      _systemLayer(new QQuickItem(_window.contentItem())),
      _heldSideways(_options.model.size.width() > _options.model.size.height())
{
    _window.setTitle(QString("Quillmere (%1)").arg(_options.model.name));
    _window.setColor(Qt::black);
    _window.installEventFilter(this);
    applyOrientation();
    _window.show();
}

void SimulatedDevice::readProductName(QObject *context, std::function<void(const QString &)> answer)
{
    // The answer is queued, so it comes after this call has returned, and is dropped if `context`
    // is destroyed first. Models without a product name answer with an empty string.
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer), name = QString(model().productName)] { answer(name); },
        Qt::QueuedConnection);
}

void SimulatedDevice::clearStage()
{
    // Overlays and notices go too, at once. `childItems` gives copies of the lists, so deleting
    // the items does not disturb the loop.
    qDeleteAll(_systemLayer->childItems() + _stage->childItems());
}

void SimulatedDevice::lockOrientation(Qt::ScreenOrientation orientation)
{
    _appLock = orientation;
    applyOrientation();
}

qint64 SimulatedDevice::freeStorageBytes() const
{
    // Asked of the file system itself: QStorageInfo goes by the mount table, which a chroot's root is not in.
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(storageDirectory()).constData(), &disk) != 0)
        return -1;
    // The cast comes before the multiplication so that a large disk cannot overflow a narrower
    // type. 1000 free blocks of 4096 bytes give 4096000.
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

void SimulatedDevice::openUrl(const QString &url)
{
    // The address is noted whether it then opens in a browser or only shows as a notice.
    noteOpened(url);
    if (isWebAddress(url) && hasDisplay())
        QDesktopServices::openUrl(url);
    else
        showNotice(url);
}

void SimulatedDevice::holdWebView(QQuickItem &webView, std::function<void(const QUrl &)> linkTapped)
{
    new WebViewHold(webView, std::move(linkTapped));
}

// The notice becomes the parent of its timer, so if `clearStage` deletes it early, the callback
// cannot reach a deleted item.
void SimulatedDevice::showNotice(const QString &text)
{
    QQuickItem *notice = createLayoutItem("SystemNotice", _systemLayer, {{"text", text}});
    if (!notice)
        return;
    // The notice goes by itself, and its timer goes with it.
    Clock::current().schedule(NoticeTime, [notice] { notice->deleteLater(); }).release()->setParent(notice);
}

std::unique_ptr<ExtensionContext> SimulatedDevice::createExtensionContext(const QString &identifier)
{
    if (identifier == ExtensionContext::PdfViewerExtension
        || identifier == ExtensionContext::VideoViewerExtension)
        return std::make_unique<ViewerExtension>(*this);
    return nullptr;
}

std::unique_ptr<QGeoPositionInfoSource> SimulatedDevice::createPositionSource()
{
    // This is checked only when a source is made. A source refers to `_position` itself, so later
    // reports reach it as well, and it must not outlive the device.
    if (_position && _position->unavailable)
        return nullptr;
    return std::make_unique<SimulatedPositionSource>(_position);
}

std::unique_ptr<SocialNetwork> SimulatedDevice::createSocialNetwork()
{
    return std::make_unique<SimulatedSocialNetwork>(*this, _socialNetworkLogin);
}

void SimulatedDevice::playSound(const QString &name)
{
    _playedSounds << name;
    // Without a display there is no one to hear it, and often no audio device either.
    if (hasDisplay())
        createLayoutItem("SystemSound", _systemLayer, {{"sound", name}});
}

void SimulatedDevice::pressKey(int key, const QString &text)
{
    // Both events are handled before this returns, and they pass through `eventFilter` like keys
    // from a real keyboard.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&_window, &event);
    }
}

void SimulatedDevice::rotate()
{
    // Under a lock the turn is dropped, not remembered: once unlocked, the screen shows the way
    // the device was held before.
    if (_appLock || _activityLock)
        return;
    _heldSideways = !_heldSideways;
    applyOrientation();
}

void SimulatedDevice::setForeground(bool foreground)
{
    _foreground = foreground;
    updateActivation();
}

void SimulatedDevice::setNetwork(bool on)
{
    _network = on;
    emit networkChanged();
}

SystemOverlay *SimulatedDevice::present(const QString &layout, const QVariantMap &properties)
{
    auto *overlay = createLayout<SystemOverlay>(layout, _systemLayer, properties);
    fillParent(*overlay);
    return overlay;
}

void SimulatedDevice::runAsActivity(SystemOverlay &overlay, std::optional<Qt::ScreenOrientation> lock)
{
    // The orientation is applied before the activation signals go out, so their handlers find the
    // screen in its new size.
    const auto switchTo = [this](bool runs, std::optional<Qt::ScreenOrientation> activityLock) {
        _activityRuns = runs;
        _activityLock = activityLock;
        applyOrientation();
        updateActivation();
    };
    connect(&overlay, &SystemOverlay::closed, this, [switchTo] { switchTo(false, std::nullopt); });
    switchTo(true, lock);
}

SystemOverlay *SimulatedDevice::topOverlay() const
{
    // Children are in order of creation, so the last visible overlay is the newest. Notices and
    // sounds fail the cast and are passed over.
    SystemOverlay *top = nullptr;
    for (QQuickItem *item : _systemLayer->childItems()) {
        if (auto *overlay = qobject_cast<SystemOverlay *>(item); overlay && overlay->isVisible())
            top = overlay;
    }
    return top;
}

bool SimulatedDevice::eventFilter(QObject *, QEvent *event)
{
    return event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent *>(event));
}

bool SimulatedDevice::handleKey(const QKeyEvent &event)
{
    // Escape and F1 are sent anew as Back and Menu, which brings them through this filter a second
    // time.
    if (event.key() == Qt::Key_Escape)
        pressKey(Qt::Key_Back);
    else if (event.key() == Qt::Key_F1)
        pressKey(Qt::Key_Menu);
    else if (event.keyCombination() == (Qt::ControlModifier | Qt::Key_R))
        rotate();
    else if (event.key() != Qt::Key_Back)
        return false;
    else if (SystemOverlay *overlay = topOverlay())
        overlay->goBack();
    return true;
}

void SimulatedDevice::applyOrientation()
{
    // The lock of a running activity goes before the app's own. Under a lock, only
    // `Qt::LandscapeOrientation` gives a sideways screen.
    const auto lock = _activityLock ? _activityLock : _appLock;
    const bool sideways = lock ? lock == Qt::LandscapeOrientation : _heldSideways;

    QSize size = model().size * Density::forDpi(_options.dpi).scaleFactor;
    // The sides are swapped only if they disagree with the wanted orientation: 360 x 720 turned
    // sideways becomes 720 x 360.
    if (sideways != (size.width() > size.height()))
        size.transpose();

    if (hasDisplay()) {
        // The old minimum has to go first: after 360 x 720, its height of 720 would conflict with
        // a new maximum height of 360.
        _window.setMinimumSize({0, 0});
        _window.setMaximumSize(size);
        _window.setMinimumSize(size);
    }
    _window.resize(size);
    _stage->setSize(size);
    _systemLayer->setSize(size);
}

void SimulatedDevice::updateActivation()
{
    // A running activity deactivates the app only on Android models; on the others it stays
    // active.
    const bool active = _foreground && !(_activityRuns && model().isAndroid());
    // Signals go out only on a real change: sending the app to the background while an Android
    // activity runs emits nothing more. The new state is stored before handlers run.
    if (std::exchange(_active, active) == active)
        return;
    if (active)
        emit activated();
    else
        emit deactivated();
}
