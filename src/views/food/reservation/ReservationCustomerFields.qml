import QtQuick
import Quillmere

// Who the guest is, in the order a guest fills it in.
Column {
    id: root

    required property ReservationCustomerFormBase form

    width: parent.width
    spacing: Theme.dp(10)
    enabled: form.fieldsEnabled

    ReservationField {
        name: "customerName"
        caption: qsTrId("FOOD_RESERVATION_FORM_NAME")
        text: root.form.customerName
        inputMethodHints: Qt.ImhNoPredictiveText
        onEdited: (text) => root.form.customerName = text
    }

    ReservationField {
        name: "customerPhone"
        caption: qsTrId("FOOD_RESERVATION_FORM_PHONE")
        text: root.form.customerPhone
        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
        onEdited: (text) => root.form.customerPhone = text
    }

    ReservationField {
        name: "customerEmail"
        caption: qsTrId("FOOD_RESERVATION_FORM_EMAIL")
        text: root.form.customerEmail
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onEdited: (text) => root.form.customerEmail = text
    }

    ReservationField {
        name: "customerCottageNumber"
        caption: qsTrId("FOOD_RESERVATION_FORM_COTTAGE")
        text: root.form.customerCottageNumber
        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onEdited: (text) => root.form.customerCottageNumber = text
    }
}
