#pragma once

#include "core/QM.h"
#include "platform/LocalizedStrings.h"
#include "support/AppTest.h"
#include "views/ScheduleViews.h"

#include <QQuickWindow>

/// What a guest does with a reservation form that is longer than the screen.
class ReservationFormSteps : public AppTestOnDevices {
protected:
    /// In view or not.
    QQuickItem *field(const QString &name)
    {
        auto *found = itemNamed<QQuickItem>(name);
        if (!found)
            throw std::runtime_error(
                QString("No %1 among %2").arg(name, shownTexts().join(", ")).toStdString());
        return found;
    }
    QString textOf(const QString &name) { return field(name)->property("text").toString(); }

    bool wholeInView(const QString &name)
    {
        const std::optional<ScreenItem> item = driver().find(name);
        return item && item->visibleBounds == item->bounds;
    }

    /// Scrolls the form with the finger until the field is wholly in view, and taps it.
    void reach(const QString &name)
    {
        for (int drag = 0; drag < 8 && !wholeInView(name); ++drag) {
            const QRectF form = waitFor("reservationForm").visibleBounds;
            driver().drag(form.center() + QPointF(0, form.height() / 4),
                          form.center() - QPointF(0, form.height() / 4));
        }
        tap(name);
    }

    void typeInto(const QString &name, const QString &text)
    {
        reach(name);
        driver().type(text);
    }

    /// Whether all of the text lies inside that item, as drawn.
    bool drawnWithin(const QString &text, const QString &frame)
    {
        const ScreenItem shown = waitFor(text);
        const QRectF drawn(shown.bounds.topLeft(),
                           QSizeF(shown.item->property("paintedWidth").toReal(), shown.bounds.height()));
        return waitFor(frame).bounds.contains(shown.bounds) && shown.bounds.contains(drawn);
    }

    /// Until an alert's message, which follows a line feed, is in view.
    void waitForMessage(const char *key)
    {
        waitUntil([this, key] { return !shownTexts().filter(localized(key)).isEmpty(); });
    }
};
