#pragma once

#include "managers/gps/GPSPanel.h"
#include "managers/gps/MessagingOption.h"
#include "managers/gps/ParkLocator.h"
#include "platform/Singleton.h"
#include "platform/Timer.h"

#include <QGeoPositionInfoSource>

/// Holds the guest's push-message option and turns it into a registration: for the open park, the test
/// park, the park where three position fixes place the device, or none. While the device is placed by its
/// position it looks again fifteen minutes after each decision.
class GPSManager : public QObject, public Singleton<GPSManager> {
    Q_OBJECT
public:
    static constexpr int PARK_NOT_THERE = 0;
    static constexpr int PARK_NOT_ACCURATE = -1;
    static constexpr int maxAttemptsBeforePassiveMode = 2;
    static constexpr std::chrono::milliseconds fetchGPSTimeOutInMiliseconds{60'000};
    static constexpr std::chrono::milliseconds timeOutInMiliseconds{900'000};
    static constexpr std::chrono::milliseconds updateInterval{1000};

    enum class Phase {
        PHASE_STATE_INIT,
        PHASE_STATE_INITIALIZED,
        PHASE_STATE_REDETERMINING,
        PHASE_STATE_DETERMINED,
        PHASE_STATE_ERROR
    };
    enum class State {
        STATE_PARK_UNDETERMINED,
        STATE_REQUEST_SETTING_CHANGE,
        STATE_HANDLE_SETTING_CHANGE,
        STATE_REQUEST_GPS_AVAILABILITY,
        STATE_REQUEST_GPS,
        STATE_GPS_AVAILABLE,
        STATE_GPS_NOT_AVAILABLE,
        STATE_PREPARING_GPS,
        STATE_GPS_PREPARED,
        STATE_PENDING,
        STATE_HANDLING_GPS,
        STATE_PARK_DETERMINED_BY_GPS,
        STATE_PARK_DETERMINED,
        STATE_REGISTERING_TOKEN,
        STATE_REQUEST_PARK,
        STATE_REQUEST_NO_MESSAGES
    };
    enum class GpsStatus { GPS_STATUS_NOT_AVAILABLE, GPS_STATUS_OFF, GPS_STATUS_MUTED, GPS_STATUS_ON };
    Q_ENUM(Phase)
    Q_ENUM(State)

    /// From the current phase and state; after a closed park it begins with the stored option.
    void start();
    void requestSettingChange(int option);
    void showGPSInfo();
    void turnOff();
    void onClosePark();
    void cancelPassiveActiveCycleIfRunning() { _recheckTimer.stop(); }
    void useSelectedPark();
    void setPark(int id, const QString &name = "unknown");
    void unRegister();

    int getPark() const { return _parkId; }
    QString getParkName() const { return _parkName; }
    /// -1 until a registration of this run went through; writing it saves it.
    int storedOption() const;
    void setStoredOption(int option);
    int requestedOption() const { return _requestedOption; }
    void setRequestedOption(int option) { _requestedOption = option; }
    GpsStatus status() const;
    Phase phase() const { return _phase; }
    State state() const { return _state; }
    GPSPanel &panel() { return _panel; }
    /// From a change of the option until its registration went through or failed.
    bool isChangeUnderWay() const;

    void onRegistrationCompleteCallBack();
    void onTokenRegistrationError();
    void onSilentTokenRegistrationError();

private:
    friend Singleton;
    GPSManager();

    enum class Connectivity { None, INTERNET_STATUS_CONNECTIVITY, INTERNET_STATUS_NO_CONNECTIVITY };

    void handleState();
    /// Does the current state's action; says whether the run goes on.
    bool step();
    void determineInitialState();
    void handleSettingChange();
    void determineGPSAvailability();
    void createGeolocation();
    void reportGPSNotAvailable();
    void initGPS();
    void turnOn();
    void handleLocationRequest(const QGeoPositionInfo &fix);
    void geoStatusHandler(QGeoPositionInfoSource::Error error);
    void onGPSTimeout();
    void enablePassiveMode();
    void enableActiveMode();
    void failWith(const QString &text);

    std::unique_ptr<QGeoPositionInfoSource> _geolocation;
    std::vector<std::unique_ptr<QGeoPositionInfoSource>> _retiredSources;
    bool _listening = false;
    std::optional<QList<LocatedPark>> _parks;
    int _parkId = -1;
    QString _parkName = "unknown";
    QString _outputText;
    int _storedOption = -1;
    int _requestedOption = -1;
    bool _testMode = false;
    bool _askedPermission = false;
    int _fixCount = 0;
    Timer _recheckTimer;
    Timer _fixTimeoutTimer;
    Phase _phase = Phase::PHASE_STATE_INIT;
    State _state = State::STATE_PARK_UNDETERMINED;
    Connectivity _connectivityState = Connectivity::None;
    GPSPanel _panel;
};
