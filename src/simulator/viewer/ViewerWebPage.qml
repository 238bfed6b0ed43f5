import QtQuick
import QtWebEngine
import Quillmere

Item {
    id: root

    required property ViewerScreenBase viewer
    required property url address
    // For a video: the page that plays it.
    property string player

    WebEngineView {
        id: view

        // A phone's viewer lays a page out in design units and magnifies it, as the phone's own browser
        // does. A web view drawn with a scale blurs and leaves a playing video black, so the view takes its
        // whole place and the engine magnifies the page; that works on outside pages too, unchanged.
        anchors.fill: parent
        zoomFactor: ScreenUtils.scaleFactor

        Component.onCompleted: root.player === "" ? view.url = root.address
                                                  : view.loadHtml(root.player, root.address)
        onLoadingChanged: request => {
            if (request.status === WebEngineView.LoadFailedStatus)
                root.viewer.pageFailed()
            else if (request.status === WebEngineView.LoadSucceededStatus && root.player === "")
                root.viewer.pageShown()
        }
        onTitleChanged: {
            if (root.player !== "" && view.title === "ready")
                root.viewer.pageShown()
            else if (root.player !== "" && view.title === "failed")
                root.viewer.pageFailed()
        }
    }
}
