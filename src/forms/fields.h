#pragma once

// Reading numbers from entry fields and writing numbers, dates and ages into
// fields, the same way for every form: a field reads as the number reader
// reads its text, and a number is written as plain decimal text.

#include "age/agerule.h"

#include <cstdint>

class QLineEdit;

namespace forms {

class DateForm;

std::int64_t readField(const QLineEdit *field);

// The date of birth and the date of testing as the form's fields hold them.
age::DateEntry readBirth(const DateForm &form);
age::DateEntry readTest(const DateForm &form);

void writeNumber(QLineEdit *field, std::int64_t number);
void writeDate(const age::DateEntry &date, QLineEdit *year, QLineEdit *month, QLineEdit *day);
void writeAge(const age::Age &age, QLineEdit *years, QLineEdit *months, QLineEdit *days);

} // namespace forms
