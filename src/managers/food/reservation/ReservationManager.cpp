/*
 * Takes a table or activity form along one path: check the input, store the guest's details, build
 * the fields and post them. Details are stored before the request goes out, so the next form has
 * them even when the request fails. The answer comes later as the reservationStatus signal and
 * carries the id that the submit call returned. Files are written by jobs on _disk, and _unwritten
 * holds the newest record until they are done, so a reader does not get an older one from the
 * file.
 */
#include "managers/food/reservation/ReservationManager.h"

#include "core/QMConstants.h"
#include "managers/LanguageManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "platform/Http.h"
#include "platform/InputLimits.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"
#include "platform/Storage.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

const Logger logger("ReservationManager");

bool allGiven(std::initializer_list<QString> texts)
{
    return std::ranges::none_of(texts, &QString::isEmpty);
}

void showInputAlert(const char *key)
{
    PopupManager::createAlert(localized("FOOD_RESERVATION_FORM_TITLE"), '\n' + localized(key));
}

int activeParkId()
{
    // 0 stands for no open park, both in the request and as the key under which the cottage number
    // is stored.
    const ParkData *park = ParkManager::getInstance().activePark();
    return park ? park->getParkId() : 0;
}

FormFields customerFields(const ReservationCustomer &customer)
{
    return {{"customerName", customer.name},
            {"customerPhone", customer.phone},
            {"customerEmail", customer.email},
            {"customerCottageNumber", customer.cottageNumber},
            {"customerLanguage", LanguageManager::getInstance().currentLocaleToLanguageForFeed()}};
}

// Spaces and line breaks of every script, and the invisible ones: zero-width, joiners, controls.
bool isBlank(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

bool isValidEmail(const QString &address)
{
    // One "@" between a local part and a domain with a dot, and no blanks: what a mail server could route.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"([^@]+@[^@.]+(\.[^@.]+)+)"));
    // Whole code points are needed: a blank beyond the 16-bit range is two surrogates in a
    // QString, and each half alone has the category of a surrogate, not of a blank.
    const QList<uint> characters = address.toUcs4();
    return pattern.match(address).hasMatch() && std::ranges::none_of(characters, isBlank);
}

} // namespace

ReservationRequestId ReservationManager::submitReservation(const TableReservation &reservation,
                                                           const QObject &form)
{
    logger.debug("submitReservation");
    const ReservationCustomer &customer = reservation.customer;
    // The note may stay empty. A restaurantId of 0, the struct's default, counts as not chosen,
    // while "0" is a given number of children.
    const bool complete = reservation.restaurantId > 0
                          && allGiven({customer.name, customer.phone, customer.cottageNumber,
                                       reservation.numAdults, reservation.numChildren_0_2,
                                       reservation.numChildren_3_12, reservation.date, reservation.time});
    if (!checkInput(complete, customer.email))
        return ReservationRequestId::None;

    // A table reservation carries no activity note, so it clears the stored one.
    storeCustomerDetails(customer, {});
    FormFields fields{{"parkId", QString::number(activeParkId())},
                      {"restaurantId", QString::number(reservation.restaurantId)}};
    fields << customerFields(customer);
    fields << FormFields{{"reservationNumAdults", reservation.numAdults},
                         {"reservationNumChildren_0_2", reservation.numChildren_0_2},
                         {"reservationNumChildren_3_12", reservation.numChildren_3_12},
                         {"reservationDate", reservation.date},
                         {"reservationTime", reservation.time},
                         {"reservationNote", reservation.note}};
    return send(QMConstants::RestaurantReservationPostURL(), std::move(fields), form);
}

ReservationRequestId ReservationManager::submitActivityReservation(const ActivityReservation &reservation,
                                                                   const QObject &form)
{
    const ReservationCustomer &customer = reservation.customer;
    const bool complete = allGiven({reservation.activityName, customer.name, customer.phone,
                                    customer.cottageNumber, reservation.dateFrom, reservation.dateTo});
    if (!checkInput(complete, customer.email))
        return ReservationRequestId::None;

    storeCustomerDetails(customer, reservation.note);
    FormFields fields{{"parkId", QString::number(activeParkId())},
                      {"activityName", reservation.activityName}};
    fields << customerFields(customer);
    fields << FormFields{{"reservationDateFrom", reservation.dateFrom},
                         {"reservationDateTo", reservation.dateTo},
                         {"reservationNote", reservation.note}};
    return send(QMConstants::ActivityReservationPostURL(), std::move(fields), form);
}

