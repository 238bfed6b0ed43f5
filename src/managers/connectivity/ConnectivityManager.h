#pragma once

#include "platform/Http.h"
#include "platform/Singleton.h"

/// Knows whether the content server can be reached. It asks at start-up and after every network change.
class ConnectivityManager : public QObject, public Singleton<ConnectivityManager> {
    Q_OBJECT
public:
    void initialize();
    /// The answer of the last probe; false before the first.
    bool hasInternetAccess() const;

signals:
    /// After every probe, also when the answer is the same.
    void networkStatusChanged(bool status);

private:
    friend Singleton;
    ConnectivityManager();

    void start();
    void stop();
    void onNetStatusChangeHandler(const HttpReply &reply);

    bool _initialized = false;
    bool _internetAccess = false;
    QPointer<HttpTransfer> _probe;
};
