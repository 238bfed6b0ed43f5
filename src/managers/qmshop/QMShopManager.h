#pragma once

#include "nativeExtensions/NativeViewing.h"
#include "platform/Singleton.h"

/// Opens the web shop for the guest's language, device and park in the native viewer.
class QMShopManager : public QObject, public Singleton<QMShopManager> {
    Q_OBJECT
public:
    void openQuillmereShop();

private:
    friend Singleton;
    QMShopManager();

    NativeViewing _viewing;
};
