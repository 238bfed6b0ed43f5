#pragma once

#include "managers/food/FoodEvent.h"
#include "nativeExtensions/NativeViewing.h"
#include "platform/Singleton.h"

#include <optional>

/// Reads the eat-and-drink content of the open park, finds its downloaded pictures and shows menu PDFs.
///
/// Every query answers later with a `FoodEvent` that carries the id it returned; the answer is dropped when
/// `context` is gone by then. Without an open database the id is `None` and no answer comes.
class FoodManager : public QObject, public Singleton<FoodManager> {
    Q_OBJECT
public:
    static constexpr auto GLOBAL_CONTENT_WELCOME = "welcome";
    static constexpr auto GLOBAL_CONTENT_RESTAURANTS = "restaurants_welcome";
    static constexpr auto SUPERMARKT = "Supermarkt";
    static constexpr auto DELIVERY = "Delivery";
    static constexpr auto FOOD_RESTAURANT_CONTENT_DIRECTORY = "res_content";
    static constexpr auto FOOD_HEADERS_DIRECTORY = "res_headers";
    static constexpr auto FOOD_PROMOTIONS_DIRECTORY = "res_promos";

    /// Every restaurant but the supermarket and the delivery. Answered by `allFoodContentLoaded`.
    RequestId getRestaurants(QObject *context);
    /// The rows named "Supermarkt" or "Delivery"; any other name reads the supermarket.
    RequestId getRestaurantByName(const QString &name, QObject *context);
    RequestId getTips(int restaurantId, QObject *context);
    RequestId getAllPromotionsContent(QObject *context);
    /// The first matching row, or none. Answered by `oneFoodContentLoaded`.
    RequestId getContent(int restaurantId, const QString &contentCode, QObject *context);
    RequestId getPromotionsContent(int promotionId, QObject *context);
    RequestId getGlobalFoodContent(const QString &name, QObject *context);

    /// Files in the shared food folder. A name that would leave its folder gives the empty URL.
    static QUrl getFoodContentURLForRestaurant(int folderNumber, const QString &fileName);
    static QUrl getFoodPromoContentURL(int folderNumber, const QString &fileName);
    static QUrl getHeaderImageURL(const QString &name);
    static QUrl getGlobalImageURL(const QString &name);

    /// Offline the guest is told so; while a viewer is open the call is ignored.
    void displayPDFUsingNativeViewer(const QString &url, const std::optional<QString> &title = {});

signals:
    void allFoodContentLoaded(const FoodEvent &event);
    void oneFoodContentLoaded(const FoodEvent &event);

private:
    friend Singleton;
    FoodManager();

    enum class Answer { All, One };

    template <class Record>
    RequestId run(const char *entry, const char *handler, SqlStatement &&statement, Answer answer,
                  QObject *context);

    NativeViewing _pdfViewing;
};
