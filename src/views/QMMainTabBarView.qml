import QtQuick
import Quillmere

QMMainTabBarViewBase {
    id: root

    actionBarVisible: false

    TabbedViewNavigator {
        id: mainNavigator
        objectName: "mainNavigator"
        anchors { fill: parent; bottomMargin: mainNavigator.tabBarVisible ? tabBar.height : 0 }

        CustomViewNavigator { firstView: "ParkHomeView"; tabButtonVisible: false }

        CustomViewNavigator {
            firstView: "MapView"
            label: qsTrId("VIEW_MAP")
            activeIcon: "tabbar/icon_plattegrond_active"
            inactiveIcon: "tabbar/icon_plattegrond_inactive"
        }

        CustomViewNavigator {
            firstView: "FoodView"
            label: qsTrId("VIEW_FOOD_TAB")
            activeIcon: "tabbar/icon_eat_drink_green"
            inactiveIcon: "tabbar/icon_eat_drink_grey"
            tabButtonVisible: root.hasFoodContent
        }

        CustomViewNavigator {
            firstView: "OpeningHoursView"
            label: qsTrId("VIEW_OPENINGHOURS_TAB")
            activeIcon: "tabbar/icon_openingstijden_active"
            inactiveIcon: "tabbar/icon_openingstijden_inactive"
        }

        CustomViewNavigator {
            firstView: "ActivitiesView"
            label: qsTrId("VIEW_ACTIVITIES")
            activeIcon: "tabbar/icon_activiteiten_active"
            inactiveIcon: "tabbar/icon_activiteiten_inactive"
        }

        CustomViewNavigator { firstView: "ParkView"; tabButtonVisible: false }

        CustomViewNavigator { firstView: "DiscountView"; tabButtonVisible: false }

        CustomViewNavigator {
            firstView: "NewsView"
            label: qsTrId("VIEW_NEWS")
            activeIcon: "tabbar/Icon_news_active"
            inactiveIcon: "tabbar/Icon_news_inactive"
            tabButtonVisible: !QM.isPhone
        }

        // Never selected: choosing it opens the shop in the native viewer.
        CustomViewNavigator {
            label: qsTrId("VIEW_SHOP")
            activeIcon: "tabbar/Icon_shop_active"
            inactiveIcon: "tabbar/Icon_shop_inactive"
            tabButtonVisible: !QM.isPhone
        }
    }

    QMTabBarSkin {
        id: tabBar
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: mainNavigator.tabBarVisible
        hostComponent: mainNavigator
    }
}
