import Quillmere

// Shows its icon; its text is the accessible name.
TapButton {
    id: root

    implicitWidth: ApplicationInterfaceConstants.ActionbarButtonWidth
    implicitHeight: ApplicationInterfaceConstants.ActionbarButtonHeight
    contentItem: QMActionBarButtonSkin { hostComponent: root }
}
