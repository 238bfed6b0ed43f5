#pragma once

#include "components/containers/supportClasses/OrientedItem.h"
#include "ui/Slot.h"

/// Shows one of two contents: the portrait one in "portrait", the landscape one for any other orientation.
class OrientationBasedContentContainer : public OrientedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *landscapeContent MEMBER _landscapeContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem *portraitContent MEMBER _portraitContent NOTIFY contentChanged)
public:
    explicit OrientationBasedContentContainer(QQuickItem *parent = nullptr);

    void setOrientation(const QString &orientation) override { storeOrientation(orientation); }

signals:
    void contentChanged();
    void activeContentChanged();

protected:
    void updatePolish() override;

private:
    void markChanged();

    QQuickItem *_landscapeContent = nullptr;
    QQuickItem *_portraitContent = nullptr;
    Slot *_slot;
    bool _changed = true;
};
