/*
 * Declares the language screen and the row type of its list. The view owns the model, so QML keeps
 * one constant pointer while activation and removal swap the rows inside it.
 */
#pragma once

#include "ui/RowModel.h"
#include "ui/View.h"

struct LanguageRow {
    Q_GADGET
    QML_VALUE_TYPE(languageRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString localization MEMBER localization CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER icon CONSTANT)
public:
    QString name;
    // The locale, such as nl_NL, which picks the flag and is what a selection applies.
    QString localization;
    QUrl icon;
};

/// The first screen: the guest picks a language. It also offers the introduction.
class LanguageSelectionView : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(LanguageSelectionViewBase)
    Q_PROPERTY(QAbstractItemModel *languages READ languages CONSTANT)
public:
    using View::View;

    QAbstractItemModel *languages() { return &_languages; }
    Q_INVOKABLE void languageSelectedHandler(int index);

protected:
    void viewActivate() override;
    void removedFromStage() override;

private:
    RowModel<LanguageRow> _languages{this};
};
