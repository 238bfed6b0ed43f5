pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmere

ActivityDetailsPopupContentBase {
    id: root

    objectName: "activityDetails"

    Item {
        id: webViewArea
        objectName: "webViewArea"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top
                  leftMargin: QM.isPhone ? ApplicationInterfaceConstants.contentGap10 : 0
                  rightMargin: anchors.leftMargin; bottomMargin: ApplicationInterfaceConstants.contentGap10 }

        LazyContent {
            anchors.fill: parent
            active: root.pageShown

            Item {
                // In view once the page has loaded.
                Item {
                    objectName: "activityPage"
                    anchors.fill: parent
                    visible: page.loaded
                }

                ActivityWebPage {
                    id: page

                    anchors.fill: parent
                    html: root.page
                }
            }
        }
    }

    ColumnLayout {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  margins: QM.isPhone ? ApplicationInterfaceConstants.contentGap10 : 0 }
        spacing: ApplicationInterfaceConstants.contentGap10

        PlainButton {
            id: videoButton
            objectName: "videoButton"
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? implicitHeight : 0
            visible: root.hasVideo
            text: qsTrId("ACTIVITY_VIDEO")
            onClicked: root.playVideo()
        }

        PlainButton {
            id: callButton
            objectName: "callButton"
            Layout.fillWidth: true
            visible: root.hasPhoneNumber && root.canCall
            text: root.callText
            onClicked: root.callPark()
        }

        RowLayout {
            id: callTextGroup
            objectName: "callTextGroup"
            Layout.fillWidth: true
            visible: root.hasPhoneNumber && !root.canCall
            spacing: ApplicationInterfaceConstants.contentGap10

            Image { source: ReservationCallContentIconGraphics.iconPhoneGreen }

            QMLabel {
                Layout.fillWidth: true
                color: Theme.darkGreen
                font.weight: Theme.qmFontStrong
                wrapMode: Text.Wrap
                text: root.callText
            }
        }

        RowLayout {
            id: footnoteHolder
            objectName: "footnoteHolder"
            Layout.fillWidth: true
            visible: root.hasPhoneNumber && root.hasServiceLine

            QMLabel {
                id: footnote
                objectName: "footnote"
                Layout.fillWidth: true
                color: Theme.mutedText
                font.pixelSize: Theme.captionSize
                wrapMode: Text.Wrap
                text: qsTrId("ACTIVITY_SERVICE_LINE")
            }
        }
    }
}
