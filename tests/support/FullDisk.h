#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

/// While it lives, every write to a file past its first `room` bytes fails, as on a full disk: the system
/// refuses the write when a buffer is flushed. It holds for the whole process, for files only, not for pipes
/// or terminals, and needs no rights.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit _limit{};
    struct sigaction _signal {};
};
