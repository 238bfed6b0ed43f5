#include "support/LogRecorder.h"

#include "platform/Logger.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <iostream>
#include <mutex>

namespace {

constexpr int LinesShownOnFailure = 30;

std::mutex mutex;
QStringList lines;

/// What Qt says of the machine or of a broken file that a test gave it on purpose.
bool isAboutSurroundings(const QString &category, const QString &message)
{
    static const QRegularExpression known(
        "XDG_RUNTIME_DIR|createPlatformOpenGLContext|"
        "createPlatformVulkanInstance|WebEngine|[Ss]andbox|No suitable graphics backend");
    // Qt PDF 6.4 says this when it lets go of a document that had no page to show.
    if (message == "QCoreApplication::postEvent: Unexpected null receiver")
        return true;
    // Qt 6.4 stops its animation timer twice when a list is filled just as the last animation ends.
    if (message == "QUnifiedTimer::stopAnimationDriver: driver is not running")
        return true;
    return category.startsWith("qt.gui.imageio") || category.startsWith("qt.webengine") || category == "js"
           || message.contains(known);
}

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (warning && !Logger::isAppCategory(context.category)
        && !isAboutSurroundings(context.category, message))
        ADD_FAILURE() << "Qt warns: " << message.toStdString();

    const std::scoped_lock lock(mutex);
    lines << QString("%1 %2").arg(context.category, message);
}

} // namespace

LogRecorder::LogRecorder() : _previous(qInstallMessageHandler(record)) {}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(_previous);
    if (testing::Test::HasFailure())
        std::cerr << text().section('\n', -LinesShownOnFailure).toStdString() << '\n';
    lines.clear();
}

QString LogRecorder::text() const
{
    const std::scoped_lock lock(mutex);
    return lines.join('\n');
}
