/*
 * Feeds markup to HtmlDialect::clean() and compares the result with the exact text expected. Most
 * tests fill a table of Case entries and pass it to expectCleaned(); the last one measures time
 * instead. Together the tables settle what is kept, what loses its tags but keeps its text, what
 * goes with its content, and how unclosed or deeply nested markup is put in order. They need no
 * running app and share no state.
 */
#include "components/HtmlDialect.h"

#include "platform/InputLimits.h"
#include "support/Printers.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>
#include <span>

namespace {

/// Markup from outside and what the cleaning leaves of it.
struct Case {
    QString html;
    QString cleaned;
};

// A failure names only the first 60 characters of the markup, as some inputs run to many
// thousands.
void expectCleaned(std::span<const Case> cases)
{
    for (const auto &[html, cleaned] : cases)
        EXPECT_EQ(HtmlDialect::clean(html), cleaned) << describe(html.left(60));
}

TEST(HtmlDialectTest, KeepsTextFormattingAndLinksOnly)
{
    // Tags outside the dialect go but their text stays, as with the table cell. A "<" that starts
    // no tag becomes text, also when another "<" comes before its tag has ended, as in the
    // unfinished img. A quote that is never closed does not swallow what follows: the tag ends at
    // its first ">" and loses the attribute.
    const Case cases[] = {
        {"<p>A <B>bold</B> <i>and</i> <u>plain</u><br/>line</p>",
         "<p>A <b>bold</b> <i>and</i> <u>plain</u><br>line</p>"},
        {R"x(<a href="https://park.example/?a=1&b=2" onclick="x()">here</a>)x",
         R"(<a href="https://park.example/?a=1&b=2">here</a>)"},
        {R"(<img src="https://tracker.example/pixel.gif">Hello)", "Hello"},
        {R"x(<font color='red' style="background:url(x.png)">red</font>)x",
         R"(<font color="red">red</font>)"},
        {"<script>alert(1)</script><!-- <b> -->done", "done"},
        {"<ul><li>one</li></ul><table><tr><td>cell</td></tr></table>", "<ul><li>one</li></ul>cell"},
        {"1 < 2 and 3 > 2", "1 &lt; 2 and 3 > 2"},
        {"<img src='https://tracker.example/p.gif' <b>bold</b>",
         "&lt;img src='https://tracker.example/p.gif' <b>bold</b>"},
        {"shown<!-- never closed <b>", "shown"},
        {R"(<a href=">x</a><font color='>y</font>)", "<a>x</a><font>y</font>"},
    };
    expectCleaned(cases);
}

TEST(HtmlDialectTest, ElementsThatShowNoTextGoWithTheirContent)
{
    // Equal elements are counted as they nest, so the first "</svg>" does not end the outer one
    // and "still" goes too. A self-closed element takes nothing with it, an unclosed one takes the
    // rest of the text, and a stray end tag just disappears.
    const Case cases[] = {
        {R"(<SCRIPT type="a>b">if (a<b) x = "</b>";</script >A<style>body{color:red}</style>B)", "AB"},
        {"<iframe src='x'>IFR</iframe><noscript>Turn it on</noscript><title>T</title>C", "C"},
        {"<svg><svg><text>in</text></svg><text>still</text></svg><math><mi>x</mi></math>D", "D"},
        {"<template><b>later</b></template><object><embed src='x'>fallback</object><b>E</b>", "<b>E</b>"},
        {"<head><title>T</title><style>p{}</style></head><p>F</p>", "<p>F</p>"},
        {"<svg/>G<script src='x.js'/>H", "GH"},
        {"I<script>never closed <b>bold</b>", "I"},
        {"J</script></svg>K", "JK"},
    };
    expectCleaned(cases);
}

TEST(HtmlDialectTest, AQuotedValueMayHoldTheEndOfATag)
{
    // A ">" within quotes does not end the tag. In a value that is kept the sign itself is left
    // out, so 'a>b' becomes "ab".
    const Case cases[] = {
        {R"(<p title="1 > 0">text</p>)", "<p>text</p>"},
        {R"(<font face='a>b' color="red">red</font>)", R"(<font face="ab" color="red">red</font>)"},
        {R"(<b title='it"s'>x</b>)", "<b>x</b>"},
    };
    expectCleaned(cases);
}

TEST(HtmlDialectTest, ClosesEveryTagInOrderAndNestsNoDeeperThanItsLimit)
{
    // The end tags may be left out by passing an empty end, which gives a run of tags that are
    // never closed.
    const auto nested = [](const QString &start, const QString &end, int depth) {
        return start.repeated(depth) + "Deep" + end.repeated(depth);
    };
    const int limit = InputLimits::MaxHtmlNesting;
    const int lists = InputLimits::MaxHtmlListNesting;
    // An end tag also closes what was opened inside it, and a later end tag without a partner is
    // dropped. Lists have a limit of their own: in the long case the fourth level and below lose
    // their tags, and "d", "e" and "f" join the item "c", parted by single spaces. A new li closes
    // the one before, so 6,000 of them are neighbours and meet no limit. The last case needs a
    // nesting limit of at most 20.
    const Case cases[] = {
        {"<b>open <i>both", "<b>open <i>both</i></b>"},
        {"<b><i>crossed</b> after</i>", "<b><i>crossed</i></b> after"},
        {"</i>stray <u>end</u></b>", "stray <u>end</u>"},
        {"<ul><li>one<li>two</ul><p>a<p>b", "<ul><li>one</li><li>two</li></ul><p>a</p><p>b</p>"},
        {nested("<b>", "</b>", 16'000), nested("<b>", "</b>", limit)},
        {nested("<ul><li>", "</li></ul>", 6'000),
         QString("<ul><li>").repeated(lists) + " Deep " + QString("</li></ul>").repeated(lists)},
        {"<ol><li>a<ul><li>b<ul><li>c<ol><li>d</li><li>e<ul><li>f</li></ul></li></ol>g</li></ul></li></ul>h</"
         "ol>",
         "<ol><li>a<ul><li>b<ul><li>c d e f g</li></ul></li></ul>h</li></ol>"},
        {nested("<li>", "", 6'000), "<li>" + QString("</li><li>").repeated(5'999) + "Deep</li>"},
        {nested("<i>", "", 20) + "<br>" + QString("</i>").repeated(30),
         nested("<i>", "", limit) + "<br>" + QString("</i>").repeated(limit)},
    };
    expectCleaned(cases);
}

TEST(HtmlDialectTest, ReadsUnclosedMarkupOfAnyLengthOnce)
{
    // Read again from each "<", these took minutes.
    for (const char *unit : {"<a href='x' ", "<!-- >"}) {
        const QString html = QString(unit).repeated(100'000);
        // Started after the input is built, so that only the cleaning counts. The first input is
        // 12 characters repeated 100,000 times, 1.2 million in all.
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(HtmlDialect::clean(html).contains("<a")) << unit;
        EXPECT_LT(timer.elapsed(), 1000) << unit;
    }
}

} // namespace