bool ReservationManager::checkInput(bool complete, const QString &email)
{
    // The first check that fails is the only one the guest hears of.
    if (!complete) {
        logger.warn("submitReservation, submit failed: no valid input.");
        showInputAlert("FOOD_RESERVATION_FORM_NO_VALID_INPUT");
        return false;
    }
    if (!isValidEmail(email)) {
        logger.warn("submitReservation, submit failed: no valid mail.");
        showInputAlert("FOOD_RESERVATION_FORM_NO_VALID_MAIL");
        return false;
    }
    return true;
}

std::optional<ReservationStorageData> ReservationManager::getStoredCustomerDetails()
{
    // Read anew for every form; a record still on its way to the disk is what the file will hold.
    if (_unwritten)
        return _unwritten->record;

    const QString file = Storage::path(RESERVATION_STORAGE_DATA_FILE);
    // No file means that nothing was stored yet, which is not logged; a file that cannot be read
    // or holds no record is logged as an error. The caller gets nothing either way.
    if (!QFile::exists(file))
        return std::nullopt;
    const Storage::Content content = Storage::read(file);
    std::optional<ReservationStorageData> stored;
    if (content)
        stored = ReservationStorageData::fromJson(content.bytes);
    if (!stored) {
        logger.error("getStoredCustomerDetails, can NOT read the reservation storage file, error: {0}",
                     content ? "it holds no record" : content.error);
    }
    return stored;
}

void ReservationManager::storeCustomerDetails(const ReservationCustomer &customer, const QString &note)
{
    // Must come before _unwritten is replaced: the earlier record supplies the cottage numbers of
    // the other parks. With {1: "12", 2: "7"} stored and "30" given in park 2, the new record
    // holds {1: "12", 2: "30"}.
    const std::optional<ReservationStorageData> previous = getStoredCustomerDetails();
    ReservationStorageData details{customer.name, customer.phone, customer.email, note,
                                   previous ? previous->customerCottageNumbers : QMap<int, QString>()};
    details.customerCottageNumbers.insert(activeParkId(), customer.cottageNumber);
    // Counts the writes not yet finished. Two quick submits raise it to 2; the first write to
    // finish lowers it to 1 and the newer record stays in memory, the second brings it to 0, and
    // from then on the file is read again.
    _unwritten = Unwritten{details, _unwritten ? _unwritten->writes + 1 : 1};

    // Writes are queued in order, so the file always ends with the record written last.
    _disk.run(
        this,
        [file = Storage::path(RESERVATION_STORAGE_DATA_FILE), within = Storage::path(),
         bytes = details.toJson()] {
            // The job has its own copies of path and bytes, so a later submit can replace
            // _unwritten meanwhile. A failed write is only logged: the callback below ignores the
            // result and counts it down like any other.
            if (const Storage::Outcome written = Storage::write(file, bytes, within); !written) {
                logger.error("storeCustomerDetails, can NOT write the reservation storage file, error: {0}",
                             written.error);
            }
            return true;
        },
        [this](bool /*written*/) {
            if (_unwritten && --_unwritten->writes == 0)
                _unwritten.reset();
        });
}

ReservationRequestId ReservationManager::send(const QString &url, FormFields fields, const QObject &form)
{
    // Counting up before use makes the first id 1, so a request does not start out with 0, which
    // is None.
    const auto id = ReservationRequestId{++_requestsSent};
    // The manager, not the form, is the context of the callback, so an answer is still handled
    // after the form is destroyed; the QPointer turns null at that moment.
    Http::send(
        // The server may have booked it however late it answers, so only its answer says how it went.
        {.url = url,
         .form = std::move(fields),
         .waitsForAnswer = true,
         .acceptErrorStatus = true,
         .maxBodyInMemory = InputLimits::MaxReservationReplyBytes},
        this, [this, id, form = QPointer(&form)](const HttpReply &reply) {
            // Stands until a reply has been read: status false with code -1 tells a request
            // without an answer from one that the server refused.
            ReservationEvent event{.statusCode = ReservationEvent::TransportFailure};
            if (reply.ok())
                event = ReservationEvent::fromReply(reply.body);
            else
                logger.error("reservationErrorHandler, error: {0}", reply.error);
            // Set after parsing, because fromReply returns a whole new event with requestId None.
            event.requestId = id;
            // The guest left the form before the answer came, and sees nothing of it.
            if (!form) {
                logger.warn("reservationStatus, the form of request {0} has closed; the reply went unseen: "
                            "status {1}, code {2}",
                            quint64(id), event.status ? "ok" : "failed", event.statusCode);
            }
            emit reservationStatus(event);
        });
    return id;
}
