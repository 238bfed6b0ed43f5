pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// A dot for each page. Where the dots do not fit at their gap, they move closer together.
Rectangle {
    id: root

    property int numPages: 0
    property int activeIndex: -1
    readonly property alias indicatorsGroup: indicatorsGroup

    readonly property real diameter: ApplicationInterfaceConstants.PageIndicatorDiameter
    readonly property real gap: ApplicationInterfaceConstants.PageIndicatorGap

    implicitWidth: numPages * diameter + Math.max(0, numPages + 1) * gap
    implicitHeight: ApplicationInterfaceConstants.VerticalPageIndicatorHeight
    color: "transparent"
    Accessible.role: Accessible.Indicator
    Accessible.name: (activeIndex + 1) + " / " + numPages

    Row {
        id: indicatorsGroup

        objectName: "indicatorsGroup"
        anchors.centerIn: parent
        spacing: root.numPages > 1 ? Math.min(root.gap, (root.width - 2 * root.gap - root.numPages * root.diameter)
                                                          / (root.numPages - 1))
                                   : root.gap

        Repeater {
            model: Math.max(0, root.numPages)

            PageIndicator {
                required property int index

                active: index === root.activeIndex
                // Above its neighbours where the dots overlap.
                z: active ? 1 : 0
            }
        }
    }
}
