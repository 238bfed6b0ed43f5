import QtQuick
import Quillmere

// A promotion's summary title, at most two lines, over its summary, at most three.
Column {
    id: root

    required property promotion promoData

    spacing: Theme.dp(4)

    QMLabel {
        objectName: "title"
        width: parent.width
        wrapMode: Text.Wrap
        maximumLineCount: 2
        color: Theme.darkGreen
        font { pixelSize: Theme.titleSize; weight: Theme.qmFontStrong }
        text: root.promoData.summaryTitle
    }

    QMLabel {
        objectName: "description"
        width: parent.width
        wrapMode: Text.Wrap
        maximumLineCount: 3
        text: root.promoData.summary
    }
}
