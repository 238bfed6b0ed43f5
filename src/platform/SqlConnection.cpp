#include "platform/SqlConnection.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

struct Answer {
    QList<SqlRow> rows;
    std::optional<SqlError> error;
};

quint64 nextSerialNumber()
{
    static quint64 last = 0;
    return ++last;
}

Answer failure(const QSqlError &error)
{
    return {.error = SqlError{error.driverText(), error.databaseText()}};
}

/// The reused statements of one connection, by their text.
using PreparedQueries = QHash<QString, QSqlQuery>;

Answer runQuery(QSqlQuery &query, const SqlStatement &statement)
{
    for (const auto &[name, value] : statement.parameters.asKeyValueRange())
        query.bindValue(name, value);

    Answer answer;
    if (query.exec()) {
        while (query.next())
            answer.rows.emplace_back(query.record());
    }
    const QSqlError error = query.lastError();
    // Keeps the prepared statement and lets go of what its run holds of the database.
    query.finish();
    return error.isValid() ? failure(error) : answer;
}

/// `prepared` holds the statements that are prepared once; without it every statement is prepared anew.
Answer runStatement(const QString &connection, const SqlStatement &statement,
                    PreparedQueries *prepared = nullptr)
{
    const QSqlDatabase database = QSqlDatabase::database(connection, false);
    if (!database.isOpen())
        return failure(database.lastError());

    const bool keep = prepared && statement.preparation == Preparation::Once;
    if (keep && prepared->contains(statement.text))
        return runQuery((*prepared)[statement.text], statement);

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.text))
        return failure(query.lastError());
    return runQuery(keep ? *prepared->insert(statement.text, query) : query, statement);
}

Answer openFile(const QString &connection, const QString &file)
{
    QDir().mkpath(QFileInfo(file).path());
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(file);
    database.open();
    // The driver opens any file. Only reading the schema shows whether it is a database. A downloaded
    // database holds plain tables: a view, such as one that counts without end, could hold this thread for
    // good.
    Answer schema =
        runStatement(connection, {"SELECT count(*) AS views FROM sqlite_master WHERE type = 'view'"});
    if (!schema.error && schema.rows.value(0, SqlRow(QSqlRecord())).integer("views") > 0)
        schema.error = SqlError{"The database holds views.", "Only tables are read."};
    return schema;
}

} // namespace

struct SqlConnection::Prepared {
    PreparedQueries queries;
};

SqlConnection::SqlConnection(WorkerThread &thread, const QString &file)
    : _thread(thread), _name(QString("connection%1").arg(nextSerialNumber())),
      _prepared(std::make_shared<Prepared>())
{
    _thread.run(
        this, [name = _name, file] { return openFile(name, file); },
        [this](const Answer &answer) {
            if (answer.error)
                emit openingFailed(*answer.error);
            else
                emit opened();
        });
}

SqlConnection::~SqlConnection()
{
    // A statement must go before its connection.
    _thread.post([name = _name, prepared = _prepared] {
        prepared->queries.clear();
        QSqlDatabase::removeDatabase(name);
    });
}

RequestId SqlConnection::execute(SqlStatement statement, QObject *context, ResultHandler onResult,
                                 ErrorHandler onError)
{
    const RequestId id{nextSerialNumber()};
    _thread.run(
        this,
        [name = _name, statement = std::move(statement), prepared = _prepared] {
            return runStatement(name, statement, &prepared->queries);
        },
        [id, context = QPointer(context), onResult = std::move(onResult),
         onError = std::move(onError)](const Answer &answer) {
            if (!context)
                return;
            if (!answer.error) {
                onResult({id, answer.rows});
                return;
            }
            SqlError error = *answer.error;
            error.requestId = id;
            onError(error);
        });
    return id;
}
