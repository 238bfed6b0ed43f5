/*
 * Loads a park's content from the demo server into the cache and checks what is fetched, where it
 * lands and what remains when a step fails. serve() or servePackage() sets the package, download()
 * runs one load to its end, and fetched() and stored() tell what was asked for and what lies on
 * disk. The manifest is stored after the files, so its presence vouches for them, and the next
 * load compares the server's manifest with it. Routes added for failures lie over the package
 * until dropLastRoute() takes them away, so their order matters.
 */
#include "managers/loading/ParkLoadingManager.h"
#include "managers/park/ParkManager.h"
#include "managers/resources/ContentCache.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/LocalizedStrings.h"
#include "platform/Storage.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/HeldReply.h"
#include "support/Unremovable.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using demo::PackageFile;

class ContentSyncTest : public AppTest {
protected:
    enum class Outcome { Complete, Error };

    void SetUp() override
    {
        store(".QMFirstRun", "1");
        start();
        // Both signals write the same field, so a later end overwrites an earlier one. A test that
        // needs the number of ends must count them itself.
        const auto *resources = &ParkResourceManager::getInstance();
        QObject::connect(resources, &ParkResourceManager::resourceLoadComplete,
                         [this] { outcome = Outcome::Complete; });
        QObject::connect(resources, &ParkResourceManager::resourceLoadError,
                         [this] { outcome = Outcome::Error; });
    }

    /// Downloads park 5, and taps `button` of a confirm on the way when one is named.
    Outcome download(bool force = true, const QString &button = {}, const QString &language = "NL")
    {
        // The last result is cleared before the load starts, or the wait below would end at once.
        outcome.reset();
        server.forgetRequests();
        // Without force, a load over stored content asks the guest when the server has another
        // version or the check fails; `button` is the answer. With nothing stored there is no
        // question.
        ParkResourceManager::getInstance().downloadParkData(5, language, force);
        if (!button.isEmpty())
            tap(button);
        waitUntil([this] { return outcome.has_value(); });
        while (sees("okButton"))
            tap("okButton");
        return *outcome;
    }

    QStringList fetched() const
    {
        QStringList paths;
        // Manifest requests are left out. A file's path stands in Base64 at the end of its
        // address, and the list keeps the order of the requests.
        for (const demo::Request &request : server.requests("/file/"))
            paths << QByteArray::fromBase64(request.path.section("/1.6/", 1).toLatin1());
        return paths;
    }

    void serve(const QMap<QString, QByteArray> &files)
    {
        demo::Package package;
        // The map is walked in the order of its keys, so the package lists its files by name, and
        // the expected lists of fetched files follow that order.
        for (const auto &[path, bytes] : files.asKeyValueRange())
            package.files << PackageFile::of(path, bytes);
        servePackage(package);
    }

    void failFile(const QString &path, const demo::Reply &reply)
    {
        // The pattern fits the file in any park and language.
        server.route(".*/file/.*/" + QRegularExpression::escape(path.toLatin1().toBase64()), reply);
    }

    // Empty while a load is under way, and also after one that was cancelled.
    std::optional<Outcome> outcome;
};

