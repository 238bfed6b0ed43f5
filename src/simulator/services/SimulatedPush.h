#pragma once

#include "platform/PushService.h"

class SimulatedDevice;

/// Push messages without a push service: it issues a token of its own and delivers what the console gives.
class SimulatedPush : public PushService {
    Q_OBJECT
public:
    explicit SimulatedPush(SimulatedDevice &device);

    void subscribeRemoteNotifier() override { issueToken(); }
    void registerWithProject(const QString &) override { issueToken(); }
    /// The desktop keeps the window awake by itself.
    void keepAwake() override {}
    void playNotificationSound() override;

    /// Along the road of the device's system. False while the app has not asked for push messages.
    bool deliver(const QString &payload);

private:
    void issueToken();

    SimulatedDevice &_device;
    QString _token;
};
