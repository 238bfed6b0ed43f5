#include "simulator/services/WebViewHold.h"

#include "platform/Logger.h"

#include <QMetaEnum>

namespace {

const Logger logger("WebViewHold");
constexpr auto NavigationRequested = "navigationRequested(QWebEngineNavigationRequest*)";
constexpr auto NewWindowRequested = "newWindowRequested(QQuickWebEngineNewWindowRequest*)";

QByteArray navigationType(const QObject &request)
{
    const QMetaObject &type = *request.metaObject();
    const QMetaEnum types = type.enumerator(type.indexOfEnumerator("NavigationType"));
    return types.valueToKey(request.property("navigationType").toInt());
}

} // namespace

WebViewHold::WebViewHold(QQuickItem &webView, std::function<void(const QUrl &)> linkTapped)
    : QObject(&webView), _linkTapped(std::move(linkTapped))
{
    // The view makes its engine when it is made, as one of its items.
    for (QQuickItem *engine : webView.childItems()) {
        const QMetaObject &type = *engine->metaObject();
        const int navigation = type.indexOfSignal(NavigationRequested);
        if (navigation < 0)
            continue;
        // Connected by index: each signal's argument is a request, a QObject of a class without a header
        // here. The engine reads the answer as soon as the signal returns.
        QMetaObject::connect(engine, navigation, this, metaObject()->indexOfSlot("judge(QObject*)"),
                             Qt::DirectConnection);
        QMetaObject::connect(engine, type.indexOfSignal(NewWindowRequested), this,
                             metaObject()->indexOfSlot("judgeNewWindow(QObject*)"), Qt::DirectConnection);
        return;
    }
    logger.error("WebViewHold, the view has no engine to hold; its page can go anywhere.");
}

void WebViewHold::judge(QObject *request)
{
    // Only the app loads a page as if its address had been typed.
    const QByteArray type = navigationType(*request);
    if (type == "TypedNavigation")
        return;
    QMetaObject::invokeMethod(request, "reject");
    const QUrl url = request->property("url").toUrl();
    if (type == "LinkClickedNavigation" && request->property("isMainFrame").toBool())
        _linkTapped(url);
    else
        logger.warn("judge, the page's own {0} to '{1}' is refused.", QString(type),
                    url.toString().left(200));
}

void WebViewHold::judgeNewWindow(QObject *request)
{
    // Left unanswered, the request opens nothing.
    const QUrl url = request->property("requestedUrl").toUrl();
    if (request->property("userInitiated").toBool())
        _linkTapped(url);
    else
        logger.warn("judgeNewWindow, the page's own window for '{0}' is refused.", url.toString().left(200));
}
