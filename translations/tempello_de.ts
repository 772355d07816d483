<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Borrow</name>
    <message>
        <source>Day column: %1 + %2 = %3, borrowed from month %4 of the date of testing, which becomes %5.</source>
        <translation>Tagesspalte: %1 + %2 = %3, geborgt vom Monat %4 des Testdatums, der zu %5 wird.</translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation>Tagesspalte: ohne Borgen.</translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation>Monatsspalte: %1 + %2 = %3, geborgt vom Jahr %4 des Testdatums, das zu %5 wird.</translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation>Monatsspalte: ohne Borgen.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation>Gestationsalter auf ganze Wochen runden (ab 4 Tagen aufrunden, bis 3 Tage abrunden)</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>%1 &quot;%2&quot; could be day-month-year or month-day-year: choose the date order</source>
        <translation>%1 „%2“ kann Tag-Monat-Jahr oder Monat-Tag-Jahr sein: Wählen Sie oben das Datumsformat</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Total months</source>
        <translation>Monate insgesamt</translation>
    </message>
    <message>
        <source>Remaining days</source>
        <translation>Resttage</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Alter in Tagen</translation>
    </message>
    <message>
        <source>Decimal years</source>
        <translation>Dezimalalter</translation>
    </message>
    <message>
        <source>Corrected years</source>
        <translation>Korr. Alter (Jahre)</translation>
    </message>
    <message>
        <source>Corrected months</source>
        <translation>Korr. Alter (Monate)</translation>
    </message>
    <message>
        <source>Corrected days</source>
        <translation>Korr. Alter (Tage)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Give the gestational age or the due date, not both</source>
        <translation>Gestationsalter oder errechneten Geburtstermin angeben, nicht beides</translation>
    </message>
    <message>
        <source>Gestational age &quot;%1&quot; is not weeks and days such as 34+2</source>
        <translation>Gestationsalter „%1“ ist keine Angabe in Wochen+Tagen (z. B. 34+2)</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Errechneter Geburtstermin</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date such as %3</source>
        <translation>%1 „%2“ ist kein Datum wie %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; reads only as %3, not in the order chosen</source>
        <translation>%1 „%2“ ist nur als %3 lesbar, nicht in der gewählten Reihenfolge</translation>
    </message>
    <message>
        <source>Birth year %1 read as %2.</source>
        <translation>Geburtsjahr %1 als %2 gelesen.</translation>
    </message>
    <message>
        <source>Test year %1 read as %2.</source>
        <translation>Testjahr %1 als %2 gelesen.</translation>
    </message>
    <message>
        <source>Due-date year %1 read as %2.</source>
        <translation>Jahr des Geburtstermins %1 als %2 gelesen.</translation>
    </message>
    <message>
        <source>day-month-year</source>
        <translation>Tag-Monat-Jahr</translation>
    </message>
    <message>
        <source>month-day-year</source>
        <translation>Monat-Tag-Jahr</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>Jahr-Monat-Tag</translation>
    </message>
    <message>
        <source>No column of dates of birth: name one &quot;date of birth&quot;, &quot;birth&quot; or &quot;DOB&quot;, or say which column it is</source>
        <translation>Keine Spalte für das Geburtsdatum: Benennen Sie eine Spalte „Geburtsdatum“, „Geburt“ oder „Geb.-Datum“ oder geben Sie an, welche Spalte es ist</translation>
    </message>
    <message>
        <source>No column of dates of testing: name one &quot;date of testing&quot; or &quot;test date&quot;, say which column it is, or give one date of testing for the whole list</source>
        <translation>Keine Spalte für das Testdatum: Benennen Sie eine Spalte „Testdatum“ oder „Untersuchungsdatum“, geben Sie an, welche Spalte es ist, oder geben Sie oben ein Testdatum für die ganze Liste an</translation>
    </message>
    <message>
        <source>%1 (Tempello)</source>
        <translation>%1 (Tempello)</translation>
    </message>
    <message>
        <source>The row is not text: it holds a NUL byte</source>
        <translation>Die Zeile ist kein Text: Sie enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>The row is not UTF-8 text</source>
        <translation>Die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>row %1: %2; the rows before it are written</source>
        <translation>Zeile %1: %2; die Zeilen davor sind geschrieben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in row %3</source>
        <translation>%1 „%2“ in Zeile %3</translation>
    </message>
    <message>
        <source>%1 reads only as day-month-year, %2 only as month-day-year</source>
        <translation>%1 ist nur als Tag-Monat-Jahr lesbar, %2 nur als Monat-Tag-Jahr</translation>
    </message>
    <message>
        <source>The dates of this list read as %1 (%2), not in the order chosen: choose %3. No age was worked out.</source>
        <translation>Die Datumsangaben dieser Liste sind als %1 zu lesen (%2), nicht in der gewählten Reihenfolge: Wählen Sie %3. Es wurde kein Alter berechnet.</translation>
    </message>
    <message>
        <source>The dates of this list are written in more than one order: %1. No age was worked out.</source>
        <translation>Die Datumsangaben dieser Liste sind in mehr als einer Reihenfolge geschrieben: %1. Es wurde kein Alter berechnet.</translation>
    </message>
    <message numerus="yes">
        <source>This row is %n cell(s) wider than the header: the extra cells follow the last column.</source>
        <translation>
            <numerusform>Diese Zeile hat %n Zelle mehr als die Kopfzeile: Die überzählige Zelle steht hinter der letzten Spalte.</numerusform>
            <numerusform>Diese Zeile hat %n Zellen mehr als die Kopfzeile: Die überzähligen Zellen stehen hinter der letzten Spalte.</numerusform>
        </translation>
    </message>
    <message>
        <source>This row has fewer cells than the header: the missing ones are taken as empty.</source>
        <translation>Diese Zeile hat weniger Zellen als die Kopfzeile: Die fehlenden gelten als leer.</translation>
    </message>
    <message>
        <source>it has no rows</source>
        <translation>sie hat keine Zeilen</translation>
    </message>
    <message>
        <source>it has a header line but no rows</source>
        <translation>sie hat eine Kopfzeile, aber keine Zeilen</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it looks like a gestational age or a due date: name it &quot;gestational age&quot; or &quot;due date&quot; to have it used.</source>
        <translation>Die Spalte „%1“ wird nicht verwendet, obwohl sie wie ein Gestationsalter oder ein errechneter Geburtstermin aussieht: Benennen Sie sie in „Gestationsalter“ oder „errechneter Geburtstermin“ um, damit sie verwendet wird.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it holds dates.</source>
        <translation>Die Spalte „%1“ wird nicht verwendet, obwohl sie Datumsangaben enthält.</translation>
    </message>
    <message>
        <source>The list is UTF-16 text (&quot;Unicode text&quot;); it is read as such.</source>
        <translation>Die Liste ist UTF-16-Text („Unicode-Text“); sie wird als solcher gelesen.</translation>
    </message>
    <message>
        <source>The list is not UTF-8 text; it is read as Windows-1252, as Excel&apos;s &quot;CSV&quot; writes it.</source>
        <translation>Die Liste ist kein UTF-8-Text; sie wird als Windows-1252 gelesen, so wie Excel sie im Format „CSV“ speichert.</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es handelt sich nicht um eine Textdatei</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is not CSV: a quote is out of place (a quoted field must end in a quote, and a quote inside one is written twice)</source>
        <translation>sie ist kein CSV: Ein Anführungszeichen steht an falscher Stelle (ein Feld in Anführungszeichen muss mit einem Anführungszeichen enden, und ein Anführungszeichen darin wird doppelt geschrieben)</translation>
    </message>
    <message>
        <source>it is too large to read</source>
        <translation>sie ist zu groß zum Lesen</translation>
    </message>
    <message>
        <source>it is not a workbook (.xlsx or .ods) nor a text file</source>
        <translation>sie ist weder eine Arbeitsmappe (.xlsx oder .ods) noch eine Textdatei</translation>
    </message>
    <message>
        <source>it is a zip file, but not a workbook (.xlsx or .ods)</source>
        <translation>sie ist eine ZIP-Datei, aber keine Arbeitsmappe (.xlsx oder .ods)</translation>
    </message>
    <message>
        <source>the workbook is damaged and cannot be read (%1)</source>
        <translation>die Arbeitsmappe ist beschädigt und kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the workbook is protected by a password, which Tempello cannot open: open it in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV</source>
        <translation>die Arbeitsmappe ist mit einem Kennwort geschützt, das Tempello nicht öffnen kann: Öffnen Sie sie in Excel oder LibreOffice Calc und speichern Sie sie ohne Kennwort erneut, als .xlsx oder CSV</translation>
    </message>
    <message>
        <source>it is an old Excel workbook (.xls), which Tempello cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV</source>
        <translation>sie ist eine alte Excel-Arbeitsmappe (.xls), die Tempello nicht lesen kann: Öffnen Sie sie in Excel oder LibreOffice Calc und speichern Sie sie als .xlsx oder CSV</translation>
    </message>
    <message>
        <source>the workbook expands to more than %1 MB, more than a class list holds: it is not read</source>
        <translation>die Arbeitsmappe wird entpackt größer als %1 MB, mehr als eine Klassenliste umfasst: Sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>the workbook has no sheet named &quot;%1&quot;; its sheets are: %2</source>
        <translation>die Arbeitsmappe hat kein Blatt namens „%1“; ihre Blätter sind: %2</translation>
    </message>
    <message>
        <source>the workbook has no sheets</source>
        <translation>die Arbeitsmappe hat keine Blätter</translation>
    </message>
    <message>
        <source>Sheet &quot;%1&quot; was read; the workbook also has %2.</source>
        <translation>Blatt „%1“ wurde gelesen; die Arbeitsmappe hat außerdem %2.</translation>
    </message>
    <message>
        <source>The header is row %1: the rows above it were passed over.</source>
        <translation>Die Kopfzeile ist Zeile %1: Die Zeilen darüber wurden übergangen.</translation>
    </message>
    <message>
        <source>Hidden columns were read like the others: %1.</source>
        <translation>Ausgeblendete Spalten wurden wie die anderen gelesen: %1.</translation>
    </message>
