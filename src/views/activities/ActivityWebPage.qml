import QtQuick
import QtWebView
import Quillmere

// Load it on demand: the first web view is costly.
ActivityWebPageBase {
    id: root

    property string html
    readonly property bool loaded: view.loaded

    onHtmlChanged: view.loadHtml(html)
    onPageLeft: view.stop()

    WebView {
        id: view

        property bool loaded: false

        // The page magnifies itself by the density: a web view drawn with a scale lands beside its place
        // and blurs.
        anchors.fill: parent
        onLoadingChanged: request => {
            if (!root.isLink(request.url))
                view.loaded = request.status === WebView.LoadSucceededStatus
            else if (request.status === WebView.LoadStartedStatus)
                root.follow(request.url)
            else
                // Stopping a link's load may come too late: whatever it ended in, the page comes back.
                view.loadHtml(root.html)
        }
    }
}
