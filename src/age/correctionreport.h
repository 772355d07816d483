#pragma once

// The words for a corrected age: the notes that go with it and the plain-text
// summary that Copy Results puts on the clipboard. Plain C++ like the rule.

#include "age/correctedage.h"

#include <optional>
#include <string>
#include <vector>

namespace age {

// A number of days as weeks and days: 53 gives "7 weeks, 4 days".
std::string describeWeeks(std::int64_t days, const Words &words = englishWords());

// Whether the gestational age was rounded to whole weeks before correcting:
// "no", or "yes, gestational age taken as 37 weeks (4 days or more round up,
// 3 or fewer round down); corrected for 3 weeks" (with the term of 40 weeks).
std::string describeGestationRounding(const Correction &correction, const Words &words = englishWords());

// The notes that go with a correction (word() gives their sentences), in this order: born
// at or after term, 24 months or more, not yet due. Empty when none applies.
std::vector<Message> correctionNotes(const Correction &correction);

// For a child born 1 to 20 days early (by the gestational age corrected for),
// the note that some screening tools correct only from 3 weeks early; the
// corrected age stands. A window shows it after correctionNotes.
std::optional<Message> screeningThresholdNote(const Correction &correction);

// Everything a window shows under the results, in this order: the
// correctionNotes, the screening threshold note, and, when the gestational age
// was rounded, the due date that the correction counts from.
std::vector<Message> notesToShow(const Correction &correction);

// What was entered and what came out, one line per figure, then the notes,
// each line ending in a newline:
//   Date of birth: 2024/1/15
//   ...
//   Rounded to whole weeks: no
//   ...
//   Chronological age: 0 years, 11 months, 20 days
//   Chronological age in weeks: 48 weeks, 4 days
//   Corrected age: 0 years, 11 months, 20 days
//   Corrected age in weeks: 48 weeks, 4 days
// The due date is the one of the gestational age as entered, as the window
// shows it; when rounding to whole weeks moved the due date, a line "Due date
// counted from (rounded to whole weeks)" follows with the one the correction
// counted from. The corrected age in weeks is left out while the child is not
// yet due. The notes follow, then the screening threshold note.
std::string correctionSummary(const DateEntry &birth, const DateEntry &test, const Gestation &gestation, Term term,
                              const Correction &correction, const Words &words = englishWords());

} // namespace age
