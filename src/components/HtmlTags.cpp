#include "components/HtmlTags.h"

#include <QRegularExpression>

#include <optional>

namespace {

/// An element whose content shows nothing here, and how far into it the reading is.
struct Hidden {
    QString name;
    /// The content is text to a browser, never markup: only its own end tag ends it.
    bool rawText = false;
    int open = 1;
};

/// Null for an element whose content shows.
std::optional<Hidden> hiding(const QString &name)
{
    static const QStringList rawText{"script",   "style",    "iframe", "noscript", "noembed",
                                     "noframes", "textarea", "title",  "xmp"};
    static const QStringList markup{"template", "object", "applet", "svg",
                                    "math",     "head",   "select", "datalist"};
    if (rawText.contains(name))
        return Hidden{.name = name, .rawText = true};
    if (markup.contains(name))
        return Hidden{.name = name};
    return std::nullopt;
}

} // namespace

void HtmlTags::read(const QString &html, const TextHandler &onText, const TagHandler &onTag)
{
    // A value in quotes may hold ">"; a quote that is not closed before the next "<" starts no value. No tag
    // holds a "<" beyond its first, so each part of the text is read once, and the end tag of a script is
    // always found whatever the script holds.
    static const QRegularExpression tags(
        R"(<\s*(/?)\s*([a-zA-Z][a-zA-Z0-9]*)((?>"[^"<]*"|'[^'<]*'|[^<>"']+|["'])*+)>)");
    // Comments and declarations would otherwise show as text or hide what follows them; a comment that is
    // never closed runs to the end.
    static const QRegularExpression comments(R"(<!--.*?(?:-->|$)|<![^>]*>|<\?[^>]*>)",
                                             QRegularExpression::DotMatchesEverythingOption);
    QString text = html;
    text.remove(comments);

    qsizetype copied = 0;
    std::optional<Hidden> hidden;
    for (const QRegularExpressionMatch &match : tags.globalMatch(text)) {
        const Tag tag{match.captured(2).toLower(), !match.captured(1).isEmpty(), match.captured(3)};
        const bool selfClosed = tag.attributes.trimmed().endsWith('/');
        if (hidden) {
            if (tag.name == hidden->name && (tag.isEnd || (!hidden->rawText && !selfClosed)))
                hidden->open += tag.isEnd ? -1 : 1;
            if (hidden->open == 0) {
                hidden.reset();
                copied = match.capturedEnd();
            }
            continue;
        }
        onText(QStringView(text).sliced(copied, match.capturedStart() - copied));
        copied = match.capturedEnd();
        if (!tag.isEnd && !selfClosed)
            hidden = hiding(tag.name);
        if (!hidden)
            onTag(tag);
    }
    // What a hidden element that is never closed holds runs to the end.
    if (!hidden)
        onText(QStringView(text).sliced(copied));
}
