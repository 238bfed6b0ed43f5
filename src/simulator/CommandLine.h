#pragma once

#include "simulator/SimulatedDevice.h"

#include <stdexcept>

/// An option or console command that cannot be followed. Its text is one line for the user.
struct UsageError : std::runtime_error {
    explicit UsageError(const QString &why) : std::runtime_error(why.toStdString()) {}
};

/// The program's options.
struct CommandLine {
    /// Throws `UsageError`. Only a development build knows --server and --console.
    static CommandLine parse(const QStringList &arguments, bool developmentBuild);
    static QString helpText(bool developmentBuild);

    DeviceOptions device;
    /// An origin without a slash at its end, or empty.
    QString server;
    bool console = false;
    bool help = false;
};
