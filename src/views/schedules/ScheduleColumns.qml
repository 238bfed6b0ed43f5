import QtQuick
import Quillmere

// The paged day columns of a schedule screen, with what it says while loading or when there is nothing.
ColumnBasedLayoutContainer {
    id: root

    property bool loading
    property bool empty
    property alias loadingText: loadingText.text
    property alias notFoundText: notFoundText.text

    objectName: "columnBasedLayoutContainer"
    columnSpacing: Theme.hairline
    columnsOnPage: 1
    showPaging: numPages > 1
    showPageIndicator: numPages > 1

    Rectangle {
        anchors.fill: parent
        z: -1
        color: Theme.paper
    }

    QMLabel {
        id: loadingText
        objectName: "loadingText"
        anchors.centerIn: parent
        visible: root.loading
        color: Theme.mutedText
    }

    QMLabel {
        id: notFoundText
        objectName: "notFoundText"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * ApplicationInterfaceConstants.contentGap20, Theme.dp(420))
        visible: root.empty
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.mutedText
    }
}
