#pragma once

// The words for a corrected age: the notes that go with it and the plain-text
// summary that Copy Results puts on the clipboard. Plain C++ like the rule.

#include "age/correctedage.h"

#include <string>
#include <vector>

namespace age {

// "1 year, 2 months, 3 days"
std::string describeAge(const Age &age);

// A number of days as weeks and days: 53 gives "7 weeks, 4 days".
std::string describeWeeks(std::int64_t days);

// Year, month and day as plain numbers: "2024/3/5".
std::string describeDate(const DateEntry &date);

// The notes that go with a correction, in plain words, in this order: born
// at or after term, 24 months or more, not yet due. Empty when none applies.
std::vector<std::string> correctionNotes(const Correction &correction);

// What was entered and what came out, one line per figure, then the notes,
// each line ending in a newline:
//   Date of birth: 2024/1/15
//   ...
//   Corrected age: 0 years, 11 months, 20 days
std::string correctionSummary(const DateEntry &birth, const DateEntry &test, const Gestation &gestation, Term term,
                              const Correction &correction);

} // namespace age
