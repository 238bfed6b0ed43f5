#include "platform/Sql.h"

#include "platform/Text.h"

int SqlRow::integer(const QString &column) const
{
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
