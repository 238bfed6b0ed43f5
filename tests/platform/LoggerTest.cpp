/*
 * Checks which log levels reach the console in each of the logger's two settings. consoleDuring
 * points the process's standard error at a temporary file while a callback writes, then returns
 * what the file holds.
 */
#include "platform/Logger.h"

#include <QRegularExpression>
#include <QTemporaryFile>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// What reaches the console while `write` runs.
QString consoleDuring(const std::function<void()> &write)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    // Text buffered earlier would otherwise land in the file. The flush after the callback
    // likewise keeps its lines from slipping out to the real console.
    std::fflush(stderr);
    // A copy of the real descriptor, needed to put standard error back.
    const int console = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    write();
    std::fflush(stderr);
    ::dup2(console, STDERR_FILENO);
    ::close(console);
    // The redirected descriptor shares the file's offset, which now stands behind the written
    // text.
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

TEST(LoggerTest, AProductionBuildPassesFatalLinesOnly)
{
    const Logger logger("Probe");
    const auto writeEveryLevel = [&logger] {
        logger.debug("probe, {0}", "debug");
        logger.info("probe, {0}", "info");
        logger.warn("probe, {0}", "warn");
        logger.error("probe, {0}", "error");
        logger.fatal("probe, {0} {1}", "fatal", 5);
    };
    // Anchored at both ends, so a line of any other level before or after the fatal one fails the
    // match.
    const QRegularExpression fatalLine(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[FATAL\] Probe probe, fatal 5\n$)");

    Logger::setUpConsole(Logger::Level::FatalOnly);
    const QString production = consoleDuring(writeEveryLevel);
    // The setting holds for the whole process, so it is put back before the first check.
    Logger::setUpConsole(Logger::Level::All);
    EXPECT_TRUE(fatalLine.match(production).hasMatch()) << production.toStdString();

    const QString development = consoleDuring(writeEveryLevel);
    for (const char *level :
         {"[DEBUG] Probe probe, debug", "[INFO] Probe probe, info", "[WARN] Probe probe, warn",
          "[ERROR] Probe probe, error", "[FATAL] Probe probe, fatal 5"})
        EXPECT_TRUE(development.contains(level)) << level;
}

} // namespace
