#pragma once

#include <functional>

/// The body of a property's setter: stores a value that differs, emits `changed` and says whether it did.
template <class Object, class Field, class Value, class Signal>
bool setAndNotify(Object *object, Field &field, const Value &value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    std::invoke(changed, object);
    return true;
}
