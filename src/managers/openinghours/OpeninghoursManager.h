#pragma once

#include "managers/openinghours/OpeningHoursData.h"
#include "platform/Singleton.h"

/// The one reader of the park's opening hours. Every load answers later with an event that carries the id
/// it returned; without an open park it returns `RequestId::None` and never answers.
class OpeninghoursManager : public QObject, public Singleton<OpeninghoursManager> {
    Q_OBJECT
public:
    /// From today on, by local date, type and local start time.
    RequestId loadOpeningHoursFromDatabase();
    /// From today on, of the restaurants that match the name as a LIKE pattern.
    RequestId loadRestaurantOpeningHoursFromDatabase(const QString &restaurant);
    /// Of the restaurants whose names contain the name, on that local date, by start time.
    RequestId loadOpeningHoursForDayFromDatabase(const QString &restaurant, QDate day);
    /// The first seven from today on.
    RequestId loadOpeningHoursFromDatabaseByLocationId(int locationId);
    /// One row or none.
    RequestId loadOpeningHourFromDatabase(int openingHourId);

signals:
    void allOpeningHoursLoaded(const OpeningHoursEvent &event);
    void oneOpeningHourLoaded(const OpeningHoursEvent &event);

private:
    friend Singleton;
    OpeninghoursManager() = default;

    using Announcement = void (OpeninghoursManager::*)(const OpeningHoursEvent &);
    RequestId run(const char *what, SqlStatement statement, Announcement announce);
};
