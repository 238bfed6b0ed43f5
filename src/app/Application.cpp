/*
 * Brings the app up in two stages. The constructor prepares fonts, texts and input helpers and
 * shows the splash; the window's first swapped frame then triggers initHandler(), which wakes the
 * managers, pushes the first screen, connects the outcomes of a park load and restores the saved
 * choices. From there the navigator is steered by the free handlers above the class: a finished
 * load leads to the tab bar, a failed one back to the park selection. The process-wide settings
 * come earlier still, from a static method.
 */
#include "app/Application.h"

#include "app/QMSplashScreen.h"
#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "core/QMConstants.h"
#include "managers/StoreAppManager.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/loading/ParkLoadingManager.h"
#include "managers/park/ParkManager.h"
#include "platform/Device.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"
#include "platform/Storage.h"
#include "ui/DisabledControls.h"
#include "ui/TapHold.h"
#include "ui/TapSlop.h"
#include "utils/ScreenUtils.h"
#include "utils/VersionUtils.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(QuillmerePlugin)

namespace {

// A second call finds the family already set as the application font and returns, so the faces are
// not registered twice.
void useEmbeddedFont()
{
    const QString family = "Open Sans";
    if (QGuiApplication::font().family() == family)
        return;
    for (const char *face : {"Light", "Regular", "Semibold"})
        QFontDatabase::addApplicationFont(QString(":/fonts/OpenSans-%1.ttf").arg(face));
    QFont font(family);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

void createDebugInfo()
{
    // The administrator text wins over the version: a production release that is also an
    // administrator version shows "Administrator build", not a version number.
    const QString text = QMConstants::AdministratorVersion
                             ? "Administrator build"
                             : "Debug build v" + VersionUtils::getLocalVersionNumber();
    createLayoutItem("BuildLabel", &Device::current().stage(), {{"text", text}});
}

void parkLoadingCompleteHandler()
{
    QM::getMain().navigator().replaceAll("QMMainTabBarView");
}

// The park is closed before the selection appears, so that screen starts with no active park.
// replaceAll() leaves no loading screen to go back to.
void parkLoadingErrorHandler()
{
    ParkManager::getInstance().closeActivePark();
    QM::getMain().navigator().replaceAll("ParkSelectionView", {}, Transition::CrossFade);
}

// Works on the language screen that initHandler() has pushed. With nothing saved that screen
// stays; with only a language saved the park selection takes its place; with a saved park the
// loading screen does.
void loadSavedLanguageAndPark()
{
    const Logger &logger = QM::getMainLogger();
    StoreAppManager &store = StoreAppManager::getInstance();
    ViewNavigator &navigator = QM::getMain().navigator();

    if (store.hasLanguageSet()) {
        logger.info("loadSavedLanguageAndPark, Language was saved earlier, loading language: {0}",
                    store.storedLanguage());
        LocalizedStrings::getInstance().setLocale(store.storedLanguage());
        navigator.replaceView("ParkSelectionView");
    }

    if (!store.hasParkSet())
        return;
    logger.info("loadSavedLanguageAndPark, Park was saved earlier, loading park: {0}", store.storedParkId());
    auto park = ParkManager::createParkDataWithConfigAndParkId(store.storedParkId());
    // A saved id without a usable config is no dead end: the screen chosen so far stays, and the
    // guest can pick a park by hand.
    if (!park) {
        logger.error("loadSavedLanguageAndPark, Can't load park config for the saved park id: {0}",
                     store.storedParkId());
        return;
    }
    ParkManager::getInstance().openParkWithParkData(std::move(park));
    navigator.replaceView("LoadingView", {}, Transition::Zoom);
}

} // namespace

// Qt reads the context-sharing attribute when the application object is constructed, so setting it
// later would have no effect.
void Application::prepareProcess()
{
    QCoreApplication::setApplicationName("Quillmere");
    // What the web view needs in place, should it be loaded later.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    Logger::setUpConsole(QMConstants::ProductionRelease ? Logger::Level::FatalOnly : Logger::Level::All);
}

Application::Application(Device &device, Clock &clock, const QString &server) : _runtime(device, clock)
{
    // Comes before the singletons below are made, so none of them can see the endpoints without
    // this choice.
    QMConstants::useServer(server);
    // Fonts and texts are in place before the splash shows, so that the first turn after it stays short.
    useEmbeddedFont();
    LocalizedStrings::getInstance();
    TapSlop::getInstance();
    TapHold::getInstance();
    DisabledControls::getInstance();
    auto *splash = new QMSplashScreen(device.stage());
    // frameSwapped may be emitted on the render thread and repeats with every frame. The queued
    // connection moves the work to this object's thread, and the single shot keeps the start-up
    // from running again.
    connect(
        device.stage().window(), &QQuickWindow::frameSwapped, this,
        [this, splash] {
            // The countdown starts before the start-up work, so the time that work takes counts
            // towards the splash's minimum display time.
            splash->startCountdown();
            initHandler();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void Application::initHandler()
{
    const Logger &logger = QM::getMainLogger();
    QM &main = QM::getMain();

    // What a run cut short in mid-write left beside the stored choices; cleared before anything is written
    // there, so that no draft of this run goes with them.
    Storage::removeDrafts(Storage::path());
    // The store brings the other managers into being, and hears of a failed load before this class does.
    StoreAppManager::getInstance();
    ConnectivityManager::getInstance().initialize();

    logger.info("Application DPI: {0}", Device::current().dpi());
    logger.info("Scalefactor DPI: {0}", ScreenUtils::scaleFactor());
    main.fixInterfaceMode();
    // The first screen lays itself out for the mode.
    main.navigator().pushView("LanguageSelectionView");
    if (!QM::isPhone())
        Device::current().lockOrientation(Qt::LandscapeOrientation);
    if (!QMConstants::ProductionRelease || QMConstants::AdministratorVersion)
        createDebugInfo();

    // Both outcomes are connected before loadSavedLanguageAndPark() runs, because that call can
    // already open a park and show the loading screen.
    ParkLoadingManager &loading = ParkLoadingManager::getInstance();
    connect(&loading, &ParkLoadingManager::parkLoadError, this, parkLoadingErrorHandler);
    connect(&loading, &ParkLoadingManager::parkLoadComplete, this, parkLoadingCompleteHandler);
    _updateOffer.emplace();
    // From here on hasStarted() returns true.
    _keys.emplace();

    if (DeviceUtils::isAndroid())
        DeviceUtils::getAndroidDeviceInfo();
    loadSavedLanguageAndPark();
}
