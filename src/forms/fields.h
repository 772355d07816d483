#pragma once

// Reading entry fields and writing numbers, dates and ages into fields, the
// same way for every form: a field's number is its text as the number reader
// reads it, and a number is written as plain decimal text.

#include "age/agerule.h"

#include <cstdint>
#include <string>

class QLineEdit;

namespace forms {

// The field's text, as the age library takes it (UTF-8).
std::string textIn(const QLineEdit *field);

// The number the field holds.
std::int64_t numberIn(const QLineEdit *field);

void writeNumber(QLineEdit *field, std::int64_t number);
void writeDate(const age::DateEntry &date, QLineEdit *year, QLineEdit *month, QLineEdit *day);
void writeAge(const age::Age &age, QLineEdit *years, QLineEdit *months, QLineEdit *days);

} // namespace forms
