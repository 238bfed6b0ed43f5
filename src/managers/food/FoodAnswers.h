#pragma once

#include "managers/food/FoodManager.h"

#include <functional>
#include <map>

/// The answers that one owner waits for: each goes to the handler of its own request, and the answers of
/// other requests pass by. The handlers end with the owner.
class FoodAnswers : public QObject {
public:
    explicit FoodAnswers(QObject *owner);

    /// Records of another type than `Record` are not taken. A request that was not sent is ignored.
    template <class Record>
    void take(RequestId request, std::function<void(const QList<Record> &)> handler)
    {
        if (request != RequestId::None)
            _handlers[request] = [handler](const FoodEvent &event) { handler(event.resultsOf<Record>()); };
    }

private:
    void answer(const FoodEvent &event);

    std::map<RequestId, std::function<void(const FoodEvent &)>> _handlers;
};
