#pragma once

#include <QList>
#include <QSqlRecord>
#include <QVariantMap>

/// Ties an answer to the request that asked for it. No request has the id `None`.
enum class RequestId : quint64 { None };

/// Once: at its first run on a connection, and only bound anew after that. Runs never overlap, so the next
/// request never alters a run under way.
enum class Preparation { EachRun, Once };

struct SqlStatement {
    QString text;
    /// By name, colon included.
    QVariantMap parameters;
    Preparation preparation = Preparation::EachRun;
};

/// A row of a downloaded database: any column may be missing, NULL or of another type than expected.
class SqlRow {
public:
    explicit SqlRow(const QSqlRecord &record) : _record(record) {}

    bool has(const QString &column) const { return _record.contains(column); }
    /// True for a missing column too.
    bool isNull(const QString &column) const { return value(column).isNull(); }
    /// Empty for NULL; at most the length that the app reads of a text.
    QString text(const QString &column) const;
    /// 0 for NULL and for what is no such number.
    int integer(const QString &column) const;
    double number(const QString &column) const;

private:
    QVariant value(const QString &column) const;

    QSqlRecord _record;
};

struct SqlError {
    QString message;
    QString details;
    /// Of the request that failed, so that its caller can end its wait.
    RequestId requestId = RequestId::None;
};

struct SqlResult {
    RequestId requestId = RequestId::None;
    QList<SqlRow> rows;
};