TEST_F(ContentSyncTest, FetchesThisDevicesFilesToTheirPlaces)
{
    store("cache/shared/nl/own.txt", "for all parks");
    // On a phone, the entry for a tablet and the one for no device are passed over, so three of
    // the five files are fetched.
    servePackage(
        {.files = {PackageFile::of("own.txt", "own"), PackageFile::of("shared/nl/park/a.jpg", "shared"),
                   PackageFile::of("food/b.jpg", "food", "phone"), PackageFile::of("big.jpg", "x", "tablet"),
                   PackageFile::of("none.jpg", "x", "")}});
    EXPECT_EQ(download(), Outcome::Complete);

    EXPECT_EQ(server.requests("/manifest/").first().path,
              "/download/get/5/NL/manifest/mdpi/1.6/android/" + QByteArray("Simulated Phone").toBase64());
    EXPECT_EQ(fetched(), QStringList({"own.txt", "shared/nl/park/a.jpg", "food/b.jpg"}));
    EXPECT_EQ(stored("cache/5/nl/own.txt"), "own");
    EXPECT_EQ(stored("cache/shared/nl/own.txt"), "for all parks");

    const auto lookUp = [](const char *path) {
        return ParkResourceManager::getResourceURIForCurrentPark(path);
    };
    EXPECT_EQ(lookUp("park/a.jpg"), QUrl("park/a.jpg")) << "no park is open";
    ParkManager::getInstance().openPark(5, "Five");
    // Paths under shared and food have folders of their own beside those of the parks, and a
    // lookup searches them too. A file found nowhere gets the address it would have in the park's
    // own folder.
    const QMap<QString, QString> places{{"own.txt", "5/nl/own.txt"},
                                        {"park/a.jpg", "shared/nl/park/a.jpg"},
                                        {"food/b.jpg", "food/b.jpg"},
                                        {"missing.jpg", "5/nl/missing.jpg"}};
    for (const auto &[path, place] : places.asKeyValueRange())
        EXPECT_EQ(lookUp(qPrintable(path)), QUrl::fromLocalFile(storagePath("cache/" + place)));
    // A path that climbs out with ".." gives an empty address, also when it begins in a folder
    // that exists.
    EXPECT_EQ(lookUp("../../../.QMPark"), QUrl());
    EXPECT_EQ(lookUp("food/../../.QMPark"), QUrl());
}

