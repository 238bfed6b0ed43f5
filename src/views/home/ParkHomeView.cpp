/*
 * Runs the home screen of a park: welcome picture with its tap areas, activity list and
 * advertisements. initialize makes the lasting connections once the view's parts exist, and each
 * viewActivate then loads the content again. Activities and tap areas arrive later through
 * handlers, which compare a request id or load number with the latest one and drop older answers.
 * The links for advertisements and network are made on activation and cut in removedFromStage.
 */
#include "views/home/ParkHomeView.h"

#include "components/advertisement/AdvertisementArea.h"
#include "core/ApplicationInterfaceConstants.h"
#include "core/QM.h"
#include "managers/MessageManager.h"
#include "managers/activities/ActivitiesManager.h"
#include "managers/advertisement/AdvertisementManager.h"
#include "managers/connectivity/ConnectivityManager.h"
#include "managers/gps/GPSManager.h"
#include "managers/push/PushMessagingManager.h"
#include "managers/resources/ParkResourceManager.h"
#include "platform/Density.h"
#include "platform/Logger.h"
#include "platform/Properties.h"
#include "platform/Runtime.h"
#include "platform/Storage.h"
#include "platform/WorkerThread.h"
#include "ui/TabbedViewNavigator.h"
#include "views/QMMainTabBarView.h"

namespace {

const Logger logger("ParkHomeView");

// What the worker hands back to the UI thread. A filled error means that the file could not be
// read; areas has a meaning only when the error is empty.
struct ClickAreaOutcome {
    QString error;
    /// None for a file that is not XML.
    std::optional<QList<ParkHomeClickArea>> areas;
};

QList<HomeActivity> homeActivities(const QList<ActivityData> &activities)
{
    QList<HomeActivity> shown;
    for (const ActivityData &activity : activities)
        shown << HomeActivity{activity.id, activity.title, activity.formatedTime()};
    return shown;
}

} // namespace

QUrl ParkHomeView::welcomeImage()
{
    return ParkResourceManager::getResourceURIForCurrentPark(QM::isPhone() ? "home/parkhome_phone.jpg"
                                                                           : "home/parkhome_tablet.jpg");
}

QUrl ParkHomeView::defaultAdvertisementImage()
{
    return AdvertisementManager::getDefaultAdvertisementImage();
}

// Gives a size only to a picture smaller than the limit in both directions; any other gets an
// invalid size. With a limit of 400 by 300 and a scale of 2, 200 by 100 becomes 400 by 200, while
// 400 by 100 gets none.
QSizeF ParkHomeView::welcomeImageSize(QSize pixels)
{
    using Sizes = ApplicationInterfaceConstants;
    const QSizeF limit =
        QM::isPhone() ? QSizeF(Sizes::HomeWelcomeImageWidthPhone(), Sizes::HomeWelcomeImageHeightPhone())
                      : QSizeF(Sizes::HomeWelcomeImageWidth(), Sizes::HomeWelcomeImageHeight());
    if (pixels.isEmpty() || pixels.width() >= limit.width() || pixels.height() >= limit.height())
        return {};
    return QSizeF(pixels) * Density::current().scaleFactor;
}

void ParkHomeView::clickAreaTapped(int index)
{
    if (const ParkHomeClickArea *area = _clickAreas.rowAt(index))
        area->run();
}

void ParkHomeView::activitySelected(int index)
{
    const HomeListRow *row = _activities.rowAt(index);
    // Headers and places without an activity take no tap. The row to all activities switches the
    // tab without naming one to open.
    if (!row || (row->renderMode != HomeListRow::MODE_ITEM && row->renderMode != HomeListRow::MODE_MORE))
        return;
    // The activities screen opens the details when it next becomes active.
    if (row->renderMode == HomeListRow::MODE_ITEM)
        ActivitiesManager::getInstance().setOpenActivityWhenBecomesActive(row->id);
    // The id has to be set before this, because the switch can activate the screen that reads it.
    showSection(MainTabs::TABBARINXED_ACTIVITIES);
}

