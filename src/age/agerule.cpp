#include "age/agerule.h"

namespace age {

std::string describeAge(const Age &age, const Words &words)
{
    return fill(words.text("Age", TEMPELLO_TEXT("Age", "%1, %2, %3")),
                {words.count("Age", TEMPELLO_COUNT("Age", "%n year(s)"), age.years),
                 words.count("Age", TEMPELLO_COUNT("Age", "%n month(s)"), age.months),
                 words.count("Age", TEMPELLO_COUNT("Age", "%n day(s)"), age.days)});
}

namespace {

bool isLeapYear(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

Failure failure(MessageKind kind, Field field, std::vector<std::int64_t> numbers = {})
{
    return Failure{Message{kind, std::move(numbers), {}}, field};
}

} // namespace

std::int64_t monthLength(std::int64_t year, std::int64_t month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return isLeapYear(year) ? 29 : 28;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    default: return 0;
    }
}

WorkedOutcome workAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &fieldValue)
{
    const std::int64_t birthYear = fieldValue(Field::DOBy);
    if (birthYear < 1900 || birthYear > currentYear)
        return failure(MessageKind::BirthYearRange, Field::DOBy, {currentYear});

    const std::int64_t birthMonth = fieldValue(Field::DOBm);
    if (birthMonth < 1 || birthMonth > 12)
        return failure(MessageKind::BirthMonthRange, Field::DOBm);

    std::int64_t length = monthLength(birthYear, birthMonth);
    const std::int64_t birthDay = fieldValue(Field::DOBd);
    if (birthDay < 1 || birthDay > length)
        return failure(MessageKind::BirthDayRange, Field::DOBd, {length});

    // The test year has no range of its own: a year before the birth year is
    // caught by the order check below.
    std::int64_t testYear = fieldValue(Field::DOTy);

    std::int64_t testMonth = fieldValue(Field::DOTm);
    if (testMonth < 1 || testMonth > 12)
        return failure(MessageKind::TestMonthRange, Field::DOTm);

    length = monthLength(testYear, testMonth);
    std::int64_t testDay = fieldValue(Field::DOTd);
    if (testDay < 1 || testDay > length)
        return failure(MessageKind::TestDayRange, Field::DOTd, {length});

    Subtraction worked;
    worked.birth = {birthYear, birthMonth, birthDay};
    worked.test = {testYear, testMonth, testDay};
    if (testDay < birthDay) {
        worked.daysBorrowed = true;
        testDay += kBorrowedDays;
        testMonth -= 1;
    }
    if (testMonth < birthMonth) {
        worked.monthsBorrowed = true;
        testMonth += kBorrowedMonths;
        // The test year may be anything a field can hold; comparing before
        // subtracting keeps the arithmetic inside the 64-bit range.
        if (testYear <= birthYear)
            return failure(MessageKind::TestNotAfterBirth, Field::DOTy);
        testYear -= 1;
    }
    if (testYear < birthYear)
        return failure(MessageKind::TestNotAfterBirth, Field::DOTy);

    worked.borrowedTest = {testYear, testMonth, testDay};
    worked.age = Age{testYear - birthYear, testMonth - birthMonth, testDay - birthDay};
    return worked;
}

Outcome computeAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &fieldValue)
{
    WorkedOutcome worked = workAge(currentYear, fieldValue);
    if (auto *failure = std::get_if<Failure>(&worked))
        return std::move(*failure);
    return std::get<Subtraction>(worked).age;
}

std::int64_t valueOf(Field field, const DateEntry &birth, const DateEntry &test)
{
    switch (field) {
    case Field::DOBy: return birth.year;
    case Field::DOBm: return birth.month;
    case Field::DOBd: return birth.day;
    case Field::DOTy: return test.year;
    case Field::DOTm: return test.month;
    case Field::DOTd: return test.day;
    }
    return 0;
}

WorkedOutcome workAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test)
{
    return workAge(currentYear, [&](Field field) { return valueOf(field, birth, test); });
}

Outcome computeAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test)
{
    return computeAge(currentYear, [&](Field field) { return valueOf(field, birth, test); });
}

} // namespace age
