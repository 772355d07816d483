<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Borrow</name>
    <message>
        <source>Day column: %1 + %2 = %3, borrowed from month %4 of the date of testing, which becomes %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>.</source>
        <extracomment>The decimal separator: &quot;,&quot; in languages that write 10,79.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>yes, corrected for %n week(s) (4 days or more round up, 3 or fewer round down)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9999 years, 11 months</source>
        <comment>the widest rounded age; it sizes the field</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::Menu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the results as text (Ctrl+Shift+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
