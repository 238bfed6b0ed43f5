import QtQuick.Layouts
import Quillmere

PopupMessage {
    id: root

    objectName: "confirmContent"

    PlainButton {
        objectName: "acceptButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTrId("CONFIRM_ACCEPT")
        onClicked: root.popupWindow.accept()
    }

    QMButton {
        objectName: "cancelButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        type: "social"
        text: qsTrId("CONFIRM_CANCEL")
        onClicked: root.popupWindow.cancel()
    }
}
