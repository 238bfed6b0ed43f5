import QtQuick
import Quillmere

QMLabel {
    wrapMode: Text.Wrap
    color: Theme.darkGreen
    font { pixelSize: Theme.headingSize; weight: Theme.qmFontLight }
}