void ParkHomeView::advertisementTapped(QQuickItem *advertisement)
{
    // The cast gives null for a null item as well as for one of another type, so both end here.
    const auto *tapped = qobject_cast<SetImage *>(advertisement);
    if (!tapped || !_advertisements)
        return;
    if (tapped->link_type == SetImage::LINK_TYPE_EXTERNAL)
        _advertisements->handleExternalLink(*tapped);
    else if (tapped->link_type == SetImage::LINK_TYPE_INTERNAL)
        _advertisements->handleInternalLink(*tapped);
}

void ParkHomeView::showSection(int tab)
{
    if (TabbedViewNavigator *tabs = navigator().parentNavigator())
        tabs->setSelectedIndex(tab);
}

void ParkHomeView::initialize()
{
    // Push messages follow the device's position from the first home of a park on.
    PushMessagingManager::getInstance();
    GPSManager::getInstance().start();
    _advertisements = &AdvertisementManager::getInstance();
    // The layout must hold an area of this object name: showAdvertisements uses _roll as soon as
    // _advertisements is set, which is why both are filled before the first call.
    _roll = findChild<AdvertisementArea *>("advertisements");
    connect(_roll, &AdvertisementArea::advertisementTapped, this, &ParkHomeView::advertisementTapped);
    showAdvertisements();
    followFoodContent();
    ActivitiesManager &activities = ActivitiesManager::getInstance();
    // Both answers share one handler; the flag says which half of the list has come.
    connect(&activities, &ActivitiesManager::currentActivitiesLoaded, this,
            [this](const ActivitiesEvent &event) { activitiesLoadedHandler(event, true); });
    connect(&activities, &ActivitiesManager::nextActivitiesLoaded, this,
            [this](const ActivitiesEvent &event) { activitiesLoadedHandler(event, false); });
}

// Climbs the parent items to the main screen and copies its flag. Outside such a screen nothing is
// connected and the flag stays as it was.
void ParkHomeView::followFoodContent()
{
    const QQuickItem *holder = parentItem();
    while (holder && !qobject_cast<const QMMainTabBarView *>(holder))
        holder = holder->parentItem();
    const auto *mainScreen = qobject_cast<const QMMainTabBarView *>(holder);
    if (!mainScreen)
        return;
    // The slot is this very method, so it comes by here again at each change; the unique
    // connection keeps the links from piling up.
    connect(mainScreen, &QMMainTabBarView::hasFoodContentChanged, this, &ParkHomeView::followFoodContent,
            Qt::UniqueConnection);
    setAndNotify(this, _hasFoodContent, mainScreen->property("hasFoodContent").toBool(),
                 &ParkHomeView::hasFoodContentChanged);
}

void ParkHomeView::viewActivate()
{
    logger.debug("viewActivateHandler, creating home activites list...");
    loadActivities();
    loadClickAreas();
    emit welcomeImageChanged();

    MessageManager &messages = MessageManager::getInstance();
    if (messages.firstRun()) {
        // Cleared before the check, so that a later activation does not check a second time.
        messages.setFirstRun(false);
        messages.checkForMessage();
    }

    ConnectivityManager &connectivity = ConnectivityManager::getInstance();
    // Only a home activated offline waits for the network, and the test of the member keeps
    // repeated activations from waiting twice.
    if (!connectivity.hasInternetAccess() && !_networkStatus) {
        _networkStatus = connect(&connectivity, &ConnectivityManager::networkStatusChanged, this, [this] {
            // The wait ends with the first change; an activation offline after that may begin a
            // new one.
            disconnect(std::exchange(_networkStatus, {}));
            if (_advertisements)
                _advertisements->onNetworkStatusChange();
        });
    }
    // Without the test each activation would add another link, and one loaded set would be shown
    // several times.
    if (!_setLoaded && _advertisements)
        _setLoaded = connect(_advertisements, &AdvertisementManager::setLoaded, this,
                             &ParkHomeView::showAdvertisements);
    // Back on the home, the roll goes on with whatever set the manager holds now.
    showAdvertisements();
}

void ParkHomeView::removedFromStage()
{
    // Both members are left empty, so the next viewActivate connects anew.
    disconnect(std::exchange(_setLoaded, {}));
    disconnect(std::exchange(_networkStatus, {}));
}

