/*
 * Reads the scene as a list, finds targets in it and sends touches and keys to the window. Drags
 * and pinches go through `slide`, which spreads them over steps and frames. Gestures and typing
 * end in `settle`, so the next call finds the screen at rest. `waitUntil` runs the event loop
 * between checks, so the app goes on working during a call.
 */
#include "simulator/Driver.h"

#include "platform/Density.h"
#include "platform/PictureDecoder.h"
#include "platform/TransitionMarker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtGui/qtestsupport_gui.h>

using namespace std::chrono_literals;

namespace {

// Twelve steps of 12 ms make a slide last at least 144 ms, plus the frames it waits for.
constexpr int GestureSteps = 12;
constexpr auto GestureStepTime = 12ms;
constexpr qreal PinchRadius = 60;

struct TouchSequence : QTest::QTouchEventSequence {
    explicit TouchSequence(QWindow &window) : QTouchEventSequence(&window, touchScreen(), false) {}

    static QPointingDevice *touchScreen()
    {
        // One device serves all sequences, since a press and its release go out in separate
        // sequences and must come from the same touch screen.
        static QPointingDevice *const device = [] {
            QPointingDevice *made = QTest::createTouchDevice();
            made->setParent(qApp);
            return made;
        }();
        return device;
    }
};

void runEventLoopFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // What was discarded outside this loop would otherwise wait for the caller to return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool isAtRest()
{
    const PictureDecoder *decoder = PictureDecoder::existingInstance();
    return !TransitionMarker::anyRunning() && (!decoder || decoder->isIdle());
}

} // namespace

QList<ScreenItem> Driver::screen() const
{
    return readScreen(*_device.window().contentItem(), _device.stage().boundingRect());
}

std::optional<ScreenItem> Driver::find(const QString &target) const
{
    const QList<ScreenItem> items = screen();
    // The list runs from back to front, so searching from its end finds the frontmost match.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&target](const ScreenItem &item) {
        return item.name == target || item.text == target;
    });
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

bool Driver::waitUntil(const std::function<bool()> &condition, std::chrono::seconds patience)
{
    const QDeadlineTimer deadline(patience);
    // A condition that already holds returns without a turn of the event loop. The deadline counts
    // only between checks, so a condition that waits itself can outlast it.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        runEventLoopFor(2ms);
    }
    return true;
}

bool Driver::waitFor(const QString &target)
{
    // Settling may change the screen, so the target is looked up again afterwards.
    return waitUntil([&] { return isAtRest() && find(target) && settle() && find(target); });
}

bool Driver::settle()
{
    // Layouts and navigators commit before a frame, and may set off more; so rest counts only after one.
    return waitUntil([this] {
        if (!isAtRest())
            return false;
        awaitFrame();
        return isAtRest();
    });
}

void Driver::awaitFrame()
{
    bool drawn = false;
    // Declared after `drawn` and so destroyed before it, this ends the connection while the flag
    // still exists.
    const QObject scope;
    QObject::connect(&_device.window(), &QQuickWindow::afterAnimating, &scope, [&drawn] { drawn = true; });
    // An idle window draws nothing unless asked. One that is not exposed may not draw at all,
    // hence the second way out of the wait.
    _device.window().update();
    waitUntil([&] { return drawn || !_device.window().isExposed(); });
}

void Driver::tap(QPointF position)
{
    touch(QEventPoint::Pressed, {position});
    touch(QEventPoint::Released, {position});
    settle();
}

void Driver::drag(QPointF from, QPointF to)
{
    slide({{from, to}});
}

void Driver::pinch(QPointF centre, qreal factor)
{
    const QPointF wide(dp(PinchRadius), 0);
    // The distance changes by the factor itself: 4 takes each finger from 30 to 120 dp off the
    // centre, 0.5 from 60 to 30. Without the root, 4 would end at 240.
    const QPointF start = factor > 1 ? wide / std::sqrt(factor) : wide;
    slide({{centre - start, centre - start * factor}, {centre + start, centre + start * factor}});
}

void Driver::type(const QString &text)
{
    // UCS-4 keeps a character outside the 16-bit range as one key press. An "a" goes out as key
    // 65, which is `Qt::Key_A`, with the text "a".
    for (const char32_t letter : text.toUcs4()) {
        if (letter == '\t')
            _device.pressKey(Qt::Key_Tab);
        else
            _device.pressKey(static_cast<int>(QChar::toUpper(letter)), QString::fromUcs4(&letter, 1));
    }
    settle();
}

void Driver::pressKey(Qt::Key key)
{
    _device.pressKey(key);
    settle();
}

void Driver::touch(QEventPoint::State state, const QList<QPointF> &fingers)
{
    TouchSequence sequence(_device.window());
    // The index of a finger is its touch id, so a gesture must list its fingers in the same order
    // in each event.
    for (int id = 0; id < fingers.size(); ++id) {
        const QPoint position = fingers[id].toPoint();
        if (state == QEventPoint::Pressed)
            sequence.press(id, position);
        else if (state == QEventPoint::Released)
            sequence.release(id, position);
        else
            sequence.move(id, position);
    }
    sequence.commit();
}

void Driver::slide(const QList<QLineF> &paths)
{
    const auto fingersAt = [&paths](qreal progress) {
        QList<QPointF> fingers;
        for (const QLineF &path : paths)
            fingers << path.pointAt(progress);
        return fingers;
    };

    touch(QEventPoint::Pressed, fingersAt(0));
    // The last step, 12 of 12, already puts the fingers on the end of their paths, so the release
    // adds no movement.
    for (int step = 1; step <= GestureSteps; ++step) {
        runEventLoopFor(GestureStepTime);
        touch(QEventPoint::Updated, fingersAt(qreal(step) / GestureSteps));
        // Qt Quick merges the moves that arrive within one frame.
        awaitFrame();
    }
    touch(QEventPoint::Released, fingersAt(1));
    settle();
}
