#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>

#include <memory>

/// A thread that does jobs one after another. Destroying it waits for the jobs already given.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    Q_DISABLE_COPY_MOVE(WorkerThread)

    /// An object that lives on the thread for as long as it runs: the parent for what a job leaves there.
    QObject &resident() { return *_resident; }

    template <class Work>
    void post(Work work)
    {
        QMetaObject::invokeMethod(_resident, std::move(work), Qt::QueuedConnection);
    }

    /// Hands the result of `work` to `then` on the caller's thread, unless `context` is gone by then.
    template <class Work, class Then>
    void run(QObject *context, Work work, Then then)
    {
        post([this, context = QPointer(context), work = std::move(work), then = std::move(then)] {
            auto deliver = [context, then, result = work()] {
                if (context)
                    then(result);
            };
            QMetaObject::invokeMethod(&_thread, std::move(deliver), Qt::QueuedConnection);
        });
    }

private:
    QThread _thread;
    QObject *_resident;
};
