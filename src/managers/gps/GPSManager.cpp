/*
 * Works out which park the guest's messages are for and then has the push token registered or
 * removed, as a state machine. _phase says whether the machine runs, rests or has failed; _state
 * names the next step. requestSettingChange starts a run, handleState repeats step until one has
 * to wait, and position fixes, timers and registration outcomes later set phase or state and call
 * handleState again. The park comes from position fixes for MESSAGING_STATUS_ONPARK and from the
 * open park for MESSAGING_STATUS_ALWAYS.
 */
#include "managers/gps/GPSManager.h"

#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "core/QMConstants.h"
#include "managers/StoreAppManager.h"
#include "managers/park/ParkManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/push/PushMessagingManager.h"
#include "platform/Device.h"
#include "platform/Layouts.h"
#include "platform/LocalizedStrings.h"

using Phase = GPSManager::Phase;
using State = GPSManager::State;
using GpsStatus = GPSManager::GpsStatus;

namespace {

const Logger logger("GPSManager");

bool afterChangeByGuest()
{
    return PushMessagingManager::getInstance().showAlertOnConnectionError();
}

double accuracyOf(const QGeoPositionInfo &fix, QGeoPositionInfo::Attribute attribute)
{
    // A fix that does not say how accurate it is counts as inaccurate.
    return fix.hasAttribute(attribute) ? fix.attribute(attribute) : qInf();
}

} // namespace

GPSManager::GPSManager()
{
    logger.info("GPS supported: {0}", Device::current().hasPositionSource());
}

void GPSManager::start()
{
    handleState();
}

void GPSManager::handleState()
{
    for (;;) {
        // A lost connection overrides whatever phase was set. It is reset to None in here, so one
        // failure gives one alert, and the same pass goes on into the error branch.
        if (_connectivityState == Connectivity::INTERNET_STATUS_NO_CONNECTIVITY) {
            _outputText = localized("PUSH_GETTING_GPS_FAILURE");
            PopupManager::createAlert(localized("PUSH_SORRY"), localized("PUSH_NO_CONNECTION"));
            _phase = Phase::PHASE_STATE_ERROR;
            _connectivityState = Connectivity::None;
        }
        switch (_phase) {
        case Phase::PHASE_STATE_INIT:
            determineInitialState();
            return;
        case Phase::PHASE_STATE_ERROR:
            _panel.enableAllOptions();
            _panel.setParkText(_outputText);
            turnOff();
            return;
        case Phase::PHASE_STATE_DETERMINED:
            return;
        case Phase::PHASE_STATE_INITIALIZED:
        case Phase::PHASE_STATE_REDETERMINING:
            if (!step())
                return;
        }
    }
}

// Runs one step and tells whether the next can follow at once; false means waiting for an event
// from outside. With no source made yet, MESSAGING_STATUS_ONPARK goes through
// STATE_REQUEST_GPS_AVAILABILITY, STATE_REQUEST_GPS, STATE_REQUEST_GPS_AVAILABILITY again,
// STATE_GPS_AVAILABLE and STATE_GPS_PREPARED to STATE_PENDING, where it waits for a fix.
bool GPSManager::step()
{
    switch (_state) {
    case State::STATE_REQUEST_SETTING_CHANGE:
        // Relies on MESSAGING_STATUS_ONPARK being the lowest option and MESSAGING_STATUS_TEST the
        // highest. An option outside sets the error phase, and returning true lets the loop reach
        // that phase right away.
        if (_requestedOption < MESSAGING_STATUS_ONPARK || _requestedOption > MESSAGING_STATUS_TEST)
            failWith("invalid option");
        else
            _state = State::STATE_HANDLE_SETTING_CHANGE;
        return true;
    case State::STATE_HANDLE_SETTING_CHANGE:
        handleSettingChange();
        return true;
    case State::STATE_REQUEST_GPS_AVAILABILITY:
        determineGPSAvailability();
        return true;
    case State::STATE_REQUEST_GPS:
        createGeolocation();
        return true;
    case State::STATE_GPS_NOT_AVAILABLE:
        reportGPSNotAvailable();
        return false;
    case State::STATE_GPS_AVAILABLE:
        initGPS();
        return true;
    case State::STATE_GPS_PREPARED:
        turnOn();
        return true;
    case State::STATE_PARK_DETERMINED_BY_GPS:
        enablePassiveMode();
        _state = State::STATE_PARK_DETERMINED;
        return true;
    case State::STATE_PARK_DETERMINED:
        // Set before the call: a registration that fails at once runs the machine inside it.
        _state = State::STATE_REGISTERING_TOKEN;
        PushMessagingManager::getInstance().updateToken();
        return false;
    case State::STATE_REQUEST_PARK:
        useSelectedPark();
        return true;
    case State::STATE_REQUEST_NO_MESSAGES:
        unRegister();
        return false;
    case State::STATE_PARK_UNDETERMINED:
    case State::STATE_PREPARING_GPS:
    case State::STATE_PENDING:
    case State::STATE_HANDLING_GPS:
    case State::STATE_REGISTERING_TOKEN:
        return false;
    }
    return false;
}

