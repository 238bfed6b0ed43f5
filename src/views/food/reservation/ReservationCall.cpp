/*
 * Puts the phone number into the localized text and passes the same number, as it was set, to the
 * phone utilities for the call.
 */
#include "views/food/reservation/ReservationCall.h"

#include "platform/LocalizedStrings.h"
#include "platform/Text.h"
#include "utils/PhoneUtils.h"

QString ReservationCall::text() const
{
    return Text::fill(localized(_textKey), {{"[PHONENUMBER]", _phoneNumber}});
}

bool ReservationCall::supported()
{
    return PhoneUtils::isCallSupported();
}

void ReservationCall::call() const
{
    PhoneUtils::call(_phoneNumber);
}
