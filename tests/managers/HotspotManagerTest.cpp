#include "managers/map/HotspotManager.h"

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
    for (const char *name : {"", "../pool.jpg", "/etc/hosts", "a/../../b.jpg"})
        EXPECT_EQ(QDir::cleanPath(HotspotManager::getHeaderImageFile(name)), folder) << name;
    EXPECT_EQ(HotspotManager::resolveImageHeaderPaths({"pool.jpg"}),
              QList{QUrl::fromLocalFile(HotspotManager::getHeaderImageFile("pool.jpg"))});
}

} // namespace
