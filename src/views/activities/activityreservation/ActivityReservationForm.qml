import QtQuick
import Quillmere

ActivityReservationFormBase {
    id: root

    objectName: "activityReservationForm"

    ReservationFormLayout {
        objectName: "reservationForm"
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.dp(2)

            QMLabel {
                width: parent.width
                text: root.activityData.title
                wrapMode: Text.Wrap
                color: Theme.darkGreen
                font { pixelSize: Theme.titleSize; weight: Theme.qmFontStrong }
            }

            QMLabel { width: parent.width; text: root.when; color: Theme.mutedText; wrapMode: Text.Wrap }
        }

        ReservationCustomerFields { form: root }

        ReservationNoteArea {
            name: "reservationNote"
            visible: root.noteVisible
            enabled: root.fieldsEnabled
            text: root.reservationNote
            nextItem: sendButton
            onEdited: (text) => root.reservationNote = text
        }

        QMButton {
            id: sendButton

            objectName: "sendButton"
            width: parent.width
            label: qsTrId(root.sending ? "FOOD_RESERVATION_FORM_SENDING" : "FOOD_RESERVATION_FORM_SEND")
            enabled: !root.sending
            onClicked: root.send()
        }
    }
}
