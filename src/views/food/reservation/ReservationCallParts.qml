import QtQuick
import Quillmere

// A line of text above the call button where the device can call, and the number as text where it cannot.
Column {
    id: root

    required property ReservationCall call
    property alias intro: introText.text

    spacing: ApplicationInterfaceConstants.ReserervationCallFormSpacing

    Paragraph { id: introText; visible: text !== "" }

    QMButton {
        id: callButton

        objectName: "callButton"
        width: parent.width
        visible: root.call.known && root.call.supported
        label: root.call.text
        onClicked: root.call.call()
    }

    Row {
        id: callTextGroup

        objectName: "callTextGroup"
        visible: root.call.known && !root.call.supported
        spacing: Theme.dp(8)

        Image {
            source: ReservationCallContentIconGraphics.iconPhoneGreen
            width: Theme.dp(24)
            height: width
            fillMode: Image.PreserveAspectFit
        }

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.call.text
            color: Theme.darkGreen
            font.weight: Theme.qmFontStrong
        }
    }
}