bool GPSManager::isChangeUnderWay() const
{
    const bool running =
        _phase == Phase::PHASE_STATE_INITIALIZED || _phase == Phase::PHASE_STATE_REDETERMINING;
    // The phase alone is not enough: in these two states the machine rests although its phase
    // still says running.
    return running && _state != State::STATE_GPS_NOT_AVAILABLE && _state != State::STATE_PARK_UNDETERMINED;
}

void GPSManager::determineInitialState()
{
    StoreAppManager &store = StoreAppManager::getInstance();
    const int stored = store.hasMessageSettingSet() ? store.storedMessageSettingId() : -1;
    requestSettingChange(stored == -1 ? MESSAGING_STATUS_ALWAYS : stored);
}

void GPSManager::requestSettingChange(int option)
{
    cancelPassiveActiveCycleIfRunning();
    _phase = Phase::PHASE_STATE_INITIALIZED;
    _state = State::STATE_REQUEST_SETTING_CHANGE;
    _requestedOption = option;
    handleState();
}

void GPSManager::handleSettingChange()
{
    // The options stay locked until the run ends: an error, a missing position or a finished
    // registration unlocks them.
    _panel.disableAllOptions();
    switch (_requestedOption) {
    case MESSAGING_STATUS_ONPARK:
        _state = State::STATE_REQUEST_GPS_AVAILABILITY;
        break;
    case MESSAGING_STATUS_NEVER:
        _state = State::STATE_REQUEST_NO_MESSAGES;
        break;
    case MESSAGING_STATUS_TEST:
        _testMode = true;
        _state = State::STATE_REQUEST_PARK;
        break;
    default:
        _state = State::STATE_REQUEST_PARK;
    }
}

GpsStatus GPSManager::status() const
{
    if (!Device::current().hasPositionSource())
        return GpsStatus::GPS_STATUS_NOT_AVAILABLE;
    // Off means that no source object exists at the moment; one that has reported an error other
    // than AccessError still counts as on.
    if (!_geolocation)
        return GpsStatus::GPS_STATUS_OFF;
    if (_geolocation->error() == QGeoPositionInfoSource::AccessError)
        return GpsStatus::GPS_STATUS_MUTED;
    return GpsStatus::GPS_STATUS_ON;
}

void GPSManager::determineGPSAvailability()
{
    logger.debug("Init GPS");
    // A muted source or a device without one can take the path to STATE_GPS_AVAILABLE once. If
    // that leads back here with the same status, or createGeolocation gets no object, the run ends
    // in STATE_GPS_NOT_AVAILABLE, so the loop cannot go round for ever.
    const GpsStatus current = status();
    if (current == GpsStatus::GPS_STATUS_MUTED || current == GpsStatus::GPS_STATUS_NOT_AVAILABLE) {
        // Once in a run the determination starts anyway, so that the system may ask the guest.
        _state = std::exchange(_askedPermission, true) ? State::STATE_GPS_NOT_AVAILABLE
                                                       : State::STATE_GPS_AVAILABLE;
    } else {
        _state = _geolocation ? State::STATE_GPS_AVAILABLE : State::STATE_REQUEST_GPS;
    }
}

void GPSManager::createGeolocation()
{
    _geolocation = Device::current().createPositionSource();
    if (_geolocation) {
        // Back to the check, not straight on: the new source may already report that access is
        // denied.
        _state = State::STATE_REQUEST_GPS_AVAILABILITY;
        return;
    }
    // Asking again would find no object again, for good: the search ends as on a device without location.
    logger.warn("createGeolocation, the platform made no position source");
    _state = State::STATE_GPS_NOT_AVAILABLE;
}

void GPSManager::reportGPSNotAvailable()
{
    if (!afterChangeByGuest())
        _panel.setParkText(localized("PUSH_MAKE_AVAILABLE"));
    else if (status() == GpsStatus::GPS_STATUS_MUTED)
        PopupManager::createAlert(localized("PUSH_ALERT") + "!", localized("PUSH_MAKE_AVAILABLE"));
    else
        PopupManager::createAlert(localized("PUSH_SORRY"), localized("PUSH_NOT_AVAILABLE"));
    _panel.enableAllOptions();
}

void GPSManager::initGPS()
{
    // The list is read once and kept; an empty list counts as read, since only an unset optional
    // leads to reading.
    if (!_parks) {
        _state = State::STATE_PREPARING_GPS;
        _parks = ParkLocator::configuredParks();
    }
    _state = State::STATE_GPS_PREPARED;
}

