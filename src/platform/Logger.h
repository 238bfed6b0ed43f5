#pragma once

#include "platform/Text.h"

#include <QLoggingCategory>
#include <QVariant>

/// Writes log lines under one category, by convention the class name. "{0}" stands for the first argument.
class Logger {
public:
    enum class Level { All, FatalOnly };

    /// Sends the log to the console with date, time, category and level.
    static void setUpConsole(Level level);
    /// Qt's own categories begin in lower case.
    static bool isAppCategory(const char *name);

    explicit Logger(const char *category) : _category(category) {}

    void debug(const QString &format, const auto &...values) const { write(QtDebugMsg, format, values...); }
    void info(const QString &format, const auto &...values) const { write(QtInfoMsg, format, values...); }
    void warn(const QString &format, const auto &...values) const { write(QtWarningMsg, format, values...); }
    void error(const QString &format, const auto &...values) const
    {
        write(QtCriticalMsg, format, values...);
    }
    /// Passes in every build. Unlike Qt's own fatal message it does not end the process: the caller decides.
    void fatal(const QString &format, const auto &...values) const
    {
        writeFatal(format, {QVariant(values).toString()...});
    }

private:
    void write(QtMsgType type, const QString &format, const auto &...values) const
    {
        if (_category.isEnabled(type))
            writeLine(type, format, {QVariant(values).toString()...});
    }
    void writeLine(QtMsgType type, const QString &format, const QStringList &values) const;
    void writeFatal(const QString &format, const QStringList &values) const;

    QLoggingCategory _category;
};
