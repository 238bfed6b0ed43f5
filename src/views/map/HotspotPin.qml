import QtQuick
import Quillmere

HotspotPinBase {
    id: root

    objectName: "HotspotPin"
    width: button.implicitWidth
    height: button.implicitHeight

    TapButton {
        id: button

        enabled: root.hasAction
        text: root.index !== -1 ? qsTrId("VIEW_FOOD_TAB") : qsTrId("HOTSPOT_PIN_INFO")
        contentItem: Image { source: root.source }
        onClicked: root.releaseHandler()
    }
}
