pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

ActivitiesListBase {
    id: root

    ScheduleColumn {
        anchors.fill: parent
        column: root

        delegate: ActivitiesItemRenderer {
            required property int index

            onClicked: root.choose(index)
        }
    }
}
