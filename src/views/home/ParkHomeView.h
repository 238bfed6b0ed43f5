#pragma once

#include "managers/activities/ActivityData.h"
#include "managers/advertisement/AdvertisementManager.h"
#include "platform/TransitionMarker.h"
#include "ui/RowModel.h"
#include "views/QMBaseView.h"
#include "views/home/HomeListRows.h"
#include "views/home/ParkHomeClickArea.h"
#include "views/map/MapView.h"

class AdvertisementArea;

/// The first screen of a park: the welcome picture with its tap areas, what is on now and next, the section
/// buttons and the advertisement roll. Building it starts the park's background services.
class ParkHomeView : public QMBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParkHomeViewBase)
    Q_PROPERTY(QUrl welcomeImage READ welcomeImage NOTIFY welcomeImageChanged)
    Q_PROPERTY(QAbstractItemModel *clickAreas READ clickAreas CONSTANT)
    Q_PROPERTY(QAbstractItemModel *activities READ activities CONSTANT)
    Q_PROPERTY(qreal listHeight MEMBER _listHeight NOTIFY listHeightChanged)
    Q_PROPERTY(bool hasFoodContent MEMBER _hasFoodContent NOTIFY hasFoodContentChanged)
    Q_PROPERTY(QUrl defaultAdvertisementImage READ defaultAdvertisementImage CONSTANT)
    Q_PROPERTY(QUrl legendImage READ legendImage CONSTANT)
public:
    static constexpr int NumHomeActivitiesPhone = 2;
    static constexpr int NumHomeActivitiesTablet = 3;

    using QMBaseView::QMBaseView;

    static QUrl welcomeImage();
    QAbstractItemModel *clickAreas() { return &_clickAreas; }
    QAbstractItemModel *activities() { return &_activities; }
    static QUrl defaultAdvertisementImage();
    /// The map's legend, which the home shows too.
    static QUrl legendImage() { return MapView::legendSource(); }

    /// The size at which to show a welcome picture of this many pixels; empty when the layout decides.
    Q_INVOKABLE static QSizeF welcomeImageSize(QSize pixels);
    Q_INVOKABLE void clickAreaTapped(int index);
    Q_INVOKABLE void activitySelected(int index);
    Q_INVOKABLE void showSection(int tab);

signals:
    void welcomeImageChanged();
    void listHeightChanged();
    void hasFoodContentChanged();

protected:
    void initialize() override;
    void viewActivate() override;
    void removedFromStage() override;

private:
    void followFoodContent();
    void loadClickAreas();
    void showAdvertisements();
    void advertisementTapped(QQuickItem *advertisement);
    void loadActivities();
    void activitiesLoadedHandler(const ActivitiesEvent &event, bool current);
    void showActivities(const QList<HomeActivity> &current, const QList<HomeActivity> &next);

    /// Gone once the park closes, which may come before this screen goes.
    QPointer<AdvertisementManager> _advertisements;
    AdvertisementArea *_roll = nullptr;
    RowModel<ParkHomeClickArea> _clickAreas{this};
    quint64 _clickAreaLoad = 0;
    /// Until the areas of the last load are there, the screen is not at rest.
    TransitionMarker _clickAreasLoading;
    RowModel<HomeListRow> _activities{this};
    qreal _listHeight = 0;
    bool _hasFoodContent = false;
    /// The two answers of the last load, each held until both are in.
    RequestId _currentRequest = RequestId::None;
    RequestId _nextRequest = RequestId::None;
    std::optional<QList<HomeActivity>> _currentActivities;
    std::optional<QList<HomeActivity>> _nextActivities;
    QMetaObject::Connection _setLoaded;
    QMetaObject::Connection _networkStatus;
};
