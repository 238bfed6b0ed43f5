/*
 * Times runs of a program against a demo server within this process and turns its output into
 * named figures. A Bench first fills a storage directory, then play() starts the probe with that
 * directory and the server's address, and adds how many manifests and files it fetched. Routes set
 * before a play decide what the program gets.
 */
#include "Bench.h"

#include "Report.h"
#include "demoserver/DemoSite.h"

#include <QCoreApplication>
#include <QProcess>

Bench::Bench(bool inPark)
{
    demo::DemoSite::install(server);
    store(".QMFirstRun", "1");
    store(".QMLanguage", "en_US");
    if (inPark)
        store(".QMPark", QByteArray::fromHex("00000001"));
}

Figures Bench::run(const QString &program, const QStringList &arguments)
{
    // The log goes to a file, so that no pipe can hold the program up.
    const QTemporaryDir logs;
    QProcess process;
    process.setStandardErrorFile(logs.filePath("log"));
    const double begin = Report::nowMs();
    process.start(program, arguments);
    process.waitForFinished(-1);

    Figures figures{{"total", Report::nowMs() - begin}};
    // UnknownError is what QProcess reports when nothing went wrong.
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0) {
        QFile log(logs.filePath("log"));
        log.open(QIODevice::ReadOnly);
        throw std::runtime_error((program + " failed:\n" + log.readAll().right(2000)).toStdString());
    }
    for (const QString &line : QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', 0, 0);
        // Names ending in "At" are moments on the clock of nowMs(): with begin at 1000, 1250
        // becomes 250. Other values stay as printed.
        figures[name] = line.section(' ', 1).toDouble() - (name.endsWith("At") ? begin : 0);
    }
    return figures;
}

Figures Bench::play(const QString &scene, const QString &argument)
{
    // Makes the counts below those of this play alone. The storage is kept, so a later play finds
    // what an earlier one left.
    server.forgetRequests();
    Figures figures = run(QCoreApplication::applicationDirPath() + "/benchmark-probe",
                          {scene, argument, "--server", server.origin(), "--storage", _storage.path()});
    figures["manifests"] = double(server.requests("/manifest/").size());
    figures["files"] = double(server.requests("/file/").size());
    return figures;
}

void Bench::serve(const QList<demo::PackageFile> &files)
{
    // The list is captured by value, as the handler is used after this call returns.
    demo::servePackages(server, [files](int, const QString &language, const QString &) {
        return demo::Package{language, files};
    });
}

void Bench::replaceFile(const QString &path, const QByteArray &bytes)
{
    // Base64 can contain a plus sign, which has its own meaning in a pattern.
    const QString name = QRegularExpression::escape(path.toLatin1().toBase64());
    server.route(R"(/download/get/\d+/\w+/file/\w+/1\.6/)" + name,
                 demo::Reply{bytes, "application/octet-stream"});
}

void Bench::replaceNewsFeed(const QByteArray &feed)
{
    server.route(R"(/newsfeed/getXML/\d+/\w+/html)", demo::Reply{feed, "application/xml"});
}

void Bench::store(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

Figures medians(int runs, const std::function<Figures()> &measure)
{
    QMap<QString, QList<double>> samples;
    for (int run = 0; run < runs; ++run) {
        const Figures figures = measure();
        for (const auto &[name, value] : figures.asKeyValueRange())
            samples[name] << value;
    }

    Figures result;
    for (auto [name, values] : samples.asKeyValueRange()) {
        std::sort(values.begin(), values.end());
        // For an even count this is the upper middle value: 1, 2, 3, 4 gives 3.
        result[name] = values.at(values.size() / 2);
    }
    return result;
}
