#include "simulator/services/SimulatedPush.h"

#include "simulator/SimulatedDevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

SimulatedPush::SimulatedPush(SimulatedDevice &device) : _device(device) {}

void SimulatedPush::issueToken()
{
    if (_token.isEmpty())
        _token = QUuid::createUuid().toString(QUuid::Id128);
    // Like the system's, the answer comes later.
    QMetaObject::invokeMethod(
        this, [this] { emit tokenDelivered(_token); }, Qt::QueuedConnection);
}

void SimulatedPush::playNotificationSound()
{
    _device.playSound("notification");
}

bool SimulatedPush::deliver(const QString &payload)
{
    if (_token.isEmpty())
        return false;
    if (!_device.model().isAndroid()) {
        emit notificationReceived(QVariantMap{{"parameters", payload}});
        return true;
    }
    // The extension reads the parameters as JSON; a text that is none arrives as it is.
    const QJsonDocument json = QJsonDocument::fromJson("[" + payload.toUtf8() + "]");
    emit notificationReceived(json.isArray() && json.array().size() == 1 ? json.array().first().toVariant()
                                                                         : QVariant(payload));
    return true;
}
