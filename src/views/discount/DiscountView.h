#pragma once

#include "components/ContentImage.h"
#include "components/containers/orientation/OrientationBasedSplitViewContainer.h"
#include "views/QMBaseView.h"

/// The park's discount picture, chosen by interface mode and orientation. On tablets a built-in picture
/// fills the space beside or below it.
class DiscountView : public QMBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiscountViewBase)
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(QUrl discountImageSource READ discountImageSource NOTIFY orientationChanged)
    Q_PROPERTY(OrientationBasedSplitViewContainer *discountContainer MEMBER _discountContainer)
    Q_PROPERTY(ContentImage *discountImage MEMBER _discountImage)
public:
    using QMBaseView::QMBaseView;

    QString orientation() const { return _orientation; }
    /// Chooses the picture when the value differs from the one before.
    void setOrientation(const QString &orientation);
    QUrl discountImageSource() const { return _discountImageSource; }

signals:
    void orientationChanged();

protected:
    void initialize() override;
    void viewActivate() override;

private:
    /// The picture's part takes its size; one that fails to load leaves the sizes as they were.
    void discountImageStatusChanged();
    /// The picture's size, at most the screen's.
    void fitPicture();

    OrientationBasedSplitViewContainer *_discountContainer = nullptr;
    ContentImage *_discountImage = nullptr;
    QString _orientation;
    QUrl _discountImageSource;
};
