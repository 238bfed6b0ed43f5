#pragma once

#include "ui/IViewCanGoBack.h"
#include "ui/RowModel.h"
#include "ui/View.h"

/// A park, or the header of a country.
struct ParkRow {
    Q_GADGET
    QML_VALUE_TYPE(parkRow)
    Q_PROPERTY(bool isHeader MEMBER isHeader CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int parkId MEMBER id CONSTANT)
    Q_PROPERTY(int rating MEMBER rating CONSTANT)
    Q_PROPERTY(QString location MEMBER location CONSTANT)
public:
    bool isHeader = false;
    QString name;
    int id = 0;
    int rating = 0;
    QString location;
};

/// Lists the parks by country; a tap opens one and hands over to the loading screen.
class ParkSelectionView : public View, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParkSelectionViewBase)
    Q_PROPERTY(bool hideBackButton MEMBER _hideBackButton NOTIFY hideBackButtonChanged)
    Q_PROPERTY(QAbstractItemModel *parks READ parks CONSTANT)
public:
    using View::View;

    QAbstractItemModel *parks() { return &_parks; }
    Q_INVOKABLE void parkSelectedHandler(int index);
    Q_INVOKABLE bool goBackWhenPossible() override;

signals:
    void hideBackButtonChanged();

protected:
    void viewActivate() override;
    void removedFromStage() override;

private:
    bool _hideBackButton = false;
    RowModel<ParkRow> _parks{this};
};
