/*
 * Starts a thread with an object on it that receives the posted jobs.
 */
#include "platform/WorkerThread.h"

WorkerThread::WorkerThread() : _resident(new QObject)
{
    _resident->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _resident, &QObject::deleteLater);
    _thread.start();
}

WorkerThread::~WorkerThread()
{
    // Queued behind the earlier jobs, so they run before the thread quits.
    post([this] { _thread.quit(); });
    _thread.wait();
}
