/*
 * Follows the loading of a park from the tap in the list to the open park or the error message.
 * The fixture writes each signal of the loading manager as a word into one list, so a test
 * compares the whole course of a load in order. The cases cover a first load, a repeated one, a
 * refused second one and one beside hanging requests.
 */
#include "managers/loading/ParkLoadingManager.h"

#include "platform/Http.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"

namespace {

class ParkLoadingManagerTest : public AppTest {
protected:
    void SetUp() override
    {
        // Stored before start(), so that the app finds these settings when it comes up.
        store(".QMFirstRun", "1");
        store(".QMLanguage", "en_US");
        start();
        const auto *loading = &ParkLoadingManager::getInstance();
        QObject::connect(loading, &ParkLoadingManager::loadStateChanged,
                         [this](LoadState state) { steps << QString("state %1").arg(int(state)); });
        QObject::connect(loading, &ParkLoadingManager::downloadProgress, [this] {
            // How often progress is reported depends on how the data arrive, so a run of reports
            // is kept as one entry.
            if (steps.isEmpty() || steps.last() != "progress")
                steps << "progress";
        });
        QObject::connect(loading, &ParkLoadingManager::parkLoadComplete, [this] { steps << "complete"; });
        QObject::connect(loading, &ParkLoadingManager::parkLoadError, [this] { steps << "error"; });
    }

    QStringList steps;
};

TEST_F(ParkLoadingManagerTest, EachLoadGoesThroughItsStatesAndUnchangedContentFetchesNothing)
{
    // The package has no database: an empty one is made, and the park opens all the same.
    servePackage({.files = {demo::PackageFile::of("a", "1")}});
    tap("park1");
    waitFor("ParkHomeView");
    EXPECT_EQ(steps, QStringList({"state 1", "progress", "state 2", "complete"}));
    EXPECT_TRUE(QFile::exists(storagePath("cache/1/uk/db.sqlite")));
    EXPECT_FALSE(ParkLoadingManager::getInstance().isLoadingData());

    // Only the second load is to be compared. It has no "progress" step, because the unchanged
    // file is not fetched again.
    steps.clear();
    server.forgetRequests();
    tap("settingsMenu");
    tap("SETTINGS_OPTION_PARK");
    tap("park1");
    waitFor("ParkHomeView");
    EXPECT_EQ(steps, QStringList({"state 1", "state 2", "complete"}));
    EXPECT_EQ(server.requests("/file/").size(), 0);
}

TEST_F(ParkLoadingManagerTest, ASecondLoadWhileOneRunsIsRefused)
{
    // The reply begins and then stalls, which keeps the first load running for as long as the
    // clock stands still.
    server.route(".*/manifest/.*", demo::Reply{.body = "<m>", .fault = demo::Reply::Fault::Stall});
    tap("park1");
    // The second load must not be tried before the first has reached the server.
    waitUntil([this] { return !server.requests("/manifest/").isEmpty(); });
    ParkLoadingManager::getInstance().loadParkContents(2, true);
    EXPECT_TRUE(log.contains("there is already an active loading request"));
    EXPECT_TRUE(ParkLoadingManager::getInstance().isLoadingData());

    // Lets the stalled request run out of time. One manifest request and a single "state 1" show
    // that the refused load left no trace.
    clock.advance(1min);
    waitFor(localized("PARKLOADING_DOWNLOAD_ERROR_MESSAGE"));
    tap("okButton");
    waitFor("parksList");
    EXPECT_EQ(steps, QStringList({"state 1", "error"}));
    EXPECT_EQ(server.requests("/manifest/").size(), 1);
    EXPECT_FALSE(ParkLoadingManager::getInstance().isLoadingData());
}

TEST_F(ParkLoadingManagerTest, ALoadDoesNotQueueBehindRequestsThatTheServerLeavesHanging)
{
    // Pictures and feeds of the screens before, more than the server takes from the app at a time.
    server.route("/hanging/.*", demo::Reply{.body = "half", .fault = demo::Reply::Fault::Stall});
    for (int picture = 0; picture < 8; ++picture)
        Http::send({.url = server.origin() + "/hanging/" + QString::number(picture)}, &device().stage(),
                   [](const HttpReply &) {});
    // Six have to be hanging before the park is tapped; the other two may still be queued.
    waitUntil([this] { return server.requests("/hanging/").size() >= 6; });

    tap("park1");
    waitFor("ParkHomeView");
    EXPECT_EQ(steps, QStringList({"state 1", "progress", "state 2", "complete"}));
}

} // namespace
