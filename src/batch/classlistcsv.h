#pragma once

// A class list as CSV in, the same CSV out with each row's result columns and
// error column after its own: what tempello-batch does, apart from files and
// arguments.

#include "age/datetext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace batch {

struct ClassListOptions
{
    // One date of testing for every row, as typed; empty for a column of them.
    std::string testDate;
    std::optional<age::DateOrder> order;
    // None: found from the header line.
    std::optional<char> delimiter;
};

// The exit statuses: every row computed, some refused, nothing read.
enum class ClassListStatus { AllComputed = 0, SomeRefused = 1, Unreadable = 2 };

struct ClassListRun
{
    ClassListStatus status = ClassListStatus::AllComputed;
    // The result CSV; empty when the input could not be read.
    std::string output;
    // Why the input could not be read.
    std::string problem;
};

// Every record after the header is a row, in order, with its fields as they
// were (a short one filled out with empty fields to the header's width). The
// output keeps the input's separator, line ends and byte-order mark.
ClassListRun runClassList(std::string_view input, const ClassListOptions &options, std::int64_t currentYear);

} // namespace batch
