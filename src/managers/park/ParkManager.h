#pragma once

#include "managers/park/ParkConfig.h"
#include "managers/park/ParkData.h"
#include "platform/Singleton.h"
#include "platform/Sql.h"

/// Owns the one open park, and the list of the parks there are.
class ParkManager : public QObject, public Singleton<ParkManager> {
    Q_OBJECT
public:
    /// Countries and parks in the order they are shown.
    static ParkConfig getParkConfigXML();
    /// Null for an id that the configuration lacks.
    static std::unique_ptr<ParkData> createParkDataWithConfigAndParkId(int id);

    /// Refused while a park is open.
    void openPark(int id, const QString &name);
    void openParkWithParkData(std::unique_ptr<ParkData> park);
    void closeActivePark();

    /// Null while no park is open; gone once it is closed.
    ParkData *activePark() const { return _activePark.get(); }

signals:
    void parkOpened(const ParkData &parkData);
    void parkClosed();

private:
    friend Singleton;
    ParkManager() = default;

    void setUp();
    void databaseOpenedHandler();
    void selectParkDetailsCompleteHandler(const SqlResult &result);

    std::unique_ptr<ParkData> _activePark;
    /// The park's row has been asked for and has not come back yet.
    bool _parkDetailsDue = false;
};
