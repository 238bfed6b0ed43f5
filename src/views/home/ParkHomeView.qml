pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// Upright, what is on comes first on a phone, whose welcome picture is long, and after the picture on a
// tablet; sideways the picture stands on the left. All of it scrolls as one.
ParkHomeViewBase {
    id: root

    title: qsTrId("BUTTON_HOME")

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    Flickable {
        id: mainContainer

        readonly property real margin: Theme.dp(QM.isPhone ? 12 : 20)
        readonly property bool sideBySide: width > height
        readonly property bool pictureFirst: sideBySide || !QM.isPhone

        objectName: "mainContainer"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(infoGroup.y + infoGroup.height, welcomeGroup.y + welcomeGroup.height) + margin
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 1
        clip: true

        TransitionMarker { running: mainContainer.flicking }

        Item {
            id: welcomeGroup

            readonly property real room: mainContainer.sideBySide
                                         ? Math.round((mainContainer.width - 3 * mainContainer.margin) / 2)
                                         : mainContainer.width - 2 * mainContainer.margin
            readonly property size ruled: root.welcomeImageSize(welcomeImage.naturalSize)

            objectName: "welcomeGroup"
            x: mainContainer.margin + (room - width) / 2
            y: mainContainer.pictureFirst ? mainContainer.margin : infoGroup.y + infoGroup.height + mainContainer.margin
            width: ruled.width > 0 ? Math.min(room, ruled.width) : room
            height: welcomeImage.naturalSize.width > 0
                    ? Math.round(width * welcomeImage.naturalSize.height / welcomeImage.naturalSize.width) : 0

            ContentImage {
                id: welcomeImage

                objectName: "welcomeImage"
                anchors.fill: parent
                source: root.welcomeImage
            }

            // The areas are placed in the picture's own pixels, so they lie on what they cover at any size.
            Item {
                objectName: "clickAreaLayer"
                width: welcomeImage.naturalSize.width
                height: welcomeImage.naturalSize.height
                scale: width > 0 ? welcomeGroup.width / width : 1
                transformOrigin: Item.TopLeft

                Repeater {
                    model: root.clickAreas

                    delegate: TapButton {
                        required property parkHomeClickArea rowData
                        required property int index

                        objectName: "clickArea" + index
                        x: rowData.rect.x
                        y: rowData.rect.y
                        width: rowData.rect.width
                        height: rowData.rect.height
                        Accessible.name: rowData.action
                        onClicked: root.clickAreaTapped(index)
                    }
                }
            }
        }

        Column {
            id: infoGroup

            objectName: "infoGroup"
            x: mainContainer.sideBySide ? welcomeGroup.room + 2 * mainContainer.margin : mainContainer.margin
            y: mainContainer.pictureFirst && !mainContainer.sideBySide
               ? welcomeGroup.y + welcomeGroup.height + mainContainer.margin : mainContainer.margin
            width: mainContainer.sideBySide ? mainContainer.width - x - mainContainer.margin
                                            : mainContainer.width - 2 * mainContainer.margin
            spacing: mainContainer.margin

            Rectangle {
                objectName: "sectionButtons"
                width: parent.width
                height: sectionRow.height
                radius: Theme.dp(4)
                border { width: Theme.hairline; color: Theme.grey }

                Row {
                    id: sectionRow

                    readonly property real buttonWidth: width / visibleChildren.length

                    width: parent.width

                    HomeSectionButton {
                        objectName: "homeMapButton"
                        width: sectionRow.buttonWidth
                        text: qsTrId("VIEW_MAP")
                        picture: ParkHomeViewGraphics.mapButton
                        onClicked: root.showSection(1)
                    }

                    HomeSectionButton {
                        objectName: "homeFoodButton"
                        width: sectionRow.buttonWidth
                        visible: root.hasFoodContent
                        text: qsTrId("VIEW_FOOD_TAB")
                        picture: ParkHomeViewGraphics.foodButton
                        onClicked: root.showSection(2)
                    }

                    HomeSectionButton {
                        objectName: "homeOpeninghoursButton"
                        width: sectionRow.buttonWidth
                        text: qsTrId("VIEW_OPENINGHOURS_TAB")
                        picture: ParkHomeViewGraphics.openinghoursButton
                        onClicked: root.showSection(3)
                    }

                    HomeSectionButton {
                        objectName: "homeActivitiesButton"
                        width: sectionRow.buttonWidth
                        text: qsTrId("VIEW_ACTIVITIES")
                        picture: ParkHomeViewGraphics.activitiesButton
                        onClicked: root.showSection(4)
                    }

                    HomeSectionButton {
                        objectName: "homeParkButton"
                        width: sectionRow.buttonWidth
                        text: qsTrId("MORE_INFO_OPTION_PARK")
                        picture: ParkHomeViewGraphics.parkButton
                        onClicked: root.showSection(5)
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: activitesList.height + 2 * border.width
                radius: Theme.dp(4)
                border { width: Theme.hairline; color: Theme.grey }
                clip: true

                Column {
                    id: activitesList

                    objectName: "activitesList"
                    x: parent.border.width
                    y: parent.border.width
                    width: parent.width - 2 * x
                    onHeightChanged: root.listHeight = height

                    Repeater {
                        model: root.activities

                        delegate: HomeListItemRenderer {
                            width: activitesList.width
                            onClicked: root.activitySelected(index)
                        }
                    }
                }
            }

            Item {
                objectName: "advertisementsGroup"
                width: parent.width
                height: advertisements.height

                AdvertisementArea {
                    id: advertisements

                    objectName: "advertisements"
                    readonly property real padding: ApplicationInterfaceConstants.AdvertisementContainerPadding

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: Math.round((width - 2 * padding) * ApplicationInterfaceConstants.AdvertisementContainerHeight
                                       / ApplicationInterfaceConstants.AdvertisementContainerWidth) + 2 * padding
                    defaultImage: root.defaultAdvertisementImage
                }
            }
        }
    }
}
