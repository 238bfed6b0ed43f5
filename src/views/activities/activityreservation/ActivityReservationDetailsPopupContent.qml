import QtQuick
import Quillmere

ActivityReservationDetailsPopupContentBase {
    id: root

    objectName: "activityReservationInfo"

    ReservationCall {
        id: call

        phoneNumber: root.parkPhoneNumber
        textKey: "ACTIVITY_CALL"
    }

    Item {
        id: webViewArea

        objectName: "webViewArea"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: callParts.top; bottomMargin: Theme.dp(10) }

        Loader {
            anchors.fill: parent
            active: root.pageLoaded
            visible: root.pageShown
            source: "qrc:/Quillmere/ActivityReservationPage.qml"
            onLoaded: item.html = root.pageHtml
        }
    }

    ReservationCallParts {
        id: callParts

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Theme.dp(10) }
        call: call
    }
}
