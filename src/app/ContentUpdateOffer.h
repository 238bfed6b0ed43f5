#pragma once

#include <QObject>

/// Looks for newer content when the guest returns to the app, and offers to reload the park.
class ContentUpdateOffer : public QObject {
    Q_OBJECT
public:
    ContentUpdateOffer();

private:
    void parkContentUpdateAvailable();

    bool _confirmOpen = false;
};
