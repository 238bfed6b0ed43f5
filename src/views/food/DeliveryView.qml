import QtQuick
import Quillmere

NamedRestaurantViewBase {
    id: root

    restaurantName: "Delivery"

    RestaurantPage {
        anchors.fill: parent
        screen: root
        showsLogo: false
    }
}