TEST_F(ContentSyncTest, FetchesOnlyWhatChangedOrIsMissing)
{
    serve({{"a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "1"}});
    download();
    download();
    EXPECT_EQ(fetched(), QStringList());

    QList<double> percents;
    QObject::connect(&ParkResourceManager::getInstance(), &ParkResourceManager::resourceProgress,
                     [&percents](double percent) { percents << percent; });
    serve({{"a", "1"}, {"b", "2"}, {"c", "1"}, {"d", "1"}});
    // c is unchanged on the server but gone from the disk, so comparing the two manifests alone
    // would miss it.
    QFile::remove(storagePath("cache/5/nl/c"));
    download();
    EXPECT_EQ(fetched(), QStringList({"b", "c"}));
    // a and d are in place, which makes two of four, so progress begins at 50. The next file
    // brings it to 75, and the end is told by the outcome and not by a 100.
    EXPECT_EQ(percents, QList<double>({50, 75}));
}

TEST_F(ContentSyncTest, TheGuestDecidesAboutNewContentAndAboutAFailedCheck)
{
    serve({{"a", "old"}});
    download(false);
    serve({{"a", "new"}});
    // Declining new content is no failure: the load completes with the old files.
    EXPECT_EQ(download(false, "cancelButton"), Outcome::Complete);
    EXPECT_EQ(stored("cache/5/nl/a"), "old");
    EXPECT_EQ(download(false, "acceptButton"), Outcome::Complete);
    EXPECT_EQ(stored("cache/5/nl/a"), "new");

    server.route(".*/manifest/.*", demo::Reply::error(500));
    // After a failed check the buttons mean something else: accepting goes on with the stored
    // content, and cancelling ends in an error.
    EXPECT_EQ(download(false, "acceptButton"), Outcome::Complete);
    EXPECT_EQ(download(false, "cancelButton"), Outcome::Error);
    EXPECT_EQ(download(false, "acceptButton", "FR"), Outcome::Complete) << "the content stored last serves";
    EXPECT_EQ(ParkResourceManager::resourcesLanguage(), "NL");
    QDir(storagePath("cache")).removeRecursively();
    EXPECT_EQ(download(false), Outcome::Error) << "nothing is stored to fall back on";
}

TEST_F(ContentSyncTest, FollowsTheServersLanguage)
{
    // The guest asks for DU, but the manifest names uk, and both the folder and the language in
    // use follow the manifest.
    servePackage({"uk", {PackageFile::of("a", "English")}});
    download(true, {}, "DU");
    EXPECT_EQ(ParkResourceManager::resourcesLanguage(), "UK");
    EXPECT_EQ(stored("cache/5/uk/a"), "English");
}

TEST_F(ContentSyncTest, ABadManifestChangesNothing)
{
    serve({{"a", "1"}});
    download();
    const QByteArray manifest = stored("cache/5/nl/manifest.xml");

    // A good entry stands before the bad one. That nothing is fetched shows that the whole
    // manifest is checked before the first file is asked for.
    const auto withEntry = [](const QByteArray &path) {
        return "<m language='nl' version='2'><file device='all'>b</file><file device='all'>" + path
               + "</file></m>";
    };
    // A path has one form, and the language is no folder that all the park's languages share, in any case.
    for (const QByteArray &bad :
         {QByteArray("<html>"), QByteArray("<m version='2'/>"), QByteArray("<m language='../x'/>"),
          QByteArray("<m language='shared'/>"), QByteArray("<m language='SHARED'/>"),
          QByteArray("<m language='Shared'/>"), QByteArray("<m language='\xc5\xbfhared'/>"),
          QByteArray("<m language='nl' totalSize='1e18'/>"),
          QByteArray("<m language='nl' totalSize='many'/>"), withEntry(" "), withEntry("/tmp/x"),
          withEntry("food/../../x"), withEntry("a/./b"), withEntry("./c"), withEntry("d//e"), withEntry("f/"),
          withEntry("./manifest.xml")}) {
        server.route(".*/manifest/.*", demo::Reply{bad});
        EXPECT_EQ(download(), Outcome::Error) << describe(bad);
        EXPECT_EQ(fetched(), QStringList());
        EXPECT_EQ(stored("cache/5/nl/manifest.xml"), manifest);
    }
}

TEST_F(ContentSyncTest, AnEntryInThePlaceOfTheLoadsOwnFilesIsSkipped)
{
    // As in a listing of the package's folder.
    serve({{"a", "1"},
           {"manifest.xml", "<m language='nl' version='forged'/>"},
           {"Manifest.XML", "<m/>"},
           {"manifest.xml/x", "1"},
           {"DB.sqlite/x", "1"}});
    // The names that collide with the load's own files, in any case or as a folder above another
    // file, are passed over without failing the load.
    EXPECT_EQ(download(), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList{"a"});
    EXPECT_TRUE(log.contains("skipping the entry 'Manifest.XML'"));
    const std::optional<Manifest> manifest = Manifest::parse(stored("cache/5/nl/manifest.xml"));
    ASSERT_TRUE(manifest);
    // The skipped entries are left out of the stored manifest too, so the next load does not take
    // them for missing files.
    EXPECT_EQ(manifest->entries.size(), 1);
    EXPECT_NE(manifest->version, "forged");

    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList()) << "the stored manifest stands for the package";
}

TEST_F(ContentSyncTest, AManifestThatTheFullDiskCannotTakeFailsTheLoadAndLeavesNone)
{
    serve({{"a", "1"}});
    download();
    serve({{"a", "1"}, {"b", "2"}});
    {
        // Room for the files but not for the manifest after them.
        const FullDisk full(64);
        EXPECT_EQ(download(), Outcome::Error);
    }
    EXPECT_EQ(stored("cache/5/nl/b"), "2");
    // The manifest of the earlier load is gone as well, since it no longer describes the files now
    // on disk.
    EXPECT_FALSE(QFile::exists(storagePath("cache/5/nl/manifest.xml")));
    EXPECT_TRUE(log.contains("saveManifest, error: "));

    EXPECT_EQ(download(false), Outcome::Complete) << "nothing stored to ask about";
    // Both files are on disk, but without a manifest nothing vouches for them, so both are fetched
    // again.
    EXPECT_EQ(fetched(), QStringList({"a", "b"}));
}

TEST_F(ContentSyncTest, AFailedFileLeavesNoManifestAndTheNextLoadRecovers)
{
    serve({{"a", "1"}, {"b", "12345678"}, {"c", "1"}});
    for (const demo::Reply &bad :
         {demo::Reply::error(404), demo::Reply{.body = "12345678", .fault = demo::Reply::Fault::CutShort}}) {
        failFile("b", bad);
        EXPECT_EQ(download(), Outcome::Error);
        // Files are fetched in order and b fails, so a stays, c is not there, and neither a part
        // of b nor a manifest is left behind.
        EXPECT_EQ(QDir(storagePath("cache/5/nl")).entryList(QDir::Files), QStringList{"a"});
        server.dropLastRoute();
    }

    // Where the file system cannot hold the folder against its owner, this case is passed over.
    if (const Unremovable full(storagePath("cache/5/nl")); full.held()) {
        EXPECT_EQ(download(), Outcome::Error) << "a disk that refuses the write";
    }

    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(QDir(storagePath(".downloads")).isEmpty());
}

TEST_F(ContentSyncTest, OddButHarmlessNamesLandInsideTheParksFolder)
{
    // Names are taken literally: percent codes are not decoded and a backslash is no separator.
    // "shared" is an ordinary file name here, because no folder of that name is meant.
    const QMap<QString, QString> places{
        {"%2e%2e/f", "%2e%2e/f"},
        {"g\\h", "g\\h"},
        {"shared", "shared"},
        {"food%2F..%2F..%2Fi", "food%2F..%2F..%2Fi"},
    };
    // A negative total does not stop the load, unlike one that is no number or is far too large.
    demo::Package package{.totalSize = "-5"};
    for (const QString &path : places.keys())
        package.files << PackageFile::of(path, path.toUtf8());
    package.files << PackageFile::of("twice", "first") << PackageFile::of("twice", "second");
    servePackage(package);
    EXPECT_EQ(download(), Outcome::Complete);
    for (const auto &[path, place] : places.asKeyValueRange())
        EXPECT_EQ(stored("cache/5/nl/" + place), path.toUtf8()) << describe(path);
    // Which of the two contents stays is left open; the file must just hold one of them.
    EXPECT_FALSE(stored("cache/5/nl/twice").isEmpty());
    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList()) << "a name given twice is fetched once again at most";
}

TEST_F(ContentSyncTest, LinksInTheCacheLeadNoWriteOutOfIt)
{
    const QTemporaryDir outside;
    ASSERT_TRUE(Storage::write(outside.filePath("a"), "outside"));
    QDir().mkpath(storagePath("cache/5/nl"));
    // One link stands where the package has a folder and one where it has a file. A write that
    // followed either would land in the outside folder.
    QFile::link(outside.path(), storagePath("cache/5/nl/home"));
    QFile::link(outside.filePath("a"), storagePath("cache/5/nl/a"));

    serve({{"a", "new"}, {"home/b", "new"}});
    EXPECT_EQ(download(), Outcome::Complete);
    EXPECT_EQ(stored("cache/5/nl/a"), "new") << "a link in a file's place is replaced like the file";
    EXPECT_EQ(stored("cache/5/nl/home/b"), "new") << "and one in a folder's place by a folder";
    EXPECT_FALSE(QFileInfo(storagePath("cache/5/nl/home")).isSymLink());
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"a"});
    EXPECT_EQ(Storage::read(outside.filePath("a")).bytes, "outside");
}

