#pragma once

#include "components/containers/tabs/ITabsContainerItem.h"

#include <QQuickItem>

/// The base of a tab's content whose layout gives the label.
class TabsContainerItem : public QQuickItem, public ITabsContainerItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER _label NOTIFY labelChanged)
public:
    using QQuickItem::QQuickItem;

    QString label() const override { return _label; }
    void onShow() override { emit shown(); }
    void onHide() override { emit hidden(); }

signals:
    void labelChanged();
    void shown();
    void hidden();

private:
    QString _label;
};
