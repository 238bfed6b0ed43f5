import QtQuick
import QtWebView
import Quillmere

Item {
    id: root

    required property ViewerScreenBase viewer
    required property url address
    // For a video: the page that plays it.
    property string player

    WebView {
        id: view

        // The page is laid out in design units and magnified, as a phone does.
        width: root.width / scale
        height: root.height / scale
        scale: ScreenUtils.scaleFactor
        transformOrigin: Item.TopLeft

        Component.onCompleted: root.player === "" ? view.url = root.address
                                                  : view.loadHtml(root.player, root.address)
        onLoadingChanged: request => {
            if (request.status === WebView.LoadFailedStatus)
                root.viewer.pageFailed()
            else if (request.status === WebView.LoadSucceededStatus && root.player === "")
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
