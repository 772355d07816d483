#pragma once

// The fields that the Calculate and Clear commands work on: the date of
// testing, the date of birth and the age, each as year, month and day. A
// window provides them through this interface; the commands know nothing else
// of the window.

#include "age/agerule.h"

#include <QString>

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace forms {

class DateForm
{
public:
    // The six entry fields.
    virtual QLineEdit *DOTyFld() const = 0;
    virtual QLineEdit *DOTmFld() const = 0;
    virtual QLineEdit *DOTdFld() const = 0;
    virtual QLineEdit *DOByFld() const = 0;
    virtual QLineEdit *DOBmFld() const = 0;
    virtual QLineEdit *DOBdFld() const = 0;

    // The three result fields: years, months and days.
    virtual QLineEdit *AgeYFld() const = 0;
    virtual QLineEdit *AgeMfld() const = 0;
    virtual QLineEdit *AgeDFld() const = 0;

    // The window that owns the fields; a refusal's message box is shown over it.
    virtual QWidget *formWindow() = 0;

protected:
    ~DateForm() = default;
};

// The entry field that holds a field of the age rule.
QLineEdit *entryField(const DateForm &form, age::Field field);

// Refuses an entry: shows the message in a modal box over the form's window,
// titled with the application's name, then gives the field the focus with its
// text selected, so that typing replaces it.
void refuse(DateForm &form, const QString &message, QLineEdit *field);

// What a refusal says, and the window its box is shown over.
struct Refusal
{
    QString title;
    QString text;
    QWidget *parent = nullptr;
};

// Hands refusals to the sink instead of showing a modal box, for tests that
// only need to know what was said; an empty function restores the box.
void setRefusalSinkForTesting(std::function<void(const Refusal &)> sink);

// Writes today's date into the date-of-testing fields as plain numbers
// (7 March 2025 gives 2025, 3 and 7), from one reading of the clock.
void fillDateOfTesting(const DateForm &form);

} // namespace forms
