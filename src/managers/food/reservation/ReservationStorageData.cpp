/*
 * Turns the guest's stored details into compact JSON and back. toJson writes the cottage numbers
 * as a nested object keyed by park id. fromJson accepts any JSON object and reads a missing or
 * mistyped text as empty, so only bytes that are no JSON object give nothing.
 */
#include "managers/food/reservation/ReservationStorageData.h"

#include "managers/park/ParkManager.h"
#include "platform/Text.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Both directions share these keys; with one renamed, that field would read as empty from files
// already on devices.
constexpr auto Name = "customerName";
constexpr auto Phone = "customerPhone";
constexpr auto Email = "customerEmail";
constexpr auto Note = "activityNote";
constexpr auto CottageNumbers = "customerCottageNumbers";

} // namespace

std::optional<ReservationStorageData> ReservationStorageData::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;

    const QJsonObject record = document.object();
    ReservationStorageData data{record[Name].toString(),
                                record[Phone].toString(),
                                record[Email].toString(),
                                record[Note].toString(),
                                {}};
    const QJsonObject numbers = record[CottageNumbers].toObject();
    for (auto entry = numbers.begin(); entry != numbers.end(); ++entry) {
        // JSON keys are text, so "12" becomes park 12 again. An entry whose key is no number or
        // whose value is no text is dropped, and the rest of the record stays.
        if (const auto parkId = Text::toInt(entry.key()); parkId && entry.value().isString())
            data.customerCottageNumbers.insert(*parkId, entry.value().toString());
    }
    return data;
}

QByteArray ReservationStorageData::toJson() const
{
    QJsonObject numbers;
    for (const auto &[parkId, number] : customerCottageNumbers.asKeyValueRange())
        numbers.insert(QString::number(parkId), number);
    const QJsonObject record{{Name, customerName},
                             {Phone, customerPhone},
                             {Email, customerEmail},
                             {Note, activityNote},
                             {CottageNumbers, numbers}};
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

QString ReservationStorageData::customerCottageNumberForActivePark() const
{
    const ParkData *park = ParkManager::getInstance().activePark();
    return park ? customerCottageNumberFor(park->getParkId()) : QString();
}
