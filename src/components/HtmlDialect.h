#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The markup that outside HTML texts may use: paragraphs, line breaks, bold, italic, underline, font,
/// lists and links. Other tags go, pictures among them, so that a text fetches nothing.
class HtmlDialect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// Keeps the text and the allowed tags, with only the attributes that they need. Every kept tag is
    /// closed, in order, and at most `InputLimits::MaxHtmlNesting` are open at a time, lists at most
    /// `InputLimits::MaxHtmlListNesting` deep: deeper ones are left out, with their end tags, and the items
    /// of a list that is left out join the item that holds it.
    Q_INVOKABLE static QString clean(const QString &html);
    /// What a guest reads of the cleaned text: its words without tags, entities decoded, and a line feed for
    /// each break, paragraph and list item.
    static QString plainText(const QString &html);
};
