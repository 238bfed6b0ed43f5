/*
 * Turns a name in the content folder into the bytes for one park, language, date and resolution.
 * The source is read and its texts filled in; then a drawing is rendered to a picture, a list of
 * rectangles is scaled to match its picture, and other files pass as they are. The fingerprint
 * covers the same inputs without rendering, so hashing a package stays quick. Empty bytes stand
 * for failure throughout and become a 404 in a reply.
 */
#include "demoserver/Sources.h"

#include "demoserver/Package.h"
#include "pictures/SvgPicture.h"

#include <QDirIterator>
#include <QSaveFile>

namespace demo {
namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A drawing goes by the name of the picture it becomes: map.jpg is drawn when map.jpg.svg exists.
bool isDrawn(const QString &name)
{
    return QFile::exists(DEMO_CONTENT + name + ".svg");
}

int languageIndex(const QString &code)
{
    // Both "de" and "du" select German, and an unknown or empty code falls back to 3, English.
    return QHash<QString, int>{{"nl", 0}, {"fr", 1}, {"de", 2}, {"du", 2}}.value(code.toLower(), 3);
}

// Replaces each [[nl|fr|de|en]] group by one of its parts: with index 2, [[een|un|ein|one]]
// becomes "ein". A part cannot contain brackets or bars, and a group without exactly four parts
// stays as it is.
QString chooseLanguage(const QString &text, int index)
{
    static const QRegularExpression choice(R"(\[\[([^][|]*)\|([^][|]*)\|([^][|]*)\|([^][|]*)\]\])");
    QString result;
    qsizetype copied = 0;
    for (const auto &match : choice.globalMatch(text)) {
        result += text.sliced(copied, match.capturedStart() - copied) + match.captured(index + 1);
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

/// Lists of rectangles in the pixels of the picture that they lie on.
bool isPlacedOnAPicture(const QString &name)
{
    return name.startsWith("package/home/parkhome_clickareas_");
}

/// How much larger than drawn a picture is for a density class.
qreal scaleFor(const QString &name, const QString &resolution)
{
    static const QHash<QString, qreal> scales{
        {"mdpi", 0.5}, {"hdpi", 0.75}, {"xhdpi", 1}, {"xxhdpi", 1.5}, {"xxxhdpi", 2}};
    return name == "package/map/map.jpg" ? 1 : scales.value(resolution, 1);
}

QByteArray scaleRectangles(const QByteArray &list, qreal scale)
{
    // The word boundary keeps the end of a longer word from matching. At a scale of 0.75, x="101"
    // becomes 75.75 and is written as 76.
    static const QRegularExpression number(R"re(\b(x|y|width|height)="(-?[0-9.]+)")re");
    const QString text = QString::fromUtf8(list);
    QString result;
    qsizetype copied = 0;
    for (const auto &match : number.globalMatch(text)) {
        result +=
            text.sliced(copied, match.capturedStart() - copied)
            + QString(R"(%1="%2")").arg(match.captured(1)).arg(qRound(match.captured(2).toDouble() * scale));
        copied = match.capturedEnd();
    }
    return (result + text.sliced(copied)).toUtf8();
}

/// Rendering is slow, so each picture is kept in the build folder under the hash of its source and size.
QByteArray render(const QByteArray &svg, const QString &format, qreal scale)
{
    // The hash is taken after the texts are filled in, so languages with different texts get
    // different pictures, and a changed drawing gets a new name instead of a stale picture.
    const QString kept = DEMO_RENDERED + hashOf(svg) + '@' + QString::number(scale) + '.' + format;
    if (QFile::exists(kept))
        return readAll(kept);

    SvgPicture picture(svg);
    QByteArray bytes = picture.encode((QSizeF(picture.size()) * scale).toSize(), format);
    // Nothing is kept of a picture that could not be rendered, so that it is tried again.
    QSaveFile file(kept);
    // QSaveFile puts the file in place only at the commit, so another thread does not read half a
    // picture. If storing fails, the rendered bytes are still returned.
    if (!bytes.isEmpty() && QDir().mkpath(DEMO_RENDERED) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size())
        file.commit();
    return bytes;
}

} // namespace

QString Sources::parkName(int parkId)
{
    // The park list is read once per run. An unknown id gives an empty name, by which callers can
    // tell that the park does not exist.
    static const QString parks = readAll(DEMO_PARKS);
    return QRegularExpression(QString("<park id=\"%1\" name=\"([^\"]*)\"").arg(parkId))
        .match(parks)
        .captured(1);
}

QStringList Sources::list(const QString &folder)
{
    const QDir root(DEMO_CONTENT + folder);
    QStringList names;
    for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = root.relativeFilePath(files.next());
        names << (name.endsWith(".svg") ? name.chopped(4) : name);
    }
    // The directory iterator promises no order, while the order of database scripts and the
    // manifest's version depend on it.
    names.sort();
    return names;
}

QByteArray Sources::source(const QString &name) const
{
    // Names can come from a request's path, and two dots could lead out of the content folder.
    if (name.contains(".."))
        return {};
    QByteArray bytes = readAll(DEMO_CONTENT + name + (isDrawn(name) ? ".svg" : ""));
    // A zero byte marks a binary file, which the conversion to text and back could damage.
    if (bytes.contains('\0'))
        return bytes;

    // Language choices are resolved before the placeholders, so a choice may contain placeholders,
    // while a filled-in value is not searched for choices.
    const int index = languageIndex(language);
    return chooseLanguage(QString::fromUtf8(bytes), index)
        .replace("{{PARK_ID}}", QString::number(parkId))
        .replace("{{PARK_NAME}}", parkName(parkId))
        .replace("{{ORIGIN}}", origin)
        .replace("{{LANGUAGE}}", QStringList{"nl", "fr", "de", "en"}.at(index))
        .replace("{{TODAY}}", now.date().toString(Qt::ISODate))
        .toUtf8();
}

QByteArray Sources::file(const QString &name) const
{
    const QByteArray bytes = source(name);
    const qreal scale = scaleFor(name, resolution);
    if (!bytes.isEmpty() && isDrawn(name))
        return render(bytes, QFileInfo(name).suffix(), scale);
    // Rectangles get the scale of the resolution, as the rendered picture beneath them does, so
    // that they still lie on the same spots.
    return isPlacedOnAPicture(name) ? scaleRectangles(bytes, scale) : bytes;
}

QByteArray Sources::fingerprint(const QString &name) const
{
    // The scale changes the result but not the source, so it must be part of the fingerprint.
    // Anything else that comes to affect the bytes of a file belongs here too, or its hash would
    // stay the same.
    const bool scaled = isDrawn(name) || isPlacedOnAPicture(name);
    return source(name) + (scaled ? QByteArray::number(scaleFor(name, resolution)) : QByteArray());
}

Reply Sources::reply(const QString &name) const
{
    static const QHash<QString, QByteArray> types{
        {"html", "text/html; charset=utf-8"}, {"jpg", "image/jpeg"},      {"png", "image/png"},
        {"pdf", "application/pdf"},           {"xml", "application/xml"}, {"webm", "video/webm"}};
    const QByteArray bytes = file(name);
    return bytes.isEmpty() ? Reply::error(404)
                           : Reply{bytes, types.value(QFileInfo(name).suffix(), Reply().type)};
}

} // namespace demo
