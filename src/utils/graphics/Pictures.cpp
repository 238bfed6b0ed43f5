/*
 * Builds a picture's address by putting the density's folder before the last part of the name and
 * its suffix after it.
 */
#include "utils/graphics/Pictures.h"

QUrl Pictures::variant(const QString &name, const Density &density)
{
    if (name.isEmpty())
        return {};
    // Without a slash lastIndexOf() gives -1, so the stem starts at 0 and the folder comes first.
    const qsizetype stem = name.lastIndexOf('/') + 1;
    return {"qrc:/images/" + name.first(stem) + density.pictureFolder + name.sliced(stem)
            + density.pictureSuffix + ".png"};
}
