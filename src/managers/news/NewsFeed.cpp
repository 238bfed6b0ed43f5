#include "managers/news/NewsFeed.h"

#include "components/HtmlDialect.h"
#include "core/QMConstants.h"
#include "platform/InputLimits.h"
#include "platform/Text.h"
#include "platform/XmlElement.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace {

constexpr int ItemDepth = 2;
constexpr int FieldDepth = 3;

QString escaped(QStringView text, bool inAttribute)
{
    QString result = text.toString().replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    return inAttribute ? result.replace('"', "&quot;") : result;
}

/// The fields of one message as the feed gives them, by element name; the first element of a name counts.
class ItemFields {
public:
    void begin(const QString &name)
    {
        _field = name;
        _taken = !_texts.contains(name);
        if (_taken)
            _texts.insert(name, {});
        _holdsElements = false;
    }

    /// An element inside the field: the field stands for its own markup, so that unescaped HTML still shows.
    void beginElement(const QXmlStreamReader &reader)
    {
        // The text before the first element becomes markup too.
        if (!std::exchange(_holdsElements, true))
            _text = escaped(_text, false);
        QString tag = '<' + reader.qualifiedName().toString();
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            tag +=
                ' ' + attribute.qualifiedName().toString() + "=\"" + escaped(attribute.value(), true) + '"';
        append(tag + '>');
    }
    void endElement(const QXmlStreamReader &reader)
    {
        append("</" + reader.qualifiedName().toString() + '>');
    }

    void characters(const QXmlStreamReader &reader)
    {
        if (!_holdsElements)
            append(reader.text().toString());
        else if (reader.isCDATA())
            append("<![CDATA[" + reader.text().toString() + "]]>");
        else
            append(escaped(reader.text(), false));
    }

    void end()
    {
        if (_taken)
            _texts[_field] = kept(_text.trimmed());
        _text.clear();
    }

    NewsItem item() const
    {
        NewsItem item{.title = text("title"),
                      .id = wholeNumber("id"),
                      .dbid = wholeNumber("dbid"),
                      .type = text("type"),
                      .action = text("action"),
                      .short_content = text("short_content"),
                      .content = text("content"),
                      .gotoPage = number("goto_page"),
                      .openMessage = number("open_message"),
                      .time = text("time"),
                      .date = text("date")};
        // The server expects the line feeds of the encoding in the address, as they are.
        if (_texts.contains("image"))
            item.image = QMConstants::QMNewsImageURL() + Text::toBase64Lines(text("image"));
        item.cardText = HtmlDialect::clean(item.short_content);
        return item;
    }

private:
    /// At most the kept length; where that cuts into a tag of a field that is markup, its start goes too, so
    /// that no half of a tag shows as text.
    QString kept(const QString &text) const
    {
        if (text.size() <= InputLimits::MaxNewsFieldLength)
            return text;
        QString cut = text.left(InputLimits::MaxNewsFieldLength);
        if (const qsizetype start = cut.lastIndexOf('<');
            (_field == "short_content" || _field == "content") && start > cut.lastIndexOf('>'))
            cut.truncate(start);
        return cut;
    }

    /// What lies beyond the kept length is read but not held; blanks at the front may still go.
    void append(const QString &piece)
    {
        if (_taken && _text.size() <= 2 * InputLimits::MaxNewsFieldLength)
            _text += piece;
    }

    QString text(const char *name) const { return _texts.value(name); }
    int wholeNumber(const char *name) const { return Text::toInt(text(name)).value_or(0); }
    double number(const char *name) const
    {
        const QString value = text(name);
        return value.isEmpty() ? 0 : Text::toNumber(value).value_or(std::nan(""));
    }

    QHash<QString, QString> _texts;
    QString _field;
    QString _text;
    bool _taken = false;
    bool _holdsElements = false;
};

} // namespace

NewsFeed::Parsed NewsFeed::parse(const QByteArray &document)
{
    if (!document.contains('<'))
        return {.items = QList<NewsItem>()};

    // Read through a device, the reader decodes the text piece by piece instead of all at once.
    QBuffer buffer;
    buffer.setData(XmlElement::withoutLeadingBlanks(document));
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    reader.setNamespaceProcessing(false);
    QList<NewsItem> items;
    std::optional<ItemFields> item;
    int depth = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isDTD() && !reader.entityDeclarations().isEmpty())
            return {.error = "The feed declares entities."};
        if (reader.isStartElement()) {
            if (++depth > InputLimits::MaxXmlDepth)
                reader.raiseError("Nested too deep");
            else if (depth == ItemDepth && items.size() == InputLimits::MaxNewsItems)
                return {.items = std::move(items), .cut = true};
            else if (depth == ItemDepth)
                item.emplace();
            else if (depth == FieldDepth)
                item->begin(reader.name().toString());
            else if (depth > FieldDepth)
                item->beginElement(reader);
        } else if (reader.isEndElement()) {
            if (depth > FieldDepth)
                item->endElement(reader);
            else if (depth == FieldDepth)
                item->end();
            else if (depth == ItemDepth)
                items << item->item();
            --depth;
        } else if (reader.isCharacters() && depth >= FieldDepth) {
            item->characters(reader);
        }
    }
    if (reader.hasError())
        return {.error = reader.errorString()};
    return {.items = std::move(items)};
}
