#include "age/today.h"

namespace age {

namespace {

std::function<QDate()> &todaySource()
{
    static std::function<QDate()> source;
    return source;
}

} // namespace

QDate today()
{
    if (const auto &source = todaySource())
        return source();
    return QDate::currentDate();
}

void setTodayForTesting(std::function<QDate()> source)
{
    todaySource() = std::move(source);
}

} // namespace age
