import Quillmere

ScrollAndZoomContainerBase {
    id: root

    skin: frame

    ScrollAndZoomContainerSkin {
        id: frame

        hostComponent: root
    }
}
