#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// One advertisement of the server's daily set, as the reply names it.
struct AdvertisementEntry {
    /// Decoded; empty when the reply's name was not Base64.
    QString imageName;
    QString linkType;
    QString link;
    int newsItemId = -1;
    int position = 0;
};

namespace AdvertisementSet {

inline constexpr int NumSlots = 5;

/// Why a reply gives no advertisements.
struct NotXml {
    QString message;
};
struct Empty {};

/// Every child of the root is an advertisement, in document order.
std::variant<QList<AdvertisementEntry>, NotXml, Empty> parseReply(const QByteArray &reply);

/// The order in which to show advertisements, as indices into `positions`, which are in order of arrival.
/// Positions count from 1, or from 0 as soon as one is 0; a later arrival takes an earlier one's slot, and a
/// position outside the slots is left out.
QList<qsizetype> slotOrder(const QList<int> &positions);

} // namespace AdvertisementSet
