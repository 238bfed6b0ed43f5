#pragma once

#include "platform/Runtime.h"

/// Gives a QObject class `getInstance()`. The runtime owns the instance, which is made on first use.
///
/// The class keeps its constructor private and befriends `Singleton`. Classes that need each other do so
/// in a `setUp()`, which runs once the instance can be found.
template <class T>
class Singleton {
public:
    static T &getInstance()
    {
        if (T *instance = existingInstance())
            return *instance;

        std::unique_ptr<T> made(new T);
        T &instance = *made;
        Runtime::current()._instances.push_back({typeid(T), std::move(made)});
        instance.setUp();
        return instance;
    }

    static T *existingInstance() { return static_cast<T *>(Runtime::current().find(typeid(T))); }

    /// The factory that QML_SINGLETON looks for.
    static T *create(QQmlEngine *, QJSEngine *)
    {
        QQmlEngine::setObjectOwnership(&getInstance(), QQmlEngine::CppOwnership);
        return &getInstance();
    }

protected:
    void setUp() {}

    /// Destroys the instance; the next `getInstance()` makes a new one.
    static void dropInstance() { Runtime::current().drop(typeid(T)); }
};
