#pragma once

#include "ui/Slot.h"

#include <QQmlComponent>

/// Holds the one item declared inside it, which exists only while `active` is true.
/// Qt 6.4's Loader refuses the components of a layout that has `pragma ComponentBehavior: Bound`.
class LazyContent : public Slot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *component MEMBER _component NOTIFY changed)
    Q_PROPERTY(bool active MEMBER _active NOTIFY changed)
    Q_CLASSINFO("DefaultProperty", "component")
public:
    using Slot::Slot;

signals:
    void changed();

protected:
    void componentComplete() override;

private:
    void rebuild();

    QQmlComponent *_component = nullptr;
    bool _active = true;
};
