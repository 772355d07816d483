#pragma once

// Dates, ages and gestational ages as the tables of the age library's tests
// write them: "2024/3/5", "1/0/17" (years/months/days) and "34+2" (weeks and
// days).

#include "age/agerule.h"
#include "age/correctedage.h"

#include <QString>
#include <QStringList>

inline age::DateEntry parseDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong(), parts.value(2).toLongLong()};
}

inline age::Gestation parseGestation(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong()};
}

inline QString showDate(const age::DateEntry &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.year).arg(d.month).arg(d.day);
}

inline QString show(const age::Age &a)
{
    return QStringLiteral("%1/%2/%3").arg(a.years).arg(a.months).arg(a.days);
}
