pragma ComponentBehavior: Bound
import QtQuick
import Quillmere

// On an upright phone, whose welcome picture is long, what is on comes first and the picture last. Sideways,
// and always on a tablet, the picture stands on the left; a tablet puts the section buttons under it, so that
// the list and the roll fit beside it. All of it scrolls as one.
ParkHomeViewBase {
    id: root

    title: qsTrId("BUTTON_HOME")
    // The home is where the home button leads, so it has none.
    actionBarButtonVisible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    ScrollArea {
        id: mainContainer

        readonly property real margin: Theme.dp(QM.isPhone ? 12 : 20)
        readonly property bool sideBySide: !QM.isPhone || width > height
        readonly property real leftWidth: sideBySide ? Math.round((width - 3 * margin) * (QM.isPhone ? 0.45 : 0.42))
                                                     : width - 2 * margin
        readonly property real rightX: sideBySide ? leftWidth + 2 * margin : margin
        // A sideways phone has no roll in view, so the legend's tab gets a lane of its own there.
        readonly property real rightWidth: width - rightX - margin
                                           - (QM.isPhone && sideBySide ? ApplicationInterfaceConstants.MapLegendTabWidth : 0)

        objectName: "mainContainer"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(infoGroup.y + infoGroup.height, welcomeGroup.y + welcomeGroup.height,
                                sectionButtons.y + sectionButtons.height) + margin

        Item {
            id: welcomeGroup

            readonly property real room: mainContainer.leftWidth
            readonly property size ruled: root.welcomeImageSize(welcomeImage.naturalSize)
            // Beside the lists, a home without the park's picture would stand empty on one side.
            readonly property bool showsSlide: mainContainer.sideBySide
                                               && (welcomeImage.status === ContentImage.Null
                                                   || welcomeImage.status === ContentImage.Error)
            // Drawn once, so that a turn of the phone keeps the same one.
            readonly property string slide: SlideShow.randomSlide()

            objectName: "welcomeGroup"
            x: mainContainer.margin + (room - width) / 2
            y: mainContainer.sideBySide ? mainContainer.margin : infoGroup.y + infoGroup.height + mainContainer.margin
            width: ruled.width > 0 ? Math.min(room, ruled.width) : room
            height: welcomeImage.naturalSize.width > 0
                    ? Math.round(width * welcomeImage.naturalSize.height / welcomeImage.naturalSize.width)
                    : showsSlide ? Math.round(width * ApplicationInterfaceConstants.HomeWelcomeImageHeight
                                              / ApplicationInterfaceConstants.HomeWelcomeImageWidth) : 0

            ContentImage {
                id: welcomeImage

                objectName: "welcomeImage"
                anchors.fill: parent
                source: root.welcomeImage
            }

            AutoSizeAndZoomImageContainer {
                anchors.fill: parent
                visible: welcomeGroup.showsSlide
                enableShadow: false
                imageClass: visible ? welcomeGroup.slide : ""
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
                        // What lies beyond the picture would take taps meant for the rest of the home.
                        readonly property rect shown: rowData.within(welcomeImage.naturalSize)

                        objectName: "clickArea" + index
                        x: shown.x
                        y: shown.y
                        width: shown.width
                        height: shown.height
                        Accessible.name: rowData.action
                        onClicked: root.clickAreaTapped(index)
                    }
                }
            }
        }

        Rectangle {
            id: sectionButtons

            objectName: "sectionButtons"
            x: QM.isPhone ? mainContainer.rightX : mainContainer.margin
            y: QM.isPhone ? mainContainer.margin : welcomeGroup.y + welcomeGroup.height + mainContainer.margin
            width: QM.isPhone ? mainContainer.rightWidth : mainContainer.leftWidth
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

        Column {
            id: infoGroup

            objectName: "infoGroup"
            x: mainContainer.rightX
            y: QM.isPhone ? sectionButtons.y + sectionButtons.height + mainContainer.margin : mainContainer.margin
            width: mainContainer.rightWidth
            spacing: mainContainer.margin

            Rectangle {
                id: listCard

                width: parent.width
                height: activitesList.height + 2 * border.width
                visible: activitesList.height > 0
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
                id: advertisementsGroup

                objectName: "advertisementsGroup"
                width: parent.width
                height: advertisements.height

                AdvertisementArea {
                    id: advertisements

                    objectName: "advertisements"
                    readonly property real padding: ApplicationInterfaceConstants.AdvertisementContainerPadding
                    // On a tablet the roll takes what is left beside the picture, yet not less than its design size.
                    readonly property real fittingWidth: (mainContainer.height - infoGroup.y - listCard.height
                                                          - infoGroup.spacing - mainContainer.margin - 2 * padding)
                                                         * ApplicationInterfaceConstants.AdvertisementContainerWidth
                                                         / ApplicationInterfaceConstants.AdvertisementContainerHeight
                                                         + 2 * padding

                    anchors.horizontalCenter: parent.horizontalCenter
                    // Whole pixels, so that no sliver of the next page shows.
                    width: Math.round(QM.isPhone ? parent.width
                                                 : Math.min(parent.width,
                                                            Math.max(ApplicationInterfaceConstants.AdvertisementContainerWidth,
                                                                     fittingWidth)))
                    height: Math.round((width - 2 * padding) * ApplicationInterfaceConstants.AdvertisementContainerHeight
                                       / ApplicationInterfaceConstants.AdvertisementContainerWidth) + 2 * padding
                    defaultImage: root.defaultAdvertisementImage
                }
            }
        }
    }

    // Its tab floats beside the top of the roll, where it covers no text or button.
    MapLegend {
        objectName: "homeContentLegend"
        y: Math.max(mainContainer.margin,
                    Math.min(infoGroup.y + advertisementsGroup.y,
                             root.height - ApplicationInterfaceConstants.MapLegendTabFullHeight - mainContainer.margin))
        width: Math.min(ApplicationInterfaceConstants.MapLegendWidth, root.width)
        height: root.height - y - mainContainer.margin

        legendContent: MapLegendContent { source: root.legendImage }
    }
}
