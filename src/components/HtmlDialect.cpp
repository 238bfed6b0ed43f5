#include "components/HtmlDialect.h"

#include <QRegularExpression>

#include <map>

namespace {

/// Each allowed tag, with the attributes that it keeps.
const std::map<QString, QStringList> &allowedTags()
{
    static const std::map<QString, QStringList> tags{
        {"p", {}},  {"br", {}}, {"b", {}},  {"strong", {}},
        {"i", {}},  {"em", {}}, {"u", {}},  {"font", {"color", "size", "face"}},
        {"ul", {}}, {"ol", {}}, {"li", {}}, {"a", {"href"}},
    };
    return tags;
}

QString cleanTag(const QRegularExpressionMatch &tag)
{
    const bool closing = !tag.captured(1).isEmpty();
    const QString name = tag.captured(2).toLower();
    const auto allowed = allowedTags().find(name);
    if (allowed == allowedTags().end())
        return {};
    if (closing)
        return "</" + name + '>';

    // A quote that is never closed starts no value: unquoted values begin with something else.
    static const QRegularExpression attribute(R"(([a-zA-Z-]+)\s*=\s*("[^"]*"|'[^']*'|[^\s>"'][^\s>]*))");
    QString kept = '<' + name;
    for (const QRegularExpressionMatch &found : attribute.globalMatch(tag.captured(3))) {
        const QString key = found.captured(1).toLower();
        QString value = found.captured(2);
        if (value.startsWith('"') || value.startsWith('\''))
            value = value.sliced(1, value.size() - 2);
        // The dialect decodes no entities in attributes, so what could end the value goes instead.
        static const QRegularExpression unsafe(R"(["<>])");
        if (allowed->second.contains(key))
            kept += QString(" %1=\"%2\"").arg(key, value.remove(unsafe));
    }
    return kept + '>';
}

} // namespace

QString HtmlDialect::clean(const QString &html)
{
    // A tag ends at the next "<" too, and a comment that is never closed runs to the end, as in a browser:
    // each text is then read once, where a long unclosed one would be read again from each of its "<".
    static const QRegularExpression tags(R"(<\s*(/?)\s*([a-zA-Z][a-zA-Z0-9]*)([^<>]*)>)");
    // Comments and declarations would otherwise show as text or hide what follows them.
    static const QRegularExpression comments(R"(<!--.*?(?:-->|$)|<![^>]*>|<\?[^>]*>)",
                                             QRegularExpression::DotMatchesEverythingOption);
    QString text = html;
    text.remove(comments);

    // A "<" that starts no tag of ours stays text, so that the renderer cannot read a tag of its own in it.
    const auto plain = [&text](qsizetype from, qsizetype to) {
        return text.sliced(from, to - from).replace('<', "&lt;");
    };
    QString cleaned;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &tag : tags.globalMatch(text)) {
        cleaned += plain(copied, tag.capturedStart());
        cleaned += cleanTag(tag);
        copied = tag.capturedEnd();
    }
    return cleaned += plain(copied, text.size());
}
