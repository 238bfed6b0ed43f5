/*
 * Builds paths from `PROJECT_ROOT` and from the running program's own folder.
 */
#include "support/Project.h"

#include <QCoreApplication>

QString projectPath(const QString &relativePath)
{
    // No separator is put in between.
    return PROJECT_ROOT + relativePath;
}

QString programPath()
{
    return QCoreApplication::applicationDirPath() + "/quillmere";
}
