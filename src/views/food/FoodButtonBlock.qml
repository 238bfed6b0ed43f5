pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// A restaurant's content buttons in rows that follow the width of the app, without being made anew.
Grid {
    id: root

    required property FoodSubBaseView screen

    anchors.horizontalCenter: parent.horizontalCenter
    columns: QM.appWidth <= 3 * FoodViewConstants._smallButtonWidth ? 2 : 3
    spacing: root.screen.foodView.useTabletMeasurements ? FoodViewConstants._contentGapSmall
                                            : FoodViewConstants._contentGapMinimal

    Repeater {
        model: root.screen.contentButtons

        QMButton {
            required property contentButton rowData

            objectName: rowData.code
            type: rowData.type
            name: rowData.code
            label: rowData.label
            icon.source: rowData.icon
            Accessible.name: rowData.accessibleName
            enabled: !rowData.opensPopup || !root.screen.foodView.foodPopupOpen
            onClicked: root.screen.foodView.contentButtonPressed(name)
        }
    }
}
