/*
 * Sets the immutable flag through Linux ioctls, and clears it at the end only if setting it
 * worked.
 */
#include "support/Unremovable.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// set() reads `_path`, which must therefore be declared before `_held`.
Unremovable::Unremovable(QString path) : _path(std::move(path)), _held(set(true)) {}

Unremovable::~Unremovable()
{
    if (_held)
        set(false);
}

bool Unremovable::set(bool on) const
{
    const int file = ::open(QFile::encodeName(_path).constData(), O_RDONLY | O_NONBLOCK);
    if (file < 0)
        return false;
    // Read first, so that the file's other flags survive the write.
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(file);
    return done;
}
