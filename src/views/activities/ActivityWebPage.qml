import QtQuick
import QtWebView
import Quillmere

// Load it on demand: the first web view is costly.
ActivityWebPageBase {
    id: root

    property string html

    onHtmlChanged: view.loadHtml(html)
    onPageWanted: view.loadHtml(html)

    WebView {
        id: view

        // The page magnifies itself by the density: a web view drawn with a scale lands beside its place
        // and blurs.
        anchors.fill: parent
        Component.onCompleted: root.hold(view)
        onLoadingChanged: request => root.loadingChanged(request.url,
                                                         request.status === WebView.LoadSucceededStatus)
    }
}
