#pragma once

#include "managers/gps/GPSPanel.h"

#include <QQuickItem>

/// The push-message settings: four options, of which the guest picks one, and what the app makes of it.
class GPSView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(GPSViewBase)
    Q_PROPERTY(GPSPanel *panel READ panel CONSTANT)
public:
    explicit GPSView(QQuickItem *parent = nullptr);

    static GPSPanel *panel();
    /// On the press, not the release.
    Q_INVOKABLE static void optionPressed(int option);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    static void shown();
};
