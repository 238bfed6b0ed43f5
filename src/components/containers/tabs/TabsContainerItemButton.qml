import QtQuick
import Quillmere

TapButton {
    id: root

    property bool isActive: false

    contentItem: TabsContainerItemButtonSkin { hostComponent: root }
    checked: isActive
    Accessible.role: Accessible.PageTab
}
