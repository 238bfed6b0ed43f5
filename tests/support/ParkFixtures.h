#pragma once

#include <QDateTime>
#include <QStringList>

/// Park databases that the demo does not hold: the data of a park that fills in little, and of one that
/// fills in nonsense.
namespace ParkFixtures {

/// Every column that the app reads, by table.
extern const QList<std::pair<QString, QStringList>> Columns;

/// Values that no column should hold, as SQL: NULL, wrong types, blobs, markup, injection, a long text.
extern const QStringList OddValues;

/// Every table with two rows of `value` in each column. The park's own row keeps its id and its food
/// section, so that every section reads its tables.
QString everyColumnHolds(const QString &value);

/// One row for each kind of row, holding only what makes it that row: its key, its name, its time and
/// its one text. Every other column is NULL; no picture and no XML file comes with it. The restaurants
/// table has a restaurant, the supermarket and the delivery; the park offers every food section.
QString sparsePark(const QDateTime &now);

/// What the sparse park's rows hold, as the screens show it.
namespace Sparse {
inline constexpr auto ActivityTitle = "Archery";
inline constexpr auto HotspotTitle = "Pool dome";
inline constexpr auto OpeningHoursTitle = "Reception";
inline constexpr auto PromoText = "Wood-fired pizza all week";
inline constexpr auto RestaurantName = "Forno";
inline constexpr auto RestaurantText = "Pizza from the wood oven";
inline constexpr auto RestaurantButtons = "KIDSONLY,OPENINGHOURS,RESERVATION";
inline constexpr auto KidsText = "A menu for children";
inline constexpr auto Tip = "Ask for the truffle pizza";
inline constexpr auto SupermarketText = "Fresh bread every morning";
inline constexpr auto DeliveryText = "We bring your meal";
inline constexpr auto PromotionTitle = "Two for one";
inline constexpr auto PromotionText = "Order two pizzas and pay for one";
inline constexpr auto WelcomeText = "Eat and drink with us";
inline constexpr auto NewsTitle = "Pool closed today";
/// A feed of one message that has a title and nothing else.
inline constexpr auto NewsFeed = "<news><item><title>Pool closed today</title></item></news>";
} // namespace Sparse

} // namespace ParkFixtures
