/*
 * Keeps the one current runtime, makes its HTTP client, engine and worker on first request, and
 * looks instances up by type. The destructor fixes the order in which all of them go.
 */
#include "platform/Runtime.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/WorkerThread.h"

#include <algorithm>

namespace {

Runtime *currentRuntime = nullptr;

template <class T>
T &madeOnFirstUse(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

} // namespace

Runtime::Runtime(Device &device, Clock &clock) : _device(device), _clock(clock)
{
    Q_ASSERT(!currentRuntime);
    currentRuntime = this;
}

Runtime::~Runtime()
{
    _device.clearStage();
    // The newest instance goes first. Asking for the last one anew each time also covers an
    // instance that a destructor adds.
    while (!_instances.empty())
        drop(_instances.back().type);
    _engine.reset();
    _worker.reset();
    _http.reset();
    // Cleared last, since the destructors above may still call `current()`.
    currentRuntime = nullptr;
}

Runtime &Runtime::current()
{
    Q_ASSERT(currentRuntime);
    return *currentRuntime;
}

Http &Runtime::http()
{
    return madeOnFirstUse(_http);
}

QQmlEngine &Runtime::engine()
{
    // Tested here as well, so that the import path is added only once.
    if (!_engine)
        madeOnFirstUse(_engine).addImportPath(":/");
    return *_engine;
}

WorkerThread &Runtime::worker()
{
    return madeOnFirstUse(_worker);
}

QObject *Runtime::find(std::type_index type) const
{
    const auto found = std::ranges::find(_instances, type, &Instance::type);
    return found == _instances.end() ? nullptr : found->object.get();
}

void Runtime::drop(std::type_index type)
{
    const auto found = std::ranges::find(_instances, type, &Instance::type);
    if (found == _instances.end())
        return;
    // Destroyed after the erase: a destructor may look other instances up.
    const auto dropped = std::move(found->object);
    _instances.erase(found);
}
