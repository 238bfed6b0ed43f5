/*
 * Gives the language list its flag addresses, each resolved through Pictures::image() for the
 * current density.
 */
#pragma once

#include "utils/graphics/Pictures.h"

/// The flags of the language list.
class QMLanguageListRendererIconGraphics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QM_PICTURE(NLIcon, "flags/FlagNL")
    QM_PICTURE(FRIcon, "flags/FlagFR")
    QM_PICTURE(DEIcon, "flags/FlagDE")
    QM_PICTURE(ENIcon, "flags/FlagEN")
};
