import QtQuick
import Quillmere

// Scrolls vertically when its content does not fit, and stays within its content.
Flickable {
    id: root

    // For new content, which begins at its top however far the guest had read of the old.
    function showTop() {
        keeper.showTop();
    }

    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollKeeper {
        id: keeper
        flickable: root
    }

    TransitionMarker { running: root.flicking }
}
