#pragma once

#include "demoserver/ContentServer.h"

#include <QDateTime>

namespace demo {

/// The files in content/ as one guest is to see them.
///
/// In a text source, [[Dutch|French|German|English]] becomes the guest's language, and {{PARK_ID}},
/// {{PARK_NAME}}, {{ORIGIN}} (of this server), {{LANGUAGE}} (nl, fr, de or en) and {{TODAY}} (as 2027-03-07)
/// are filled in. A picture NAME.jpg or NAME.png, or a document NAME.pdf, is rendered from the source
/// NAME.jpg.svg, NAME.png.svg or NAME.pdf.svg.
///
/// The drawings are made for the density class "xhdpi", and a picture is rendered larger or smaller for
/// the others, as are the tap areas placed on it. The park map keeps its size: its hotspot list and its pins,
/// which have one size for all densities, are in its pixels.
struct Sources {
    /// Empty for a park that the app does not list.
    static QString parkName(int parkId);
    /// The sources below a folder, sorted, by the names they are served under.
    static QStringList list(const QString &folder);

    /// The source of a file, filled in; empty when there is none.
    QByteArray source(const QString &name) const;
    QByteArray file(const QString &name) const;
    /// What the file's bytes follow from, without rendering it.
    QByteArray fingerprint(const QString &name) const;
    /// The file with its media type, or a 404.
    Reply reply(const QString &name) const;

    int parkId = 0;
    /// Any of the codes by which the app names a language.
    QString language;
    QString origin;
    QDateTime now;
    /// The density class that a download asks for: "mdpi" to "xxxhdpi".
    QString resolution = "xhdpi";
};

} // namespace demo
