/*
 * Holds at most one active park and announces its opening and closing. A park comes from the
 * built-in XML or from an id and name that the caller gives. Its details follow separately: when
 * the database reports that it has opened, the park's row is queried and applied to the active
 * park. A flag records whether that row is still awaited, so that closing can report it as lost.
 */
#include "managers/park/ParkManager.h"

#include "managers/StoreAppManager.h"
#include "managers/database/DatabaseManager.h"
#include "managers/gps/GPSManager.h"
#include "platform/Logger.h"
#include "platform/XmlElement.h"

namespace {

const Logger logger("ParkManager");

constexpr auto NoParkForDetails =
    "selectParkDetailsCompleteHandler, Can NOT load park details from database. There "
    "is no open park to apply the data to.";

// An attribute that gives no number becomes 0, and id and rating drop any fraction, so a rating of
// 4.5 becomes 4.
ConfiguredPark parkFrom(const XmlElement &element)
{
    const auto number = [&element](const char *name) {
        return Text::toNumber(element.attribute(name)).value_or(0);
    };
    return {.id = static_cast<int>(number("id")),
            .name = element.attribute("name"),
            .rating = static_cast<int>(number("rating")),
            .location = element.attribute("location"),
            .longitude = number("longitude"),
            .latitude = number("latitude"),
            .radius = number("radius")};
}

} // namespace

void ParkManager::setUp()
{
    connect(&DatabaseManager::getInstance(), &DatabaseManager::databaseOpened, this,
            &ParkManager::databaseOpenedHandler);
}

ParkConfig ParkManager::getParkConfigXML()
{
    ParkConfig config;
    // `root` is named in the loop's initializer so that it lives through the whole loop; the
    // children of an unnamed temporary could be gone before the first round.
    for (const XmlElement root = XmlElement::fromResource(":/data/parks.xml");
         const XmlElement &country : root.children) {
        config << ConfiguredCountry{country.attribute("name")};
        for (const XmlElement &park : country.children)
            config.last().parks << parkFrom(park);
    }
    return config;
}

// Reads the configuration anew on each call and takes the first park with the id. Only the name is
// carried over; rating, location and coordinates stay behind.
std::unique_ptr<ParkData> ParkManager::createParkDataWithConfigAndParkId(int id)
{
    for (const ConfiguredCountry &country : getParkConfigXML()) {
        for (const ConfiguredPark &park : country.parks) {
            if (park.id == id)
                return std::make_unique<ParkData>(id, park.name);
        }
    }
    return nullptr;
}

void ParkManager::openPark(int id, const QString &name)
{
    openParkWithParkData(std::make_unique<ParkData>(id, name));
}

void ParkManager::openParkWithParkData(std::unique_ptr<ParkData> park)
{
    // The refused park was moved into the parameter and is destroyed on return, so the caller must
    // not go on using a pointer to it.
    if (_activePark) {
        logger.warn("Can't NOT open park. There is already a park open. Please call closeActivePark() before "
                    "opening a new park.");
        return;
    }
    _activePark = std::move(park);
    StoreAppManager::getInstance().saveParkId(_activePark->getParkId());
    // Emitted last, so that listeners already find the park through activePark().
    emit parkOpened(*_activePark);
}

void ParkManager::closeActivePark()
{
    if (!_activePark) {
        logger.warn("Can't NOT close park. It has already been closed.");
        return;
    }
    GPSManager::getInstance().turnOff();
    // The park is destroyed before parkClosed is emitted, so listeners find activePark() null and
    // must not touch a reference kept from parkOpened.
    _activePark.reset();
    // Closing the park closes its database, which drops the row still due: it finds no park to go to.
    if (std::exchange(_parkDetailsDue, false))
        logger.warn(NoParkForDetails);
    emit parkClosed();
}

void ParkManager::databaseOpenedHandler()
{
    logger.debug("databaseOpenedHandler");
    if (!_activePark) {
        logger.warn(
            "databaseOpenedHandler, Can NOT load park details from database. There is no open park to "
            "apply the data to.");
        return;
    }
    const RequestId request = DatabaseManager::getInstance().executeQuery(
        {"SELECT * FROM parks WHERE id = :parkId",
         {{":parkId", _activePark->getParkId()}},
         Preparation::Once},
        this, [this](const SqlResult &result) { selectParkDetailsCompleteHandler(result); },
        [this](const SqlError &error) {
            _parkDetailsDue = false;
            logger.error("selectParkDetailsQueryErrorHandler, error: '{0}', details: '{1}'", error.message,
                         error.details);
        });
    // `None` means that no answer will come, so nothing is due. The flag is set after the call and
    // cleared by either handler, which relies on the answer arriving later: one delivered inside
    // executeQuery would leave the flag set.
    _parkDetailsDue = request != RequestId::None;
}

void ParkManager::selectParkDetailsCompleteHandler(const SqlResult &result)
{
    logger.debug("selectParkDetailsCompleteHandler");
    _parkDetailsDue = false;
    if (result.rows.isEmpty()) {
        logger.warn("Can't NOT load park details from database. Zero rows returned by database.");
        return;
    }
    const SqlRow &row = result.rows.first();
    // Replaces all the details at once, so none of the defaults survive a loaded row. A button
    // stays on only for exactly 1; a 0 or a 2 turns it off.
    _activePark->applyParkDetails({.phoneNumber = row.text("reception_phonenumber"),
                                   .foodSupplier = row.text("food_supplier"),
                                   .twitter = row.text("twitter"),
                                   .facebook = row.text("facebook"),
                                   .restaurants = row.integer("restaurants") == 1,
                                   .delivery = row.integer("delivery") == 1,
                                   .supermarkt = row.integer("supermarkt") == 1,
                                   .events = row.integer("events") == 1});
}
