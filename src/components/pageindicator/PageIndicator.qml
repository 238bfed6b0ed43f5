import QtQuick
import Quillmere

// The dot of one page.
Image {
    property bool active: false

    objectName: active ? "activePageDot" : "pageDot"
    width: ApplicationInterfaceConstants.PageIndicatorDiameter
    height: ApplicationInterfaceConstants.PageIndicatorDiameter
    source: Pictures.image(active ? "components/paging/page_active" : "components/paging/page_inactive")
}
