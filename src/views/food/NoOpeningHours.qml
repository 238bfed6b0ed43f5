import QtQuick
import Quillmere

// What a restaurant's opening-hours popup says when none are known from today on.
Column {
    id: root

    required property string listTitle

    topPadding: Theme.dp(5)
    spacing: Theme.dp(5)

    // The restaurant's name stands beside the caption while both fit, else below it, wrapped.
    Grid {
        id: titles

        readonly property bool oneLine: caption.implicitWidth + columnSpacing + name.implicitWidth <= root.width

        anchors.horizontalCenter: parent.horizontalCenter
        columns: oneLine ? 2 : 1
        columnSpacing: FoodViewConstants._contentGap
        rowSpacing: Theme.dp(2)
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        QMLabel {
            id: caption
            width: Math.min(implicitWidth, root.width)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.darkGreen
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontLight }
            text: qsTrId("OPENINGHOURS_LIST_TITLE")
        }

        QMLabel {
            id: name
            width: Math.min(implicitWidth, root.width)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: Theme.titleSize; weight: Theme.qmFontStrong }
            text: root.listTitle
        }
    }

    Paragraph {
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("NO_OPENINGHOURS_MESSAGE")
    }
}
