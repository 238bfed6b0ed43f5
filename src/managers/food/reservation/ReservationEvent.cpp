/*
 * Turns the server's XML answer to a reservation into an event: the request elements directly
 * under the root supply status and code, and the code picks a text key. The requestId stays None
 * here; the sender fills it in.
 */
#include "managers/food/reservation/ReservationEvent.h"

#include "platform/Logger.h"
#include "platform/XmlElement.h"

namespace {

const Logger logger("ReservationManager");

constexpr auto StatusOk = "ok";

QString messageKeyFor(int code)
{
    using namespace ReservationXMLStatusCodes;
    return code >= NO_EMAIL && code <= NO_POST ? "FUNCTIONALITY_NOT_IMPLEMENTED" : QString();
}

} // namespace

ReservationEvent ReservationEvent::fromReply(const QByteArray &reply)
{
    logger.debug("reservationCompleteHandler");
    const std::optional<XmlElement> root = XmlElement::parse(reply);
    if (!root) {
        logger.error("reservationCompleteHandler, error: {0}", "the reply is not well-formed XML");
        return {};
    }

    // Several answers in one reply join into a status that is not "ok".
    QString status;
    QString code;
    for (const XmlElement &child : root->children) {
        if (child.name == "request") {
            status += child.attribute("status");
            code += child.attribute("statusCode");
        }
    }
    // Codes join as text too: "100" and "101" become 100101, which is out of range and has no text
    // key. Text that is no number counts as 0.
    const int statusCode = Text::toInt(code).value_or(0);
    logger.debug("reservationCompleteHandler, status: {0}, code: {1}", status, statusCode);
    return {status == StatusOk, statusCode, messageKeyFor(statusCode)};
}
