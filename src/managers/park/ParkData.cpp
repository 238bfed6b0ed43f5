/*
 * Keeps a park's details and tells listeners which answers derived from them have changed. The
 * service line and e-mail answers depend on the park's id and lists of constants instead.
 */
#include "managers/park/ParkData.h"

#include "core/QMConstants.h"

#include <algorithm>

void ParkData::applyParkDetails(const ParkDetails &details)
{
    const auto buttons = [](const ParkDetails &of) {
        return std::tie(of.restaurants, of.delivery, of.supermarkt, of.events);
    };
    // The new details are stored before either signal goes out, so a listener that reads back gets
    // the new values.
    const ParkDetails old = std::exchange(_details, details);
    if (buttons(old) != buttons(details))
        emit foodButtonsChanged();
    if (old.foodSupplier != details.foodSupplier)
        emit foodSupplierChanged();
}

bool ParkData::hasFoodContent() const
{
    return _details.foodSupplier == FOOD_SUPPLIER_MERANDO || _details.foodSupplier == FOOD_SUPPLIER_OTHER;
}

bool ParkData::hasServiceLine() const
{
    return std::ranges::count(QMConstants::ShowServiceLineForParks, _id) > 0;
}

bool ParkData::hasEmailReservation() const
{
    return std::ranges::count(QMConstants::EmailReservationParks, _id) > 0;
}
