import QtQuick
import Quillmere

OpeningHoursListBase {
    id: root

    ScheduleColumn {
        anchors.fill: parent
        column: root

        delegate: OpeningHoursItemRenderer {}
    }
}
