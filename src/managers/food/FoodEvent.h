#pragma once

#include "managers/food/FoodRecords.h"
#include "platform/Sql.h"

/// An answer of the food content store: the records of one request, in the order of the rows.
struct FoodEvent {
    static constexpr auto ALL_FOOD_CONTENT_LOADED = "allFoodContentLoaded";
    static constexpr auto DINNER_IS_READY = ALL_FOOD_CONTENT_LOADED;
    static constexpr auto ONE_FOOD_CONTENT_LOADED = "oneFoodContentLoaded";

    /// The records of type `T`; an answer to another request holds none that a caller should take.
    template <class T>
    QList<T> resultsOf() const
    {
        QList<T> records;
        for (const FoodRecord &record : results) {
            if (const T *typed = std::get_if<T>(&record))
                records << *typed;
        }
        return records;
    }

    RequestId requestId = RequestId::None;
    QList<FoodRecord> results;
};