void GPSManager::turnOn()
{
    if (!_geolocation) {
        _state = State::STATE_REQUEST_GPS;
        return;
    }
    // A timer that is already running is left alone, so passing here again does not extend the
    // deadline of the search.
    if (!_fixTimeoutTimer.isRunning())
        _fixTimeoutTimer.startOnce(fetchGPSTimeOutInMiliseconds, [this] { onGPSTimeout(); });
    // Set before startUpdates: a fix or an error reported from within that call changes the state,
    // and setting it later would undo that.
    _state = State::STATE_PENDING;
    // A second connect would deliver each fix twice and count it twice. turnOff clears the flag
    // when it gives up the source.
    if (!_listening) {
        _listening = true;
        _geolocation->setUpdateInterval(static_cast<int>(updateInterval.count()));
        connect(_geolocation.get(), &QGeoPositionInfoSource::positionUpdated, this,
                &GPSManager::handleLocationRequest);
        connect(_geolocation.get(), &QGeoPositionInfoSource::errorOccurred, this,
                &GPSManager::geoStatusHandler);
        _geolocation->startUpdates();
    }
    _panel.reportFetchGPS();
}

void GPSManager::turnOff()
{
    if (!_geolocation)
        return;
    logger.debug("turning GPS off");
    // The source goes along with its count and flag: after the move below _geolocation is null,
    // and the next turnOn asks for a new one.
    _fixCount = 0;
    _listening = false;
    disconnect(_geolocation.get(), nullptr, this, nullptr);
    _geolocation->stopUpdates();
    // This may run inside one of the source's own signals, so it goes once they have all returned.
    _retiredSources.push_back(std::move(_geolocation));
    QMetaObject::invokeMethod(
        this, [this] { _retiredSources.clear(); }, Qt::QueuedConnection);
}

void GPSManager::handleLocationRequest(const QGeoPositionInfo &fix)
{
    // A missing accuracy becomes infinity, which passes the check for at least 0 but exceeds the
    // limit further down, so the fix counts as PARK_NOT_ACCURATE. A NaN or negative accuracy fails
    // that check, and the fix is ignored.
    const double hAcc = accuracyOf(fix, QGeoPositionInfo::HorizontalAccuracy);
    const double vAcc = accuracyOf(fix, QGeoPositionInfo::VerticalAccuracy);
    // A source may report a place off the globe or an accuracy that cannot be: such a fix tells nothing, and
    // the determination waits for the next, or for its time-out.
    if (!fix.coordinate().isValid() || !(hAcc >= 0) || !(vAcc >= 0)) {
        logger.debug("handleLocationRequest, a fix at {0}, {1} with accuracy {2}, {3} is ignored.",
                     fix.coordinate().latitude(), fix.coordinate().longitude(), hAcc, vAcc);
        return;
    }
    // Tells setPark that the park comes from a fix, so that it waits for enough of them before the
    // machine goes on.
    _state = State::STATE_HANDLING_GPS;
    _panel.setFix(fix.coordinate().longitude(), fix.coordinate().latitude(), hAcc, vAcc);

    if (hAcc > ParkLocator::maxAccuracyInMeters || vAcc > ParkLocator::maxAccuracyInMeters) {
        setPark(PARK_NOT_ACCURATE);
    } else if (const LocatedPark *park =
                   ParkLocator::parkAt(_parks.value_or(QList<LocatedPark>()), fix.coordinate())) {
        setPark(park->id, park->name);
    } else {
        setPark(PARK_NOT_THERE);
    }
    // A fix that ended the determination leaves the count at 0 for the next.
    if (_geolocation)
        ++_fixCount;
}

void GPSManager::setPark(int id, const QString &name)
{
    // Each fix overwrites the park of the one before, so the last one alone decides.
    _parkId = id;
    _parkName = name;
    if (_state != State::STATE_HANDLING_GPS) {
        _state = State::STATE_PARK_DETERMINED;
        return;
    }
    // The count rises after this call, so it holds the number of earlier fixes. If the limit were
    // 3, the first three fixes would only be recorded and the fourth, arriving at count 3, would
    // go on.
    if (_fixCount != maxAttemptsBeforePassiveMode)
        return;
    _state = State::STATE_PARK_DETERMINED_BY_GPS;
    if (id == PARK_NOT_ACCURATE) {
        // The error phase takes precedence over the state just set: handleState shows the text and
        // turns the source off without registering.
        _phase = Phase::PHASE_STATE_ERROR;
        _outputText = localized("PUSH_GPS_NOT_SURE");
    }
    handleState();
}

