import QtQuick
import Quillmere

MapViewBase {
    id: root

    title: qsTrId("VIEW_MAP")
    mapScroller: mapScroller
    mapImage: mapImage
    hotspotContainer: hotspotContainer
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }

    ScrollAndZoomContainer {
        id: mapScroller
        objectName: "mapScroller"
        anchors.fill: parent

        viewport: Item {
            id: mapContainer
            objectName: "mapContainer"
            width: mapImage.implicitWidth
            height: mapImage.implicitHeight

            ContentImage {
                id: mapImage
                objectName: "mapImage"
                anchors.fill: parent
                zoomable: true
                fit: ContentImage.Cover
                source: root.mapSource
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTrId("VIEW_MAP")
            }

            HotspotContainer {
                id: hotspotContainer
                objectName: "hotspotContainer"
                anchors.fill: parent
            }
        }
    }

    QMLabel {
        id: loadingText
        objectName: "loadingText"
        anchors.centerIn: parent
        visible: mapImage.status !== ContentImage.Ready && mapImage.status !== ContentImage.Error
        color: Theme.mutedText
        text: qsTrId("MAP_LOADING")
    }

    MapLegend {
        id: mapLegend
        y: ApplicationInterfaceConstants.contentGap10
        width: Math.min(ApplicationInterfaceConstants.MapLegendWidth, root.width)
        height: root.height - 2 * y

        legendContent: MapLegendContent { source: root.legendSource }
    }
}
