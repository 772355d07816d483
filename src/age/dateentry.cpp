#include "age/dateentry.h"

namespace age {

std::string describeDate(const DateEntry &date)
{
    return std::to_string(date.year) + '/' + std::to_string(date.month) + '/' + std::to_string(date.day);
}

} // namespace age