TEST_F(ContentSyncTest, NothingBehindALinkInTheCacheIsTrustedOrDeleted)
{
    serve({{"a", "1"}});
    download();
    const QTemporaryDir outside;
    // The whole park folder moves outside and a link takes its place, so a complete package with a
    // valid manifest lies behind the link. The load must not count it as stored, and must remove
    // the link without touching its target.
    ASSERT_TRUE(QDir().rename(storagePath("cache/5"), outside.filePath("5")));
    QFile::link(outside.filePath("5"), storagePath("cache/5"));
    EXPECT_EQ(download(false), Outcome::Complete) << "no stored content to ask about";
    EXPECT_EQ(fetched(), QStringList{"a"});
    EXPECT_FALSE(QFileInfo(storagePath("cache/5")).isSymLink());
    EXPECT_TRUE(Storage::isPlainFile(outside.filePath("5/nl/manifest.xml")));

    ASSERT_TRUE(QDir(storagePath("cache")).removeRecursively());
    // Now the cache folder itself is a link, and clearing must take away the link and leave the
    // files behind it.
    QFile::link(outside.path(), storagePath("cache"));
    EXPECT_TRUE(ParkLoadingManager::getInstance().clearAllCacheData());
    EXPECT_FALSE(QFile::exists(storagePath("cache")));
    EXPECT_TRUE(Storage::isPlainFile(outside.filePath("5/nl/manifest.xml")));
}

