import QtQuick
import Quillmere

// Steps through a list of choices with a button on each side, or with the keys Up and Down.
FocusScope {
    id: root

    // The text of each choice.
    property var texts: []
    property int value: 0
    readonly property int last: Math.max(0, texts.length - 1)

    signal valueModified

    function step(by: int) {
        const next = Math.max(0, Math.min(last, value + by))
        if (next === value)
            return
        value = next
        valueModified()
    }

    function stepFromTap(by: int) {
        forceActiveFocus(Qt.MouseFocusReason)
        step(by)
    }

    implicitWidth: Theme.dp(285)
    implicitHeight: Theme.dp(40)
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: valueText.text
    Keys.onUpPressed: step(1)
    Keys.onDownPressed: step(-1)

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
