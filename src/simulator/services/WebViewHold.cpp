#include "simulator/services/WebViewHold.h"

#include "platform/Logger.h"

#include <QMetaEnum>

namespace {

const Logger logger("WebViewHold");
constexpr auto NavigationRequested = "navigationRequested(QWebEngineNavigationRequest*)";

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
        const int signal = engine->metaObject()->indexOfSignal(NavigationRequested);
        if (signal < 0)
            continue;
        // Connected by index: the signal's argument is the request, a QObject of a class without a header
        // here. The engine reads the request's answer as soon as the signal returns.
        QMetaObject::connect(engine, signal, this, metaObject()->indexOfSlot("judge(QObject*)"),
                             Qt::DirectConnection);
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
