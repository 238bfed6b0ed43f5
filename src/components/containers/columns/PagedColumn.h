#pragma once

#include "components/containers/columns/IColumnBasedLayoutElement.h"
#include "platform/Properties.h"

#include <QQuickItem>

/// The base of a column. One that is costly keeps its content in a `LazyContent` bound to `nearView`.
class PagedColumn : public QQuickItem, public IColumnBasedLayoutElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nearView READ isNearView NOTIFY nearViewChanged)
public:
    using QQuickItem::QQuickItem;

    qreal fixedColumnSize() const override { return -1; }

    bool isNearView() const { return _nearView; }
    void setNearView(bool nearView) override
    {
        setAndNotify(this, _nearView, nearView, &PagedColumn::nearViewChanged);
    }

signals:
    void nearViewChanged();

private:
    bool _nearView = false;
};
