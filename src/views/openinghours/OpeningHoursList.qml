import QtQuick
import Quillmere

OpeningHoursListBase {
    id: root

    readonly property real headerHeight: ApplicationInterfaceConstants.OpeningHoursHeaderHeight

    ScheduleColumn {
        anchors.fill: parent
        column: root

        delegate: OpeningHoursItemRenderer {}
    }
}
