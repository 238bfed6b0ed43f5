#pragma once

#include <QQuickItem>

/// An activity's page in a web view, which it never leaves: a link that the guest taps goes to the system,
/// and nothing in the page takes the view elsewhere by itself.
class ActivityWebPage : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityWebPageBase)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
public:
    using QQuickItem::QQuickItem;

    bool isLoaded() const { return _loaded; }

    /// The layout hands over its view when it is made, before the page loads.
    Q_INVOKABLE static void hold(QQuickItem *view);
    /// What the view reports of a load.
    Q_INVOKABLE void loadingChanged(const QUrl &url, bool succeeded);

signals:
    void loadedChanged();
    /// The layout shows the activity's page again.
    void pageWanted();

private:
    bool _loaded = false;
};
