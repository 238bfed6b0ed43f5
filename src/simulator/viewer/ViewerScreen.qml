import QtQuick
import Quillmere

ViewerScreenBase {
    id: root

    objectName: "viewer"

    Rectangle { anchors.fill: parent; color: Theme.paper }

    Slot {
        anchors { fill: parent; topMargin: bar.height }
        content: root.page
        visible: !root.failed
        clip: true
    }

    // A web view paints a moment after it has loaded; this fades away over that moment.
    Rectangle {
        anchors { fill: parent; topMargin: bar.height }
        color: Theme.paper
        opacity: root.loading ? 1 : 0

        Behavior on opacity { NumberAnimation { id: reveal; duration: 400; easing.type: Easing.InCubic } }
        TransitionMarker { running: reveal.running }

        QMLabel {
            anchors.centerIn: parent
            color: Theme.mutedText
            text: root.texts.pdfLoading !== "" ? root.texts.pdfLoading : "…"
        }
    }

    Item {
        objectName: "viewerPage"
        anchors { fill: parent; topMargin: bar.height }
        visible: !root.loading && !root.failed
    }

    Rectangle {
        id: bar
        width: parent.width
        height: Theme.dp(48)
        color: "#2B302C"

        QMLabel {
            anchors { fill: parent; leftMargin: Theme.dp(16); rightMargin: closeButton.width }
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.pixelSize: Theme.dp(16)
            text: root.title
        }

        SystemButton {
            id: closeButton
            objectName: "viewerCloseButton"
            anchors.right: parent.right
            height: parent.height
            color: "white"
            text: root.texts.closeButton
            onClicked: root.goBack()
        }
    }

    SystemDialog {
        visible: root.askingToClose && !root.failed
        message: root.texts.closeMessage

        SystemButton { objectName: "viewerNoButton"; text: root.texts.no; onClicked: root.goBack() }
        SystemButton { objectName: "viewerYesButton"; text: root.texts.yes; onClicked: root.close() }
    }

    SystemDialog {
        anchors.topMargin: bar.height
        visible: root.failed
        message: root.errorText

        SystemButton { objectName: "viewerOkButton"; text: root.texts.ok; onClicked: root.close() }
    }
}
