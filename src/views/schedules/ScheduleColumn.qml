pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The inside of a day column: its title above its rows, which are built only near the view.
Item {
    id: root

    required property ScheduleList column
    property Component delegate
    // A caption above the title, shown on request.
    property string headerText
    property bool showHeaderText: false

    Rectangle {
        id: titleRow
        width: parent.width
        height: Theme.dp(42)
        color: Theme.darkGreen

        Column {
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; leftMargin: ApplicationInterfaceConstants.OpeningHoursItemOffset; rightMargin: anchors.leftMargin }

            QMLabel {
                objectName: "headerText"
                width: parent.width
                visible: root.showHeaderText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.lightGreen
                font.pixelSize: Theme.captionSize
                text: root.headerText
            }

            QMLabel {
                objectName: "listTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.weight: Theme.qmFontStrong
                text: root.column.listTitle
            }
        }
    }

    LazyContent {
        anchors { fill: parent; topMargin: titleRow.height }
        active: root.column.nearView

        QMList {
            model: root.column.listData
            delegate: root.delegate
        }
    }
}
