import QtQuick
import Quillmere

ButtonSkinBase {
    id: root

    ButtonSlices {
        anchors.fill: parent
        leftCap: "qm_button_left_big"
        middle: "qm_button_repeat_big"
        rightCap: "qm_button_right_big"
    }

    Image {
        id: iconDisplay
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.dp(20)
        width: Theme.dp(80)
        height: Math.floor(ApplicationInterfaceConstants.QMIconDimension)
        fillMode: Image.PreserveAspectFit
        source: root.hostComponent.icon.source
    }

    QMLabel {
        anchors { fill: parent; margins: Theme.dp(9); topMargin: Theme.dp(64); bottomMargin: Theme.dp(14) }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.85
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.dp(11)
        font { pixelSize: Theme.dp(15); weight: Theme.qmFontStrong }
        color: "white"
        text: root.hostComponent.text
    }
}