void GPSManager::useSelectedPark()
{
    logger.debug("useSelectedPark");
    // The exchange uses the test flag up, so the next request falls back to the open park. The
    // state is not STATE_HANDLING_GPS here, so setPark goes straight to STATE_PARK_DETERMINED.
    if (std::exchange(_testMode, false)) {
        setPark(QMConstants::TestParkId, "TEST PARK");
    } else if (const ParkData *park = ParkManager::getInstance().activePark()) {
        setPark(park->getParkId(), park->getParkName());
    } else {
        setPark(PARK_NOT_THERE);
    }
}

void GPSManager::unRegister()
{
    _parkId = PARK_NOT_THERE;
    PushMessagingManager::getInstance().unregisterToken();
}

void GPSManager::geoStatusHandler(QGeoPositionInfoSource::Error error)
{
    if (error == QGeoPositionInfoSource::AccessError) {
        logger.debug("geoStatusHandler, Geolocation.Muted");
        // With the source dropped first, a device that has positions counts as off rather than
        // muted, and the check goes on to make a fresh source.
        turnOff();
        _state = State::STATE_REQUEST_GPS_AVAILABILITY;
        handleState();
    }
    _phase = Phase::PHASE_STATE_REDETERMINING;
}

void GPSManager::onGPSTimeout()
{
    // In any other state the search has already ended, and a late deadline must not turn its
    // result into an error.
    if (_state == State::STATE_PENDING || _state == State::STATE_HANDLING_GPS) {
        _phase = Phase::PHASE_STATE_ERROR;
        _outputText = localized("PUSH_GPS_NOT_SURE") + " (Timeout)";
        handleState();
    }
    _fixTimeoutTimer.stop();
}

void GPSManager::enablePassiveMode()
{
    logger.debug("Entering passivemode");
    turnOff();
    // The park is looked up again after this pause: enableActiveMode requests
    // MESSAGING_STATUS_ONPARK anew, and the run that follows comes back here once its fixes have
    // settled the outcome.
    _recheckTimer.startOnce(timeOutInMiliseconds, [this] { enableActiveMode(); });
}

void GPSManager::enableActiveMode()
{
    logger.debug("Entering activemode");
    _recheckTimer.stop();
    requestSettingChange(MESSAGING_STATUS_ONPARK);
}

void GPSManager::onClosePark()
{
    cancelPassiveActiveCycleIfRunning();
    PushMessagingManager &push = PushMessagingManager::getInstance();
    push.setShowAlertOnConnectionError(false);
    // What the closed park asked the server no longer counts.
    push.dropPendingOutcomes();
    // Back at the initial phase, the next start reads the stored setting anew.
    _phase = Phase::PHASE_STATE_INIT;
    _state = State::STATE_PARK_UNDETERMINED;
}

int GPSManager::storedOption() const
{
    logger.debug("Retrieving setting:  {0}", _storedOption);
    return _storedOption;
}

void GPSManager::setStoredOption(int option)
{
    logger.debug("Storing setting:  {0}", option);
    _storedOption = option;
    StoreAppManager::getInstance().saveMessagingSetting(option);
}

void GPSManager::onRegistrationCompleteCallBack()
{
    _connectivityState = Connectivity::INTERNET_STATUS_CONNECTIVITY;
    _phase = Phase::PHASE_STATE_DETERMINED;
    if (_requestedOption == -1)
        return;
    // Stored only now that the registration went through; a change that failed before this point
    // leaves the earlier setting in place.
    setStoredOption(_requestedOption);
    switch (_requestedOption) {
    case MESSAGING_STATUS_NEVER:
        _panel.disabledSettings();
        break;
    case MESSAGING_STATUS_ONPARK:
        _panel.gpsEnabledSettings(_parkId, _parkName);
        break;
    case MESSAGING_STATUS_ALWAYS:
        _panel.notAvailableSettings(_parkName);
        break;
    case MESSAGING_STATUS_TEST:
        _testMode = false;
        _panel.testSettings();
        break;
    default:
        break;
    }
    turnOff();
    _panel.enableAllOptions();
}

void GPSManager::onTokenRegistrationError()
{
    _connectivityState = Connectivity::INTERNET_STATUS_NO_CONNECTIVITY;
    handleState();
}

void GPSManager::onSilentTokenRegistrationError()
{
    failWith(localized("PUSH_GETTING_GPS_FAILURE"));
    // None keeps handleState out of its connection branch, so the panel gets the same text as
    // after onTokenRegistrationError but no alert opens.
    _connectivityState = Connectivity::None;
    handleState();
}

void GPSManager::failWith(const QString &text)
{
    _phase = Phase::PHASE_STATE_ERROR;
    _outputText = text;
}

void GPSManager::showGPSInfo()
{
    using Sizes = ApplicationInterfaceConstants;
    PopupManager::createPopupWithPhoneSupport(
        {.width = Sizes::PopupWidth(), .height = Sizes::PopupHeight()},
        {.item = createLayoutItem("GPSView", nullptr), .navigator = &QM::getMain().navigator()});
}
