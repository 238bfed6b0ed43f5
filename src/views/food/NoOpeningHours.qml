import QtQuick
import Quillmere

// What a restaurant's opening-hours popup says when none are known from today on.
Column {
    id: root

    required property string listTitle

    topPadding: Theme.dp(5)
    spacing: Theme.dp(5)

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: FoodViewConstants._contentGap

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.darkGreen
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontLight }
            text: qsTrId("OPENINGHOURS_LIST_TITLE")
        }

        QMLabel {
            anchors.verticalCenter: parent.verticalCenter
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontStrong }
            text: root.listTitle
        }
    }

    Paragraph {
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("NO_OPENINGHOURS_MESSAGE")
    }
}
