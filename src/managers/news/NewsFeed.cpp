#include "managers/news/NewsFeed.h"

#include "core/QMConstants.h"
#include "platform/Text.h"
#include "platform/XmlElement.h"

#include <QXmlStreamReader>

#include <cmath>

namespace {

/// For each item, by field name: the markup inside a field that holds elements, as the feed wrote it.
using InnerMarkup = std::vector<QHash<QString, QString>>;

/// Reads a document that `XmlElement::parse` has accepted, so it is well-formed and of sane depth.
InnerMarkup innerMarkupOf(const QString &document)
{
    constexpr int ItemDepth = 2;
    constexpr int FieldDepth = 3;
    InnerMarkup found;
    QXmlStreamReader reader(document);
    int depth = 0;
    QString field;
    qsizetype start = 0;
    bool holdsElements = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (++depth == ItemDepth)
                found.emplace_back();
            else if (depth == FieldDepth)
                std::tie(field, start, holdsElements) =
                    std::tuple(reader.name().toString(), reader.characterOffset(), false);
            else if (depth > FieldDepth)
                holdsElements = true;
        } else if (reader.isEndElement()) {
            if (depth-- == FieldDepth && holdsElements && !found.back().contains(field)) {
                const qsizetype end = reader.characterOffset() - reader.qualifiedName().size() - 3;
                found.back().insert(field, document.mid(start, end - start).trimmed());
            }
        }
    }
    return found;
}

struct ItemReader {
    const XmlElement &element;
    const QHash<QString, QString> &markup;

    /// A field that holds elements stands for its own markup, so that unescaped HTML still shows.
    QString text(const char *name) const
    {
        const XmlElement *field = element.child(name);
        if (!field)
            return {};
        return (field->children.empty() ? field->text : markup.value(name)).left(NewsFeed::MaxFieldLength);
    }

    int wholeNumber(const char *name) const { return Text::toInt(text(name)).value_or(0); }

    double number(const char *name) const
    {
        const QString value = text(name);
        return value.isEmpty() ? 0 : Text::toNumber(value).value_or(std::nan(""));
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
        if (element.child("image"))
            item.image = QMConstants::QMNewsImageURL() + Text::toBase64Lines(text("image"));
        return item;
    }
};

} // namespace

std::optional<QList<NewsItem>> NewsFeed::parse(const QByteArray &document)
{
    if (!document.contains('<'))
        return QList<NewsItem>();
    const std::optional<XmlElement> root = XmlElement::parse(document);
    if (!root)
        return std::nullopt;

    // The same text that the element parser read, so that the offsets agree.
    const InnerMarkup markup = innerMarkupOf(QString::fromUtf8(document.trimmed()));
    QList<NewsItem> items;
    for (std::size_t index = 0; index < root->children.size() && index < markup.size(); ++index)
        items << ItemReader{root->children[index], markup[index]}.item();
    return items;
}
