#pragma once

#include <QString>

/// The status codes that a reservation reply can carry.
namespace ReservationXMLStatusCodes {

inline constexpr int NO_EMAIL = 100;
inline constexpr int RES_NOT_FOUND = 101;
inline constexpr int RES_REQUIRED = 102;
inline constexpr int RES_NOT_VALID = 103;
inline constexpr int RES_NO_LANG = 104;
inline constexpr int BLOCKED = 105;
inline constexpr int DELETE_ERROR = 106;
inline constexpr int EMAIL_NOTSEND = 107;
inline constexpr int NO_POST = 108;

} // namespace ReservationXMLStatusCodes

/// Names one request that was sent, so that a form can tell the reply to its own from all others.
enum class ReservationRequestId : quint64 { None };

/// How a reservation request has ended.
struct ReservationEvent {
    static constexpr auto RESERVATION_STATUS = "reservationStatus";
    /// The request did not reach the server, or its answer did not come back.
    static constexpr int TransportFailure = -1;

    /// Reads the server's reply; text that is not XML is a failure with code 0.
    static ReservationEvent fromReply(const QByteArray &reply);

    bool status = false;
    /// 0 when the reply carried none.
    int statusCode = 0;
    /// The text key for the code; empty when there is none.
    QString localizedErrorMessage;
    /// The request that it answers.
    ReservationRequestId requestId = ReservationRequestId::None;
};
