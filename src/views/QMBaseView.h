#pragma once

#include "components/buttons/CustomCalloutButton.h"
#include "ui/View.h"

/// The base of every section screen: a home or back button on the left of its action bar, the settings menu
/// on the right. A layout may give its own `navigationContent` instead of the button.
class QMBaseView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ActionBarButtonMode actionBarButtonMode READ actionBarButtonMode WRITE setActionBarButtonMode
                   NOTIFY actionBarButtonChanged)
    Q_PROPERTY(bool actionBarButtonVisible MEMBER _actionBarButtonVisible NOTIFY actionBarButtonChanged)
    Q_PROPERTY(QAbstractItemModel *settingsRows READ settingsRows CONSTANT)
public:
    enum ActionBarButtonMode { ActionBarButtonModeHome, ActionBarButtonModeBack };
    Q_ENUM(ActionBarButtonMode)

    explicit QMBaseView(QQuickItem *parent = nullptr);

    ActionBarButtonMode actionBarButtonMode() const { return _actionBarButtonMode; }
    void setActionBarButtonMode(ActionBarButtonMode mode);
    QAbstractItemModel *settingsRows() { return &_settingsRows; }

    Q_INVOKABLE virtual void buttonClickHandler();
    Q_INVOKABLE virtual void handleSettingSelected(int index);

signals:
    void actionBarButtonChanged();

protected:
    void componentComplete() override;
    /// The screen's own step back for the button in back mode; says whether it took one.
    virtual bool handleCustomBackAction() { return false; }

private:
    ActionBarButtonMode _actionBarButtonMode = ActionBarButtonModeHome;
    bool _actionBarButtonVisible = true;
    RowModel<MenuRow> _settingsRows{this};
};
