/*
 * Assembles the content folders into packages and hands them to the download routes. Assembling
 * reads the sources to hash them, while rendering and building the database wait in lambdas that
 * run when a file is fetched. Finished packages stay on a shelf that copies of the route's handler
 * share.
 */
#include "demoserver/DemoPackages.h"

#include "demoserver/Package.h"

namespace demo {
namespace {

/// Pictures are rendered when they are asked for, so the manifest can only estimate their size.
constexpr int TypicalFileSize = 100'000;

QString deviceOf(const QString &path)
{
    return path.contains("_phone") ? "phone" : path.contains("_tablet") ? "tablet" : "all";
}

Package assemble(const Sources &sources)
{
    // The scripts are joined in the sorted order that the listing gives, so their names decide
    // which runs first.
    QByteArray script;
    for (const QString &name : Sources::list("database"))
        script += sources.source("database/" + name);

    Package package{sources.language};
    package.files << PackageFile{"db.sqlite", "all", hashOf(script),
                                 [script] { return buildDatabase(script); }};
    for (const QString &path : Sources::list("package")) {
        // The lambda keeps its own copy of the sources, so a file fetched later is made with the
        // same date, language and resolution as its hash.
        const QString name = "package/" + path;
        package.files << PackageFile{path, deviceOf(path), hashOf(sources.fingerprint(name)),
                                     [sources, name] { return sources.file(name); }};
    }
    package.totalSize = QString::number(package.files.size() * TypicalFileSize);
    return package;
}

/// A download asks for the same package once for every file.
class Shelf {
public:
    Package packageFor(const Sources &sources)
    {
        // Held while assembling too, so that simultaneous requests for a new key build it once.
        const std::scoped_lock lock(_mutex);
        // The date counts because sources fill in {{TODAY}}, which changes the hashes from one day
        // to the next.
        const auto key = std::tuple(sources.parkId, sources.language, sources.now.date(), sources.resolution);
        if (!_packages.contains(key))
            _packages.emplace(key, assemble(sources));
        return _packages.at(key);
    }

private:
    std::mutex _mutex;
    std::map<std::tuple<int, QString, QDate, QString>, Package> _packages;
};

} // namespace

void serveDemoPackages(ContentServer &server, const DemoSite &site)
{
    servePackages(server, [site, shelf = std::make_shared<Shelf>()](int parkId, const QString &language,
                                                                    const QString &resolution) {
        return Sources::parkName(parkId).isEmpty()
                   ? std::nullopt
                   : std::optional(shelf->packageFor(site.sourcesFor(parkId, language, resolution)));
    });
}

} // namespace demo
