/*
 * Answers two reservation endpoints that share one check and differ in the fields they require. A
 * request is printed if wanted, then tested for its method, its fields and its email address, and
 * the first failure decides the code in the XML answer. Nothing is stored.
 */
#include "demoserver/Reservations.h"

#include <QRegularExpression>

#include <iostream>

namespace demo {
namespace {

// The codes that the app knows.
constexpr int NoEmail = 100;
constexpr int Required = 102;
constexpr int NoPost = 108;

const QStringList CustomerFields{"parkId",        "customerName",          "customerPhone",
                                 "customerEmail", "customerCottageNumber", "customerLanguage"};
const QStringList TableFields{
    "restaurantId",    "reservationNumAdults", "reservationNumChildren_0_2", "reservationNumChildren_3_12",
    "reservationDate", "reservationTime"};
const QStringList ActivityFields{"activityName", "reservationDateFrom", "reservationDateTo"};

Reply answer(const QString &status, int code)
{
    const QByteArray body =
        QString(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                "\n<reservation><request status=\"%1\" statusCode=\"%2\"/></reservation>\n")
            .arg(status)
            .arg(code)
            .toUtf8();
    // The HTTP status follows the text, so any status other than "ok" is sent as 400.
    return {.body = body, .type = "application/xml; charset=utf-8", .status = status == "ok" ? 200 : 400};
}

void print(const Request &request)
{
    std::cerr << request.method.toStdString() << ' ' << request.path.toStdString() << '\n';
    for (const auto &[name, value] : request.fields.asKeyValueRange())
        std::cerr << "  " << name.toStdString() << ": " << value.toStdString() << '\n';
}

Reply check(const Request &request, const QStringList &required, bool printed)
{
    // Printing comes before the checks, so that refused requests show up too.
    if (printed)
        print(request);
    if (request.method != "POST")
        return answer("error", NoPost);
    // A missing field counts the same as a blank one. An empty email address is caught here and
    // gets Required, not NoEmail.
    for (const QString &field : required) {
        if (request.fields.value(field).trimmed().isEmpty())
            return answer("error", Required);
    }
    // Asks for text, one at sign, and a domain with a dot inside it. The value is not trimmed
    // here, so a trailing space that passed the loop is refused.
    static const QRegularExpression address(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)");
    if (!address.match(request.fields.value("customerEmail")).hasMatch())
        return answer("error", NoEmail);
    return answer("ok", 0);
}

} // namespace

void serveReservations(ContentServer &server, bool print)
{
    // Inside this function print is the flag, which hides the function of that name.
    server.route("/reservation/reservationRequest", [print](const Request &request) {
        return check(request, CustomerFields + TableFields, print);
    });
    server.route("/reservation/activityReservationRequest", [print](const Request &request) {
        return check(request, CustomerFields + ActivityFields, print);
    });
}

} // namespace demo
