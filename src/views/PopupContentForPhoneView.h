#pragma once

#include "ui/IViewCanGoBack.h"
#include "views/QMBaseView.h"

/// The screen that carries a popup's content on phones. It owns the content, which ends with it.
class PopupContentForPhoneView : public QMBaseView, public IViewCanGoBack {
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupContentForPhoneViewBase)
    Q_PROPERTY(
        QQuickItem *contentElement READ contentElement WRITE setContentElement NOTIFY contentElementChanged)
public:
    using QMBaseView::QMBaseView;

    QQuickItem *contentElement() const { return _contentElement; }
    void setContentElement(QQuickItem *content);

    bool goBackWhenPossible() override;

signals:
    void contentElementChanged();

protected:
    /// Content that declares `IViewCanGoBack` hears of it first.
    bool handleCustomBackAction() override;

private:
    QPointer<QQuickItem> _contentElement;
};
