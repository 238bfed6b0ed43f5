#pragma once

#include <QPointer>
#include <QQuickItem>

/// The modal window that every popup is. Only `PopupManager` makes and closes one.
class CustomPopupWindow : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomPopupWindowBase)
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    Q_PROPERTY(QString title2 MEMBER _title2 NOTIFY title2Changed)
    Q_PROPERTY(bool titlesVisible READ titlesVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool showCloseButton MEMBER _showCloseButton NOTIFY layoutChanged)
    Q_PROPERTY(qreal popupWidth MEMBER _popupWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal popupHeight MEMBER _popupHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal horizontalContentPadding MEMBER _horizontalContentPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal verticalContentPadding READ verticalContentPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal topContentPadding READ topContentPadding CONSTANT)
    Q_PROPERTY(qreal contentTopOffset MEMBER _contentTopOffset NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem *content READ content NOTIFY contentChanged)
public:
    /// The margin around the content.
    static qreal Offset();

    explicit CustomPopupWindow(QQuickItem *parent = nullptr);

    void setTitle(const QString &title);
    void setForceTitlesHidden(bool hidden);
    void setShowCloseButton(bool show);
    /// In pixels. A height that is not a number follows the content.
    void setPopupSize(qreal width, qreal height);
    void setHorizontalContentPadding(qreal padding);
    /// Where the content begins; 0 leaves that to the titles.
    void setContentTopOffset(qreal offset);
    void setModal(bool modal) { _modal = modal; }
    /// Whether a modal window stops the presses beside it.
    void setBlockGlobalMouseEvents(bool block) { _blockGlobalMouseEvents = block; }

    QQuickItem *content() const { return _content; }
    /// The window takes the item over and lets it fill the content group.
    void setContent(QQuickItem *content);

    bool titlesVisible() const;
    qreal verticalContentPadding() const;
    static qreal topContentPadding();

    /// The buttons of a confirm: each reports the answer and then asks to close.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

signals:
    void alertAccepted();
    void alertCancelled();
    /// The window is out of the open list and off the screen.
    void popupClosed();
    void closeRequested();

    void titleChanged();
    void title2Changed();
    void layoutChanged();
    void contentChanged();

private:
    bool blocksPressAt(QPointF scenePosition) const;
    bool covers(QPointF scenePosition) const;

    QString _title;
    QString _title2;
    bool _forceTitlesHidden = false;
    bool _modal = true;
    bool _blockGlobalMouseEvents = true;
    bool _showCloseButton = true;
    qreal _popupWidth;
    qreal _popupHeight;
    qreal _horizontalContentPadding = Offset();
    qreal _contentTopOffset = 0;
    QPointer<QQuickItem> _content;
};
