#pragma once

#include <QQuickItem>

#include <functional>

/// The desktop's web view is an engine that asks before each navigation. The app's own load of a page goes
/// on; a link that the guest clicked, also one for a window of its own, is refused and reported; whatever the
/// page starts by itself (a refresh, a form, a frame) is refused. Lives as long as the view.
class WebViewHold : public QObject {
    Q_OBJECT
public:
    WebViewHold(QQuickItem &webView, std::function<void(const QUrl &)> linkTapped);

private slots:
    /// Takes the engine's request, a QObject whose class this build has no header of.
    void judge(QObject *request);
    /// A link that opens a window of its own.
    void judgeNewWindow(QObject *request);

private:
    std::function<void(const QUrl &)> _linkTapped;
};
