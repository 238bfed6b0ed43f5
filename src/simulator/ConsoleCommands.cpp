/*
 * Looks up a console line in one table of commands and runs the function found there. execute
 * splits the line into name and argument, and passes a Call that carries the argument in and the
 * answer lines out. Failures take two forms: BadArguments for a wrong form, which execute turns
 * into the usage line, and UsageError for a command that is well formed but cannot be done.
 * Commands that depend on positions, such as tap and drag, settle the driver first, since a place
 * found during a movement could be out of date when it is touched.
 */
#include "simulator/ConsoleCommands.h"

#include "platform/Text.h"
#include "simulator/CommandLine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Thrown by a command whose arguments do not have the form of its usage line.
struct BadArguments {};

// Lives for one command. The driver is borrowed, and execute returns the answer once the command
// has run without throwing.
struct Call {
    Driver &driver;
    QString argument;
    QStringList answer;

    SimulatedDevice &device() const { return driver.device(); }

    QStringList words(int count) const
    {
        // Several blanks in a row count as one here, whereas the argument itself keeps them for
        // commands that take free text.
        QStringList found = argument.split(' ', Qt::SkipEmptyParts);
        if (found.size() != count)
            throw BadArguments();
        return found;
    }

    /// Whether the argument is the first of the two that it may be.
    bool isFirstOf(const char *first, const char *second) const
    {
        const QString word = words(1).first();
        if (word != first && word != second)
            throw BadArguments();
        return word == first;
    }
};

// Turns a value that could not be read into the usage error, so commands can use the result
// without a check.
template <class T>
T required(std::optional<T> value)
{
    if (!value)
        throw BadArguments();
    return *value;
}

// Also decides whether a TARGET is a point or a name: text without a comma leaves y empty and
// gives nothing. "1,2,3" is no point either, as y would be "2,3". Fractions are cut, so "1.9,2" is
// the point 1,2.
std::optional<QPointF> toPoint(const QString &text)
{
    const auto x = Text::toInt(text.section(',', 0, 0));
    const auto y = Text::toInt(text.section(',', 1));
    return x && y ? std::optional(QPointF(*x, *y)) : std::nullopt;
}

// Returns the point unchanged, so the check can wrap an argument in place.
QPointF onScreen(const Call &call, QPointF point)
{
    if (!call.device().stage().boundingRect().contains(point))
        throw UsageError(QString("%1,%2 lies outside the screen").arg(point.x()).arg(point.y()));
    return point;
}

void screen(Call &call)
{
    call.driver.settle();
    for (const ScreenItem &item : call.driver.screen()) {
        const QRect bounds = item.bounds.toRect();
        const QJsonObject line{{"name", item.name}, {"text", item.text},       {"x", bounds.x()},
                               {"y", bounds.y()},   {"width", bounds.width()}, {"height", bounds.height()}};
        // The compact form has no line breaks, which keeps each item on one line of the answer.
        // Line feeds within a text are escaped by JSON.
        call.answer << QJsonDocument(line).toJson(QJsonDocument::Compact);
    }
}

void wait(Call &call)
{
    // A point needs no search, so it only waits for the screen to rest; any other text is waited
    // for as a name or shown text.
    const auto point = toPoint(call.argument);
    if (point)
        onScreen(call, *point);
    if (!(point ? call.driver.settle() : call.driver.waitFor(call.argument)))
        throw UsageError(QString("'%1' did not come into view").arg(call.argument));
}

void tap(Call &call)
{
    call.driver.settle();
    if (const auto point = toPoint(call.argument))
        call.driver.tap(onScreen(call, *point));
    else if (const auto item = call.driver.find(call.argument))
        call.driver.tap(item->visibleBounds.center());
    else
        throw UsageError(QString("'%1' is not in view").arg(call.argument));
}

void drag(Call &call)
{
    const QStringList points = call.words(2);
    call.driver.settle();
    // Only the start has to lie on the screen; the finger may slide beyond its edge.
    call.driver.drag(onScreen(call, required(toPoint(points[0]))), required(toPoint(points[1])));
}

void pinch(Call &call)
{
    constexpr double MaxFactor = 100;
    const QStringList words = call.words(2);
    const double factor = required(Text::toNumber(words[1]));
    // Zero and negative factors have no meaning as a ratio of distances, and the upper limit is
    // itself allowed.
    if (factor <= 0 || factor > MaxFactor)
        throw BadArguments();
    call.driver.settle();
    call.driver.pinch(onScreen(call, required(toPoint(words[0]))), factor);
}

void key(Call &call)
{
    const Qt::Key pressed = call.isFirstOf("back", "menu") ? Qt::Key_Back : Qt::Key_Menu;
    call.driver.settle();
    call.driver.pressKey(pressed);
}

