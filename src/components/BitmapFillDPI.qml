import QtQuick
import Quillmere

BitmapFillDPIBase {
    id: root

    TiledImage { anchors.fill: parent; source: root.source }
}
