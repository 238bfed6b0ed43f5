import QtQuick
import Quillmere

ActivitiesViewBase {
    id: root

    title: qsTrId("VIEW_ACTIVITIES")
    columnBasedLayoutContainer: columnBasedLayoutContainer

    ScheduleColumns {
        id: columnBasedLayoutContainer
        anchors.fill: parent
        minColumnSize: Theme.dp(350)
        loading: root.loading
        empty: root.empty
        loadingText: qsTrId("ACTIVITIES_LOADING")
        notFoundText: qsTrId("ACTIVITIES_NOT_FOUND")
    }
}
