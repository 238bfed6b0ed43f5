#pragma once

#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <iostream>

/// How a measured process tells the benchmark its figures: a line "name value" each.
namespace Report {

inline void figure(const char *name, double value)
{
    std::cout << name << ' ' << std::fixed << value << std::endl;
}

/// The steady clock is the same in all processes.
inline double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline QString procFile(const QString &name)
{
    QFile file("/proc/self/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QString();
}

/// "VmRSS" is the memory in use, "VmHWM" its peak.
inline double memoryMb(const QString &field)
{
    return QRegularExpression(field + R"(:\s*(\d+))").match(procFile("status")).captured(1).toDouble() / 1024;
}

} // namespace Report
