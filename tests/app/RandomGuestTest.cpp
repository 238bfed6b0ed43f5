#include "managers/popupmanager/PopupManager.h"
#include "simulator/CommandLine.h"
#include "simulator/ConsoleCommands.h"
#include "support/AppTest.h"
#include "support/ParkFixtures.h"

#include <QRandomGenerator>

namespace {

constexpr int StepsBetweenWaysHome = 60;
/// Lets a stalled request run out, leaves a healthy one the time to answer, and lets a list that is still
/// gliding come to rest: while it moves, a tap only stops it.
constexpr auto PauseAfterAnExit = 200ms;
/// On the app's clock, so that a slow build, as under the sanitizers, meets the same app as a fast one: the
/// silence after which a request fails has passed many times over before the guest gives up.
constexpr std::chrono::milliseconds PatienceForAWayHome = 2min;

int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// A guest who does anything at any moment, against a server that has its moods.
/// QM_GUEST_SEED and QM_GUEST_STEPS make it another guest, or a more patient one.
class RandomGuestTest : public AppTestOnDevices {
protected:
    int below(int limit) { return _random.bounded(limit); }

    template <class T>
    T oneOf(const QList<T> &choices)
    {
        return choices[below(static_cast<int>(choices.size()))];
    }

    QPointF anywhere()
    {
        const QSize size = device().stage().size().toSize();
        return QPointF{qreal(below(size.width())), qreal(below(size.height()))};
    }

    QPointF somethingToTap()
    {
        QList<ScreenItem> items = driver().screen();
        items.removeIf(
            [](const ScreenItem &shown) { return shown.item->acceptedMouseButtons() == Qt::NoButton; });
        return items.isEmpty() ? anywhere() : oneOf(items).visibleBounds.center();
    }

    /// A command that the device refuses at this moment, such as a push before the app asked for them, is
    /// a step like any other.
    void command(const QString &line)
    {
        try {
            ConsoleCommands::execute(driver(), line);
        } catch (const UsageError &) {
        }
    }

    /// Unlike the driver's tap, it does not wait for what it sets off.
    void hastyTap(QPointF position)
    {
        driver().touch(QEventPoint::Pressed, {position});
        driver().touch(QEventPoint::Released, {position});
    }

    void setServerMood(std::optional<demo::Reply> reply)
    {
        if (std::exchange(_serverIsMoody, reply.has_value()))
            server.dropLastRoute();
        if (reply)
            server.route(oneOf<QString>({".*", ".*/file/.*", "/[^d].*"}), *reply);
    }

    void changeServerMood()
    {
        using Fault = demo::Reply::Fault;
        setServerMood(
            oneOf<std::optional<demo::Reply>>({{},
                                               {},
                                               {},
                                               {},
                                               demo::Reply::error(500),
                                               demo::Reply{.body = "<slow/>", .fault = Fault::Stall},
                                               demo::Reply{.body = "<short/>", .fault = Fault::CutShort}}));
    }

    /// New content for every park, as if published overnight: the demo's, a sparse park's, or one of odd
    /// values in every column. The night passes, so the app finds it at its next return to the foreground.
    void changeParkMood()
    {
        setServerMood({});
        if (std::exchange(_parkIsOdd, below(3) != 0))
            server.dropLastRoute();
        if (_parkIsOdd) {
            serveDatabase(below(2) == 0 ? ParkFixtures::sparsePark(clock.now())
                                        : ParkFixtures::everyColumnHolds(oneOf(ParkFixtures::OddValues)));
        }
        device().setForeground(false);
        clock.advance(13h);
        device().setForeground(true);
    }

    void step()
    {
        const QList<std::pair<int, std::function<void()>>> actions{
            {40, [this] { driver().tap(somethingToTap()); }},
            {14, [this] { hastyTap(somethingToTap()); }},
            {6, [this] { hastyTap(anywhere()); }},
            {4, [this] { driver().drag(anywhere(), anywhere()); }},
            {1,
             [this] {
                 driver().pinch(anywhere(), oneOf<qreal>({0.3, 3}));
             }},
            {2,
             [this] {
                 driver().type(oneOf<QString>({"2", "guest@host.example", "é&%\t"}));
             }},
            {8, [this] { device().pressKey(Qt::Key_Back); }},
            {2, [this] { device().pressKey(Qt::Key_Menu); }},
            {4, [this] { device().rotate(); }},
            {3, [this] { device().setForeground(below(2) == 0); }},
            {3, [this] { device().setNetwork(below(4) != 0); }},
            {2, [this] { command(QString("push Title_%1_%2").arg(below(10)).arg(below(8))); }},
            {2,
             [this] {
                 command(oneOf<QString>({"position 52.283 5.668 20", "position 1 1 900", "position denied",
                                         "position unavailable"}));
             }},
            {5,
             [this] {
                 clock.advance(oneOf<std::chrono::seconds>({1s, 1s, 5s, 5s, 40s, 20min, 13h}));
             }},
            {3, [this] { changeServerMood(); }},
            {1, [this] { changeParkMood(); }},
        };
        int total = 0;
        for (const auto &action : actions)
            total += action.first;
        for (int drawn = below(total); const auto &[weight, action] : actions) {
            if ((drawn -= weight) < 0)
                return action();
        }
    }

    /// With the server well again, plain means must lead from any screen to a park's home.
    bool findWayHome()
    {
        setServerMood({});
        device().setNetwork(true);
        device().setForeground(true);
        for (auto waited = 0ms; waited < PatienceForAWayHome; waited += PauseAfterAnExit) {
            if (sees("ParkHomeView") && !PopupManager::hasOpenPopups())
                return true;
            takeNearestExit();
        }
        return false;
    }

    void takeNearestExit()
    {
        static const QStringList exits{"viewerOkButton", "viewerYesButton", "okButton",      "acceptButton",
                                       "closeButton",    "firstRunButton",  "language_en_US"};
        static const QRegularExpression park(R"(^park\d+$)");
        const QList<ScreenItem> items = driver().screen();
        const auto exit = std::find_if(items.rbegin(), items.rend(), [](const ScreenItem &item) {
            return exits.contains(item.name) || item.name.contains(park);
        });
        if (exit != items.rend()) {
            driver().tap(exit->visibleBounds.center());
        } else {
            pressBack();
            driver().pressKey(Qt::Key_Menu);
        }
        clock.advance(PauseAfterAnExit);
    }

private:
    QRandomGenerator _random{static_cast<quint32>(setting("QM_GUEST_SEED", 1))};
    bool _serverIsMoody = false;
    /// The server mood's route, when there is one, lies above the park's.
    bool _parkIsOdd = false;
};

RUN_ON_PHONE_AND_TABLET(RandomGuestTest);

TEST_P(RandomGuestTest, NeverBreaksTheAppOrGetsStuck)
{
    startInPark(2);
    const int steps = setting("QM_GUEST_STEPS", 300);
    for (int taken = 1; taken <= steps && !HasFailure(); ++taken) {
        step();
        if (taken % StepsBetweenWaysHome == 0) {
            ASSERT_TRUE(findWayHome()) << "stuck after step " << taken << ": " << describe(shownTexts());
        }
    }
}

} // namespace
