import QtQuick
import Quillmere

LoadingViewBase {
    id: root

    actionBarVisible: false

    ContentImage {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(width * (QM.isLandscape ? 0.2 : 0.7))
        visible: !(QM.isPhone && QM.isLandscape)
        source: Pictures.image(QM.isLandscape ? "landscape_footer_wide" : "landscape_footer")
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: footer.visible ? -footer.height / 3 : 0 }
        width: ApplicationInterfaceConstants.ProgressBarWidth
        spacing: ApplicationInterfaceConstants.ProgressBarGap

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Pictures.image("brand/logo")
        }

        Heading {
            width: parent.width
            topPadding: ApplicationInterfaceConstants.ProgressBarSpacerHeight
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
            text: root.parkName
        }

        ProgressBar {
            id: progressBar
            objectName: "progressBar"
            width: parent.width
            maximum: 100
            value: root.percent
            Accessible.name: root.actionText
        }

        Paragraph {
            id: actionLabel
            objectName: "actionLabel"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mutedText
            text: root.actionText
        }
    }
}
