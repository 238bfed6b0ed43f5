/*
 * Gives GoogleTest a PrintTo() for some Qt types, each writing what QDebug makes of the value.
 * GoogleTest finds them by argument-dependent lookup, so they stand in the global namespace,
 * beside Qt's own types.
 */
#pragma once

#include <QDateTime>
#include <QDebug>
#include <QRectF>
#include <QUrl>

#include <ostream>

/// Lets failure messages show the Qt values that QDebug knows.
template <class T>
std::string describe(const T &value)
{
    // QDebug puts a QString in quotes, so that a blank at its end shows in the message.
    return QDebug::toString(value).toStdString();
}

// clang-format off
inline void PrintTo(const QString &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QByteArray &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QUrl &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QRectF &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QSize &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QSizeF &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QPointF &value, std::ostream *out) { *out << describe(value); }
inline void PrintTo(const QDateTime &value, std::ostream *out) { *out << describe(value); }
// clang-format on
