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

int run(const CommandLine &options)
{
    SimulatedDevice device(options.device);
    SystemClock clock;
    const Application application(device, clock, options.server);

    std::optional<Console> console;
    if (DevelopmentBuild && options.console) {
        Driver::waitUntil([&application] { return application.hasStarted(); });
        console.emplace(device);
    }
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    const bool hasDisplay =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The simulated screen is measured in real pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    Application::prepareProcess();
    const QGuiApplication process(argc, argv);

    try {
        const CommandLine options = CommandLine::parse(QGuiApplication::arguments(), DevelopmentBuild);
        if (!options.help)
            return run(options);
        QTextStream(stdout) << CommandLine::helpText(DevelopmentBuild);
        return EXIT_SUCCESS;
    } catch (const UsageError &error) {
        QTextStream(stderr) << "quillmere: " << error.what() << '\n';
        return UsageExitCode;
    }
}