void ParkHomeView::showAdvertisements()
{
    // Null until initialize has run; there is nothing to show before that.
    if (!_advertisements)
        return;
    QList<QObject *> shown;
    for (SetImage *advertisement : _advertisements->getAdvertisementImageList())
        shown << advertisement;
    _roll->show(shown, _advertisements->hasImagesLoaded());
}

void ParkHomeView::loadClickAreas()
{
    const QUrl file = ParkResourceManager::getResourceURIForCurrentPark(
        QM::isPhone() ? "home/parkhome_clickareas_phone.xml" : "home/parkhome_clickareas_tablet.xml");
    // Numbers the loads so that only the newest one counts. If the view activates twice, the
    // answer to load 1 finds the counter at 2 and is dropped, and the running state stays on until
    // load 2 answers.
    const quint64 load = ++_clickAreaLoad;
    _clickAreasLoading.setRunning(true);
    // A park's file may be of any size: reading and parsing it stay off the UI thread.
    Runtime::current().worker().run(
        this,
        [path = file.toLocalFile()] {
            // Runs on the worker, with a copy of the path and nothing of the view.
            const Storage::Content content = Storage::read(path);
            return content
                       ? ClickAreaOutcome{{}, ParkHomeClickArea::createClickAreasWithXMLList(content.bytes)}
                       : ClickAreaOutcome{content.error, {}};
        },
        [this, load](const ClickAreaOutcome &outcome) {
            if (load != _clickAreaLoad)
                return;
            // Comes before the error check, so that a failed read ends the loading state too.
            _clickAreasLoading.setRunning(false);
            if (!outcome.error.isEmpty()) {
                logger.error("clickAreaHandlerErrorHandler - error: '{0}'", outcome.error);
                return;
            }
            logger.debug("clickAreaLoadCompleteHandler");
            logger.debug("createClickAreasWithXMLList");
            // A file that is not XML leaves the earlier areas in place, whereas one without areas
            // empties them.
            if (outcome.areas)
                _clickAreas.setRows(*outcome.areas);
        });
}

void ParkHomeView::loadActivities()
{
    const int places = QM::isPhone() ? NumHomeActivitiesPhone : NumHomeActivitiesTablet;
    // Both halves are emptied first, so that a half left from an earlier load is never paired with
    // a new one.
    _currentActivities.reset();
    _nextActivities.reset();
    ActivitiesManager &activities = ActivitiesManager::getInstance();
    _currentRequest = activities.loadCurrentActivitiesFromDatabase(places);
    _nextRequest = activities.loadNextActivitiesFromDatabase(places);
}

// Collects the two halves, in whichever order they come, and builds the list when the second is
// there.
void ParkHomeView::activitiesLoadedHandler(const ActivitiesEvent &event, bool current)
{
    if (event.requestId != (current ? _currentRequest : _nextRequest))
        return;
    logger.debug("activitiesLoadedHandler, num items: {0}, type: {1}", event.activities.size(),
                 current ? "currentActivitiesLoaded" : "nextActivitiesLoaded");
    (current ? _currentActivities : _nextActivities) = homeActivities(event.activities);
    // This asks whether an answer has come, not whether it holds anything: an empty list counts,
    // and its block is filled with placeholder rows.
    if (!_currentActivities || !_nextActivities)
        return;
    showActivities(*_currentActivities, *_nextActivities);
    _currentActivities.reset();
    _nextActivities.reset();
}

void ParkHomeView::showActivities(const QList<HomeActivity> &current, const QList<HomeActivity> &next)
{
    const bool phone = QM::isPhone();
    // The next block leads only when the list height equals the minimum exactly; at any other
    // height the current block does.
    const bool nextFirst = _listHeight == ApplicationInterfaceConstants::ActivitiesHomeViewMinHeight();
    // The number of places matches the one asked for in loadActivities. Phones go without the row
    // to all activities.
    _activities.setRows(HomeListRows::build(
        current, next, phone ? NumHomeActivitiesPhone : NumHomeActivitiesTablet, !phone, nextFirst));
}
