#pragma once

#include "simulator/Driver.h"

#include <QSocketNotifier>

/// Takes commands on standard input, one a line, and answers each on standard output with its lines and then
/// "ok" or "error: why". The end of input quits.
class Console : public QObject {
    Q_OBJECT
public:
    explicit Console(SimulatedDevice &device);

private:
    void readInput();
    void runNextLine();
    void answer(const QString &line);

    Driver _driver;
    QSocketNotifier _input;
    QByteArray _unread;
    bool _inputEnded = false;
};
