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
    /// Deeper than a guest can tell levels apart. The renderer keeps a format for each open tag, and
    /// 16,000 nested ones held the screen for seconds and thousands of list levels took gigabytes.
    static constexpr int MaxNesting = 12;
    /// Each list level is indented further than the one above: a fourth would leave a phone's news card room
    /// for a word or less, which then breaks in the middle.
    static constexpr int MaxListNesting = 3;

    /// Keeps the text and the allowed tags, with only the attributes that they need. Every kept tag is
    /// closed, in order, and at most `MaxNesting` are open at a time, lists at most `MaxListNesting` deep:
    /// deeper ones are left out, with their end tags, and the items of a list that is left out join the
    /// item that holds it.
    Q_INVOKABLE static QString clean(const QString &html);
};
