import QtQuick
import Quillmere

// The second way to reserve: the restaurant's phone number.
TabsContainerItem {
    id: root

    property restaurant restaurantData

    objectName: "reservationCallContent"
    label: qsTrId("FOOD_RESERVATION_FORM_TAB_HEADER1")

    ReservationCall {
        id: call

        phoneNumber: root.restaurantData.phoneNumber
        textKey: "FOOD_RESERVATION_BUTTON_TEXT"
    }

    ReservationCallParts {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.dp(15) }
        call: call
        intro: qsTrId("FOOD_RESERVATION_CALL_INTRO")
    }
}
