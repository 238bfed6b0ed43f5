// benchmark-probe SCENE ARGUMENT [app options]: the real app, which plays one scene and reports its figures.
#include "Report.h"
#include "app/Application.h"
#include "components/ContentImage.h"
#include "core/MainTabs.h"
#include "core/QM.h"
#include "managers/loading/ParkLoadingManager.h"
#include "managers/park/ParkManager.h"
#include "platform/Clock.h"
#include "simulator/CommandLine.h"
#include "simulator/ConsoleCommands.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>

#include <ctime>

using namespace std::chrono_literals;
using Report::figure;
using Report::nowMs;

namespace {

/// Notes the longest time for which the UI thread did not get round to a timer.
class StallMeter {
public:
    StallMeter()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.callOnTimeout(
            [this] { _longest = std::max(_longest, nowMs() - std::exchange(_last, nowMs())); });
        _timer.start(1ms);
    }

    /// The longest stall since the last call.
    double take() { return std::exchange(_longest, 0); }

private:
    QTimer _timer;
    double _last = nowMs();
    double _longest = 0;
};

template <class Sender, class Signal>
void await(const Sender &sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(&sender, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

void idle(std::chrono::milliseconds time)
{
    QTimer timer;
    timer.start(time);
    await(timer, &QTimer::timeout);
}

void play(Driver &driver, const QStringList &commands)
{
    for (const QString &command : commands)
        ConsoleCommands::execute(driver, command);
}

void start(Driver &driver, const QString &)
{
    const QQuickItem &stage = driver.device().stage();
    Driver::waitUntil([&stage] { return stage.findChild<QObject *>("ParkHomeView"); });
    figure("homeBuiltAt", nowMs());
    play(driver, {"wait ParkHomeView"});
    figure("peakMemory", Report::memoryMb("VmHWM"));
}

/// From the manifest request to the stored package. The argument is "forced" when there is older content.
void download(Driver &driver, const QString &argument)
{
    play(driver, {"wait park1"});
    const ParkLoadingManager &loading = ParkLoadingManager::getInstance();
    QList<double> stateChanges;
    const QObject scope;
    QObject::connect(&loading, &ParkLoadingManager::loadStateChanged, &scope,
                     [&] { stateChanges << nowMs(); });

    StallMeter stalls;
    ParkManager::getInstance().openPark(1, "Benchmark");
    QM::getMain().navigator().replaceAll("LoadingView", {{"forceDownload", argument == "forced"}},
                                         Transition::Zoom);
    await(loading, &ParkLoadingManager::parkLoadComplete);
    figure("download", stateChanges.last() - stateChanges.first());
    figure("stall", stalls.take());
    figure("peakMemory", Report::memoryMb("VmHWM"));
}

/// The argument is the name of what a filled activities tab shows.
void activities(Driver &driver, const QString &row)
{
    play(driver, {"wait ParkHomeView"});
    const double begin = nowMs();
    MainTabs::active()->navigateToIndex(MainTabs::TABBARINXED_ACTIVITIES);
    // Until the row is in view: the moment for which a change of tab holds new taps is no part of it.
    Driver::waitUntil([&] { return driver.find(row).has_value(); });
    figure("showing", nowMs() - begin);
}

/// The argument is a file of console commands.
void tour(Driver &driver, const QString &commandFile)
{
    QFile file(commandFile);
    file.open(QIODevice::ReadOnly);
    StallMeter stalls;
    double longest = 0;
    for (const QString &command : QString(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const auto webEngineRuns = [] { return Report::procFile("maps").contains("WebEngineCore"); };
        const bool ranBefore = webEngineRuns();
        play(driver, {command});
        const double stall = stalls.take();
        if (webEngineRuns() == ranBefore && stall > longest) {
            longest = stall;
            std::cerr << "Longest stall so far: " << stall << " ms in " << command.toStdString() << '\n';
        }
    }
    figure("stall", longest);
}

/// Waits as long as a hostile file may hold the app up, far beyond a guest's patience. The condition is
/// cheap and asked seldom, so that the waiting adds little to the stalls it measures; each turn lets the
/// screen come to rest and draw, as the console's waiting does.
void endure(Driver &driver, const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(5min);
    while (!condition()) {
        if (deadline.hasExpired())
            throw UsageError("the app never got there");
        driver.settle();
        idle(20ms);
    }
}

/// Through the items that are shown, as a list's rows are no children of the list.
QQuickItem *visibleItem(QQuickItem &root, const QString &name)
{
    if (!root.isVisible())
        return nullptr;
    if (root.objectName() == name)
        return &root;
    for (QQuickItem *child : root.childItems()) {
        if (QQuickItem *found = visibleItem(*child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *visibleItem(Driver &driver, const char *name)
{
    return visibleItem(driver.device().stage(), name);
}

/// The longest stall from the step on until a second after it, which lets what it set off run.
double stallOf(const std::function<void()> &step)
{
    StallMeter stalls;
    step();
    idle(1s);
    return stalls.take();
}

void awaitShown(Driver &driver, const char *name)
{
    endure(driver, [&] { return visibleItem(driver, name); });
}

/// The news tab shows the feed and the guest scrolls it once.
void news(Driver &driver, const QString &)
{
    play(driver, {"wait ParkHomeView"});
    figure("stall", stallOf([&] {
               MainTabs::active()->navigateToIndex(MainTabs::TABBARINDEX_NEWS);
               awaitShown(driver, "newsCard0");
               const QRectF screen = driver.device().stage().boundingRect();
               driver.drag(screen.center() + QPointF(0, screen.height() / 4),
                           screen.center() - QPointF(0, screen.height() / 4));
           }));
    figure("peakMemory", Report::memoryMb("VmHWM"));
}

/// From another section back to the park home, which loads its tap areas again.
void returnHome(Driver &driver, const QString &)
{
    play(driver, {"wait ParkHomeView", "tap homeOpeninghoursButton"});
    idle(1s);
    figure("stall", stallOf([&] {
               driver.pressKey(Qt::Key_Menu);
               awaitShown(driver, "welcomeImage");
           }));
}

/// Opens the map, goes home, and opens it again.
void map(Driver &driver, const QString &)
{
    play(driver, {"wait ParkHomeView"});
    const auto openMap = [&] {
        return stallOf([&] {
            MainTabs::active()->navigateToIndex(MainTabs::TABBARINDEX_MAP);
            awaitShown(driver, "hotspotPin1");
        });
    };
    const double opening = openMap();
    driver.pressKey(Qt::Key_Menu);
    awaitShown(driver, "welcomeImage");
    figure("stall", std::max(opening, openMap()));
}

/// Opens the map and waits until its picture is ready; each turn of the waiting draws.
void mapPicture(Driver &driver, const QString &)
{
    play(driver, {"wait ParkHomeView"});
    const double start = nowMs();
    MainTabs::active()->navigateToIndex(MainTabs::TABBARINDEX_MAP);
    endure(driver, [&] {
        const auto *image = qobject_cast<ContentImage *>(visibleItem(driver, "mapImage"));
        return image && image->status() == ContentImage::Status::Ready;
    });
    figure("shownMs", nowMs() - start);
    figure("peakMemory", Report::memoryMb("VmHWM"));
}

void changeParks(Driver &driver, const QString &)
{
    for (int change = 1; change <= 50; ++change) {
        const QString park = "park" + QString::number(1 + change % 2);
        play(driver, {"wait ParkHomeView", "tap settingsMenu", "tap SETTINGS_OPTION_PARK", "tap " + park,
                      "wait ParkHomeView"});
        if (change == 5 || change == 50)
            figure(change == 5 ? "after5" : "after50", Report::memoryMb("VmRSS"));
    }
}

void still(Driver &driver, const QString &)
{
    play(driver, {"wait ParkHomeView", "tap tab3"});
    idle(1s);
    const std::clock_t before = std::clock();
    idle(10s);
    figure("cpuPercent", 100.0 * double(std::clock() - before) / CLOCKS_PER_SEC / 10);
}

} // namespace

int main(int argc, char **argv)
{
    Application::prepareProcess();
    const QStringList arguments(argv, argv + argc);
    const CommandLine options = CommandLine::parse(arguments.mid(2), true);
    const QGuiApplication process(argc, argv);

    SimulatedDevice device(options.device);
    SystemClock clock;
    const Application application(device, clock, options.server);
    await(device.window(), &QQuickWindow::frameSwapped);
    figure("firstFrameAt", nowMs());

    const QHash<QString, void (*)(Driver &, const QString &)> scenes{{"start", start},
                                                                     {"download", download},
                                                                     {"activities", activities},
                                                                     {"tour", tour},
                                                                     {"changeParks", changeParks},
                                                                     {"still", still},
                                                                     {"news", news},
                                                                     {"returnHome", returnHome},
                                                                     {"map", map},
                                                                     {"mapPicture", mapPicture}};
    Driver driver(device);
    try {
        scenes.value(arguments.at(1))(driver, arguments.at(2));
    } catch (const UsageError &error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
