#pragma once

#include <QPointer>
#include <QQuickItem>

/// Shows an item that was made, and is owned, elsewhere. The item fills the slot, which asks for its size.
class Slot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *content READ content WRITE setContent NOTIFY contentChanged)
public:
    using QQuickItem::QQuickItem;

    QQuickItem *content() const { return _content; }
    void setContent(QQuickItem *content);

signals:
    void contentChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void followImplicitSize();

    QPointer<QQuickItem> _content;
};
