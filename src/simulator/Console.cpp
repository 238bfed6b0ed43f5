/*
 * Collects bytes from standard input and runs the complete lines among them one at a time.
 * readInput fills the buffer, runNextLine takes one line and queues itself for the next, and
 * answer prints the reply. The notifier is switched on again only when no complete line is left.
 */
#include "simulator/Console.h"

#include "simulator/CommandLine.h"
#include "simulator/ConsoleCommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <array>
#include <unistd.h>

Console::Console(SimulatedDevice &device) : _driver(device), _input(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&_input, &QSocketNotifier::activated, this, &Console::readInput);
}

void Console::readInput()
{
    std::array<char, 4096> buffer{};
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    _inputEnded = count <= 0;
    // Completes a last line that came without a line feed, so it still runs before the app exits.
    if (_inputEnded)
        _unread += '\n';
    else
        _unread.append(buffer.data(), count);

    // Commands run the event loop; no more is read until those at hand are done.
    _input.setEnabled(false);
    runNextLine();
}

void Console::runNextLine()
{
    const qsizetype end = _unread.indexOf('\n');
    // One read may stop in mid-line; the beginning then waits in the buffer for the rest.
    if (end < 0) {
        if (_inputEnded)
            QCoreApplication::exit();
        else
            _input.setEnabled(true);
        return;
    }

    const QString line = QString::fromUtf8(_unread.first(end)).trimmed();
    _unread.remove(0, end + 1);
    if (!line.isEmpty())
        answer(line);
    // Queued rather than called, so the event loop gets a turn between commands. After "quit"
    // nothing is queued, and the lines behind it do not run.
    if (line != "quit")
        QMetaObject::invokeMethod(this, &Console::runNextLine, Qt::QueuedConnection);
}

void Console::answer(const QString &line)
{
    QStringList lines;
    try {
        lines = ConsoleCommands::execute(_driver, line) << "ok";
    } catch (const UsageError &error) {
        lines << QString("error: ") + error.what();
    }
    // Qt::endl also flushes, so a program that waits for the reply gets it at once.
    QTextStream(stdout) << lines.join('\n') << Qt::endl;
}
