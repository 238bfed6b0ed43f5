/*
 * Checks how the name of a header picture becomes a local file path, and how a hotspot's schedule
 * reaches listeners after the hotspot itself. The path case needs only a started app, while the
 * schedule case needs an open park because it asks for hotspots by id. Both signals carry a
 * request id, and that id ties a late schedule to the answer it belongs to.
 */
#include "managers/map/HotspotManager.h"

#include "managers/map/Hotspot.h"
#include "support/AppTest.h"

namespace {

using HotspotManagerTest = AppTest;

TEST_F(HotspotManagerTest, HeaderPicturesLieInTheFolderThatAllParksShareAndNoNameLeavesIt)
{
    start();
    const QString folder = QDir::cleanPath(storagePath("cache/hotspots/hotspot_headers"));
    EXPECT_EQ(QDir::cleanPath(HotspotManager::getHeaderImageFile("pool.jpg")), folder + "/pool.jpg");
    EXPECT_EQ(QDir::cleanPath(HotspotManager::getHeaderImageFile(" pool.jpg")), folder + "/ pool.jpg")
        << "names are not trimmed";
    // A refused name gives the bare folder, not an empty path. In "a/../../b.jpg" the first ".."
    // only cancels "a", and the second one leaves the folder.
    for (const char *name : {"", "../pool.jpg", "/etc/hosts", "a/../../b.jpg"})
        EXPECT_EQ(QDir::cleanPath(HotspotManager::getHeaderImageFile(name)), folder) << name;
    EXPECT_EQ(HotspotManager::resolveImageHeaderPaths({"pool.jpg"}),
              QList{QUrl::fromLocalFile(HotspotManager::getHeaderImageFile("pool.jpg"))});
}

TEST_F(HotspotManagerTest, AHotspotWithASchedulePassesItsTimesOnUnderItsOwnRequest)
{
    startInPark();
    HotspotManager &manager = HotspotManager::getInstance();
    QList<HotspotEvent> answers;
    QList<HotspotEvent> extras;
    // Declared after the lists, so it is destroyed before them and ends the connections while the
    // captured lists still exist.
    const QObject scope;
    QObject::connect(&manager, &HotspotManager::contentLoaded, &scope,
                     [&](const HotspotEvent &event) { answers << event; });
    QObject::connect(&manager, &HotspotManager::extraContentLoaded, &scope,
                     [&](const HotspotEvent &event) { extras << event; });

    // The demo's pool dome is a location, its sports hall an activity with prices, its farm has no schedule.
    const QList<RequestId> requests{manager.getHotspotContent(1), manager.getHotspotContent(2),
                                    manager.getHotspotContent(3)};
    // Three answers but two extras, since hotspot 3 has no schedule to pass on.
    waitUntil([&] { return answers.size() == 3 && extras.size() == 2; });
    for (const HotspotEvent &extra : extras) {
        const auto answer = std::ranges::find(answers, extra.requestId, &HotspotEvent::requestId);
        ASSERT_NE(answer, answers.end());
        EXPECT_EQ(extra.hotspot, answer->hotspot) << "the hotspot that the answer made";
        EXPECT_FALSE(extra.hotspot->openinghours().isEmpty()) << extra.hotspot->title().toStdString();
    }
    EXPECT_EQ(QList({extras[0].requestId, extras[1].requestId}), requests.mid(0, 2));
    EXPECT_FALSE(extras[1].hotspot->prices().isEmpty());

    // Each is passed on once.
    emit extras[0].hotspot->extraContentLoaded();
    // The hotspot's own signal has just been emitted again, and the count stays at two.
    EXPECT_EQ(extras.size(), 2);
}

} // namespace
