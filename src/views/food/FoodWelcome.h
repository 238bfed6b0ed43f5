#pragma once

#include "views/food/FoodSubBaseView.h"

/// A button of the welcome page that opens a sub tab.
struct SectionButton {
    Q_GADGET
    QML_VALUE_TYPE(sectionButton)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
public:
    QString name;
    QString label;
    /// A picture name.
    QString icon;
};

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
    RowModel<SectionButton> _sectionButtons{this};
};
