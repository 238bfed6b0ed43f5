#pragma once

#include "components/containers/tabs/ITabsContainerItem.h"
#include "managers/activities/ActivityData.h"

#include <QQuickItem>

/// The "Info" tab of an activity that can be reserved: its page, and the park's number to call.
/// The page exists from its load until the tab leaves the stage, and hides while another tab shows.
class ActivityReservationDetailsPopupContent : public QQuickItem, public ITabsContainerItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityReservationDetailsPopupContentBase)
    Q_PROPERTY(ActivityData activityData READ activityData WRITE setActivityData NOTIFY activityDataChanged)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString pageHtml READ pageHtml NOTIFY activityDataChanged)
    Q_PROPERTY(QString parkPhoneNumber READ parkPhoneNumber CONSTANT)
    Q_PROPERTY(bool pageLoaded READ pageLoaded NOTIFY pageChanged)
    Q_PROPERTY(bool pageShown READ pageShown NOTIFY pageChanged)
public:
    using QQuickItem::QQuickItem;
    ~ActivityReservationDetailsPopupContent() override;

    QString label() const override { return "Info"; }
    void onShow() override;
    void onHide() override;

    QString pageHtml() const;
    static QString parkPhoneNumber();
    bool pageLoaded() const { return _pageLoaded; }
    bool pageShown() const { return _pageLoaded && _pageShown; }

    /// Nothing while the page exists or the tab is not on the stage.
    void loadContent();
    void unloadContent();
    /// The page goes while the guest is in another section, and comes back with them.
    Q_INVOKABLE void followContainer(bool shown);

    ActivityData activityData() const { return _activity; }
    void setActivityData(const ActivityData &activity)
    {
        _activity = activity;
        emit activityDataChanged();
    }

signals:
    void activityDataChanged();
    void pageChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    ActivityData _activity;
    bool _pageLoaded = false;
    bool _pageShown = true;
};
