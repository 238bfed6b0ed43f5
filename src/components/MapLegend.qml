import QtQuick
import QtQuick.Shapes
import Quillmere

MapLegendBase {
    id: root

    readonly property real tabWidth: ApplicationInterfaceConstants.MapLegendTabWidth
    readonly property real tabHeight: ApplicationInterfaceConstants.MapLegendTabHeight
    readonly property real tabFullHeight: ApplicationInterfaceConstants.MapLegendTabFullHeight
    readonly property real buttonSize: ApplicationInterfaceConstants.MapLegendButtonSize

    objectName: "mapLegend"
    anchors { right: parent.right; rightMargin: root.rightPosition }

    // The shadow falls down and to the left.
    QMShadowBox {
        x: root.tabWidth
        width: root.width - root.tabWidth
        height: root.height
    }

    Shape {
        anchors.fill: parent
        opacity: 0.12

        ShapePath {
            fillColor: "black"
            strokeWidth: -1
            PathPolyline {
                path: [Qt.point(-2, 2), Qt.point(-2, root.tabHeight + 3), Qt.point(root.tabWidth, root.tabFullHeight + 4),
                    Qt.point(root.tabWidth, 2)]
            }
        }
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: "white"
            strokeColor: "white"
            strokeWidth: 1
            PathPolyline {
                path: [Qt.point(0, 0), Qt.point(0, root.tabHeight), Qt.point(root.tabWidth, root.tabFullHeight),
                    Qt.point(root.tabWidth, root.height), Qt.point(root.width, root.height), Qt.point(root.width, 0),
                    Qt.point(0, 0)]
            }
        }
    }

    Slot {
        objectName: "legendContentGroup"
        x: root.tabWidth
        width: root.width - root.tabWidth
        height: root.height
        content: root.legendContent
    }

    TapButton {
        id: openCloseButton
        objectName: "openCloseButton"
        x: Math.round(root.tabWidth / 2 - root.buttonSize / 2 + 1)
        y: Math.round(root.tabHeight / 2 - root.buttonSize / 2)
        // The legend itself takes the presses on its tab.
        enabled: false
        down: root.buttonDown
        contentItem: Item {
            implicitWidth: root.buttonSize
            implicitHeight: root.buttonSize

            MapLegendOpenButtonSkin { hostComponent: openCloseButton; visible: !root.showsCloseSkin }
            MapLegendCloseButtonSkin { hostComponent: openCloseButton; visible: root.showsCloseSkin }
        }
    }

    Item {
        id: legendTab
        objectName: "legendTab"
        width: root.tabWidth
        height: root.tabFullHeight
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("MAP_LEGEND_TITLE")
    }
}
