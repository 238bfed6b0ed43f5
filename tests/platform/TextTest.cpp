/*
 * Fixes by example the rules of the helpers for text, relative paths and XML. Each check is a
 * plain call with a known result and needs neither the app nor a server.
 */
#include "platform/Text.h"

#include "platform/Storage.h"
#include "platform/XmlElement.h"
#include "support/Printers.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

TEST(TextTest, AValueNeverCapturesAPlaceholder)
{
    // All placeholders are filled in one pass over the template. Replacing [A] and then [B] in
    // turn would give "[A] [A] [A]". A value whose placeholder does not occur is ignored.
    EXPECT_EQ(Text::fill("[B] [A] [A]", {{"[A]", "[B]"}, {"[B]", "[A]"}, {"[C]", "c"}}), "[A] [B] [A]");
}

TEST(TextTest, OnlyFiniteNumbersAreNumbers)
{
    EXPECT_EQ(Text::toNumber(" -2.5 "), -2.5);
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(Text::toInt("-2.9"), -2);
    // 1e999 is too large for a double, and a number followed by other characters is refused whole
    // instead of read up to them.
    for (const char *text : {"", "nan", "inf", "1e999", "12px", "1,5"})
        EXPECT_EQ(Text::toNumber(text), std::nullopt) << text;
    // Above 2147483647, the largest 32-bit int.
    EXPECT_EQ(Text::toInt("3000000000"), std::nullopt);
}

TEST(TextTest, Base64TakesOneByteForEachCharacter)
{
    EXPECT_EQ(Text::toBase64("park/column1.jpg"), "cGFyay9jb2x1bW4xLmpwZw==");
    // Each character gives only its low byte: U+00E9 becomes E9 and U+20AC becomes AC. The euro
    // sign therefore cannot be read back.
    EXPECT_EQ(Text::toBase64("é€"), "6aw=");
}

TEST(TextTest, ATextReplyIsReadInTheCharacterSetItsTypeNames)
{
    const QString text = "Caf\u00e9 \u20ac";
    EXPECT_EQ(Text::decode(text.toUtf8(), ""), text);
    EXPECT_EQ(Text::decode(text.toUtf8(), "text/plain; charset=no-such-set"), text) << "UTF-8 stands in";
    // Latin-1 has no euro sign, so this text does without it.
    EXPECT_EQ(Text::decode(QString("Caf\u00e9").toLatin1(), "text/plain;charset=latin1"), "Caf\u00e9");
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    // The name of the character set may stand in quotes and be followed by another parameter.
    EXPECT_EQ(Text::decode(QByteArray(utf16.encode(text)), "text/plain; charset=\"UTF-16LE\"; format=flowed"),
              text);
}

TEST(StorageTest, NamesThatLeaveTheirFolderAreUnsafe)
{
    // Backslashes count as separators too: "a\..\b" is refused even though it would resolve to b.
    for (const char *name : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\..\\b", "\\a"})
        EXPECT_FALSE(Storage::isSafeRelativePath(name)) << name;
    // Two dots matter only as a whole segment, not as part of a longer name.
    for (const char *name : {"a", "a/b.jpg", "a..b", "..a/b"})
        EXPECT_TRUE(Storage::isSafeRelativePath(name)) << name;
}

TEST(XmlTest, ReadsAttributesTextAndChildren)
{
    // The blank line before the declaration is tolerated, the element inside the comment is no
    // child, and the text joins entity and CDATA with its outer spaces trimmed.
    const auto root = XmlElement::parse(
        "\n<?xml version='1.0'?><a x='1'><!-- <b/> --><b> é &amp; <![CDATA[<i>]]> </b></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->attribute("x"), "1");
    ASSERT_EQ(root->children.size(), 1U);
    EXPECT_EQ(root->child("b")->text, "é & <i>");

    // Child by child, with the same texts, and the root without its children.
    XmlElement top;
    QStringList texts;
    EXPECT_TRUE(XmlElement::parseChildren(
        "<a x='1'><b>one</b><c y='2'><d/></c></a>",
        [&texts](const XmlElement &child) { texts << child.name + child.text + child.attribute("y"); },
        &top));
    // Only direct children reach the callback: c arrives with its empty text and y of 2, while d,
    // nested in it, is not reported.
    EXPECT_EQ(texts, QStringList({"bone", "c2"}));
    EXPECT_EQ(top.name, "a");
    EXPECT_EQ(top.attribute("x"), "1");
    EXPECT_TRUE(top.children.empty());
}

TEST(XmlTest, RefusesBrokenAndHostileDocuments)
{
    // The last document is well formed, but its 100,000 nested levels have to be refused without
    // exhausting the stack.
    for (const QByteArray &document :
         {QByteArray(), QByteArray("<a>"), QByteArray("<a/><b/>"), QByteArray("Error 500"),
          QByteArray("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"),
          QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)})
        EXPECT_FALSE(XmlElement::parse(document)) << document.left(50).toStdString();
}

} // namespace
