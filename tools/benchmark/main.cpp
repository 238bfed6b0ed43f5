// quillmere-benchmark TOUR_FILE [GROUP]: prints each figure beside its reference, as a Markdown table.
#include "Bench.h"
#include "demoserver/CrowdedContent.h"
#include "demoserver/HostileFeeds.h"
#include "demoserver/PngWriter.h"
#include "demoserver/Sources.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>

#include <iostream>

using namespace std::chrono_literals;

namespace {

// The number of runs behind a median: LongRuns serves the groups whose single run takes long, such
// as a whole download, a tour or ten seconds of stillness.
constexpr int Runs = 5;
constexpr int LongRuns = 3;
constexpr double FrameMs = 16;

// One side of a table row. The unit is given for the row as a whole, so the work and its reference
// must be measured in the same one.
struct Measure {
    QString what;
    double value;
};

// The caller decides `met`, as the goals of ratio and of stall are judged differently. The order
// of the cells must match the table's heading, which main prints.
void printCells(const Measure &work, const Measure &reference, const QString &unit, const QString &goal,
                bool met)
{
    // Small values keep two decimals and others none: 3.456 becomes "3.46 ms" and 345.6 becomes
    // "346 ms".
    const auto amount = [&unit](double value) {
        return QString::number(value, 'f', value < 10 ? 2 : 0) + ' ' + unit;
    };
    // The ratio has three significant digits, so 130 beside 48 reads "2.71×".
    const QStringList cells{work.what,
                            amount(work.value),
                            reference.what,
                            amount(reference.value),
                            QString::number(work.value / reference.value, 'g', 3) + "×",
                            goal,
                            met ? "met" : "**missed**"};
    // The flush lets the table grow row by row while later groups still run.
    std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
}

/// The goal is a ratio to the reference.
void printRow(const Measure &work, const Measure &reference, const QString &unit, double goal)
{
    // The comparison multiplies instead of dividing, so a reference of 0 does no harm to it. A
    // goal of 1.5 beside 200 ms allows up to 300 ms, the limit included.
    printCells(work, reference, unit, QString::number(goal) + "×", work.value <= goal * reference.value);
}

/// The goal is a stall of at most three frames, whatever the reference, which shows what the file adds.
void printStallRow(const Measure &work, const Measure &reference)
{
    // The limit is 3 × 16 = 48 ms. The ratio is still printed but has no part in the verdict.
    printCells(work, reference, "ms", "3 frames", work.value <= 3 * FrameMs);
}

QList<demo::PackageFile> manyFiles(int count, qsizetype size, std::chrono::milliseconds delay = {})
{
    // The content is made once and captured; copies of a QByteArray share their buffer, so 1,000
    // files of 100 KB hold 100 KB here and not 100 MB. The delay passes each time the bytes are
    // asked for.
    const auto bytes = [content = QByteArray(size, 'x'), delay] {
        std::this_thread::sleep_for(delay);
        return content;
    };
    QList<demo::PackageFile> files;
    for (int index = 0; index < count; ++index)
        files << demo::PackageFile{"files/" + QString::number(index), "all", "1", bytes};
    return files;
}

Figures firstDownload(const QList<demo::PackageFile> &files)
{
    // Each run gets a new bench with empty content, since a second download into the same storage
    // would be no first one.
    return medians(LongRuns, [&files] {
        Bench bench(false);
        bench.serve(files);
        return bench.play("download");
    });
}

void measureStart()
{
    const QString oneLabel = QCoreApplication::applicationDirPath() + "/benchmark-one-label";
    // The label's window is the yardstick for all rows of this group, so it gets more runs: 2 × 5
    // + 1 = 11.
    const Figures label = medians(2 * Runs + 1, [&] { return Bench::run(oneLabel); });
    Bench bench(true);
    // This start's figures are dropped. It leaves the package in the storage, so that the measured
    // starts find it there.
    bench.play("start");
    const Figures app = medians(Runs, [&] { return bench.play("start"); });

    const Measure window{"a window with one label", label["firstFrameAt"]};
    printRow({"start to first frame", app["firstFrameAt"]}, window, "ms", 1.5);
    printRow({QString("start to the park home built (%1 manifest, %2 file requests)")
                  .arg(app["manifests"])
                  .arg(app["files"]),
              app["homeBuiltAt"]},
             window, "ms", 5);
    printRow({"peak memory on the park home", app["peakMemory"]}, {window.what, label["peakMemory"]}, "MB",
             2.5);
}

void measureDownload()
{
    const auto files = manyFiles(1000, 100'000, 5ms);
    const Figures curl = medians(LongRuns, [&files] {
        Bench bench(false);
        bench.serve(files);
        // Without --fail curl would store an error page as if it were the file. --create-dirs
        // makes the folder "files", and --noproxy keeps the loopback requests away from a
        // configured proxy.
        QStringList arguments{"--silent", "--fail", "--create-dirs", "--noproxy", "*"};
        // Each address is followed by its own --output, which curl pairs in order. The path
        // travels in Base64: "files/0" becomes "ZmlsZXMvMA==".
        for (const demo::PackageFile &file : files)
            arguments << bench.server.origin() + "/download/get/1/UK/file/mdpi/1.6/"
                             + file.path.toLatin1().toBase64()
                      << "--output" << bench.path(file.path);
        return Bench::run("curl", arguments);
    });
    const Figures app = firstDownload(files);
    printRow({"first download, 1,000 files of 100 KB", app["download"]}, {"curl", curl["total"]}, "ms", 1.25);
    printRow({"longest stall during that download", app["stall"]}, {"one frame", FrameMs}, "ms", 3);
}

void measureUpdate()
{
    // The bench outlives the runs: the first download fills its storage, and each measured run
    // then updates what the run before it left.
    const auto update = [](int count) {
        Bench bench(false);
        auto files = manyFiles(count, 100);
        bench.serve(files);
        bench.play("download");
        return medians(Runs, [&] {
            // The hash grows by one more "+" in each run, so the file in the middle, number 5,000
            // of 10,000, differs from the stored one every time. A fixed new hash would make a
            // change in the first run only.
            files[count / 2].hash += '+';
            bench.serve(files);
            // The download scene begins by waiting for park1, so the stored park is removed before
            // each run while the downloaded files stay.
            QFile::remove(bench.path(".QMPark"));
            return bench.play("download", "forced");
        });
    };
    // Ten times the files may take at most twelve times as long, which leaves room for a cost in
    // proportion to the package but not for a quadratic one.
    const Figures large = update(10'000);
    printRow({QString("update, 1 of 10,000 files changed (%1 file request)").arg(large["files"]),
              large["download"]},
             {"1 of 1,000", update(1000)["download"]}, "ms", 12);
}

void measureLargeFile()
{
    // A file held whole in memory would break this goal: beside a reference of 200 MB it allows
    // 240 MB, far less than the 500 MB of the file.
    printRow({"peak memory, 500 MB file", firstDownload(manyFiles(1, 500'000'000))["peakMemory"]},
             {"1 MB file", firstDownload(manyFiles(1, 1'000'000))["peakMemory"]}, "MB", 1.2);
}

void measureActivities()
{
    const auto showing = [](int days) {
        const demo::Sources sources{.parkId = 1, .now = QDateTime::currentDateTime()};
        // The number of days takes the place of %1 in the script, so both databases come from the
        // same source.
        const QString script = QString(sources.source("benchmark/activities.sql")).arg(days);
        Bench bench(true);
        bench.serve({demo::PackageFile::of("db.sqlite", demo::buildDatabase(script))});
        // The scene starts its clock once the park home is shown, so loading the package in the
        // first run is no part of the figure.
        return medians(Runs, [&] { return bench.play("activities", "activity1"); })["showing"];
    };
    printRow({"first showing of the activities, 14 days of 150", showing(14)}, {"2 days of 150", showing(2)},
             "ms", 1.5);
}

void measureTour()
{
    const Figures app = medians(LongRuns, [] {
        Bench bench(false);
        // A bench starts with the introduction closed and a language chosen. Without these two
        // files the tour begins as a first start does.
        QFile::remove(bench.path(".QMFirstRun"));
        QFile::remove(bench.path(".QMLanguage"));
        // The program's first argument is the tour file, so this group needs it to be given.
        return bench.play("tour", QCoreApplication::arguments().at(1));
    });
    printRow({"longest stall on the tour, the first web view aside", app["stall"]}, {"one frame", FrameMs},
             "ms", 3);
}

void measureParkChanges()
{
    // Both figures come from one process, after 5 and after 50 changes, so memory kept by the 45
    // changes between them shows up. From 200 MB it may grow to 220 MB.
    const Figures app = medians(LongRuns, [] { return Bench(true).play("changeParks"); });
    printRow({"memory after 50 park changes", app["after50"]}, {"after 5", app["after5"]}, "MB", 1.1);
}

void measureStillScreen()
{
    const Figures app = medians(LongRuns, [] { return Bench(true).play("still"); });
    // The reference is a constant 100 %, so the goal of 0.01 means 1 %, or 0.1 s of processor time
    // in the 10 s.
    printRow({"CPU over 10 s on a still screen", app["cpuPercent"]}, {"one core", 100}, "%", 0.01);
}

/// A park whose content or news the preparation changed, with its package downloaded; a scene's medians.
Figures inPark(const std::function<void(Bench &)> &prepare, const QString &scene)
{
    Bench bench(true);
    // The content must change before the start, which downloads what the server holds at that
    // moment. The figures of that start are dropped.
    prepare(bench);
    bench.play("start");
    return medians(LongRuns, [&] { return bench.play(scene); });
}

// Changes nothing, and so gives the references measured on the demo's own content.
const auto demoContent = [](Bench &) {};

void measureNewsFeed()
{
    const QByteArray feed = demo::HostileFeeds::manyItems(5'000'000);
    const Figures large = inPark([&feed](Bench &bench) { bench.replaceNewsFeed(feed); }, "news");
    const Figures small = inPark(demoContent, "news");
    // The row names the number of items found in the feed itself, with English separators as in
    // "12,000".
    const QString items = QLocale(QLocale::English).toString(feed.count("<item>"));
    printStallRow({"longest stall as the news tab shows a 5 MB feed of " + items + " items", large["stall"]},
                  {"the demo's feed of 6 items", small["stall"]});
    printRow({"peak memory with that feed", large["peakMemory"]}, {"the demo's feed", small["peakMemory"]},
             "MB", 1.5);
}

void measureNestedMarkup()
{
    // The row's text spells this number out, so the two must change together.
    constexpr int Depth = 16'000;
    const QByteArray feed = demo::HostileFeeds::nestedMarkup(Depth);
    const Figures nested = inPark([&feed](Bench &bench) { bench.replaceNewsFeed(feed); }, "news");
    printStallRow({"longest stall as the news tab shows a card of 16,000 nested `<b>`", nested["stall"]},
                  {"the demo's feed", inPark(demoContent, "news")["stall"]});
}

void measureTapAreas()
{
    // Both sides play the same scene, so the difference between them comes from the number of
    // areas.
    const QByteArray areas = demo::crowdedTapAreas(10'000, {580, 2262});
    const Figures many =
        inPark([&areas](Bench &bench) { bench.replaceFile("home/parkhome_clickareas_phone.xml", areas); },
               "returnHome");
    printStallRow({"longest stall on a return to the park home, 10,000 tap areas", many["stall"]},
                  {"the demo's 3 areas", inPark(demoContent, "returnHome")["stall"]});
}

void measurePins()
{
    // The scene opens the map twice and reports the longer stall of the two.
    const QByteArray pins = demo::crowdedHotspotList(20'000);
    const Figures many =
        inPark([&pins](Bench &bench) { bench.replaceFile("map/hotspots.xml", pins); }, "map");
    printStallRow({"longest stall opening the map and returning to it, 20,000 pins", many["stall"]},
                  {"the demo's 14 pins", inPark(demoContent, "map")["stall"]});
}

/// A flat map of two colours, with a dark row every 64.
bool darkRow(int y)
{
    // Row 0 is dark too: a side of 8000 has 125 dark rows, at 0, 64 and so on to 7936.
    return y % 64 == 0;
}

/// As a paletted JPEG, a byte a pixel to make.
QByteArray jpegMap(int side)
{
    // At a byte a pixel the side of 8000 takes 64 MB here, where four bytes would take 256 MB.
    // Index 0 is the light colour and 1 the dark one.
    QImage image(side, side, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0x7A, 0xB5, 0x1D), qRgb(0x00, 0x5D, 0x2F)});
    image.fill(0);
    for (int y = 0; y < side; ++y) {
        if (darkRow(y))
            std::fill_n(image.scanLine(y), side, 1);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}

/// As a PNG in true colour with alpha, four bytes a pixel once decoded, made a row at a time.
QByteArray pngMap(int side, bool interlaced)
{
    const auto rowOf = [side](QRgb colour) {
        return std::vector<quint32>(std::size_t(side), demo::rgbaPixel(colour));
    };
    // Two rows are enough for the whole picture. They must outlive pngFromRows, which gets bare
    // pointers into them.
    const std::vector<quint32> light = rowOf(qRgb(0x7A, 0xB5, 0x1D));
    const std::vector<quint32> dark = rowOf(qRgb(0x00, 0x5D, 0x2F));
    // The row depends on y alone, so rows may be asked for repeatedly and in any order, as
    // interlacing needs. Both branches name existing vectors, so the choice copies nothing and the
    // pointer stays valid.
    return demo::pngFromRows({side, side}, interlaced, [&](int y) {
        return reinterpret_cast<const uchar *>((darkRow(y) ? dark : light).data());
    });
}

void measureLargeMap()
{
    // The PNG maps also go out under the name map.jpg.
    const auto withMap = [](const QByteArray &map) {
        return inPark([&map](Bench &bench) { bench.replaceFile("map/map.jpg", map); }, "mapPicture");
    };
    // 8000 × 8000 has 16 times the pixels of 2000 × 2000: 256 MB against 16 MB at four bytes each.
    // The memory goal of 1.3 leaves no room for the whole picture decoded.
    const Figures large = withMap(jpegMap(8000));
    const Figures small = withMap(jpegMap(2000));
    printRow({"peak memory with an 8000 × 8000 map", large["peakMemory"]},
             {"a 2000 × 2000 map", small["peakMemory"]}, "MB", 1.3);
    printRow({"opening the map until its 8000 × 8000 picture shows", large["shownMs"]},
             {"a 2000 × 2000 map", small["shownMs"]}, "ms", 3);

    // Size and pixels are the same in both, so the ratio shows what interlacing alone costs.
    const Figures interlaced = withMap(pngMap(8000, true));
    const Figures plain = withMap(pngMap(8000, false));
    printRow({"peak memory with an 8000 × 8000 interlaced PNG map", interlaced["peakMemory"]},
             {"the same, not interlaced", plain["peakMemory"]}, "MB", 1.1);
    printRow({"opening the map until that interlaced picture shows", interlaced["shownMs"]},
             {"the same, not interlaced", plain["shownMs"]}, "ms", 2);
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    // A list and not a map, so that the groups run and print in this order.
    const QList<std::pair<QString, void (*)()>> groups{{"start", measureStart},
                                                       {"download", measureDownload},
                                                       {"update", measureUpdate},
                                                       {"large-file", measureLargeFile},
                                                       {"activities", measureActivities},
                                                       {"tour", measureTour},
                                                       {"park-changes", measureParkChanges},
                                                       {"still", measureStillScreen},
                                                       {"news-feed", measureNewsFeed},
                                                       {"nested-markup", measureNestedMarkup},
                                                       {"tap-areas", measureTapAreas},
                                                       {"pins", measurePins},
                                                       {"large-map", measureLargeMap}};

    std::cout << "| Work | Median | Reference | Median | Ratio | Goal | |\n|---|--:|---|--:|--:|--:|---|\n";
    try {
        for (const auto &[name, measure] : groups) {
            // Any part of a name selects: "large" runs large-file and large-map. Without a second
            // argument the text is empty, which every name contains, so all groups run.
            if (name.contains(QGuiApplication::arguments().value(2)))
                measure();
        }
    } catch (const std::runtime_error &error) {
        // A failing program ends the whole benchmark, but the rows printed before it stand.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
