/*
 * Holds at most one database connection, passes its opening result on as signals and forwards
 * statements to it. A park that closes takes the connection with it, and openDatabase() has an
 * effect again only after that or another closeDatabase().
 */
#include "managers/database/DatabaseManager.h"

#include "managers/park/ParkManager.h"
#include "platform/Logger.h"

namespace {
const Logger logger("DatabaseManager");
}

void DatabaseManager::setUp()
{
    connect(&ParkManager::getInstance(), &ParkManager::parkClosed, this, &DatabaseManager::closeDatabase);
}

void DatabaseManager::openDatabase(const QString &file)
{
    if (_connection)
        return;
    logger.debug("Opening database connection from file: '{0}'", file);
    _connection = std::make_unique<SqlConnection>(_thread, file);

    connect(_connection.get(), &SqlConnection::opened, this, [this] {
        logger.debug("databaseOpenHandler, file successfully opened.");
        emit databaseOpened();
    });
    connect(_connection.get(), &SqlConnection::openingFailed, this, [this](const SqlError &error) {
        logger.error("databaseErrorHandler, error: '{0}'", error.details);
        emit databaseError();
    });
}

void DatabaseManager::closeDatabase()
{
    if (!_connection)
        return;
    logger.debug("closeDatabase");
    // The connection goes before the signal, so a slot of databaseClosed that calls openDatabase()
    // gets a new connection instead of being turned away.
    _connection.reset();
    emit databaseClosed();
}

RequestId DatabaseManager::executeQuery(SqlStatement statement, QObject *context,
                                        SqlConnection::ResultHandler onResult,
                                        SqlConnection::ErrorHandler onError)
{
    // Neither handler is called on this path, so the returned None is the caller's one sign that
    // no answer will come.
    if (!_connection) {
        logger.warn("executeQuery, Can NOT execute query, connection not initialized.");
        return RequestId::None;
    }
    logger.debug("executeQuery, executing query");
    return _connection->execute(std::move(statement), context, std::move(onResult), std::move(onError));
}
