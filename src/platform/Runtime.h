#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <typeindex>
#include <vector>

class Clock;
class Device;
class Http;
class WorkerThread;

/// One run of the app: its device, its clock and every object that `getInstance()` hands out.
/// Nothing outlives it, so the next run in the same process starts afresh.
class Runtime {
public:
    Runtime(Device &device, Clock &clock);
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    static Runtime &current();

    Device &device() const { return _device; }
    Clock &clock() const { return _clock; }
    Http &http();
    QQmlEngine &engine();
    /// For work that would hold up the screen: parsing, walking folders, writing files.
    WorkerThread &worker();

private:
    template <class T>
    friend class Singleton;

    struct Instance {
        std::type_index type;
        std::unique_ptr<QObject> object;
    };

    QObject *find(std::type_index type) const;
    void drop(std::type_index type);

    Device &_device;
    Clock &_clock;
    std::unique_ptr<Http> _http;
    std::unique_ptr<WorkerThread> _worker;
    std::unique_ptr<QQmlEngine> _engine;
    std::vector<Instance> _instances;
};
