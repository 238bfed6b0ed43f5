#pragma once

#include <QObject>
#include <QVariant>

/// The device's push notifications: the runtime's remote notifier on iOS, the push extension on Android.
class PushService : public QObject {
    Q_OBJECT
public:
    /// iOS: subscribes a remote notifier with the styles alert, badge and sound.
    virtual void subscribeRemoteNotifier() = 0;
    /// Android: registers with the push service's project.
    virtual void registerWithProject(const QString &projectId) = 0;
    /// Android: the device stays awake for the rest of the run.
    virtual void keepAwake() = 0;
    virtual void playNotificationSound() = 0;

signals:
    void tokenDelivered(const QString &token);
    /// Android: the guest did not allow push messages.
    void registrationRefused();
    /// iOS: the notification's data; Android: the parameters with which a notification started the app.
    void notificationReceived(const QVariant &parameters);
    /// iOS: what the notifier says of its subscription.
    void statusReported(const QString &status);
};
