#pragma once

#include "platform/Singleton.h"
#include "platform/SqlConnection.h"

/// Owns the connection to the open park's database; every data manager runs its statements through it.
class DatabaseManager : public QObject, public Singleton<DatabaseManager> {
    Q_OBJECT
public:
    /// Ignored while there is a connection, also a failed one.
    void openDatabase(const QString &file);
    void closeDatabase();

    /// One of the handlers is called later, unless `context` is gone or the park was closed by then.
    /// The result carries the id returned here. Without a connection the statement is dropped and the id is
    /// `None`.
    RequestId executeQuery(SqlStatement statement, QObject *context, SqlConnection::ResultHandler onResult,
                           SqlConnection::ErrorHandler onError);

signals:
    void databaseOpened();
    void databaseClosed();
    void databaseError();

private:
    friend Singleton;
    DatabaseManager() = default;

    void setUp();

    WorkerThread _thread;
    std::unique_ptr<SqlConnection> _connection;
};
