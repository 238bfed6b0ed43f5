#pragma once

#include "platform/SocialNetwork.h"

class SimulatedDevice;
class SystemQuestion;

/// The social network as plain dialogs of the system, with the texts that the app gives them.
class SimulatedSocialNetwork : public SocialNetwork {
    Q_OBJECT
public:
    /// The login lasts as long as the device's run, like the network's own.
    SimulatedSocialNetwork(SimulatedDevice &device, bool &loggedIn);

    void initialize(const QString &appId) override { _appId = appId; }
    bool isLoggedIn() const override { return _loggedIn; }
    void login(const QString &permissions) override;
    void logout() override;
    void openFeedDialog(const Post &post) override;
    void openShortMessageDialog(const QString &text) override;

private:
    /// Emits `accepted` or `cancelled` once the guest has answered.
    void ask(const QString &message, const QString &acceptText, Event accepted, Event cancelled);

    SimulatedDevice &_device;
    bool &_loggedIn;
    QString _appId;
};
