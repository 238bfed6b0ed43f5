/*
 * Runs the application from its launch to an open park and checks the screens, stored files and
 * server requests that follow. Stored files and server replies are prepared before start(), and a
 * second start() in the same test works on what the first one left in storage. Coming back from
 * the background is the other way to new content, and returnAfter() plays it by moving the test
 * clock instead of waiting. The suite at the end repeats only the first screen, for each device
 * model and density.
 */
#include "core/QM.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/Density.h"
#include "platform/LocalizedStrings.h"
#include "platform/Storage.h"
#include "support/AppTest.h"
#include "support/TestPictures.h"

#include <QDir>

namespace {

class StartUpTest : public AppTestOnDevices {
protected:
    // The clock moves while the application is in the background, so the return sees the whole
    // absence at once. The network is switched on before the return, so a check made on coming
    // back finds a connection.
    void returnAfter(std::chrono::seconds absence)
    {
        device().setForeground(false);
        clock.advance(absence);
        setNetwork(true);
        device().setForeground(true);
    }
};

RUN_ON_PHONE_AND_TABLET(StartUpTest);

TEST_P(StartUpTest, ANewGuestReachesAParkAndIsBackInItAtTheNextStart)
{
    start();
    if (!onPhone()) {
        EXPECT_EQ(waitFor("popupContainer").bounds.size(), QSizeF(405, 415));
        EXPECT_FALSE(sees("titlesGroup"));
        EXPECT_FALSE(sees("closeButton"));
    }
    pressBack();
    tap("firstRunButton");
    EXPECT_EQ(stored(".QMFirstRun"), "1");

    // Going back from the first language leads to the list of languages and not to the
    // introduction, and the second choice replaces the first, as the French park texts below show.
    tap("language_nl_NL");
    tap("backButton");
    EXPECT_FALSE(sees("firstRunContent"));
    tap("language_fr_FR");
    tap("Pays-Bas");
    EXPECT_TRUE(sees("près d’Ermelo"));
    EXPECT_TRUE(sees("près de Mol"));
    tap("Heidemeer");
    waitFor("ParkHomeView");

    // Clears the count so that it covers the second start alone: one request for the manifest
    // finds nothing new, and no file is fetched again.
    server.forgetRequests();
    start();
    waitFor("Horaires");
    EXPECT_EQ(server.requests("/manifest/").size(), 1);
    EXPECT_EQ(server.requests("/file/").size(), 0);

    server.route(".*", demo::Reply::error(503));
    start();
    tap("acceptButton");
    waitFor("ParkHomeView");
}

TEST_P(StartUpTest, TheInterfaceModeIsFixedAfterTheProbeStartsAndBeforeTheFirstScreen)
{
    start();
    const QString mode = onPhone() ? "modePhone" : "modeTablet";
    QList<qsizetype> positions;
    for (const QString &line :
         QStringList{"ConnectivityManager start", "QM Scalefactor DPI: 1",
                     "QM Application interface mode: " + mode, "LanguageSelectionView viewActivateHandler"})
        positions << log.text().indexOf(line);
    EXPECT_EQ(log.text().count("Application interface mode"), 1);
    // indexOf() gives -1 for a missing line. With the first position at 0 or above and the list in
    // ascending order, a -1 further on would break the order, so these two checks also prove that
    // all four lines were logged.
    EXPECT_GE(positions.first(), 0);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << describe(positions);
}

TEST_P(StartUpTest, AParkThatFailsToLoadIsForgotten)
{
    servePackage({.files = {demo::PackageFile::of("db.sqlite", QByteArray("No database. ").repeated(100))}});
    store(".QMLanguage", "en_US");
    start();
    // The first pass fails on the content of park1, the second on the lack of a connection for
    // park2, which this test has not opened before. The first must end in the list of parks, as
    // the second taps there without a new start.
    for (const bool online : {true, false}) {
        setNetwork(online);
        tap(online ? "park1" : "park2");
        waitFor(localized("PARKLOADING_DOWNLOAD_ERROR_MESSAGE"));
        tap("okButton");
        EXPECT_TRUE(sees("parksList"));
        EXPECT_FALSE(QFile::exists(storagePath(".QMPark")));
        EXPECT_EQ(ParkManager::getInstance().activePark(), nullptr);
    }
}

TEST_P(StartUpTest, ContentInTheServersFallbackLanguageServesOfflineToo)
{
    servePackage({"uk", {demo::PackageFile::of("home/parkhome_phone.jpg", jpegPicture({360, 240}))}});
    startInPark(1, "de_DE");
    // The folder is named after the language that the server delivered, not after the one the
    // guest chose.
    EXPECT_TRUE(QFile::exists(storagePath("cache/1/uk/manifest.xml")));

    server.route(".*/manifest/.*", demo::Reply{.fault = demo::Reply::Fault::HangUp});
    start();
    tap("acceptButton");
    waitFor("ParkHomeView");
    EXPECT_TRUE(QFile::exists(storagePath(".QMPark")));
    EXPECT_FALSE(QFile::exists(storagePath("cache/1/du")));
}

TEST_P(StartUpTest, AfterTwelveHoursNewContentIsOffered)
{
    servePackage({.files = {demo::PackageFile::of("a", "old")}});
    startInPark();
    servePackage({.files = {demo::PackageFile::of("a", "new")}});

    // The return after 11:59:57 makes no check and must not restart the period either: only then
    // do 3 seconds more complete the twelve hours and bring the offer.
    returnAfter(12h - 3s);
    EXPECT_TRUE(log.contains("no update check is required"));
    returnAfter(3s);
    tap("cancelButton");
    EXPECT_EQ(stored("cache/1/uk/a"), "old");

    // On a phone the page opened here stays open over the absence, so the length of 1 at the end
    // shows that taking new content leaves none of the earlier views on the navigator.
    tap("settingsMenu");
    tap("SETTINGS_OPTION_ABOUT");
    if (!onPhone())
        tap("closeButton");
    returnAfter(12h);
    tap("acceptButton");
    waitUntil([this] { return stored("cache/1/uk/a") == "new"; });
    waitFor("ParkHomeView");
    EXPECT_EQ(QM::getMain().navigator().length(), 1);
}

TEST_P(StartUpTest, DecliningNewContentInAnotherLanguageLeavesTheOpenParkAsItWas)
{
    startInPark(1, "en_US");
    const QUrl database = ParkResourceManager::getResourceURIForCurrentPark("db.sqlite");
    EXPECT_EQ(database, QUrl::fromLocalFile(storagePath("cache/1/uk/db.sqlite")));
    servePackage({"nl", {demo::PackageFile::of("a", "Nederlands")}});

    returnAfter(12h);
    for (const auto &[button, label] : {std::pair{"acceptButton", "Yes"}, std::pair{"cancelButton", "No"}})
        EXPECT_TRUE(waitFor(button).bounds.contains(waitFor(label).bounds.center())) << label;
    tap("cancelButton");
    EXPECT_EQ(ParkResourceManager::resourcesLanguage(), "UK");
    EXPECT_EQ(ParkResourceManager::getResourceURIForCurrentPark("db.sqlite"), database);
    EXPECT_FALSE(QFile::exists(storagePath("cache/1/nl")));
    EXPECT_TRUE(sees("ParkHomeView"));
}

TEST_P(StartUpTest, TakingNewContentClosesTheWindowsOfTheOldContent)
{
    startInPark();
    // It is still open when the offer comes.
    openFoodWindow();
    // The demo database carries the date, so the next day brings new content.
    returnAfter(24h);
    tap("acceptButton");
    waitFor("ParkHomeView");
    EXPECT_FALSE(PopupManager::hasOpenPopups());
    EXPECT_FALSE(sees("iconHolder"));
}

TEST_P(StartUpTest, AStoredParkThatIsNotListedLeavesTheChoiceToTheGuest)
{
    store(".QMLanguage", "en_US");
    store(".QMPark", QByteArray::fromHex("00000010"));
    start();
    EXPECT_TRUE(sees("parksList"));
    pressBack();
    waitFor("firstRunButton");
}

TEST_P(StartUpTest, TheIntroductionClosesEvenWhenThatCannotBeRemembered)
{
    QDir().mkpath(storagePath(".QMFirstRun"));
    start();
    tap("firstRunButton");
    tap("language_en_US");
    EXPECT_TRUE(sees("parksList"));
}

TEST_P(StartUpTest, DamagedStoredFilesCountAsNoChoiceAndLeaveTheRestAsItWas)
{
    // The length is given because the zero byte would otherwise end the text after one character.
    // Nine bytes repeated 100,000 times make a file of 900,000 bytes.
    const QByteArray garbage = QByteArray("\xff\x00garbage", 9).repeated(100'000);
    struct Case {
        const char *file;
        /// A folder stands for a file that cannot be read or written.
        bool asFolder;
        const char *screen;
    };
    // .QMPark is the one entry whose loss sends the guest back to the list; after damage to any
    // other name listed here the park home must come up.
    for (const auto &[file, asFolder, screen] : std::initializer_list<Case>{
             {".QMLanguage", true, "ParkHomeView"},
             {".QMLanguage", false, "ParkHomeView"},
             {".QMPark", true, "parksList"},
             {".QMPark", false, "parksList"},
             {".QMCacheVersion", true, "ParkHomeView"},
             {".QMCacheVersion", false, "ParkHomeView"},
             {".QMMessagingSettings", true, "ParkHomeView"},
             {".QMMessagingSettings", false, "ParkHomeView"},
             {".QMReservationData", true, "ParkHomeView"},
             {"cache/1/uk/manifest.xml", false, "ParkHomeView"},
             {"cache/1/uk/manifest.xml", true, "ParkHomeView"},
             {"cache", false, "ParkHomeView"},
             {".downloads", false, "ParkHomeView"},
         }) {
        SCOPED_TRACE(std::string(file) + (asFolder ? " as a folder" : " of garbage"));
        startInPark();
        stop();
        // At least one of these two calls does nothing: the first removes only a file or link, the
        // second only a folder. Together they clear the name whatever stands there.
        QFile::remove(storagePath(file));
        QDir(storagePath(file)).removeRecursively();
        if (asFolder)
            QDir().mkpath(storagePath(QString(file) + "/inside"));
        else
            store(file, garbage);
        start();
        // A manifest that is there but unreadable asks first, once its server has answered.
        waitUntil([this, screen] { return sees(screen) || sees("acceptButton") || sees("okButton"); });
        for (const char *button : {"acceptButton", "okButton"}) {
            if (sees(button))
                tap(button);
        }
        EXPECT_TRUE(driver().waitFor(screen)) << screen;
        QFile::remove(storagePath(file));
        QDir(storagePath(file)).removeRecursively();
    }
}

TEST_P(StartUpTest, AStartClearsTheDraftsOfWritesCutShortAndNothingElse)
{
    // As the temporary file names it, once it has a name: on some systems from the start, on others from
    // its commit on.
    const QString draft = ".draft-qWeRtY";
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("outside");
    ASSERT_TRUE(Storage::write(outside, "not ours"));

    startInPark();
    stop();
    store(draft, "half of a park's ");
    // Each name misses the pattern of a dot, the word draft, a dash and six letters in one way: no
    // letters, five, seven, no dash, something in front, a digit among the letters.
    const QStringList notDrafts{".draft-",      ".draft-abcde",       ".draft-abcdefg",
                                ".draftabcdef", "guest.draft-abcdef", ".draft-abc1ef"};
    for (const QString &name : notDrafts)
        store(name, "kept");
    // Folder and Linked have six letters each, so these two names do fit the pattern. Only their
    // being a folder and a link keeps them, and the link's target must stay as well.
    QDir().mkpath(storagePath(".draft-Folder/inside"));
    QFile::link(outside, storagePath(".draft-Linked"));

    start();
    waitFor("ParkHomeView");
    EXPECT_FALSE(QFile::exists(storagePath(draft)));
    for (const QString &name : notDrafts)
        EXPECT_EQ(stored(name), "kept") << describe(name);
    EXPECT_TRUE(QFileInfo(storagePath(".draft-Folder/inside")).isDir());
    EXPECT_TRUE(QFileInfo(storagePath(".draft-Linked")).isSymLink());
    EXPECT_EQ(Storage::read(outside).bytes, "not ours");
}

TEST_P(StartUpTest, TheLoadingScreenShowsHowFarTheDownloadIs)
{
    servePackage({.files = {demo::PackageFile::of("a", "1"), demo::PackageFile::of("b", "1234")}});
    server.route(".*/Yg==", demo::Reply{.body = "1234", .fault = demo::Reply::Fault::Stall});
    store(".QMLanguage", "en_US");
    start();
    tap("park1");
    const QQuickItem *bar = waitFor("progressBar").item;
    waitUntil([bar] { return bar->property("value") == 75; });
    EXPECT_TRUE(sees(localized("LOADING_ACTION_DOWNLOADING")));

    driver().pressKey(Qt::Key_Menu);
    EXPECT_TRUE(sees("LoadingView"));
    // Thirty seconds of test time without progress end the download with an alert, whose button
    // leads back to the list.
    clock.advance(30s);
    tap("okButton");
    waitFor("parksList");
}

class EveryDeviceTest : public AppTest, public testing::WithParamInterface<DeviceModel> {};

INSTANTIATE_TEST_SUITE_P(, EveryDeviceTest, testing::ValuesIn(DeviceModels),
                         [](const auto &test) { return QString(test.param.name).remove('-').toStdString(); });

TEST_P(EveryDeviceTest, StartsAtEveryDensity)
{
    options.model = GetParam();
    for (const Density &density : DensityClasses) {
        options.dpi = density.dpi;
        start();
        EXPECT_TRUE(sees("firstRunButton"));
        EXPECT_EQ(QM::getWidth(), qRound(GetParam().size.width() * density.scaleFactor));
        // The same model must count as phone or tablet at every density.
        EXPECT_EQ(QM::isPhone(), QString(GetParam().name).endsWith("phone"));
    }
}

} // namespace