TEST_F(ContentSyncTest, APictureBehindALinkInTheCacheCountsAsMissing)
{
    serve({{"a", "1"}, {"home/b", "1"}, {"food/c", "1"}});
    EXPECT_EQ(download(), Outcome::Complete);
    const QTemporaryDir outside;
    // The outside files have the same names as the cached ones, so a lookup that followed a link
    // would find something. The links then stand in for a file, a folder of the park and the food
    // folder.
    for (const char *place : {"a", "home/b", "food/c"})
        ASSERT_TRUE(Storage::write(outside.filePath(place), "outside"));
    QFile::remove(storagePath("cache/5/nl/a"));
    QFile::link(outside.filePath("a"), storagePath("cache/5/nl/a"));
    ASSERT_TRUE(QDir(storagePath("cache/5/nl/home")).removeRecursively());
    QFile::link(outside.filePath("home"), storagePath("cache/5/nl/home"));
    ASSERT_TRUE(QDir(storagePath("cache/food")).removeRecursively());
    QFile::link(outside.filePath("food"), storagePath("cache/food"));

    for (const char *path : {"a", "home/b", "food/c"})
        EXPECT_EQ(ParkResourceManager::getParkDownloadedDataPath(5, "NL", path), QString()) << describe(path);
    for (const char *path : {"a", "home/b"})
        EXPECT_EQ(ParkResourceManager::getParkInAppDataURL(5, "NL", path), QUrl()) << describe(path);
    EXPECT_EQ(ContentCache::fileIn("food", "c"), QString());
}

TEST_F(ContentSyncTest, WhatStandsInThePlaceOfTheCachesOwnIsClearedAndTheLoadGoesOn)
{
    // A plain file takes the name of the cache folder, so no folder can be made until it is
    // cleared away.
    store("cache", "a file");
    serve({{"a", "1"}, {"b", "1"}});
    EXPECT_EQ(download(), Outcome::Complete);
    EXPECT_EQ(stored("cache/5/nl/a"), "1");

    // Neither counts as stored, so no guest is asked about new content, and both are fetched again.
    const QString manifest = storagePath("cache/5/nl/manifest.xml");
    QFile::remove(manifest);
    // The inner folder makes this one non-empty, so removing it takes more than a plain delete.
    QDir().mkpath(manifest + "/inner");
    QFile::remove(storagePath("cache/5/nl/a"));
    QDir().mkpath(storagePath("cache/5/nl/a/inner"));
    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_TRUE(Storage::isPlainFile(manifest));
    EXPECT_EQ(stored("cache/5/nl/a"), "1");

    QFile::remove(storagePath("cache/5/nl/b"));
    QDir().mkpath(storagePath("cache/5/nl/b/inner"));
    serve({{"a", "1"}, {"b", "1"}, {"c", "1"}});
    EXPECT_EQ(download(), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList({"b", "c"})) << "a folder is no file whose hash matches";
}

TEST_F(ContentSyncTest, AnEmptyReplyIsFetchedAgainAtTheNextLoad)
{
    serve({{"a", "old"}, {"b", "1"}});
    download();
    serve({{"a", "new"}, {"b", "1"}});
    // The reply succeeds but brings no content. The load completes, and the old file stays instead
    // of being replaced by an empty one.
    failFile("a", {.status = 204});
    EXPECT_EQ(download(false, "acceptButton"), Outcome::Complete);
    EXPECT_EQ(stored("cache/5/nl/a"), "old");

    server.dropLastRoute();
    failFile("a", {});
    // The new version is now stored although a still has its old bytes. The next load must
    // therefore ask for a by itself, and go on doing so until it arrives with content.
    EXPECT_EQ(download(false), Outcome::Complete) << "the same version asks the guest nothing";
    EXPECT_EQ(fetched(), QStringList{"a"});

    server.dropLastRoute();
    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList{"a"});
    EXPECT_EQ(stored("cache/5/nl/a"), "new");
    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList());
}

