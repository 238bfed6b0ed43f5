#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Says that the screen is between two states, so that whatever drives the app can wait for it to rest.
/// Everything that moves in answer to input keeps one; what moves by itself, such as a carousel, does not.
class TransitionMarker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
public:
    using QObject::QObject;
    ~TransitionMarker() override;

    static bool anyRunning();

    bool isRunning() const { return _running; }
    void setRunning(bool running);

signals:
    void runningChanged();

private:
    bool _running = false;
};
