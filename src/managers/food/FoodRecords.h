#pragma once

#include "components/imageheader/ImageHeaderDataObject.h"

#include <QtQml/qqmlregistration.h>

#include <variant>

class SqlRow;

/// A row of `restaurants`. The rows named "Supermarkt" and "Delivery" are the supermarket and the delivery.
struct Restaurant : ImageHeaderDataObject {
    Q_GADGET
    QML_VALUE_TYPE(restaurant)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString phoneNumber MEMBER phoneNumber CONSTANT)
public:
    /// The `extraButton` that means none.
    static constexpr auto NOT_SET = "";

    static Restaurant fromRow(const SqlRow &row);

    /// Split at every comma; nothing is trimmed or dropped, so "" gives one empty code.
    QStringList restaurantButtonList() const { return buttons.split(','); }

    int id = -1;
    QString name = "undefined";
    QString phoneNumber;
    QString email;
    QString content;
    QString reservationContent;
    QString buttons;
    QString extraButton = NOT_SET;
    int contentSourceId = -1;
    QString pdfURL1;
    QString pdfURL2;

    bool operator==(const Restaurant &) const = default;
};

/// A row of `restaurants_content`: what a content button's popup shows.
struct RestaurantContent : ImageHeaderDataObject {
    static RestaurantContent fromRow(const SqlRow &row);

    int id = -1;
    int restaurant_id = -1;
    QString title;
    QString content;
    QString noteContent;
    QString type;
    QString phonenumber;

    bool operator==(const RestaurantContent &) const = default;
};

/// A row of `food_promotions`.
struct Promotion : ImageHeaderDataObject {
    Q_GADGET
    QML_VALUE_TYPE(promotion)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString summaryTitle MEMBER summaryTitle CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(int contentSourceId MEMBER contentSourceId CONSTANT)
public:
    static Promotion fromRow(const SqlRow &row);

    int id = -1;
    QString summaryTitle;
    QString summary;
    QString title;
    QString content;
    QString restaurantImage;
    QString noteContent;
    int contentSourceId = -1;

    bool operator==(const Promotion &) const = default;
};

/// A row of `restaurants_tips`.
struct Tip {
    static Tip fromRow(const SqlRow &row);

    int id = -1;
    int restaurant_id = -1;
    QString content;

    bool operator==(const Tip &) const = default;
};

/// A row of `food_global_content`: the text and pictures of a food start page.
struct GlobalContent : ImageHeaderDataObject {
    static GlobalContent fromRow(const SqlRow &row);

    int id = -1;
    QString image;
    QString content;
    QString name;

    bool operator==(const GlobalContent &) const = default;
};

using FoodRecord = std::variant<Restaurant, RestaurantContent, Promotion, Tip, GlobalContent>;
