#pragma once

#include "managers/promo/PromoEvent.h"
#include "platform/Singleton.h"

/// Reads the text that a park column shows this week.
class PromoManager : public QObject, public Singleton<PromoManager> {
    Q_OBJECT
public:
    /// Falls forward to the next week that has a text; past weeks never show. A failed query is logged and
    /// never answered.
    RequestId loadCurrentPromoTextForType(const QString &type);

signals:
    void promoTextLoaded(const PromoEvent &event);

private:
    friend Singleton;
    PromoManager() = default;
};
