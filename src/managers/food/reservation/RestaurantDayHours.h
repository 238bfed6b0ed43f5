#pragma once

#include "managers/food/reservation/ReservationTimes.h"
#include "platform/Sql.h"

#include <functional>

/// Reads a restaurant's opening ranges of one local day from the park database, by start.
namespace RestaurantDayHours {

using Handler = std::function<void(RequestId, const QList<OpeningRange> &)>;

/// `handler` hears of the answer unless `context` is gone; a failed statement only logs.
RequestId load(const QString &restaurant, QDate day, QObject *context, Handler handler);

} // namespace RestaurantDayHours
