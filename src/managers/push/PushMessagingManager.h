#pragma once

#include "platform/HttpMessages.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"

/// Registers the device's push token with the content server for the park that the location manager
/// decided, and acts on the notifications that arrive: it hands their news message to the news section and,
/// when the app was in the background, opens their tab.
class PushMessagingManager : public QObject, public Singleton<PushMessagingManager> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds _tokenRequestTimeoutInMS{5000};

    /// Asks the platform for a token first when there is none.
    void updateToken();
    /// Without a token it reports success at once: the server knows no token of this device.
    void unregisterToken();
    /// The outcomes of requests under way, and a retry that waits for the network, are not reported.
    void dropPendingOutcomes();

    /// Whether the next failure is shown to the guest as an alert.
    bool showAlertOnConnectionError() const { return _showAlertOnConnectionError; }
    void setShowAlertOnConnectionError(bool show) { _showAlertOnConnectionError = show; }
    /// The news message of the last notification that named one; -1 before that.
    double storedItemIndex() const { return _storedItemIndex; }
    void setAppOnForeground(bool onForeground) { _appOnForeground = onForeground; }

private:
    friend Singleton;
    PushMessagingManager() = default;

    void init();
    void tokenHandler(const QString &token);
    void registerToken();
    void send(const QString &url, const FormFields &fields);
    void tokenRegistrationCompleteHandler();
    void tokenRegistrationErrorHandler();
    void onTokenRequestTimeOut();
    void notificationHandler(const QVariant &parameters);
    void processPushMessageData(const QVariant &data);

    QString _token;
    bool _showAlertOnConnectionError = false;
    bool _appOnForeground = true;
    double _storedItemIndex = -1;
    bool _subscribed = false;
    QMetaObject::Connection _waitingForNetwork;
    /// The context of the requests whose outcomes are reported; a registration is only wanted while it is.
    std::unique_ptr<QObject> _requests;
    Timer _tokenRequestTimer;
};
