#pragma once

#include <QQuickItem>

/// The content of a `QMButton`: wears the skin of the button's type and asks for that type's size.
class QMButtonLook : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *hostComponent MEMBER _hostComponent NOTIFY changed REQUIRED)
    Q_PROPERTY(QString type MEMBER _type NOTIFY changed)
public:
    static constexpr auto SMALL = "small";
    static constexpr auto SMALL_CUSTOM = "small_custom";
    static constexpr auto BIG = "big";
    static constexpr auto BLANCO = "blanco";
    static constexpr auto SOCIAL = "social";
    static constexpr auto ICON_ONLY = "icon_only";

    using QQuickItem::QQuickItem;

signals:
    void changed();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void applyType();
    void measure();
    void fitSkin();

    QQuickItem *_hostComponent = nullptr;
    QString _type;
    QQuickItem *_skin = nullptr;
};
