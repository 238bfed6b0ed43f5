#pragma once

#include "support/AppTest.h"

#include <QDateTime>

/// For the tests of the schedule tables: a time zone of their choosing, rows laid in local time, and a way
/// to wait for the answer to one request among others.
class ScheduleTest : public AppTest {
protected:
    ~ScheduleTest() override { useZone(_originalZone); }

    /// A POSIX zone text, such as "CET-1CEST,M3.5.0,M10.5.0/3"; empty for the machine's own.
    void useZone(const QByteArray &zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    /// Unix seconds of a local date and time.
    static QString at(QDate date, QTime time)
    {
        return QString::number(QDateTime(date, time).toSecsSinceEpoch());
    }

    template <class Manager, class Event>
    Event answerTo(Manager &manager, void (Manager::*signal)(const Event &),
                   const std::function<RequestId()> &request)
    {
        std::optional<Event> answer;
        RequestId id = RequestId::None;
        const QObject scope;
        QObject::connect(&manager, signal, &scope, [&](const Event &event) {
            if (event.requestId == id)
                answer = event;
        });
        id = request();
        EXPECT_NE(id, RequestId::None);
        waitUntil([&answer] { return answer.has_value(); });
        return *answer;
    }

private:
    QByteArray _originalZone = qgetenv("TZ");
};

inline constexpr auto EastOfUtc = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr auto WestOfUtc = "EST5EDT,M3.2.0,M11.1.0";
