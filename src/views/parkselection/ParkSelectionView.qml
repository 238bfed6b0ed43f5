pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

ParkSelectionViewBase {
    id: root

    title: "Quillmere"
    navigationContent: BackButton {
        visible: !root.hideBackButton
        onClicked: root.goBackWhenPossible()
    }

    StartScreenLayout {
        anchors.fill: parent
        heading: qsTrId("PARK_SELECTION_HEADING")

        list: QMList {
            id: parksList
            objectName: "parksList"
            model: root.parks

            delegate: QMParkListRenderer {
                required property int index

                width: parksList.width
                onClicked: root.parkSelectedHandler(index)
            }
        }
    }
}
