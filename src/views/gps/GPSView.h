#pragma once

#include "managers/gps/GPSPanel.h"
#include "ui/RowModel.h"

#include <QQuickItem>

/// A row of the settings: one option that the guest may pick.
struct GPSOptionRow {
    Q_GADGET
    QML_VALUE_TYPE(gpsOptionRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int option MEMBER option CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
public:
    QString name;
    int option = 0;
    QString label;
};

/// The push-message settings: four options, of which the guest picks one, and what the app makes of it.
class GPSView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(GPSViewBase)
    Q_PROPERTY(GPSPanel *panel READ panel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *options READ options CONSTANT)
public:
    explicit GPSView(QQuickItem *parent = nullptr);

    static GPSPanel *panel();
    QAbstractItemModel *options() { return &_options; }
    /// On the press, not the release.
    Q_INVOKABLE static void optionPressed(int option);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    static void shown();

    RowModel<GPSOptionRow> _options{this};
};
