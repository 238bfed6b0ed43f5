/*
 * Reads columns without failing: `value` turns a missing or NULL one into an invalid QVariant,
 * which `text` makes an empty string, and both number readers parse what `text` returns.
 */
#include "platform/Sql.h"

#include "platform/InputLimits.h"
#include "platform/Text.h"

QString SqlRow::text(const QString &column) const
{
    QString text = value(column).toString();
    if (text.size() > InputLimits::MaxDatabaseTextLength) {
        text.truncate(InputLimits::MaxDatabaseTextLength);
        // Half of a character drawn outside the basic plane would show as a box.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

int SqlRow::integer(const QString &column) const
{
    // Text that does not parse cannot be told from a stored 0.
    return Text::toInt(text(column)).value_or(0);
}

double SqlRow::number(const QString &column) const
{
    return Text::toNumber(text(column)).value_or(0);
}

QVariant SqlRow::value(const QString &column) const
{
    const int index = _record.indexOf(column);
    return index < 0 || _record.isNull(index) ? QVariant() : _record.value(index);
}
