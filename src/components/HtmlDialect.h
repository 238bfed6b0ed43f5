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
    /// Keeps the text and the allowed tags, with only the attributes that they need.
    Q_INVOKABLE static QString clean(const QString &html);
};
