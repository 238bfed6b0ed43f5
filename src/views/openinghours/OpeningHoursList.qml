import QtQuick
import Quillmere

OpeningHoursListBase {
    id: root

    // Shows "Opening hours" above the day in the title row.
    property alias showHeaderText: column.showHeaderText

    ScheduleColumn {
        id: column
        anchors.fill: parent
        column: root
        headerText: qsTrId("OPENINGHOURS_LIST_TITLE")

        delegate: OpeningHoursItemRenderer {}
    }
}