void position(Call &call)
{
    // The two words are tried before the numbers, as words(3) would refuse them.
    if (call.argument.trimmed() == "denied") {
        call.device().setPosition({.denied = true});
        return;
    }
    if (call.argument.trimmed() == "unavailable") {
        call.device().setPosition({.unavailable = true});
        return;
    }
    const QStringList words = call.words(3);
    const double latitude = required(Text::toNumber(words[0]));
    const double longitude = required(Text::toNumber(words[1]));
    const double accuracy = required(Text::toNumber(words[2]));
    const QGeoCoordinate coordinate(latitude, longitude);
    // A coordinate is valid with a latitude from -90 to 90 and a longitude from -180 to 180, so
    // "91 0 5" gets the usage line. An accuracy of 0 is accepted.
    if (!coordinate.isValid() || accuracy < 0)
        throw BadArguments();
    call.device().setPosition({.coordinate = coordinate, .accuracy = accuracy});
}

void push(Call &call)
{
    if (!call.device().push().deliver(call.argument))
        throw UsageError("the app has not asked for push messages");
}

void shot(Call &call)
{
    // Settled first, so that the picture does not catch a transition halfway.
    call.driver.settle();
    if (!call.device().window().grabWindow().save(call.argument, "PNG"))
        throw UsageError(QString("can't write '%1'").arg(call.argument));
}

// One row of the table, from which both the lookup and the help text are made.
struct Command {
    const char *name;
    /// Empty for a command that takes none.
    const char *arguments;
    // Shown in the help only; it has no part in running the command.
    const char *effect;
    void (*run)(Call &);

    QString usage() const { return QString("%1 %2").arg(name, arguments).trimmed(); }
};

// A new command needs just a row here to be found and listed. The help keeps this order, and an
// empty second field makes execute refuse any argument.
constexpr std::array Commands{
    Command{"screen", "", "a JSON line for each item in view that has a name or a text", screen},
    Command{"wait", "TARGET", "until it is in view and nothing moves; an error after 10 s", wait},
    Command{"tap", "TARGET", "a touch", tap},
    Command{"drag", "X,Y X,Y", "a finger slides", drag},
    Command{"pinch", "X,Y FACTOR", "two fingers spread or close", pinch},
    Command{"type", "TEXT", "the keyboard", [](Call &call) { call.driver.type(call.argument); }},
    Command{"key", "back|menu", "a key of the device", key},
    Command{"rotate", "", "turns the device", [](Call &call) { call.device().rotate(); }},
    Command{"background", "", "the guest leaves the app",
            [](Call &call) { call.device().setForeground(false); }},
    Command{"foreground", "", "the guest comes back", [](Call &call) { call.device().setForeground(true); }},
    Command{"network", "on|off", "a network change; off fails every request",
            [](Call &call) { call.device().setNetwork(call.isFirstOf("on", "off")); }},
    Command{"position", "LAT LON ACCURACY|denied|unavailable", "what the position source reports from now on",
            position},
    Command{"push", "PAYLOAD", "a notification arrives", push},
    Command{"opened", "", "the addresses handed to the system or a viewer so far",
            [](Call &call) { call.answer = call.device().openedAddresses(); }},
    Command{"shot", "FILE", "a PNG of the window", shot},
    Command{"quit", "", "ends the app, as the end of input does", [](Call &) { QCoreApplication::exit(); }},
};

} // namespace

QStringList ConsoleCommands::execute(Driver &driver, const QString &line)
{
    // Only the first blank divides the line: "tap Sign in" gives the name "tap" and the argument
    // "Sign in".
    const QString name = line.section(' ', 0, 0);
    const auto command = std::ranges::find_if(Commands, [&name](const Command &c) { return name == c.name; });
    if (command == Commands.end())
        throw UsageError(QString("unknown command '%1'; --help lists them").arg(name));

    Call call{driver, line.section(' ', 1)};
    try {
        // Both sides must agree on whether there is an argument: "rotate now" and a bare "tap"
        // both get their usage line before anything runs.
        if (call.argument.trimmed().isEmpty() != QString(command->arguments).isEmpty())
            throw BadArguments();
        command->run(call);
    } catch (const BadArguments &) {
        throw UsageError("usage: " + command->usage());
    }
    return call.answer;
}

QString ConsoleCommands::helpText()
{
    constexpr int UsageWidth = 20;
    QString text;
    // leftJustified pads but does not cut, so a usage longer than 20 characters, as that of
    // "position", pushes its effect to the right.
    for (const Command &command : Commands)
        text += "  " + command.usage().leftJustified(UsageWidth) + ' ' + command.effect + '\n';
    return text;
}
