import QtQuick
import Quillmere

FoodViewBase {
    id: root

    title: qsTrId("VIEW_FOOD")

    QMTabBarSkinLite {
        id: subTabBar
        objectName: "subTabBar"
        width: parent.width
        visible: subNavigator.tabBarVisible
        hostComponent: subNavigator
    }

    TabbedViewNavigator {
        id: subNavigator
        objectName: "subNavigator"
        anchors { fill: parent; topMargin: subTabBar.visible ? subTabBar.height : 0 }

        CustomViewNavigator {
            firstView: "FoodWelcome"
            firstViewData: ({ foodView: root })
            tabButtonVisible: false
        }

        CustomViewNavigator {
            firstView: "RestaurantOverviewView"
            firstViewData: ({ foodView: root })
            label: qsTrId("FOOD_SECTION_RESTAURANTS")
            activeIcon: "tabbar/icon_restaurants_green"
            inactiveIcon: "tabbar/icon_restaurants_grey"
        }

        CustomViewNavigator {
            firstView: "SupermarktView"
            firstViewData: ({ foodView: root })
            label: qsTrId("FOOD_SECTION_SUPERMARKET")
            activeIcon: "tabbar/icon_supermarket_green"
            inactiveIcon: "tabbar/icon_supermarket_grey"
        }

        CustomViewNavigator {
            firstView: "DeliveryView"
            firstViewData: ({ foodView: root })
            label: qsTrId("FOOD_SECTION_DELIVERY")
            activeIcon: "tabbar/icon_bezorgen_green"
            inactiveIcon: "tabbar/icon_bezorgen_grey"
        }

        CustomViewNavigator {
            firstView: "PromotionsView"
            firstViewData: ({ foodView: root })
            label: qsTrId("FOOD_SECTION_EVENTS")
            activeIcon: "tabbar/icon_acties_green"
            inactiveIcon: "tabbar/icon_acties_grey"
        }
    }
}
