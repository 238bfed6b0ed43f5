#pragma once

#include "managers/activities/ActivityData.h"
#include "platform/Singleton.h"

/// The one reader of the park's activities. Every load answers later with an event that carries the id it
/// returned; without an open park it returns `RequestId::None` and never answers.
class ActivitiesManager : public QObject, public Singleton<ActivitiesManager> {
    Q_OBJECT
public:
    /// The page that the details show, filled for a complete record.
    static QString getFormatedHTMLDescriptionForItem(const ActivityData &activity);

    /// From today on, by local date, type and local start time.
    RequestId loadActivitesFromDatabase();
    /// The occurrences of one activity from today through today plus seven.
    RequestId loadActivitesFromDatabaseByActivityId(int activityId);
    /// One row or none.
    RequestId loadActivityFromDatabase(int id);
    /// At most `limit` of those running now, picked at random and sorted by start; all for 0 or below.
    /// Their records hold only id, title and times.
    RequestId loadCurrentActivitiesFromDatabase(int limit = -1);
    /// Those that start next: from the earliest dates that have some, at random within a date.
    RequestId loadNextActivitiesFromDatabase(int limit = -1);

    /// The row whose details the activities screen opens when it next becomes active; -1 for none.
    int openActivityWhenBecomesActive() const { return _openActivityWhenBecomesActive; }
    void setOpenActivityWhenBecomesActive(int id) { _openActivityWhenBecomesActive = id; }

signals:
    void allActivitesLoaded(const ActivitiesEvent &event);
    void oneActivityLoaded(const ActivitiesEvent &event);
    void currentActivitiesLoaded(const ActivitiesEvent &event);
    void nextActivitiesLoaded(const ActivitiesEvent &event);

private:
    friend Singleton;
    ActivitiesManager() = default;

    using Announcement = void (ActivitiesManager::*)(const ActivitiesEvent &);
    RequestId run(const char *what, SqlStatement statement, Announcement announce, bool sortByStart = false);

    int _openActivityWhenBecomesActive = -1;
};
