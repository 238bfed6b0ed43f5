import QtQuick
import Quillmere

NamedRestaurantViewBase {
    id: root

    restaurantName: "Supermarkt"

    RestaurantPage {
        anchors.fill: parent
        screen: root
    }
}
