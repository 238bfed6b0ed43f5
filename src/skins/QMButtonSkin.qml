import QtQuick
import Quillmere

// The look of a plain button: icon and label in a row. The small looks build on it.
ButtonSkinBase {
    id: root

    property alias leftCap: slices.leftCap
    property alias middle: slices.middle
    property alias rightCap: slices.rightCap
    property alias labelColor: label.color
    // Whether the icon moves right when it is ready while the button has a label. Once moved it stays,
    // also when the label is cleared later.
    property bool shiftsIcon: false
    property bool iconShifted: false
    property bool completed: false
    property size iconBox: Qt.size(Theme.dp(24), Theme.dp(24))

    readonly property real padding: ApplicationInterfaceConstants.QMButtonPadding
    readonly property bool hasIcon: iconDisplay.status === Image.Ready
    readonly property bool hasLabel: hostComponent.text !== ""
    // Without a label the icon is centred in the width, which must not follow from the icon.
    readonly property real labelLeft: hasIcon && hasLabel ? iconHolder.x + iconHolder.width + Theme.dp(6) : padding

    implicitWidth: labelLeft + label.implicitWidth + 2 * padding
    implicitHeight: ApplicationInterfaceConstants.QMButtonHeight

    ButtonSlices {
        id: slices
        anchors.fill: parent
        leftCap: "qm_button_left"
        middle: "qm_button_repeat"
        rightCap: "qm_button_right"
    }

    function noteIconReady() {
        if (shiftsIcon && hasLabel)
            iconShifted = true
    }

    Component.onCompleted: {
        completed = true
        if (hasIcon)
            noteIconReady()
    }

    Item {
        id: iconHolder
        x: (!root.hasLabel ? Math.round((root.width - width) / 2)
                           : root.shiftsIcon ? 0 : ApplicationInterfaceConstants.QMButtonSmallPaddingLeft)
           + (root.iconShifted ? ApplicationInterfaceConstants.QMIconPadding : 0)
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconBox.width
        height: root.iconBox.height

        Image {
            id: iconDisplay
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: root.hostComponent.icon.source
            // A picture that is ready before the look is complete counts once the look is.
            onStatusChanged: if (status === Image.Ready && root.completed) root.noteIconReady()
        }
    }

    QMLabel {
        id: label
        x: root.labelLeft
        width: root.width - x - (root.hasIcon ? Theme.dp(5) : root.padding)
        height: parent.height
        horizontalAlignment: root.hasIcon ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.dp(9)
        font { pixelSize: root.hasIcon ? Theme.dp(13) : Theme.bodySize; weight: Theme.qmFontStrong }
        color: "white"
        text: root.hostComponent.text
    }
}
