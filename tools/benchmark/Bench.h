#pragma once

#include "demoserver/Package.h"

#include <QTemporaryDir>

using Figures = QMap<QString, double>;

/// A demo server and a storage directory, and the means to measure programs against them.
class Bench {
public:
    /// The storage holds a closed introduction and a language, and park 1 when `inPark`.
    explicit Bench(bool inPark);

    /// Runs a program to its end and gives what it reported; a figure named "…At" becomes the time from its
    /// start. "total" is the time it took. Throws `std::runtime_error` when the program fails.
    static Figures run(const QString &program, const QStringList &arguments = {});
    /// Plays a scene of the probe, and adds how many "manifests" and "files" it asked for.
    Figures play(const QString &scene, const QString &argument = "-");

    void serve(const QList<demo::PackageFile> &files);
    /// One file of the demo's package, or the news feed, with other bytes.
    void replaceFile(const QString &path, const QByteArray &bytes);
    void replaceNewsFeed(const QByteArray &feed);
    QString path(const QString &name) const { return _storage.filePath(name); }
    void store(const QString &name, const QByteArray &bytes) const;

    demo::ContentServer server;

private:
    QTemporaryDir _storage;
};

/// Each figure's median over some runs.
Figures medians(int runs, const std::function<Figures()> &measure);
