import QtQuick
import Quillmere

NewsContentViewBase {
    id: root

    title: qsTrId("VIEW_NEWS")
    navigationContent: BackButton { onClicked: root.goBackWhenPossible() }

    NewsContent {
        anchors.fill: parent
        item: root.newsItem
    }
}
