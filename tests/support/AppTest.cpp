/*
 * Runs the app inside the test process on a simulated device and gives tests the steps of a user.
 * start builds device, driver and application in that order, each on top of the one before, and
 * stop takes them down in reverse. Most steps let the screen settle before they return, and those
 * that wait for something give up with an exception that lists what was in view.
 */
#include "support/AppTest.h"

#include "app/QMSplashScreen.h"
#include "core/MainTabs.h"
#include "core/QM.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "platform/Storage.h"

#include <QQmlComponent>
#include <QtEndian>

AppTest::AppTest()
{
    options.storageDirectory = _storage.path();
    // The server tells the time by the test's clock, so both sides agree. The clock is declared
    // before the server and therefore outlives it.
    demo::DemoSite::install(server, {.now = [this] { return clock.now(); }});
}

AppTest::~AppTest()
{
    stop();
}

void AppTest::start()
{
    // A running application must be gone before the device it refers to is replaced.
    stop();
    _driver.emplace(_device.emplace(options));
    _application.emplace(*_device, clock, server.origin());
    waitUntil([this] { return _application->hasStarted(); });
    // The clock moves only when told to, so the splash would stay for good without this step.
    clock.advance(QMSplashScreen::MinimumDisplayTime);
    driver().settle();
}

void AppTest::stop()
{
    _application.reset();
    _driver.reset();
    _device.reset();
}

void AppTest::startInPark(int parkId, const QString &locale, const std::function<void()> &beforeHome)
{
    // The park is stored as four bytes, highest first: park 1 is 00 00 00 01. The files must be in
    // place before start, which launches the app that reads them.
    const auto id = qToBigEndian<qint32>(parkId);
    store(".QMFirstRun", "1");
    store(".QMLanguage", locale.toUtf8());
    store(".QMPark", QByteArray(reinterpret_cast<const char *>(&id), sizeof id));
    start();
    if (beforeHome)
        beforeHome();
    waitFor("ParkHomeView");
}

void AppTest::openFoodWindow()
{
    tap("tab2");
    tap("restaurants");
    tap("restaurantButton3");
    tap("KIDSONLY");
    waitFor("iconHolder");
}

void AppTest::servePackage(const demo::Package &package)
{
    // The package is captured by value, as requests arrive long after this call has returned.
    demo::servePackages(server, [package](int, const QString &language, const QString &) {
        // A fresh copy for each request, so that a language filled in for one does not stick for
        // the next.
        demo::Package served = package;
        if (served.language.isEmpty())
            served.language = language;
        return served;
    });
}

void AppTest::serveDatabase(const QString &script, const QList<demo::PackageFile> &files)
{
    servePackage({.files = QList{demo::PackageFile::of("db.sqlite", demo::buildDatabase(script))} + files});
}

ScreenItem AppTest::waitFor(const QString &target)
{
    if (!driver().waitFor(target))
        giveUp(QString("'%1' did not come into view").arg(target));
    // Reached only when the target was found, since giveUp throws.
    return *driver().find(target);
}

void AppTest::tap(const QString &target)
{
    // The centre of the visible part, so that an item partly out of view is still hit.
    driver().tap(waitFor(target).visibleBounds.center());
}

void AppTest::waitUntil(const std::function<bool()> &condition)
{
    if (!Driver::waitUntil(condition))
        giveUp("A condition did not come true");
}

bool AppTest::sees(const QString &target)
{
    // Unlike waitFor, this takes a missing target as an answer and not as a failure.
    driver().settle();
    return driver().find(target).has_value();
}

QStringList AppTest::shownTexts()
{
    driver().settle();
    QStringList texts;
    for (const ScreenItem &item : driver().screen()) {
        if (!item.text.isEmpty())
            texts << item.text;
    }
    return texts;
}

void AppTest::rotate()
{
    device().rotate();
    driver().settle();
}

void AppTest::setNetwork(bool on)
{
    bool probed = false;
    // Ends the connection when the function returns; the lambda refers to a local variable and
    // must not be called later.
    const QObject scope;
    // Connected before the switch, so that a signal sent during it is not missed.
    QObject::connect(&ConnectivityManager::getInstance(), &ConnectivityManager::networkStatusChanged, &scope,
                     [&probed] { probed = true; });
    device().setNetwork(on);
    waitUntil([&probed] { return probed; });
}

void AppTest::openTab(int index)
{
    // The tabs may not exist yet shortly after a start.
    waitUntil([] { return MainTabs::active() != nullptr; });
    MainTabs::active()->navigateToIndex(index);
    driver().settle();
}

QQuickItem *AppTest::show(const QByteArray &qml)
{
    QQmlComponent component(&Runtime::current().engine());
    component.setData("import QtQuick\nimport Quillmere\n" + qml, QUrl("qrc:/Test.qml"));
    QQuickItem *layer = &QM::getMain().popupLayer();
    // The parent is set during creation, so bindings that refer to it work from the beginning.
    auto *item = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(layer)}}));
    if (!item)
        giveUp(component.errorString());
    // The visual parent does not own the item; this makes the layer delete it.
    item->setParent(layer);
    driver().settle();
    return item;
}

QByteArray AppTest::stored(const QString &relativePath) const
{
    return Storage::read(storagePath(relativePath)).bytes;
}

void AppTest::store(const QString &relativePath, const QByteArray &bytes) const
{
    // A failed ASSERT leaves only this helper: the test is marked as failed, but its caller goes
    // on.
    ASSERT_TRUE(Storage::write(storagePath(relativePath), bytes));
}

void AppTest::giveUp(const QString &why)
{
    QStringList inView;
    // Before start there is no driver, and the list stays empty.
    for (const ScreenItem &item : _driver ? driver().screen() : QList<ScreenItem>())
        inView << (item.text.isEmpty() ? item.name : '\'' + item.text + '\'');
    // An exception ends the test from any depth of helpers, where an ASSERT would leave only the
    // innermost function.
    throw std::runtime_error((why + ". In view: " + inView.join(", ")).toStdString());
}
