import QtQuick
import Quillmere

ParkViewBase {
    id: root

    title: qsTrId("MORE_INFO_OPTION_PARK")
    columnBasedLayoutContainer: columnBasedLayoutContainer

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    ColumnBasedLayoutContainer {
        id: columnBasedLayoutContainer
        objectName: "columnBasedLayoutContainer"
        anchors.fill: parent
        columnSpacing: 0
        // A phone shows one column upright and two sideways; a tablet as many as fit.
        minColumnSize: Math.min(ApplicationInterfaceConstants.ParkColumnWidth, Math.min(QM.appWidth, QM.appHeight))
    }
}
