#include "age/today.h"

#include <ctime>

namespace age {

namespace {

std::function<DateEntry()> &todaySource()
{
    static std::function<DateEntry()> source;
    return source;
}

DateEntry clockToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return DateEntry{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace

DateEntry today()
{
    if (const auto &source = todaySource())
        return source();
    return clockToday();
}

void setTodayForTesting(std::function<DateEntry()> source)
{
    todaySource() = std::move(source);
}

} // namespace age
