#pragma once

#include "platform/HttpMessages.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"

/// Fetches the message that the server publishes for all guests, and offers the successor app with it.
class MessageManager : public QObject, public Singleton<MessageManager> {
    Q_OBJECT
    Q_PROPERTY(bool firstRun READ firstRun WRITE setFirstRun NOTIFY firstRunChanged)
public:
    /// The park home's marker for making one check in a run.
    bool firstRun() const { return _firstRun; }
    void setFirstRun(bool firstRun);

    /// Offline, it waits for the next probe. A message once received is shown again instead of fetched anew.
    void checkForMessage();

signals:
    void firstRunChanged();

private:
    friend Singleton;
    MessageManager();

    struct Message {
        QString title;
        QString text;
    };

    void resumeAfterProbe();
    void getServerMessage();
    void handleReply(const HttpReply &reply);
    void notifyNewVersionAvailable();

    bool _firstRun = true;
    std::optional<Message> _message;
    QMetaObject::Connection _waitingForProbe;
    Timer _timer;
};
