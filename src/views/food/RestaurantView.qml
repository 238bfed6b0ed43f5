import QtQuick
import Quillmere

RestaurantViewBase {
    id: root

    RestaurantPage {
        anchors.fill: parent
        screen: root
    }
}
