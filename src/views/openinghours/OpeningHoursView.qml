import QtQuick
import Quillmere

OpeningHoursViewBase {
    id: root

    title: qsTrId("VIEW_OPENINGHOURS")
    columnBasedLayoutContainer: columnBasedLayoutContainer

    ScheduleColumns {
        id: columnBasedLayoutContainer
        anchors.fill: parent
        minColumnSize: Theme.dp(350)
        loading: root.loading
        empty: root.empty
        loadingText: qsTrId("OPENINGHOURS_LOADING")
        notFoundText: qsTrId("OPENINGHOURS_NOT_FOUND")
    }
}