</context>
<context>
    <name>Gestation</name>
    <message numerus="yes">
        <source>%n week(s)</source>
        <extracomment>Weeks of a gestational age or of a term, not a length of time: French writes them &quot;SA&quot; (semaines d&apos;aménorrhée), &quot;32 SA&quot;.</extracomment>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A gestational age: &quot;32 weeks, 3 days&quot;; French &quot;32 SA + 3 j&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation>Nach dem Borgen</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Lebensalter</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation>Am oder nach dem Termin geboren: keine Korrektur, das korrigierte Alter entspricht dem Lebensalter.</translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation>Lebensalter von 24 Monaten oder mehr: Die meisten Tests korrigieren in diesem Alter nicht mehr.</translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation>Geburtstermin noch nicht erreicht: Das Testdatum liegt vor dem errechneten Geburtstermin, daher gibt es kein korrigiertes Alter.</translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation>Weniger als 3 Wochen zu früh geboren: Manche Screeningverfahren korrigieren nur bei Kindern, die 3 oder mehr Wochen zu früh geboren wurden. Das korrigierte Alter wird trotzdem angezeigt.</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation>Auf ganze Wochen gerundet: %1, gerechnet ab dem errechneten Geburtstermin %2.</translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation>Verlage runden unterschiedlich: Wenden Sie die Regel aus dem Handbuch des ausgewerteten Tests an.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation>Keine Hinweise</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>.</source>
        <extracomment>The decimal separator: &quot;,&quot; in languages that write 10,79.</extracomment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Age: %1</source>
        <translation>Lebensalter: %1</translation>
    </message>
    <message>
        <source>Results copied to the clipboard.</source>
        <translation>Ergebnisse in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.</source>
        <translation>Kopieren nicht möglich: Dieser Browser erlaubt das Kopieren nur auf einer HTTPS-Seite oder einer Seite, die von diesem Computer geöffnet wurde. Markieren Sie die Ergebnisse und kopieren Sie sie von Hand.</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Noch nichts anzuzeigen: Geben Sie die Datumsangaben im Rechner ein und klicken Sie auf Berechnen.</translation>
    </message>
    <message>
        <source>Age in years, months and days by the rule of standardized tests. Works offline; sends and stores nothing.</source>
        <translation>Alter in Jahren, Monaten und Tagen nach der Regel standardisierter Tests. Funktioniert offline; sendet und speichert nichts.</translation>
    </message>
    <message>
        <source>This browser cannot compute ages here: it cannot run the page&apos;s WebAssembly under the page&apos;s safety rules. Tempello works in current Firefox, Chrome, Edge, and in Safari 16 or later.</source>
        <translation>Dieser Browser kann hier kein Alter berechnen: Er kann das WebAssembly der Seite unter ihren Sicherheitsregeln nicht ausführen. Tempello läuft in aktuellen Versionen von Firefox, Chrome und Edge sowie in Safari ab Version 16.</translation>
    </message>
    <message>
        <source>This page came over plain HTTP: browsers then neither keep it for offline use nor let it copy to the clipboard directly. Ask for it to be served over HTTPS, or open it from a file.</source>
        <translation>Diese Seite wurde über unverschlüsseltes HTTP geladen: Browser speichern sie dann weder für die Offline-Nutzung, noch erlauben sie direktes Kopieren in die Zwischenablage. Bitten Sie darum, sie über HTTPS bereitzustellen, oder öffnen Sie sie aus einer Datei.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Age Details</source>
        <translation>Altersdetails</translation>
    </message>
    <message>
        <source>Corrected Age</source>
        <translation>Korrigiertes Alter</translation>
    </message>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format.</source>
        <translation>Nach den Regeln vieler standardisierter Tests berechnet dieses Programm das Alter aus Geburtsdatum und Testdatum. Geben Sie Jahr, Monat und Tag im Format JJJJ/MM/TT ein.</translation>
    </message>
    <message>
        <source>Dates and age</source>
        <translation>Datumsangaben und Alter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Testdatum, Jahr</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Testdatum, Monat</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Testdatum, Tag</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Geburtsdatum, Jahr</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Geburtsdatum, Monat</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Geburtsdatum, Tag</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Alter, Jahre</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Alter, Monate</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Alter, Tage</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Errechneter Geburtstermin</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Errechneter Geburtstermin, Jahr</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Errechneter Geburtstermin, Monat</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Errechneter Geburtstermin, Tag</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Gestationsalter</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Gestationsalter, Wochen</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Gestationsalter, Tage</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Zu früh geboren</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Zu früh geboren, Wochen</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Zu früh geboren, Tage</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Korrigiert auf</translation>
    </message>
    <message>
        <source>Term that the correction counts to</source>
        <translation>Gestationsalter, auf das korrigiert wird</translation>
    </message>
    <message>
        <source>40 weeks</source>
        <translation>40 Wochen</translation>
    </message>
    <message>
        <source>39 weeks</source>
        <translation>39 Wochen</translation>
    </message>
    <message>
        <source>38 weeks</source>
        <translation>38 Wochen</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Lebensalter</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Lebensalter, Jahre</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Lebensalter, Monate</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Lebensalter, Tage</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Korrigiertes Alter, Jahre</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Korrigiertes Alter, Monate</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Korrigiertes Alter, Tage</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Wochen seit Geburt</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Lebensalter in Wochen und Tagen</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Wochen seit ET</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Korrigiertes Alter in Wochen und Tagen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Schriftliche Subtraktion: Testdatum, Geburtsdatum und Alter, in Jahren, Monaten und Tagen</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Borgen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Monate und Tage insgesamt, Monate</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Monate und Tage insgesamt, Tage</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Alter in Tagen</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Alter in Tagen</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Dezimalalter</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Dezimalalter, Alter in Tagen geteilt durch 365,25</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Auf ganze Monate runden</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Rundung auf Monate</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>15 days or more round up</source>
        <translation>Ab 15 Tagen aufrunden</translation>
    </message>
    <message>
        <source>16 days or more round up</source>
        <translation>Ab 16 Tagen aufrunden</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Gerundetes Alter</translation>
    </message>
    <message>
        <source>Rounded age</source>
        <translation>Gerundetes Alter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 row; refused: %2</source>
        <translation>%1 Zeile; nicht berechnet: %2</translation>
    </message>
    <message>
        <source>%1 rows; refused: %2</source>
        <translation>%1 Zeilen; nicht berechnet: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Noch keine Liste.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Diese Liste kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>class list with ages.csv</source>
        <translation>Klassenliste mit Altersangaben.csv</translation>
    </message>
    <message>
        <source>%1 with ages.csv</source>
        <translation>%1 mit Altersangaben.csv</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Klassenliste</translation>
    </message>
    <message>
        <source>Choose a CSV file, drop one on this view, or paste a list from a spreadsheet. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early. The list stays on this computer.</source>
        <translation>Wählen Sie eine CSV-Datei, ziehen Sie eine auf diese Ansicht oder fügen Sie eine Liste aus einer Tabellenkalkulation ein. Die Spalten werden an ihren Namen erkannt: Geburtsdatum, Testdatum und bei zu früh geborenen Kindern Gestationsalter oder errechneter Geburtstermin. Die Liste bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Eingefügte Liste</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Wie die Datumsangaben geschrieben sind</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Jahr zuerst (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Tag, Monat, Jahr (29.02.2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Monat, Tag, Jahr (2/29/2016)</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>aus jeder Zeile</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Ein Testdatum für alle Zeilen</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Klassenliste mit Altersangaben</translation>
    </message>
    <message>
        <source>Next Refused Row</source>
        <translation>Nächste fehlerhafte Zeile</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>CSV herunterladen</translation>
    </message>
    <message>
        <source>Found by its name</source>
        <translation>An ihrem Namen erkannt</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Keine Spalte</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under %2</source>
        <translation>„%1“ unter %2</translation>
    </message>
    <message>
        <source>This is a spreadsheet&apos;s own file, not CSV: save it from the spreadsheet as &quot;CSV UTF-8&quot;, or copy its rows and paste them here.</source>
        <translation>Dies ist eine Arbeitsmappe der Tabellenkalkulation, keine CSV-Datei: Speichern Sie sie in der Tabellenkalkulation als „CSV UTF-8“, oder kopieren Sie ihre Zeilen und fügen Sie sie hier ein.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Columns not used: %1</source>
        <translation>Nicht verwendete Spalten: %1</translation>
    </message>
    <message>
        <source>Tempello needs JavaScript to compute ages. It sends nothing anywhere.</source>
        <translation>Tempello braucht JavaScript, um das Alter zu berechnen. Es sendet keinerlei Daten.</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Entwickelt vom Tempello-Team, www.tempello.org</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 die Tempello-Entwickler</translation>
    </message>
    <message>
        <source>41 weeks</source>
        <translation>41 Wochen</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Date of Testing</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation>Das Jahr des Geburtsdatums muss zwischen 1900 und %1 liegen</translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation>Der Monat des Geburtsdatums muss zwischen 1 und 12 liegen</translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation>Der Tag des Geburtsdatums muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation>Der Monat des Testdatums muss zwischen 1 und 12 liegen</translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation>Der Tag des Testdatums muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation>Das Testdatum muss nach dem Geburtsdatum liegen</translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation>Der Monat des errechneten Geburtstermins muss zwischen 1 und 12 liegen</translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation>Der Tag des errechneten Geburtstermins muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation>Der errechnete Geburtstermin muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation>Die Wochen des Gestationsalters müssen zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation>Die Tage des Gestationsalters müssen zwischen 0 und %1 liegen</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation>Lebensalter: %1</translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation>Monate und Tage insgesamt: %1</translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation>Alter in Tagen: %1</translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation>Dezimalalter: %1</translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation>Gerundetes Alter (%1): %2</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>Rundung: %1</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Geburtsdatum: %1</translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation>Testdatum: %1</translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation>Gestationsalter bei Geburt: %1</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation>Auf ganze Wochen gerundet: %1</translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation>Korrigiert auf: %1</translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation>Errechneter Geburtstermin: %1</translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation>Gerechnet ab Geburtstermin (auf ganze Wochen gerundet): %1</translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation>Zu früh geboren um: %1</translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation>Lebensalter: %1</translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation>Lebensalter in Wochen: %1</translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation>Korrigiertes Alter: %1</translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation>Geburtstermin noch nicht erreicht</translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation>Korrigiertes Alter in Wochen: %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes, gestational age taken as %1 (4 days or more round up, 3 or fewer round down); corrected for %2</source>
        <translation>ja; Gestationsalter mit %1 angesetzt (ab 4 Tagen aufgerundet, bis 3 Tage abgerundet); korrigiert um %2</translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation>auf ganze Monate: ab 15 Tagen aufrunden</translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation>auf ganze Monate: ab 16 Tagen aufrunden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation>Korrigiertes Alter…</translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation>Altersdetails…</translation>
    </message>
    <message>
        <source>Class List…</source>
        <translation>Klassenliste…</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 die Tempello-Entwickler</translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation>Altersdetails</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Noch nichts anzuzeigen: Geben Sie die Datumsangaben im Rechner ein und klicken Sie auf Berechnen.</translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation>Gerundetes Alter, %1</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Schriftliche Subtraktion: Testdatum, Geburtsdatum und Alter, in Jahren, Monaten und Tagen</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Borgen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Monate und Tage insgesamt, Monate</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Monate und Tage insgesamt, Tage</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Alter in Tagen</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Alter in Tagen</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Dezimalalter</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Dezimalalter, Alter in Tagen geteilt durch 365,25</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Rundung auf Monate</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Auf ganze Monate runden</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Gerundetes Alter</translation>
    </message>
</context>
<context>
    <name>gui::ClassListTable</name>
    <message>
        <source>Row %1, refused: %2</source>
        <translation>Zeile %1, nicht berechnet: %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Past the header</source>
        <translation>Außerhalb der Kopfzeile</translation>
    </message>
</context>
<context>
    <name>gui::ClassListWnd</name>
    <message>
        <source>Class List</source>
        <translation>Klassenliste</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>with ages</source>
        <extracomment>The name of a saved list: the list&apos;s own name, then this.</extracomment>
        <translation>mit Altersangaben</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Noch keine Liste.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Diese Liste kann nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), every one computed.</source>
        <translation>
            <numerusform>%n Zeile berechnet.</numerusform>
            <numerusform>%n Zeilen, alle berechnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s); refused: %1. F8 goes to the next refused row.</source>
        <translation>
            <numerusform>%n Zeile; nicht berechnet: %1. F8 springt zur nächsten fehlerhaften Zeile.</numerusform>
            <numerusform>%n Zeilen; nicht berechnet: %1. F8 springt zur nächsten fehlerhaften Zeile.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no list.</source>
        <translation>Die Zwischenablage enthält keine Liste.</translation>
    </message>
    <message>
        <source>Open a Class List</source>
        <translation>Klassenliste öffnen</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the List with Ages</source>
        <translation>Liste mit Altersangaben speichern</translation>
    </message>
    <message>
        <source>class list with ages</source>
        <translation>Klassenliste mit Altersangaben</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Jahr zuerst (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Tag, Monat, Jahr (29.02.2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Monat, Tag, Jahr (2/29/2016)</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Wie die Datumsangaben geschrieben sind</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>&amp;Datumsformat</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>aus jeder Zeile</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Ein Testdatum für alle Zeilen</translation>
    </message>
    <message>
        <source>Date of &amp;testing</source>
        <translation>&amp;Testdatum</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Next Refused Row</source>
        <translation>&amp;Nächste fehlerhafte Zeile</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Klassenliste mit Altersangaben</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).</source>
        <translation>%1 ist eine Arbeitsmappe einer Tabellenkalkulation: Speichern Sie sie als CSV UTF-8 (oder kopieren Sie ihre Zeilen und fügen Sie sie hier ein).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under Dates</source>
        <translation>„%1“ unter Datumsformat</translation>
    </message>
    <message>
        <source>(found by name)</source>
        <translation>(am Namen erkannt)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Or choose which column is which in the boxes above the table.</source>
        <translation>Oder legen Sie in den Auswahllisten über der Tabelle fest, welche Spalte was enthält.</translation>
    </message>
    <message>
        <source>Column of the dates of birth</source>
        <translation>Spalte mit dem Geburtsdatum</translation>
    </message>
    <message>
        <source>Column of the dates of testing</source>
        <translation>Spalte mit dem Testdatum</translation>
    </message>
    <message>
        <source>Column of the gestational ages</source>
        <translation>Spalte mit dem Gestationsalter</translation>
    </message>
    <message>
        <source>Column of the due dates</source>
        <translation>Spalte mit dem errechneten Geburtstermin</translation>
    </message>
    <message>
        <source>B&amp;irth column</source>
        <translation>Spalte &amp;Geburtsdatum</translation>
    </message>
    <message>
        <source>Testin&amp;g column</source>
        <translation>Spalte T&amp;estdatum</translation>
    </message>
    <message>
        <source>Gest&amp;ational age column</source>
        <translation>Spalte Gest&amp;ationsalter</translation>
    </message>
    <message>
        <source>D&amp;ue date column</source>
        <translation>Spalte e&amp;rrechneter Geburtstermin</translation>
    </message>
    <message>
        <source>Columns not used: %1.</source>
        <translation>Nicht verwendete Spalten: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: a file of that name already exists, and Tempello never overwrites a file. Save it again under another name.</source>
        <translation>%1 kann nicht geschrieben werden: Eine Datei dieses Namens ist bereits vorhanden, und Tempello überschreibt nie eine Datei. Speichern Sie sie erneut unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Fügen Sie eine Liste aus einer Tabellenkalkulation ein (%1), öffnen Sie eine CSV-Datei oder ziehen Sie eine auf dieses Fenster. Die Spalten werden an ihren Namen erkannt: Geburtsdatum, Testdatum und bei zu früh geborenen Kindern Gestationsalter oder errechneter Geburtstermin.</translation>
    </message>
    <message>
        <source>Or choose another sheet.</source>
        <translation>Oder wählen Sie ein anderes Blatt.</translation>
    </message>
    <message>
        <source>Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Klassenlisten (*.xlsx *.ods *.csv *.txt);;Arbeitsmappen (*.xlsx *.ods);;CSV-Dateien (*.csv);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Fügen Sie eine Liste aus einer Tabellenkalkulation ein (%1), öffnen Sie eine Arbeitsmappe (.xlsx, .ods) oder eine CSV-Datei, oder ziehen Sie eine auf dieses Fenster. Die Spalten werden an ihren Namen erkannt: Geburtsdatum, Testdatum und bei zu früh geborenen Kindern Gestationsalter oder errechneter Geburtstermin.</translation>
    </message>
    <message>
        <source>Sheet of the workbook</source>
        <translation>Blatt der Arbeitsmappe</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>&amp;Blatt</translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation>Nach den Regeln vieler standardisierter Tests berechnet dieses Programm das Alter aus Geburtsdatum und Testdatum. Geben Sie Jahr, Monat und Tag im Format JJJJ/MM/TT ein. %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Testdatum, Jahr</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Testdatum, Monat</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Testdatum, Tag</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Geburtsdatum, Jahr</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Geburtsdatum, Monat</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Geburtsdatum, Tag</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Alter, Jahre</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Alter, Monate</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Alter, Tage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Entwickelt vom Tempello-Team, www.tempello.org</translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation>Korrigiertes Alter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Testdatum, Jahr</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Testdatum, Monat</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Testdatum, Tag</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Geburtsdatum, Jahr</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Geburtsdatum, Monat</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Geburtsdatum, Tag</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Errechneter Geburtstermin</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Errechneter Geburtstermin, Jahr</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Errechneter Geburtstermin, Monat</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Errechneter Geburtstermin, Tag</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Gestationsalter</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Gestationsalter, Wochen</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Gestationsalter, Tage</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Zu früh geboren</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Zu früh geboren, Wochen</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Zu früh geboren, Tage</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Korrigiert auf</translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation>Das Gestationsalter, auf das korrigiert wird</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Lebensalter</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Lebensalter, Jahre</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Lebensalter, Monate</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Lebensalter, Tage</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Korrigiertes Alter, Jahre</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Korrigiertes Alter, Monate</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Korrigiertes Alter, Tage</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Wochen seit Geburt</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Lebensalter in Wochen und Tagen</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Wochen seit ET</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Korrigiertes Alter in Wochen und Tagen</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Hinweise zu den Ergebnissen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>gui::Menu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation>Über Tempello</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy the results as text (%1)</source>
        <translation>Ergebnisse als Text kopieren (%1)</translation>
    </message>
</context>
</TS>
