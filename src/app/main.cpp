/*
 * Runs the app on a simulated device. The command line is parsed before any GUI object exists, so
 * help and usage errors need no display.
 */
#include "app/Application.h"
#include "core/QMConstants.h"
#include "platform/Clock.h"
#include "simulator/CommandLine.h"
#include "simulator/Console.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr bool DevelopmentBuild = !QMConstants::ProductionRelease;
constexpr int UsageExitCode = 2;

// Must run before the QGuiApplication is constructed, since Qt picks its platform and scaling from
// the environment there.
void choosePlatform()
{
    // True for a variable that is missing and for one that is set but empty.
    const auto unset = qEnvironmentVariableIsEmpty;
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The simulated screen is measured in real pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

int run(const CommandLine &options)
{
    SimulatedDevice device(options.device);
    SystemClock clock;
    const Application application(device, clock, options.server);

    // Declared after the device and the application, so it is destroyed before them.
    std::optional<Console> console;
    if (DevelopmentBuild && options.console) {
        // The start-up waits for the first frame, so the console is held back until the app can
        // react to it.
        Driver::waitUntil([&application] { return application.hasStarted(); });
        console.emplace(device);
    }
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    Application::prepareProcess();

    CommandLine options;
    try {
        options = CommandLine::parse(QStringList(argv, argv + argc), DevelopmentBuild);
    } catch (const UsageError &error) {
        QTextStream(stderr) << "quillmere: " << error.what() << '\n';
        return UsageExitCode;
    }
    if (options.help) {
        QTextStream(stdout) << CommandLine::helpText(DevelopmentBuild);
        return EXIT_SUCCESS;
    }

    choosePlatform();
    const QGuiApplication process(argc, argv);
    return run(options);
}
