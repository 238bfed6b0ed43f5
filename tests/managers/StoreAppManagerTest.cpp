/*
 * Checks how the guest's language, park and message setting are kept as small files, and what is
 * left of them after damage, a full disk or a link in their place. Most tests save through
 * StoreAppManager and then look at the raw bytes, or write the bytes themselves and ask the
 * manager what it makes of them. The last test leaves storage aside and checks the language codes
 * that LanguageManager hands to each server. Every test begins with a started app.
 */
#include "managers/StoreAppManager.h"

#include "managers/LanguageManager.h"
#include "platform/Storage.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/Unremovable.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class StoreAppManagerTest : public AppTest {
protected:
    void SetUp() override { start(); }

    static StoreAppManager &choices() { return StoreAppManager::getInstance(); }
};

TEST_F(StoreAppManagerTest, ChoicesAreStoredAsTheirBareBytesForTheOwnerOnly)
{
    choices().saveLanguage("fr_FR");
    choices().saveParkId(21);
    choices().saveMessagingSetting(-1);
    EXPECT_EQ(stored(".QMLanguage"), "fr_FR");
    // Numbers are stored as four bytes with the highest first: 21 is hexadecimal 15, and -1
    // becomes four bytes of ff.
    EXPECT_EQ(stored(".QMPark").toHex(), "00000015");
    EXPECT_EQ(stored(".QMMessagingSettings").toHex(), "ffffffff");
    EXPECT_FALSE(QFile::permissions(storagePath(".QMPark")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(StoreAppManagerTest, DamagedFilesCountAsNoChoice)
{
    // The text must match a known locale byte for byte: a line feed, a leading UTF-8 byte order
    // mark, lower-case letters or a language the app lacks each make it no choice.
    for (const char *text : {"", "en_US\n", "\357\273\277en_US", "en_us", "es_ES"}) {
        store(".QMLanguage", text);
        EXPECT_FALSE(choices().hasLanguageSet()) << text;
    }

    // Eight bytes are accepted and the first four count, which gives 7. The two bytes of "ab" are
    // too short for a number, so no park is set, while storedParkId() keeps the 7 read before.
    store(".QMPark", QByteArray::fromHex("0000000700000009"));
    EXPECT_TRUE(choices().hasParkSet());
    store(".QMPark", "ab");
    EXPECT_FALSE(choices().hasParkSet());
    EXPECT_EQ(choices().storedParkId(), 7);

    // The inner folder keeps the outer one from being empty, so the save has to clear away a whole
    // tree.
    QDir().mkpath(storagePath(".QMMessagingSettings/inner"));
    EXPECT_FALSE(choices().hasMessageSettingSet());
    EXPECT_TRUE(choices().saveMessagingSetting(3)) << "a folder in its place would refuse every save";
    EXPECT_EQ(stored(".QMMessagingSettings").toHex(), "00000003");

    const Unremovable locked(storagePath(".QMMessagingSettings"));
    // Skipped where the system could not hold the file in place.
    if (locked.held()) {
        EXPECT_FALSE(choices().saveMessagingSetting(1));
        EXPECT_EQ(choices().storedMessageSettingId(), 3);
    }
}

TEST_F(StoreAppManagerTest, OnAFullDiskEveryChoiceKeepsItsFormerValue)
{
    choices().saveLanguage("fr_FR");
    choices().saveParkId(21);
    choices().saveMessagingSetting(2);
    const QStringList files{".QMLanguage", ".QMPark", ".QMMessagingSettings"};
    QList<QByteArray> before;
    for (const QString &file : files)
        before << stored(file);
    // The names begin with a dot, so they are listed only when hidden files are asked for.
    const auto storedFiles = [this] { return QDir(storagePath()).entryList(QDir::Files | QDir::Hidden); };
    const QStringList filesBefore = storedFiles();

    {
        const FullDisk full;
        EXPECT_FALSE(choices().saveLanguage("de_DE"));
        EXPECT_FALSE(choices().saveParkId(5));
        EXPECT_FALSE(choices().saveMessagingSetting(3));
    }
    for (qsizetype index = 0; index < files.size(); ++index)
        EXPECT_EQ(stored(files[index]), before[index]) << describe(files[index]);
    EXPECT_EQ(storedFiles(), filesBefore) << "no draft is left behind";
    EXPECT_EQ(choices().storedLanguage(), "fr_FR");
    EXPECT_EQ(choices().storedParkId(), 21);
    for (const char *warning :
         {"savedLanguage, error while writing file: ", "saveParkId, error while writing file: ",
          "saveMessagingSetting, error while writing file: "})
        EXPECT_TRUE(log.contains(warning)) << warning;
}

TEST_F(StoreAppManagerTest, TheGuestsParkSurvivesAStartOnAFullDisk)
{
    // Stores park 2 while there is still room; the failed save during the next start must leave
    // that file intact.
    startInPark(2);
    {
        // The park's id is saved again as it opens.
        const FullDisk full;
        start();
        waitFor("ParkHomeView");
    }
    EXPECT_TRUE(log.contains("saveParkId, error while writing file: "));
    // A further start, now with room on the disk, shows that the id is read back from the file and
    // was not merely still in memory.
    start();
    waitFor("ParkHomeView");
    EXPECT_EQ(choices().storedParkId(), 2);
}

TEST_F(StoreAppManagerTest, AChoiceReplacesALinkInItsPlaceAndNotWhereItLeads)
{
    const QTemporaryDir outside;
    ASSERT_TRUE(Storage::write(outside.filePath("a"), "outside"));
    QFile::link(outside.filePath("a"), storagePath(".QMLanguage"));
    EXPECT_TRUE(choices().saveLanguage("fr_FR"));
    // Had the save followed the link, the outside file would now hold fr_FR.
    EXPECT_EQ(Storage::read(outside.filePath("a")).bytes, "outside");
    EXPECT_FALSE(QFileInfo(storagePath(".QMLanguage")).isSymLink());
    EXPECT_EQ(stored(".QMLanguage"), "fr_FR");
}

TEST_F(StoreAppManagerTest, EachServerHasItsOwnLanguageCodes)
{
    // Each value lists the codes for the feed, the shop and the advertisements, in that order.
    // German differs for the feed alone (DU), English for the shop alone (EN).
    const QMap<QString, QString> codes{
        {"nl_NL", "NL NL NL"}, {"fr_FR", "FR FR FR"}, {"de_DE", "DU DE DE"}, {"en_US", "UK EN UK"}};
    LanguageManager &languages = LanguageManager::getInstance();
    for (const auto &[locale, expected] : codes.asKeyValueRange()) {
        languages.changeLanguage(locale);
        EXPECT_EQ(
            QStringList({languages.currentLocaleToLanguageForFeed(), languages.currentLocaleToShopLanguage(),
                         languages.currentLocaleToAdvertisementLanguage()})
                .join(' '),
            expected);
    }
}

} // namespace
