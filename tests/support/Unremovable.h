#pragma once

#include <QString>

/// Makes a file or a folder one that even the system's owner can neither change nor remove, as a disk that
/// refuses a write does; it is freed again when this goes. Not every file system or user can do it.
class Unremovable {
public:
    explicit Unremovable(QString path);
    ~Unremovable();
    Q_DISABLE_COPY_MOVE(Unremovable)

    /// False where the file system or the user cannot: a test then has nothing to show.
    bool held() const { return _held; }

private:
    bool set(bool on) const;

    QString _path;
    bool _held;
};
