/*
 * Keeps one count for all markers, which a marker changes only when its own state flips.
 */
#include "platform/TransitionMarker.h"

namespace {
int runningCount = 0;
}

TransitionMarker::~TransitionMarker()
{
    // Otherwise anyRunning would stay true for good.
    if (_running)
        --runningCount;
}

bool TransitionMarker::anyRunning()
{
    return runningCount > 0;
}

void TransitionMarker::setRunning(bool running)
{
    if (running == _running)
        return;
    _running = running;
    runningCount += running ? 1 : -1;
    emit runningChanged();
}
