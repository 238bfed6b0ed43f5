#include "demoserver/Sources.h"
#include "managers/resources/ParkResourceManager.h"
#include "support/AppTest.h"

#include <QImageReader>

namespace {

// A park's texts, also those inside its pictures and menus, come in the language of the package.
TEST(DemoSiteTest, MenusAndNewsPicturesSpeakTheGuestsLanguage)
{
    const QList<std::pair<QString, QString>> headings{
        {"NL", "Van de grill"}, {"FR", "Grillades"}, {"DU", "Vom Grill"}, {"UK", "From the grill"}};
    for (const auto &[language, heading] : headings) {
        const demo::Sources sources{.language = language};
        const QString menu = QString::fromUtf8(sources.source("site/menus/ember_oak.pdf"));
        for (const auto &[other, otherHeading] : headings)
            EXPECT_EQ(menu.contains(otherHeading), other == language)
                << qPrintable(language + ' ' + otherHeading);

        // The feed and the restaurants name their files by the language, which the addresses carry.
        const QString code =
            QString(sources.source("site/newsfeed.xml")).section("<image>", 1).section('/', 0, 0);
        EXPECT_EQ(code, language == "DU" ? "de" : language == "UK" ? "en" : language.toLower());
        EXPECT_TRUE(
            sources.source("database/40-food.sql").contains("/menus/" + code.toUtf8() + "/ember_oak.pdf"));
    }

    const demo::Sources german{.language = "de"}, english{.language = "en"};
    for (const char *name : {"package/advertisement/offline_activities.jpg", "site/menus/kids.pdf"})
        EXPECT_NE(german.source(name), english.source(name)) << name;
    EXPECT_TRUE(german.file("site/menus/kids.pdf").startsWith("%PDF"));
}

class DemoPackageTest : public AppTest {
protected:
    static QSize pictureSize(const QString &path)
    {
        return QImageReader(ParkResourceManager::getResourceURIForCurrentPark(path).toLocalFile()).size();
    }
};

// The drawings are made for 320 dpi. The map keeps its size, since its pins and its list are in its pixels.
TEST_F(DemoPackageTest, EachPictureIsDrawnForTheDensityThatItsDownloadAsksFor)
{
    struct Case {
        int dpi;
        QSize home;
        const char *firstArea;
    };
    const Case cases[] = {{160, {290, 1131}, R"(x="30" y="365" width="230" height="66")"},
                          {480, {870, 3393}, R"(x="90" y="1095" width="690" height="198")"}};
    for (const Case &test : cases) {
        SCOPED_TRACE(test.dpi);
        options.dpi = test.dpi;
        QDir(storagePath("cache")).removeRecursively();
        startInPark();
        EXPECT_EQ(pictureSize("home/parkhome_phone.jpg"), test.home);
        EXPECT_EQ(pictureSize("map/map.jpg"), QSize(2400, 1800));
        QFile areas(ParkResourceManager::getResourceURIForCurrentPark("home/parkhome_clickareas_phone.xml")
                        .toLocalFile());
        ASSERT_TRUE(areas.open(QIODevice::ReadOnly));
        EXPECT_TRUE(areas.readAll().contains(test.firstArea)) << "the tap areas lie where they did";
    }
}

} // namespace
