#pragma once

#include "managers/food/FoodAnswers.h"
#include "ui/RowModel.h"
#include "ui/View.h"
#include "views/food/FoodContentCodes.h"

#include <optional>

class FoodView;
Q_MOC_INCLUDE("views/food/FoodView.h")

/// The base of the food screens. It shows the record it is given; a restaurant with its content buttons,
/// extra button, text, pictures and tips. The layout binds to what it needs and leaves out the rest.
class FoodSubBaseView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the food screens.")
    Q_PROPERTY(FoodView *foodView MEMBER _foodView NOTIFY foodViewChanged REQUIRED)
    Q_PROPERTY(QAbstractItemModel *contentButtons READ contentButtons CONSTANT)
    Q_PROPERTY(ContentButton extraButton MEMBER _extraButton NOTIFY shownChanged)
    Q_PROPERTY(bool hasExtraButton MEMBER _hasExtraButton NOTIFY shownChanged)
    Q_PROPERTY(bool extraButtonReserves READ extraButtonReserves NOTIFY shownChanged)
    Q_PROPERTY(QString contentText MEMBER _contentText NOTIFY shownChanged)
    Q_PROPERTY(QStringList imageList MEMBER _imageList NOTIFY shownChanged)
    Q_PROPERTY(QUrl fillerImage MEMBER _fillerImage NOTIFY shownChanged)
    Q_PROPERTY(QUrl logo MEMBER _logo NOTIFY shownChanged)
    Q_PROPERTY(QUrl tipsBackground MEMBER _tipsBackground NOTIFY shownChanged)
    Q_PROPERTY(QStringList tips MEMBER _tips NOTIFY shownChanged)
public:
    explicit FoodSubBaseView(QQuickItem *parent = nullptr);

    FoodView *foodView() const { return _foodView; }
    QAbstractItemModel *contentButtons() { return &_contentButtons; }
    /// The extra button opens the reservation form, which a tablet announces above it.
    bool extraButtonReserves() const
    {
        return _hasExtraButton && _extraButton.code == FoodContentCodes::FIXED_CONTENT_RESERVATION;
    }

    /// What the content buttons open; a restaurant's is shown at once.
    const std::optional<FoodRecord> &viewData() const { return _viewData; }
    void setViewData(const FoodRecord &record);

signals:
    void foodViewChanged();
    void shownChanged();

protected:
    /// The sub tabs lead back to the welcome page.
    void viewActivate() override;
    /// The text and pictures of a start page.
    void showGlobalContent(const GlobalContent &content);
    void setContentText(const QString &text);

    FoodAnswers answers{this};

private:
    void showRestaurant(const Restaurant &restaurant);

    FoodView *_foodView = nullptr;
    std::optional<FoodRecord> _viewData;
    RowModel<ContentButton> _contentButtons{this};
    ContentButton _extraButton;
    bool _hasExtraButton = false;
    QString _contentText;
    QStringList _imageList;
    QUrl _fillerImage;
    QUrl _logo;
    QUrl _tipsBackground;
    QStringList _tips;
};
