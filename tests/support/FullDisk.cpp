#include "support/FullDisk.h"

FullDisk::FullDisk(rlim_t room)
{
    // The signal would end the process; ignored, the write reports its error instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &_signal);
    ::getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{room, _limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &_limit);
    ::sigaction(SIGXFSZ, &_signal, nullptr);
}