TEST_F(ContentSyncTest, AFileThatArrivedEmptyAndFailsAgainLeavesTheStoredPackageInUse)
{
    // Only the missing file is wanted, whatever room the whole package would need.
    servePackage({.files = {PackageFile::of("a", "1"), PackageFile::of("b", "1")}, .totalSize = "1e18"});
    // With nothing stored, the announced total counts and the load is refused. Once just a is
    // missing from a stored version, the same total no longer matters.
    failFile("a", {.status = 204});
    EXPECT_EQ(download(), Outcome::Error) << "no room for a new package";
    servePackage({.files = {PackageFile::of("a", "1"), PackageFile::of("b", "1")}});
    failFile("a", {.status = 204});
    EXPECT_EQ(download(), Outcome::Complete);
    servePackage({.files = {PackageFile::of("a", "1"), PackageFile::of("b", "1")}, .totalSize = "1e18"});

    for (const demo::Reply &failure : {demo::Reply::error(500), demo::Reply{.status = 204}}) {
        failFile("a", failure);
        // No question comes, so the other total does not make this another version. A failure of
        // the missing file then leaves the load complete, while in a new package it would be an
        // error.
        EXPECT_EQ(download(false), Outcome::Complete) << "the version the guest has stays in use";
        EXPECT_EQ(fetched(), QStringList{"a"});
        server.dropLastRoute();
    }
    EXPECT_EQ(download(false), Outcome::Complete);
    EXPECT_EQ(fetched(), QStringList{"a"}) << "only what is missing is asked for again";
    EXPECT_EQ(stored("cache/5/nl/a"), "1");
}

TEST_F(ContentSyncTest, ClosingTheParkCancelsAnUnansweredManifestRequest)
{
    serve({{"a", "1"}});
    // The manifest request stays open, so the park closes while the load is still waiting for it.
    server.route(".*/manifest/.*", demo::Reply{.body = "<m>", .fault = demo::Reply::Fault::Stall});
    ParkManager::getInstance().openPark(5, "Five");
    ParkResourceManager::getInstance().downloadParkData(5, "NL");
    waitUntil([this] { return !server.requests("/manifest/").isEmpty(); });
    ParkManager::getInstance().closeActivePark();
    // A minute passes so that a timeout left over from the cancelled request would show itself as
    // an outcome.
    clock.advance(1min);
    EXPECT_EQ(outcome, std::nullopt);

    server.dropLastRoute();
    EXPECT_EQ(download(), Outcome::Complete);
}

TEST_F(ContentSyncTest, ALoadAfterAParkClosedDuringItsFilesWaitsForThemAndHasAnOutcomeOfItsOwn)
{
    serve({{"a", "1"}});
    HeldReply slow(demo::Reply{"1"});
    // The files of park 5 alone are held back; the second park's requests are answered at once.
    server.route("/download/get/5/.*/file/.*", slow.handler());
    int outcomes = 0;
    QObject::connect(&ParkResourceManager::getInstance(), &ParkResourceManager::resourceLoadComplete,
                     [&outcomes] { ++outcomes; });
    ParkManager::getInstance().openPark(5, "Five");
    ParkResourceManager::getInstance().downloadParkData(5, "NL");
    // A file request proves that the manifest is in, so the park closes in the middle of the
    // files, which is another case than closing during the check.
    waitUntil([this] { return !fetched().isEmpty(); });
    ParkManager::getInstance().closeActivePark();

    ParkManager::getInstance().openPark(6, "Six");
    int progressOfTheClosedPark = 0;
    QObject::connect(&ParkResourceManager::getInstance(), &ParkResourceManager::resourceProgress,
                     [this, &progressOfTheClosedPark] {
                         // Adds one for each progress signal that comes before park 6 has asked
                         // for a file, since such a signal can stem from the closed park alone.
                         progressOfTheClosedPark += server.requests("/get/6/NL/file/").isEmpty();
                     });
    ParkResourceManager::getInstance().downloadParkData(6, "NL");
    slow.release();
    waitUntil([this] { return outcome.has_value(); });
    EXPECT_EQ(outcome, Outcome::Complete);
    EXPECT_EQ(stored("cache/6/nl/a"), "1") << "the outcome is that of the second park's own files";
    EXPECT_EQ(outcomes, 1) << "the closed park's end is announced to nobody";
    EXPECT_EQ(progressOfTheClosedPark, 0) << "the second park's loading screen shows its own files only";
    EXPECT_TRUE(QFile::exists(storagePath("cache/5/nl/manifest.xml"))) << "its files went on to their end";
}

