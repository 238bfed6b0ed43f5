#include "demoserver/Sources.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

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

} // namespace
