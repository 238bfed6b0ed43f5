import QtQuick
import Quillmere

ReservationFormBase {
    id: root

    objectName: "reservationFormTab"

    ReservationFormLayout {
        id: reservationForm

        objectName: "reservationForm"
        anchors.fill: parent
        visible: !root.offline

        ReservationCustomerFields { form: root }

        Row {
            id: counts

            width: parent.width
            spacing: Theme.dp(8)
            enabled: root.fieldsEnabled

            ReservationField {
                name: "reservationNumAdults"
                width: (counts.width - 2 * counts.spacing) / 3
                caption: qsTrId("FOOD_RESERVATION_FORM_ADULTS")
                text: root.reservationNumAdults
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: (text) => root.reservationNumAdults = text
            }

            ReservationField {
                name: "reservationNumChildren_0_2"
                width: (counts.width - 2 * counts.spacing) / 3
                caption: qsTrId("FOOD_RESERVATION_FORM_CHILDREN_0_2")
                text: root.reservationNumChildren_0_2
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: (text) => root.reservationNumChildren_0_2 = text
            }

            ReservationField {
                name: "reservationNumChildren_3_12"
                width: (counts.width - 2 * counts.spacing) / 3
                caption: qsTrId("FOOD_RESERVATION_FORM_CHILDREN_3_12")
                text: root.reservationNumChildren_3_12
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: (text) => root.reservationNumChildren_3_12 = text
            }
        }

        Column {
            width: parent.width
            spacing: Theme.dp(3)

            QMLabel { text: qsTrId("FOOD_RESERVATION_FORM_DATE"); font.pixelSize: Theme.smallSize; color: Theme.mutedText }

            ReservationSpinner {
                id: reservationDate

                objectName: "reservationDate"
                width: parent.width
                texts: root.dayTexts
                value: root.dayIndex
                onValueModified: root.dayIndex = value
            }
        }

        Column {
            width: parent.width
            spacing: Theme.dp(3)

            QMLabel {
                width: parent.width
                text: qsTrId("FOOD_RESERVATION_FORM_TIME") + (root.timeEnabled ? "" : " · " + qsTrId("FOOD_RESERVATION_FORM_CLOSED"))
                font.pixelSize: Theme.smallSize
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }

            ReservationSpinner {
                id: reservationTime

                objectName: "reservationTime"
                width: parent.width
                enabled: root.timeEnabled
                opacity: enabled ? 1 : 0.2
                texts: root.timeTexts
                value: root.timeIndex
                onValueModified: root.timeIndex = value
            }
        }

        ReservationNoteArea {
            name: "reservationNote"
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

    Paragraph {
        id: noConnection

        objectName: "noConnection"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.dp(20) }
        visible: root.offline
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("FOOD_RESERVATION_FORM_NO_CONNECTION")
    }
}
