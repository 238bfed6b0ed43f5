#pragma once

#include <QQuickItem>

/// An item whose `orientation` follows the stage. Every change of it, or of its size, asks for a commit.
class OrientedItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY orientationChanged)
public:
    explicit OrientedItem(QQuickItem *parent = nullptr);

    QString orientation() const { return _orientation; }
    /// Throws `std::invalid_argument` for what is no `ContainerOrientation`.
    virtual void setOrientation(const QString &orientation);
    bool isPortrait() const;

signals:
    void orientationChanged();

protected:
    void storeOrientation(const QString &orientation);
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QString _orientation;
};
