#pragma once

#include "platform/LocalizedStrings.h"
#include "ui/RowModel.h"

#include <QPointer>
#include <QQuickItem>

struct MenuRow {
    Q_GADGET
    QML_VALUE_TYPE(menuRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER icon CONSTANT)
public:
    /// A row that is named after the key of its text.
    static MenuRow forKey(const QString &key, const QUrl &icon) { return {key, localized(key), icon}; }

    QString name;
    QString label;
    QUrl icon;
};

/// The switch that all callout buttons follow.
class CalloutSwitch : public QObject, public Singleton<CalloutSwitch> {
    Q_OBJECT
signals:
    void enableDisableCallout();

private:
    friend Singleton;
    friend class CustomCalloutButton;
    CalloutSwitch() = default;

    bool _enabled = true;
};

/// Opens a drop-down menu of `MenuRow`s. What the guest taps is a child that calls `openDropDown`.
class CustomCalloutButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows MEMBER _rows NOTIFY menuChanged)
    Q_PROPERTY(QString listName MEMBER _listName NOTIFY menuChanged)
    Q_PROPERTY(QRectF sceneRect MEMBER _sceneRect NOTIFY sceneRectChanged)
public:
    explicit CustomCalloutButton(QQuickItem *parent = nullptr);

    static bool callOutButtonsEnabled();
    static void setCallOutButtonsEnabled(bool enabled);

    Q_INVOKABLE void openDropDown();
    Q_INVOKABLE void closeDropDown();
    Q_INVOKABLE void choose(int index);

signals:
    void chosen(int index);
    void menuChanged();
    void sceneRectChanged();

private:
    void followOwnPlace();

    QAbstractItemModel *_rows = nullptr;
    QString _listName;
    QRectF _sceneRect;
    QPointer<QQuickItem> _dropDown;
};
