pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// A dot for each page. Of more dots than fit, those around the active one show.
Rectangle {
    id: root

    property int numPages: 0
    property int activeIndex: -1
    readonly property alias indicatorsGroup: indicatorsGroup

    readonly property real pitch: ApplicationInterfaceConstants.PageIndicatorDiameter + indicatorsGroup.spacing
    readonly property int numDots: Math.max(0, Math.min(numPages, Math.floor(width / pitch) - 1))
    readonly property int firstPage: Math.max(0, Math.min(activeIndex - Math.floor(numDots / 2), numPages - numDots))

    implicitWidth: (numPages + 1) * pitch
    implicitHeight: ApplicationInterfaceConstants.VerticalPageIndicatorHeight
    color: "transparent"
    Accessible.role: Accessible.Indicator
    Accessible.name: (activeIndex + 1) + " / " + numPages

    Row {
        id: indicatorsGroup

        objectName: "indicatorsGroup"
        anchors.centerIn: parent
        spacing: ApplicationInterfaceConstants.PageIndicatorGap

        Repeater {
            model: root.numDots

            PageIndicator {
                required property int index

                active: root.firstPage + index === root.activeIndex
            }
        }
    }
}
