import QtQuick
import Quillmere

// The frame of the language and park screens: a heading above a list, and on tablets a picture beside them.
OrientationBasedSplitViewContainer {
    id: root

    property alias heading: label.text
    property alias list: listSlot.content

    mainContentWidth: ApplicationInterfaceConstants.OrientationBasedSplitViewContainerMainContentWidth + Theme.dp(80)
    mainContentHeight: ApplicationInterfaceConstants.OrientationBasedSplitViewContainerMainContentHeight

    Item {
        Heading {
            id: label
            width: parent.width
            padding: ApplicationInterfaceConstants.contentGap20
            topPadding: Theme.dp(QM.isPhone && QM.isLandscape ? 8 : 18)
            bottomPadding: topPadding
        }

        Slot {
            id: listSlot
            anchors { fill: parent; topMargin: label.height }
        }
    }

    TabletOnlyContent {
        objectName: "fillUpImageContainer"

        QMRandomImage { objectName: "fillUpImage" }
    }
}
