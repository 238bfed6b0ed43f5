#pragma once

#include <QString>

#include <functional>

/// Reads outside HTML into text and tags, as a browser would before showing it: comments and declarations
/// go, a quoted attribute value may hold ">", and elements that show no text of their own (scripts,
/// styles, frames, embedded objects and drawings, the document head) go with all that they hold.
namespace HtmlTags {

struct Tag {
    /// In lower case.
    QString name;
    bool isEnd = false;
    /// What follows the name inside the tag.
    QString attributes;
};

using TextHandler = std::function<void(QStringView text)>;
using TagHandler = std::function<void(const Tag &tag)>;

/// Hands over each piece in order. A "<" that starts no tag stays in the text; a tag ends at the next "<"
/// outside quotes, so that each part of the text is read once.
void read(const QString &html, const TextHandler &onText, const TagHandler &onTag);

} // namespace HtmlTags