TEST_F(ContentSyncTest, ALoadTakesThePlaceOfAnUpdateCheckUnderWay)
{
    serve({{"a", "1"}});
    ParkManager::getInstance().openPark(5, "Five");
    EXPECT_EQ(download(), Outcome::Complete);
    server.route(".*/manifest/.*", demo::Reply{.body = "<m>", .fault = demo::Reply::Fault::Stall});
    ParkResourceManager::getInstance().checkForUpdate();
    waitUntil([this] { return !server.requests("/manifest/").isEmpty(); });

    // Dropping the route does not answer the check's request, which is still open when the load
    // begins.
    server.dropLastRoute();
    serve({{"a", "2"}});
    EXPECT_EQ(download(), Outcome::Complete) << "the check under way does not refuse the load";
    EXPECT_EQ(stored("cache/5/nl/a"), "2");
}

TEST_F(ContentSyncTest, AQuestionToTheGuestGoesWithTheJobThatAskedIt)
{
    serve({{"a", "1"}});
    ParkManager::getInstance().openPark(5, "Five");
    EXPECT_EQ(download(), Outcome::Complete);

    server.route(".*/manifest/.*", demo::Reply::error(500));
    ParkResourceManager::getInstance().checkForUpdate();
    waitFor(localized("LOADING_DOWNLOAD_FAILED_MESSAGE"));
    server.dropLastRoute();
    serve({{"a", "2"}});
    EXPECT_EQ(download(), Outcome::Complete) << "the load takes the place of the failed check";
    EXPECT_FALSE(sees(localized("LOADING_DOWNLOAD_FAILED_MESSAGE"))) << "its answer would change nothing";

    serve({{"a", "3"}});
    // This load is started directly, because download() would wait for an end that does not come.
    // The field is therefore cleared by hand.
    outcome.reset();
    ParkResourceManager::getInstance().downloadParkData(5, "NL");
    waitFor(localized("LOADING_NEW_DOWNLOAD_MESSAGE"));
    ParkManager::getInstance().closeActivePark();
    EXPECT_FALSE(sees(localized("LOADING_NEW_DOWNLOAD_MESSAGE"))) << "a closed park's content is not offered";
    EXPECT_EQ(outcome, std::nullopt);
}

TEST_F(ContentSyncTest, AnotherAppVersionClearsTheCache)
{
    // The start in SetUp has already recorded the app's version, so another start of the same
    // version keeps the cache.
    store("cache/5/nl/a", "1");
    start();
    EXPECT_EQ(stored("cache/5/nl/a"), "1");

    store(".QMCacheVersion", "0.9");
    start();
    EXPECT_FALSE(QFile::exists(storagePath("cache")));
    EXPECT_EQ(stored(".QMCacheVersion"), "1.0.0");
}

TEST_F(ContentSyncTest, AClearCutShortLeavesNoManifestAndIsTriedAgain)
{
    serve({{"a", "1"}, {"b", "1"}});
    download();
    store(".QMCacheVersion", "0.9");
    {
        // The lock lasts to the end of this block, so the first start cannot remove a and the
        // second one can.
        const Unremovable locked(storagePath("cache/5/nl/a"));
        if (!locked.held())
            GTEST_SKIP() << "this file system keeps no file from its owner";
        start();
        waitFor(localized("PARKLOADING_CLEAR_CACHE_FAILED_MESSAGE"));
    }
    EXPECT_TRUE(QFile::exists(storagePath("cache/5/nl/a")));
    EXPECT_FALSE(QFile::exists(storagePath("cache/5/nl/manifest.xml"))) << "it would vouch for b";
    // The old version stays recorded after a failed clearing. Were the new one written, the next
    // start would take the leftover files for its own and not clear them.
    EXPECT_EQ(stored(".QMCacheVersion"), "0.9");

    start();
    EXPECT_FALSE(QFile::exists(storagePath("cache")));
    EXPECT_EQ(stored(".QMCacheVersion"), "1.0.0");
}

} // namespace
