import QtQuick
import Quillmere

HotspotPinBase {
    id: root

    // A popup pin is named by the hotspot it shows; restaurant pins all lead to the same tab.
    objectName: root.popupItemId !== -1 ? "hotspotPin" + root.popupItemId : root.index !== -1 ? "foodPin" : "HotspotPin"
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
