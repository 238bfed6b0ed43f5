pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// The inside of a day column: its title above its rows, which are built only near the view.
Item {
    id: root

    required property ScheduleList column
    property Component delegate

    Rectangle {
        id: titleRow
        width: parent.width
        height: Theme.dp(42)
        color: Theme.darkGreen

        QMLabel {
            objectName: "listTitle"
            anchors { fill: parent; leftMargin: ApplicationInterfaceConstants.OpeningHoursItemOffset; rightMargin: anchors.leftMargin }
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.weight: Theme.qmFontStrong
            text: root.column.listTitle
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
