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
        height: root.height - bottomReach
        bottomReach: root.showPageIndicator ? indicator.height : 0
        // A page change stops only the strip: the columns, and the buttons that refuse a second change,
        // still take taps.
        pagesStillWhileSliding: false
    }

    // The dots and the buttons lie on the strip's flickable, so that a swipe that starts on them pages as
    // one that starts on a column does, while a tap on a button still pages by one.
    VerticalPageIndicatorBar {
        id: indicator

        objectName: "indicator"
        parent: strip.flickable
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: root.showPageIndicator
        color: Theme.paper
        numPages: root.numPages
        activeIndex: root.currentPage - 1
    }

    PagingButton {
        parent: strip.flickable
        anchors { left: parent.left; top: parent.top; topMargin: 1 }
        type: PagingButton.PAGING_PREV
        visible: root.showPaging
        enabled: root.currentPage > 1
        onClicked: root.setCurrentPage(root.currentPage - 1)
    }

    PagingButton {
        parent: strip.flickable
        anchors { right: parent.right; top: parent.top; topMargin: 1 }
        type: PagingButton.PAGING_NEXT
        visible: root.showPaging
        enabled: root.currentPage < root.numPages
        onClicked: root.setCurrentPage(root.currentPage + 1)
    }
}
