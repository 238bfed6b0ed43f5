#include "managers/news/NewsFeed.h"

#include "core/QMConstants.h"
#include "platform/Text.h"
#include "platform/XmlElement.h"

#include <QXmlStreamWriter>

#include <cmath>

namespace {

void writeElement(QXmlStreamWriter &writer, const XmlElement &element)
{
    writer.writeStartElement(element.name);
    writer.writeAttributes(element.attributes);
    writer.writeCharacters(element.text);
    for (const XmlElement &child : element.children)
        writeElement(writer, child);
    writer.writeEndElement();
}

/// An element that holds elements stands for its own markup, so that unescaped HTML still shows.
QString textOf(const XmlElement *element)
{
    if (!element)
        return {};
    if (element->children.empty())
        return element->text;
    QString markup;
    QXmlStreamWriter writer(&markup);
    for (const XmlElement &child : element->children)
        writeElement(writer, child);
    return element->text + markup;
}

int wholeNumberOf(const XmlElement *element)
{
    return Text::toInt(textOf(element)).value_or(0);
}

double numberOf(const XmlElement *element)
{
    const QString text = textOf(element);
    return text.isEmpty() ? 0 : Text::toNumber(text).value_or(std::nan(""));
}

NewsItem itemFrom(const XmlElement &element)
{
    NewsItem item{.title = textOf(element.child("title")),
                  .id = wholeNumberOf(element.child("id")),
                  .dbid = wholeNumberOf(element.child("dbid")),
                  .type = textOf(element.child("type")),
                  .action = textOf(element.child("action")),
                  .short_content = textOf(element.child("short_content")),
                  .content = textOf(element.child("content")),
                  .gotoPage = numberOf(element.child("goto_page")),
                  .openMessage = numberOf(element.child("open_message")),
                  .time = textOf(element.child("time")),
                  .date = textOf(element.child("date"))};
    // The server expects the line feeds of the encoding in the address, as they are.
    if (const XmlElement *image = element.child("image"))
        item.image = QMConstants::QMNewsImageURL() + Text::toBase64Lines(textOf(image));
    return item;
}

} // namespace

std::optional<QList<NewsItem>> NewsFeed::parse(const QByteArray &document)
{
    if (!document.contains('<'))
        return QList<NewsItem>();
    const std::optional<XmlElement> root = XmlElement::parse(document);
    if (!root)
        return std::nullopt;
    QList<NewsItem> items;
    for (const XmlElement &element : root->children)
        items << itemFrom(element);
    return items;
}
