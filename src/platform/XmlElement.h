#pragma once

#include <QString>
#include <QXmlStreamAttributes>

#include <functional>
#include <optional>
#include <vector>

/// An element of a parsed XML document, with all that lies below it.
struct XmlElement {
    /// The root element; nothing for a text that is not well-formed, declares entities or nests absurdly
    /// deep.
    static std::optional<XmlElement> parse(const QByteArray &document);
    /// The same reading, for a document of many elements: hands over the root's children one at a time and
    /// holds none; `root`, when given, receives the root without its children. False for a text that `parse`
    /// refuses, which may come after some children were handed over.
    static bool parseChildren(const QByteArray &document, const std::function<void(XmlElement &&)> &take,
                              XmlElement *root = nullptr);
    /// A document that is built into the app.
    static XmlElement fromResource(const QString &path);
    /// Servers put blank lines before the declaration, which a strict reader refuses. They go, in UTF-16
    /// too, and a byte order mark stays in front.
    static QByteArray withoutLeadingBlanks(const QByteArray &document);

    /// Empty when the element lacks it.
    QString attribute(const char *attributeName) const;
    bool hasAttribute(const char *attributeName) const;
    /// The first child of that name, or null.
    const XmlElement *child(const char *childName) const;

    QString name;
    QXmlStreamAttributes attributes;
    /// The element's own text, without the white space around it.
    QString text;
    std::vector<XmlElement> children;
};
