#pragma once

#include <QStringList>

/// Keeps the log for as long as it exists, and prints its end when the test has failed.
/// A warning that is not the app's own, such as one from a layout, fails the test.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    Q_DISABLE_COPY_MOVE(LogRecorder)

    QString text() const;
    bool contains(const QString &part) const { return text().contains(part); }

private:
    QtMessageHandler _previous;
};
