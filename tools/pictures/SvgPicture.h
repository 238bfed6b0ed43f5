#pragma once

#include <QSvgRenderer>

/// Turns an SVG source into pixels.
class SvgPicture {
public:
    explicit SvgPicture(const QByteArray &source) : _renderer(source) {}

    bool isValid() const { return _renderer.isValid(); }
    QSize size() const { return _renderer.defaultSize(); }

    /// The drawing covers `target` without distortion, centred. `format` is a file suffix such as "png";
    /// "pdf" gives a document of one page, `target` points large.
    QByteArray encode(QSize target, const QString &format);

private:
    QByteArray encodeDocument(QSize page);

    QSvgRenderer _renderer;
};
