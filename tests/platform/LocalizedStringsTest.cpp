/*
 * Compares the translation files with each other and with the sources. textsOf turns one locale's
 * file into a map from id to text, and the English map is the measure for the rest: each locale
 * needs the same keys and placeholders, and each key that the sources quote must be in it.
 */
#include "platform/LocalizedStrings.h"

#include "platform/Storage.h"
#include "platform/XmlElement.h"
#include "support/Printers.h"
#include "support/Project.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Returns the first capture group of every match, so the pattern needs one. Sorting lets a
// translation reorder its placeholders, while repeats still count: "[B] [A] [B]" gives [A], [B],
// [B].
QStringList matches(const QString &pattern, const QString &text)
{
    QStringList found;
    for (const auto &match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    found.sort();
    return found;
}

QMap<QString, QString> textsOf(const QString &locale)
{
    const XmlElement bundle =
        XmlElement::fromResource(projectPath("assets/texts/LocalizedStrings_" + locale + ".ts"));
    QMap<QString, QString> texts;
    for (const XmlElement &message : bundle.child("context")->children) {
        if (message.name != "message")
            continue;
        // Checked before the insert, which would replace the earlier text without a trace.
        EXPECT_FALSE(texts.contains(message.attribute("id")))
            << describe(message.attribute("id")) << " twice";
        texts.insert(message.attribute("id"), message.child("translation")->text);
    }
    return texts;
}

TEST(LocalizedStringsTest, EveryLocaleHasEveryKeyAndPlaceholder)
{
    const QString placeholder = R"((\[[A-Z_0-9]+\]|\{\d\}|%\d))";
    const auto english = textsOf("en_US");
    for (const char *locale : LocalizedStrings::Locales) {
        const auto texts = textsOf(locale);
        // QMap hands out its keys sorted, so the order of messages in the files does not matter.
        EXPECT_EQ(texts.keys(), english.keys()) << locale;
        for (const auto &[key, text] : texts.asKeyValueRange()) {
            EXPECT_NE(text, "") << locale << describe(key);
            // A key that English lacks reads as an empty text here; the comparison of keys above
            // reports it.
            EXPECT_EQ(matches(placeholder, text), matches(placeholder, english[key]))
                << locale << describe(key);
        }
    }
}

TEST(LocalizedStringsTest, EveryKeyThatTheSourcesNameExists)
{
    const auto english = textsOf("en_US");
    for (QDirIterator files(projectPath("src"), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = Storage::read(files.next()).bytes;
        // Finds only keys written as a literal that is the sole argument. Keys put together at run
        // time go unchecked.
        for (const QString &key : matches(R"re((?:qsTrId|localized)\("(\w+)"\))re", source))
            EXPECT_TRUE(english.contains(key)) << describe(key) << " in " << describe(files.fileName());
    }
}

} // namespace
