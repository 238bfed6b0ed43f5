#pragma once

#include <QSvgRenderer>

/// Turns an SVG source into pixels.
class SvgPicture {
public:
    explicit SvgPicture(const QByteArray &source) : _renderer(source) {}

    bool isValid() const { return _renderer.isValid(); }
    QSize size() const { return _renderer.defaultSize(); }

    /// The drawing covers `target` without distortion, centred. `format` is a file suffix such as "png".
    QByteArray encode(QSize target, const QString &format);

private:
    QSvgRenderer _renderer;
};
