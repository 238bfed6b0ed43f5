import QtQuick
import Quillmere

TapButton {
    id: root

    enum Type { PAGING_PREV, PAGING_NEXT }

    required property int type

    implicitWidth: ApplicationInterfaceConstants.PagingButtonDimension
    implicitHeight: ApplicationInterfaceConstants.PagingButtonDimension
    objectName: type === PagingButton.PAGING_PREV ? "pagingPrev" : "pagingNext"
    Accessible.name: type === PagingButton.PAGING_PREV ? qsTrId("PAGING_PREVIOUS") : qsTrId("PAGING_NEXT")

    PagingButtonPreviousSkin {
        hostComponent: root
        visible: root.type === PagingButton.PAGING_PREV
    }

    PagingButtonNextSkin {
        hostComponent: root
        visible: root.type === PagingButton.PAGING_NEXT
    }
}
