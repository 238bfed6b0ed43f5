/*
 * Fills a fixed HTML template with the values of one activity and returns the page as text. Each
 * bracketed mark in the template has its pair in fill, and the two must be changed together. Marks
 * that end in _STYLE take either nothing or a rule that hides their element. Plain columns and
 * labels are escaped on the way in, while the description and the note are inserted as markup.
 */
#include "managers/activities/ActivityPage.h"

#include "platform/Density.h"
#include "platform/LocalizedStrings.h"
#include "platform/Text.h"

namespace {

// The policy denies everything and then allows pictures and inline styles. The inline styles are
// needed by the style block as well as by the style attributes that hide empty parts.
constexpr auto Template = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy"
      content="default-src 'none'; script-src 'none'; form-action 'none'; style-src 'unsafe-inline'; img-src https: http: data:">
<meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no">
<style>
html, body { margin: 0; padding: 0; overflow-x: hidden; }
html { zoom: [PAGE_ZOOM]; }
body { font-family: Arial, sans-serif; font-size: 14px; color: #454545; word-wrap: break-word; }
img { max-width: 100%; height: auto; }
h1 { font-size: 18px; font-weight: normal; margin: 10px 0; }
h1 .type { color: #7ab51d; }
h1 .title { color: #005d2f; }
table { width: 100%; border: 1px solid #dbdada; border-collapse: collapse; margin: 10px 0; }
td { border-bottom: 1px solid #dbdada; padding: 3px 10px; vertical-align: top; }
td.label { width: 100px; color: #005d2f; }
.note { background: #929292; color: #ffffff; padding: 5px 10px; }
</style>
</head>
<body>
<h1><span class="type" style="[ACT_TYPE_STYLE]">[ACT_TYPE]:&nbsp;</span><span class="title">[ACT_TITLE]</span></h1>
<p>[ACT_DESCRIPTION]</p>
<table>
<tr><td class="label">[LABEL_TIME]:</td><td>[ACT_TIME]</td></tr>
<tr style="[ACT_AGE_STYLE]"><td class="label">[LABEL_AGE]:</td><td>[ACT_AGE]</td></tr>
<tr style="[ACT_PRICE_STYLE]"><td class="label">[LABEL_PRICE]:</td><td>[ACT_PRICE]</td></tr>
<tr style="[ACT_LOCATION_STYLE]"><td class="label">[LABEL_LOCATION]:</td><td>[ACT_LOCATION]</td></tr>
</table>
<div class="note" style="[ACT_NOTE_STYLE]">[ACT_NOTE]</div>
</body>
</html>
)";

/// A part of the page that the row leaves empty is not shown: no lone colon, no row of a label alone.
QString hiddenWhenEmpty(const QString &text)
{
    // Blanks alone count as empty: a price of two spaces hides its row, "5" leaves the style
    // attribute empty and the row visible.
    return text.trimmed().isEmpty() ? "display:none;" : "";
}

} // namespace

QString ActivityPage::fill(const ActivityData &activity)
{
    // Translations are plain text, so an ampersand in one must not be read as the start of an
    // entity.
    const auto label = [](const char *key) { return localized(key).toHtmlEscaped(); };
    // The zoom scales the template's pixel sizes: at a factor of 1.5, the 14px body text is laid
    // out as 21px. The time row has no style mark and is therefore shown for every activity.
    return Text::fill(QString::fromUtf8(Template),
                      {{"[PAGE_ZOOM]", QString::number(Density::current().scaleFactor)},
                       {"[ACT_TYPE_STYLE]", hiddenWhenEmpty(activity.type)},
                       {"[ACT_TYPE]", activity.type.toHtmlEscaped()},
                       {"[ACT_TITLE]", activity.title.toHtmlEscaped()},
                       {"[ACT_DESCRIPTION]", activity.description},
                       {"[LABEL_TIME]", label("ACTIVITY_LABEL_TIME")},
                       {"[ACT_TIME]", activity.formatedTime().toHtmlEscaped()},
                       {"[LABEL_AGE]", label("ACTIVITY_LABEL_AGE")},
                       {"[ACT_AGE_STYLE]", hiddenWhenEmpty(activity.age)},
                       {"[ACT_AGE]", activity.age.toHtmlEscaped()},
                       {"[LABEL_PRICE]", label("ACTIVITY_LABEL_PRICE")},
                       {"[ACT_PRICE_STYLE]", hiddenWhenEmpty(activity.price)},
                       {"[ACT_PRICE]", activity.price.toHtmlEscaped()},
                       {"[LABEL_LOCATION]", label("ACTIVITY_LABEL_LOCATION")},
                       {"[ACT_LOCATION_STYLE]", hiddenWhenEmpty(activity.location)},
                       {"[ACT_LOCATION]", activity.location.toHtmlEscaped()},
                       {"[ACT_NOTE_STYLE]", activity.note.isEmpty() ? "display:none;" : ""},
                       {"[ACT_NOTE]", activity.note}});
}
