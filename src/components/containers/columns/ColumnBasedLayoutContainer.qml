import QtQuick
import Quillmere

ColumnBasedLayoutContainerBase {
    id: root

    property bool showPageIndicator: true
    property bool showPaging: true

    scrollContainer: strip

    TransitionMarker { running: strip.sliding }

    PagedStrip {
        id: strip

        objectName: "scrollContainer"
        width: root.width
        height: root.height - (root.showPageIndicator ? indicator.height : 0)
    }

    VerticalPageIndicatorBar {
        id: indicator

        objectName: "indicator"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: root.showPageIndicator
        color: Theme.paper
        numPages: root.numPages
        activeIndex: root.currentPage - 1
    }

    PagingButton {
        anchors { left: parent.left; top: parent.top; topMargin: 1 }
        type: PagingButton.PAGING_PREV
        visible: root.showPaging
        enabled: root.currentPage > 1
        onClicked: root.setCurrentPage(root.currentPage - 1)
    }

    PagingButton {
        anchors { right: parent.right; top: parent.top; topMargin: 1 }
        type: PagingButton.PAGING_NEXT
        visible: root.showPaging
        enabled: root.currentPage < root.numPages
        onClicked: root.setCurrentPage(root.currentPage + 1)
    }
}
