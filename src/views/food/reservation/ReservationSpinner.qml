import QtQuick
import Quillmere

// Steps through a list of choices with a button on each side, or with the keys Up and Down.
ReservationSpinnerBase {
    id: root

    implicitWidth: Theme.dp(285)
    implicitHeight: Theme.dp(40)
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: valueText.text
    Keys.onUpPressed: root.step(1)
    Keys.onDownPressed: root.step(-1)

    Rectangle {
        anchors.fill: parent
        radius: Theme.dp(4)
        color: "white"
        border { width: 1; color: root.activeFocus ? Theme.darkGreen : "#B5B8B2" }
    }

    QMLabel {
        id: valueText

        anchors { fill: parent; leftMargin: root.height; rightMargin: root.height }
        text: root.texts[root.value] ?? ""
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Theme.qmFontStrong
    }

    ReservationSpinnerArrow {
        objectName: root.objectName + "Earlier"
        height: root.height
        text: "‹"
        Accessible.name: qsTrId("FOOD_RESERVATION_EARLIER")
        possible: root.value > 0
        onClicked: root.stepFromTap(-1)
    }

    ReservationSpinnerArrow {
        objectName: root.objectName + "Later"
        x: root.width - width
        height: root.height
        text: "›"
        Accessible.name: qsTrId("FOOD_RESERVATION_LATER")
        possible: root.value < root.last
        onClicked: root.stepFromTap(1)
    }
}
