/*
 * Runs the food queries on the open park's database, turns rows into typed records and broadcasts
 * them as events. The query methods differ in statement, record type and answer kind, and all go
 * through run(), which emits one of two signals. Those signals reach every listener, so a receiver
 * has to compare the request id, as FoodAnswers does. The remaining methods build file URLs and
 * open PDFs, without touching the database.
 */
#include "managers/food/FoodManager.h"

#include "managers/connectivity/ConnectivityManager.h"
#include "managers/database/DatabaseManager.h"
#include "managers/popupmanager/PopupManager.h"
#include "managers/resources/ContentCache.h"
#include "platform/LocalizedStrings.h"
#include "platform/Logger.h"

namespace {

const Logger logger("FoodManager");

// An empty path stands for a file name that was refused, and it stays recognisable as an empty
// URL.
QUrl urlOf(const QString &file)
{
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

QUrl fileInFood(const QString &folder, const QString &name)
{
    return urlOf(ContentCache::fileIn(QString(ContentCache::FOOD_CONTENT_DIRECTORY) + '/' + folder, name));
}

} // namespace

FoodManager::FoodManager()
{
    connect(&_pdfViewing, &NativeViewing::closed, this, [] { logger.debug("pdfViewerCloseHandler"); });
}

// The record type decides how a row is read, and the answer kind decides both how many rows are
// taken and which signal is emitted. `entry` and `handler` serve as log texts only. A query
// without rows still emits its signal, with an empty list.
template <class Record>
RequestId FoodManager::run(const char *entry, const char *handler, SqlStatement &&statement, Answer answer,
                           QObject *context)
{
    logger.debug(entry);
    const auto announce = [this, handler, answer](const SqlResult &result) {
        logger.debug(handler);
        FoodEvent event{.requestId = result.requestId};
        for (const SqlRow &row : result.rows) {
            event.results << Record::fromRow(row);
            if (answer == Answer::One)
                break;
        }
        emit(answer == Answer::All ? allFoodContentLoaded(event) : oneFoodContentLoaded(event));
    };
    // A table that lacks a column fails the statement; answered as empty, its screen stops waiting.
    return DatabaseManager::getInstance().executeQuery(
        std::move(statement), context, announce, [announce](const SqlError &error) {
            logger.error("databaseQueryErrorHandler, error: '{0}', details: '{1}'", error.message,
                         error.details);
            // Sends the failed request's id with no rows through the normal path, so a receiver
            // can't tell a failure from a query that matched nothing; only the log shows the
            // difference.
            announce({error.requestId, {}});
        });
}

// `IS NOT` is true for a NULL name, whereas `<>` would give NULL and lose the row.
RequestId FoodManager::getRestaurants(QObject *context)
{
    // A row without a name is a restaurant too.
    return run<Restaurant>(
        "loadRestaurantsFromDatabase", "selectAllCompleteHandler",
        {"SELECT * FROM restaurants WHERE name IS NOT :supermarkt AND name IS NOT :delivery",
         {{":supermarkt", SUPERMARKT}, {":delivery", DELIVERY}},
         Preparation::Once},
        Answer::All, context);
}

RequestId FoodManager::getRestaurantByName(const QString &name, QObject *context)
{
    // The comparison is case-sensitive: "Delivery" reads the delivery, while "delivery" already
    // falls back to "Supermarkt".
    const QString known = name == DELIVERY ? DELIVERY : SUPERMARKT;
    return run<Restaurant>("getRestaurantByName", "selectAllCompleteHandler",
                           {"SELECT * FROM restaurants WHERE name = :name", {{":name", known}}}, Answer::All,
                           context);
}

RequestId FoodManager::getTips(int restaurantId, QObject *context)
{
    return run<Tip>("loadTipsFromDatabase", "selectAllTipsCompleteHandler",
                    {"SELECT * FROM restaurants_tips WHERE restaurant_id = :restaurantId",
                     {{":restaurantId", restaurantId}}},
                    Answer::All, context);
}

RequestId FoodManager::getAllPromotionsContent(QObject *context)
{
    return run<Promotion>("loadContentsFromDatabase", "selectAllPromoOnContentCompleteHandler",
                          {"SELECT * FROM food_promotions"}, Answer::All, context);
}

// The statement has no ORDER BY, so if several rows share a restaurant and type, the database
// decides which one comes first and is answered.
RequestId FoodManager::getContent(int restaurantId, const QString &contentCode, QObject *context)
{
    return run<RestaurantContent>(
        "loadContentsFromDatabase", "selectOneContentCompleteHandler",
        {"SELECT * FROM restaurants_content WHERE restaurant_id = :restaurantId AND type = :type",
         {{":restaurantId", restaurantId}, {":type", contentCode}}},
        Answer::One, context);
}

// Gives the same record type as getAllPromotionsContent() but answers through
// oneFoodContentLoaded; a listener on the other signal alone would miss it.
RequestId FoodManager::getPromotionsContent(int promotionId, QObject *context)
{
    return run<Promotion>("loadContentsFromDatabase", "selectPromoOnContentCompleteHandler",
                          {"SELECT * FROM food_promotions WHERE id = :id", {{":id", promotionId}}},
                          Answer::One, context);
}

RequestId FoodManager::getGlobalFoodContent(const QString &name, QObject *context)
{
    return run<GlobalContent>("loadGlobalContentsFromDatabase", "selectOneGlobalContentCompleteHandler",
                              {"SELECT * FROM food_global_content WHERE name = :name", {{":name", name}}},
                              Answer::One, context);
}

// Folder 12 and "menu.jpg" lead to res_content/12/menu.jpg below the food folder. The name stays a
// separate argument up to ContentCache::fileIn, apart from the folder it must not leave.
QUrl FoodManager::getFoodContentURLForRestaurant(int folderNumber, const QString &fileName)
{
    return fileInFood(QString(FOOD_RESTAURANT_CONTENT_DIRECTORY) + '/' + QString::number(folderNumber),
                      fileName);
}

QUrl FoodManager::getFoodPromoContentURL(int folderNumber, const QString &fileName)
{
    return fileInFood(QString(FOOD_PROMOTIONS_DIRECTORY) + '/' + QString::number(folderNumber), fileName);
}

QUrl FoodManager::getHeaderImageURL(const QString &name)
{
    return fileInFood(FOOD_HEADERS_DIRECTORY, name);
}

// These pictures lie directly in the food folder, not in a subfolder as the header images do.
QUrl FoodManager::getGlobalImageURL(const QString &name)
{
    return urlOf(ContentCache::fileIn(ContentCache::FOOD_CONTENT_DIRECTORY, name));
}

// The connection is checked first, so an offline guest gets the alert even while a viewer is open.
// A missing title is replaced by the localized one, but an empty title that was passed in is kept.
void FoodManager::displayPDFUsingNativeViewer(const QString &url, const std::optional<QString> &title)
{
    if (!ConnectivityManager::getInstance().hasInternetAccess()) {
        PopupManager::createAlert(localized("NO_CONNECTION_TITLE"), localized("NO_CONNECTION_PDF_TEXT"));
        return;
    }
    if (_pdfViewing.isOpen()) {
        logger.warn("displayPDFUsingNativeViewer, the native PDFViewer is already open. Ignoring call.");
        return;
    }
    logger.debug("displayPDFUsingNativeViewer, opening PDF: {0}", url);
    if (!_pdfViewing.openPdf(url, title.value_or(localized("PDF_VIEWER_MENU_TITLE"))))
        logger.warn("displayPDFUsingNativeViewer, PDF loading failed. Closing viewer.");
}
