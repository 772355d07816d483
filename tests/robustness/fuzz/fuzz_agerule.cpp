// libFuzzer target: the age rule fed through the number reader, as Calculate
// feeds it. The input is up to seven lines: the current year, then the birth
// year, month and day, then the test year, month and day (a missing line is an
// empty field). The outcome is checked against a second, plainer statement of
// the rule that compares dates in calendar order and counts in 128 bits, and
// the fields must be read in order, each once, stopping at the first failure.

#include "age/agerule.h"
#include "age/numberreader.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using age::Field;

bool isLeap(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int64_t daysIn(std::int64_t year, std::int64_t month)
{
    static constexpr std::array<std::int64_t, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[std::size_t(month - 1)];
}

// A refusal as the reference words it: the field and the English message.
struct Refused
{
    std::string message;
    Field field;
};
using Expected = std::variant<age::Age, Refused>;

Expected reference(std::int64_t currentYear, const std::array<std::int64_t, 6> &v)
{
    const auto [by, bm, bd, ty, tm, td] = v;
    if (by < 1900 || by > currentYear)
        return Refused{"DOB year must range from 1900 to " + std::to_string(currentYear), Field::DOBy};
    if (bm < 1 || bm > 12)
        return Refused{"DOB month must range from 1 to 12", Field::DOBm};
    if (bd < 1 || bd > daysIn(by, bm))
        return Refused{"DOB day must range from 1 to " + std::to_string(daysIn(by, bm)), Field::DOBd};
    if (tm < 1 || tm > 12)
        return Refused{"Test month must range from 1 to 12", Field::DOTm};
    if (td < 1 || td > daysIn(ty, tm))
        return Refused{"Test day must range from 1 to " + std::to_string(daysIn(ty, tm)), Field::DOTd};
    if (std::tie(ty, tm, td) < std::tie(by, bm, bd))
        return Refused{"Date of Test must be later than Date of Birth", Field::DOTy};
    const bool borrow = td < bd;
    const __int128 months = (__int128(ty) * 12 + tm) - (__int128(by) * 12 + bm) - (borrow ? 1 : 0);
    return age::Age{std::int64_t(months / 12), std::int64_t(months % 12), td - bd + (borrow ? 30 : 0)};
}

std::string describe(const age::Age &a)
{
    return std::to_string(a.years) + "y " + std::to_string(a.months) + "m " + std::to_string(a.days) + "d";
}

std::string describe(const age::Outcome &outcome)
{
    if (const auto *a = std::get_if<age::Age>(&outcome))
        return describe(*a);
    const auto &f = std::get<age::Failure>(outcome);
    return "field " + std::to_string(int(f.field)) + ": " + age::word(f.message);
}

std::string describe(const Expected &expected)
{
    if (const auto *a = std::get_if<age::Age>(&expected))
        return describe(*a);
    const auto &f = std::get<Refused>(expected);
    return "field " + std::to_string(int(f.field)) + ": " + f.message;
}

[[noreturn]] void fail(const char *what, std::int64_t currentYear, const std::array<std::int64_t, 6> &v,
                       const std::string &detail)
{
    std::fprintf(stderr, "%s: current year %lld, birth %lld/%lld/%lld, test %lld/%lld/%lld: %s\n", what,
                 static_cast<long long>(currentYear), static_cast<long long>(v[0]), static_cast<long long>(v[1]),
                 static_cast<long long>(v[2]), static_cast<long long>(v[3]), static_cast<long long>(v[4]),
                 static_cast<long long>(v[5]), detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char *>(data), size);
    std::array<std::string_view, 7> lines;
    for (std::string_view &line : lines) {
        const auto end = input.find('\n');
        line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }

    const std::int64_t currentYear = age::readNumber(lines[0]);
    std::array<std::int64_t, 6> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = age::readNumber(lines[i + 1]);

    std::vector<Field> reads;
    const age::Outcome outcome = age::computeAge(currentYear, [&](Field field) {
        reads.push_back(field);
        return values[std::size_t(field)];
    });

    for (std::size_t i = 0; i < reads.size(); ++i) {
        if (reads[i] != Field(i))
            fail("fields read out of order", currentYear, values, describe(outcome));
    }
    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        // Reading stops at the failing field; the order check reads all six.
        const std::size_t lastRead = failure->field == Field::DOTy ? 5 : std::size_t(failure->field);
        if (reads.size() != lastRead + 1)
            fail("read past the failing field", currentYear, values, describe(outcome));
    } else if (reads.size() != 6) {
        fail("result without reading every field", currentYear, values, describe(outcome));
    }

    const Expected expected = reference(currentYear, values);
    if (describe(outcome) != describe(expected))
        fail("outcome differs", currentYear, values, describe(outcome) + ", expected " + describe(expected));

    if (const auto *a = std::get_if<age::Age>(&outcome)) {
        if (a->years < 0 || a->months < 0 || a->months > 11 || a->days < 0 || a->days > 30
            || (a->days == 30 && values[5] < values[2]))
            fail("age out of range", currentYear, values, describe(outcome));
    }

    // The overload taking whole dates must agree.
    const age::Outcome byDates = age::computeAge(currentYear, age::DateEntry{values[0], values[1], values[2]},
                                                 age::DateEntry{values[3], values[4], values[5]});
    if (byDates != outcome)
        fail("the two overloads differ", currentYear, values, describe(byDates) + " vs " + describe(outcome));
    return 0;
}
