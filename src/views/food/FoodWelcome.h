#pragma once

#include "components/buttons/NamedButton.h"
#include "views/food/FoodSubBaseView.h"

/// The start of the eat-and-drink section: the park's welcome text and pictures, and a button for each
/// sub tab that the park offers.
class FoodWelcome : public FoodSubBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(FoodWelcomeBase)
    Q_PROPERTY(QAbstractItemModel *sectionButtons READ sectionButtons CONSTANT)
public:
    explicit FoodWelcome(QQuickItem *parent = nullptr);

    QAbstractItemModel *sectionButtons() { return &_sectionButtons; }
    /// Selects the sub tab of a section button; an unknown name the welcome page.
    Q_INVOKABLE void onButtonReleased(const QString &name);

protected:
    void initialize() override;
    void viewActivate() override {}

private:
    RowModel<NamedButton> _sectionButtons{this};
};
