#pragma once

#include "platform/Singleton.h"
#include "platform/SocialNetwork.h"

#include <functional>

/// Owns the social network's extension. It is made, initialised and logged in once in a run, at the first
/// share, whose listener is then the one that hears the extension's events.
class SocialMediaManager : public QObject, public Singleton<SocialMediaManager> {
    Q_OBJECT
public:
    using Listener = std::function<void(SocialNetwork::Event, const QVariantMap &)>;

    static constexpr auto Permissions = "user_likes,user_photos,publish_actions, publish_stream";

    static bool isSupported();
    /// Only where the extension works; once.
    void create();
    /// Once in a run, after `create`.
    void initFacebook(QObject *context, const Listener &listener);
    void authenticate();
    void initListeners(QObject *context, const Listener &listener);
    void removeListeners(QObject *context);

    /// Null until created.
    SocialNetwork *extension() const { return _extension.get(); }
    bool isLoggedIn() const { return _extension && _extension->isLoggedIn(); }

private:
    friend Singleton;
    SocialMediaManager() = default;

    std::unique_ptr<SocialNetwork> _extension;
    bool _initialized = false;
};
