import QtQuick.Layouts
import Quillmere

PopupMessage {
    id: root

    objectName: "alertContent"

    PlainButton {
        objectName: "okButton"
        Layout.fillWidth: true
        text: qsTrId("CONFIRM_OK")
        onClicked: root.popupWindow.closeRequested()
    }
}
