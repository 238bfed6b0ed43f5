import QtQuick
import Quillmere

// A food screen's running text, inset from the column's edges; it takes no room when empty.
Paragraph {
    x: FoodViewConstants._contentGap
    width: parent.width - 2 * x
    visible: text !== ""
}
