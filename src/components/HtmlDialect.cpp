#include "components/HtmlDialect.h"

#include "components/HtmlTags.h"
#include "platform/InputLimits.h"
#include "platform/Logger.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>

namespace {

const Logger logger("HtmlDialect");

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

/// A start tag of ours with the attributes that it keeps.
QString startTag(const QString &name, const QString &attributes)
{
    const auto allowed = allowedTags().find(name);
    // A quote that is never closed starts no value: unquoted values begin with something else.
    static const QRegularExpression attribute(R"(([a-zA-Z-]+)\s*=\s*("[^"]*"|'[^']*'|[^\s>"'][^\s>]*))");
    QString kept = '<' + name;
    for (const QRegularExpressionMatch &found : attribute.globalMatch(attributes)) {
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

/// The cleaned text as it grows, with the tags that are open in it, so that each is closed and none nests
/// too deep.
class CleanedText {
public:
    void text(const QString &plain) { _cleaned += plain; }

    QString finish()
    {
        closeDownTo(0);
        if (_left > 0)
            logger.debug("clean, the markup nests deeper than {0} tags or {1} lists; {2} tags are left out.",
                         InputLimits::MaxHtmlNesting, InputLimits::MaxHtmlListNesting, _left);
        return std::move(_cleaned);
    }

    void start(const QString &name, const QString &attributes)
    {
        if (name == "br") {
            _cleaned += "<br>";
            return;
        }
        // Checked first, so that no item or paragraph deep down makes room for the next.
        if (_open.size() == InputLimits::MaxHtmlNesting || isTooDeepAList(name)) {
            if (name == "li")
                separate();
            ++_unmatched[name];
            ++_left;
            return;
        }
        // A new item or paragraph ends the one before, as in a browser.
        if ((name == "li" || name == "p") && !_open.isEmpty() && _open.last() == name)
            closeDownTo(_open.size() - 1);
        _cleaned += startTag(name, attributes);
        _open << name;
    }

    /// An end tag closes the innermost open tag of its name and those inside it; one that matches none goes.
    void end(const QString &name)
    {
        if (int &unmatched = _unmatched[name]; unmatched > 0) {
            --unmatched;
            if (name == "li")
                separate();
            return;
        }
        if (const qsizetype at = _open.lastIndexOf(name); at >= 0)
            closeDownTo(at);
    }

private:
    /// The texts of items that are left out stay apart.
    void separate()
    {
        if (!_cleaned.endsWith(' '))
            _cleaned += ' ';
    }

    static bool isList(const QString &name) { return name == "ul" || name == "ol"; }

    /// A list below the deepest allowed, or an item of one that was left out.
    bool isTooDeepAList(const QString &name) const
    {
        if (isList(name))
            return std::ranges::count_if(_open, isList) == InputLimits::MaxHtmlListNesting;
        return name == "li" && _unmatched.value("ul") + _unmatched.value("ol") > 0;
    }

    void closeDownTo(qsizetype size)
    {
        while (_open.size() > size)
            _cleaned += "</" + _open.takeLast() + '>';
    }

    QString _cleaned;
    QStringList _open;
    /// Start tags that were left out, by name, so that their end tags go too.
    QHash<QString, int> _unmatched;
    int _left = 0;
};

} // namespace

QString HtmlDialect::clean(const QString &html)
{
    CleanedText cleaned;
    HtmlTags::read(
        html,
        // A "<" that starts no tag of ours stays text, so that the renderer cannot read a tag of its own in
        // it.
        [&cleaned](QStringView text) { cleaned.text(text.toString().replace('<', "&lt;")); },
        [&cleaned](const HtmlTags::Tag &tag) {
            if (!allowedTags().contains(tag.name))
                return;
            if (tag.isEnd)
                cleaned.end(tag.name);
            else
                cleaned.start(tag.name, tag.attributes);
        });
    return cleaned.finish();
}

QString HtmlDialect::plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(clean(html)).toPlainText().trimmed();
}
