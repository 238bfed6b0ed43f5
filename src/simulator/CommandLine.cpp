/*
 * Turns the program's arguments into checked options, or throws a UsageError that says what is
 * wrong. parse first lets Qt split the arguments, then answers a request for help, and only then
 * checks the values through deviceOptions and serverOrigin. The development options are declared
 * to the parser only in a development build, so elsewhere they fail as unknown ones. The help
 * texts are written by hand and must be kept in step with the declared options and their defaults.
 */
#include "simulator/CommandLine.h"

#include "platform/WebAddress.h"
#include "simulator/ConsoleCommands.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

constexpr int MaxDpi = 1000;

constexpr auto GeneralHelp = R"(Usage: quillmere [options]
The Quillmere guest app on a simulated phone or tablet.
In its window Esc is Back, F1 is Menu and Ctrl+R rotates the device.

Options:
  -h, --help     this text
  --device NAME  android-phone (default), iphone, android-tablet or ipad
  --dpi N        the screen's density, default 160; the window grows with it
  --storage DIR  the app's private storage, default: your app-data folder
)";

constexpr auto DevelopmentHelp = R"(  --server URL   the origin of all endpoints, the news feed and the probe
  --console      take the commands below on standard input

Console commands, one a line. TARGET is X,Y, an object name or a shown text.
)";

DeviceOptions deviceOptions(const QCommandLineParser &parser)
{
    // The default goes through the same lookup as a name that was typed in.
    const DeviceModel *model = DeviceModel::named(parser.value("device"));
    if (!model)
        throw UsageError(QString("Unknown device '%1'; choose android-phone, iphone, android-tablet or ipad.")
                             .arg(parser.value("device")));

    // Text that is not a whole number gives 0, which the lower bound refuses together with a real
    // 0.
    const int dpi = parser.value("dpi").toInt();
    if (dpi < 1 || dpi > MaxDpi)
        throw UsageError(QString("--dpi takes a whole number from 1 to %1.").arg(MaxDpi));

    const QString storage = parser.value("storage");
    // mkpath creates the folder with its parents and also succeeds where it already exists. This
    // happens during parsing, so a later step can count on the folder.
    if (storage.isEmpty() || !QDir().mkpath(storage))
        throw UsageError(QString("Can't use '%1' as the storage directory.").arg(storage));

    return {.model = *model, .dpi = dpi, .storageDirectory = QDir(storage).absolutePath()};
}

QString serverOrigin(QString address)
{
    if (!isWebAddress(address))
        throw UsageError("--server takes an http or https address.");
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments, bool developmentBuild)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption({"device", {}, "NAME", DeviceModels.front().name});
    parser.addOption({"dpi", {}, "N", "160"});
    parser.addOption(
        {"storage", {}, "DIR", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
    if (developmentBuild) {
        parser.addOption({"server", {}, "URL"});
        parser.addOption(QCommandLineOption("console"));
    }

    // parse, unlike process, leaves errors to the caller instead of ending the program.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    // Comes before the values are checked, so "--help --dpi 0" shows the help and creates no
    // storage folder.
    if (parser.isSet("help"))
        return {.help = true};

    // Qt prints a warning when asked for the value of an option that was not declared, as --server
    // is not outside a development build. The names given can be searched in either case.
    const QStringList given = parser.optionNames();
    const QString server = given.contains("server") ? serverOrigin(parser.value("server")) : QString();
    return {.device = deviceOptions(parser), .server = server, .console = given.contains("console")};
}

QString CommandLine::helpText(bool developmentBuild)
{
    return GeneralHelp + (developmentBuild ? DevelopmentHelp + ConsoleCommands::helpText() : QString());
}
