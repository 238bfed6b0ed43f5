// render-picture SOURCE.svg FILE=SIZE...   SIZE is a scale factor or WIDTHxHEIGHT.
#include "pictures/SvgPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

namespace {

// A job such as "out/a.png=2" doubles the drawing's own size, while "out/a.pdf=300x200" sets both
// sides. The split is at the last '=', so the path may contain others.
bool render(SvgPicture &picture, const QString &job)
{
    const QFileInfo target(job.section('=', 0, -2));
    const QStringList numbers = job.section('=', -1).split('x');
    const QSize size = numbers.size() == 2 ? QSize(numbers[0].toInt(), numbers[1].toInt())
                                           : picture.size() * numbers[0].toDouble();

    const QByteArray bytes = picture.encode(size, target.suffix());
    // The target is replaced only by commit(), so a job that fails earlier leaves an existing file
    // as it was.
    QSaveFile file(target.filePath());
    return !bytes.isEmpty() && QDir().mkpath(target.path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    QFile source(arguments.value(1));
    // A source that can't be opened becomes empty data, which the validity check below reports
    // with the first job. Files from jobs before a failing one stay.
    SvgPicture picture(source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray());
    for (const QString &job : arguments.mid(2)) {
        if (!picture.isValid() || !render(picture, job)) {
            qCritical("Can't render %s as %s", qPrintable(source.fileName()), qPrintable(job));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
