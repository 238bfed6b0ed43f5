#pragma once

#include "platform/Sql.h"
#include "platform/WorkerThread.h"

#include <functional>

/// A connection to one SQLite file that works on the given thread. Answers come in order, on the caller's
/// thread and never inside the call. Destroying the connection closes it and drops the answers still due.
class SqlConnection : public QObject {
    Q_OBJECT
public:
    using ResultHandler = std::function<void(const SqlResult &)>;
    using ErrorHandler = std::function<void(const SqlError &)>;

    /// Starts opening the file; one that is absent is created empty.
    SqlConnection(WorkerThread &thread, const QString &file);
    ~SqlConnection() override;

    RequestId execute(SqlStatement statement, QObject *context, ResultHandler onResult, ErrorHandler onError);

signals:
    void opened();
    void openingFailed(const SqlError &error);

private:
    struct Prepared;

    WorkerThread &_thread;
    QString _name;
    /// Used on the thread only.
    std::shared_ptr<Prepared> _prepared;
};
