import QtQuick
import Quillmere

// An activity's page and the form to reserve a place at it.
TabsContainer {
    id: root

    property activityData activityData
    readonly property ActivityReservationDetailsPopupContentBase content: info

    objectName: "activityReservationTabsContainer"
    // Changing tabs keeps the container shown; leaving the section does not.
    onVisibleChanged: info.followContainer(visible)

    tabs: [
        ActivityReservationDetailsPopupContent { id: info; activityData: root.activityData },
        ActivityReservationForm { activityData: root.activityData }
    ]
}
