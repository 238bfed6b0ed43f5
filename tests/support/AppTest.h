#pragma once

#include "app/Application.h"
#include "demoserver/DemoSite.h"
#include "demoserver/Package.h"
#include "simulator/Driver.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

/// The whole app on a simulated device, with empty storage, the demo server and a clock that stands still.
/// A step that cannot be taken ends the test and says what was on the screen.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Starts the app, anew when it runs, and lets its splash pass. `options` chooses the device.
    void start();
    void stop();
    /// Starts with a stored language and park, and waits for the park home. `beforeHome` runs once the device
    /// exists, before the home starts the park's services.
    void startInPark(int parkId = 1, const QString &locale = "en_US",
                     const std::function<void()> &beforeHome = {});
    /// From the park home: a restaurant's kids content, which on a tablet is a window that leaves the screen
    /// below it usable.
    void openFoodWindow();
    void useDevice(const QString &name) { options.model = *DeviceModel::named(name); }

    /// Serves this package, instead of the demo's, for every park and language.
    void servePackage(const demo::Package &package);
    /// A package of a database that the script makes, and further files.
    void serveDatabase(const QString &script, const QList<demo::PackageFile> &files = {});

    /// Each waits until the target, an object name or a shown text, is in view.
    ScreenItem waitFor(const QString &target);
    void tap(const QString &target);
    void waitUntil(const std::function<bool()> &condition);
    /// Whether it is in view once the screen is at rest.
    bool sees(const QString &target);
    /// The texts in view, back to front.
    QStringList shownTexts();
    void pressBack() { driver().pressKey(Qt::Key_Back); }
    void rotate();
    /// Switches the network and waits until the app has noticed.
    void setNetwork(bool on);
    /// Selects a tab of the main screen, as a link does.
    void openTab(int index);

    /// Builds QML that imports QtQuick and Quillmere, and lays it over the app's screens.
    QQuickItem *show(const QByteArray &qml);

    QString storagePath(const QString &relativePath = {}) const
    {
        return _storage.path() + '/' + relativePath;
    }
    /// Empty for a file that is not there.
    QByteArray stored(const QString &relativePath) const;
    void store(const QString &relativePath, const QByteArray &bytes) const;

    SimulatedDevice &device() { return *_device; }
    Driver &driver() { return *_driver; }

    LogRecorder log;
    TestClock clock;
    demo::ContentServer server;
    DeviceOptions options{.animationScale = 0.05};

private:
    [[noreturn]] void giveUp(const QString &why);

    QTemporaryDir _storage;
    std::optional<SimulatedDevice> _device;
    std::optional<Driver> _driver;
    std::optional<Application> _application;
};

/// For tests that run once on a phone and once on a tablet: derive a suite, and name it in the macro below.
class AppTestOnDevices : public AppTest, public testing::WithParamInterface<const char *> {
protected:
    AppTestOnDevices() { useDevice(GetParam()); }

    static bool onPhone() { return QString(GetParam()).endsWith("phone"); }
};

#define RUN_ON_PHONE_AND_TABLET(Suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("android-phone", "ipad"),                              \
                             [](const auto &test) { return test.index == 0 ? "Phone" : "Tablet"; })
