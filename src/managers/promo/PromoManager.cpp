/*
 * Looks up the promotion text for the current week and hands it on through the `promoTextLoaded`
 * signal. The database answers through callbacks, and both success and failure end in that signal
 * with an event built by `eventFrom`, so a listener matches an answer to its call by the returned
 * request id.
 */
#include "managers/promo/PromoManager.h"

#include "managers/database/DatabaseManager.h"
#include "platform/Logger.h"
#include "utils/DateUtils.h"

namespace {

const Logger logger("PromoManager");

// Weeks sort ascending and one row is kept: with texts for weeks 12 and 15, week 13 gets the one
// of 15.
constexpr auto CurrentPromoQuery = "SELECT id, type, description FROM promotions "
                                   "WHERE week >= :week AND type = :type ORDER BY week ASC LIMIT 1";

PromoEvent eventFrom(const SqlResult &result)
{
    PromoEvent event{.requestId = result.requestId};
    if (!result.rows.isEmpty()) {
        const SqlRow &row = result.rows.first();
        event.promoId = row.integer("id");
        event.textType = row.text("type");
        event.text = row.text("description");
    }
    return event;
}

} // namespace

RequestId PromoManager::loadCurrentPromoTextForType(const QString &type)
{
    logger.debug("loadPromoTexts, type: '{0}'.", type);
    return DatabaseManager::getInstance().executeQuery(
        {CurrentPromoQuery, {{":week", DateUtils::getCurrentWeek()}, {":type", type}}, Preparation::Once},
        this, [this](const SqlResult &result) { emit promoTextLoaded(eventFrom(result)); },
        // Answered as no text, so that the columns after it still get theirs.
        [this](const SqlError &error) {
            logger.error("databaseQueryErrorHandler, error: '{0}', details: '{1}'", error.message,
                         error.details);
            // The empty row list leaves `promoId` at -1 and the text unset.
            emit promoTextLoaded(eventFrom({error.requestId, {}}));
        });
}
