<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Borrow</name>
    <message>
        <source>Day column: %1 + %2 = %3, borrowed from month %4 of the date of testing, which becomes %5.</source>
        <translation>Colonna dei giorni: %1 + %2 = %3, con prestito dal mese %4 della data di somministrazione (il mese diventa %5).</translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation>Colonna dei giorni: nessun prestito.</translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation>Colonna dei mesi: %1 + %2 = %3, con prestito dall&apos;anno %4 della data di somministrazione (l&apos;anno diventa %5).</translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation>Colonna dei mesi: nessun prestito.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation>Arrotonda l&apos;età gestazionale a settimane intere (4 giorni o più per eccesso, 3 o meno per difetto)</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Date of birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Data di somministrazione</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data presunta del parto</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 mancante</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date such as %3</source>
        <translation>%1: «%2» non è una data del tipo %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could be day-month-year or month-day-year: choose the date order</source>
        <translation>%1: «%2» può essere giorno-mese-anno o mese-giorno-anno; scelga il formato delle date</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; reads only as %3, not in the order chosen</source>
        <translation>%1: «%2» si legge solo come %3, non nell&apos;ordine scelto</translation>
    </message>
    <message>
        <source>Birth year %1 read as %2.</source>
        <translation>Anno di nascita %1 letto come %2.</translation>
    </message>
    <message>
        <source>Test year %1 read as %2.</source>
        <translation>Anno di somministrazione %1 letto come %2.</translation>
    </message>
    <message>
        <source>Due-date year %1 read as %2.</source>
        <translation>Anno della data presunta del parto %1 letto come %2.</translation>
    </message>
    <message>
        <source>day-month-year</source>
        <translation>giorno-mese-anno</translation>
    </message>
    <message>
        <source>month-day-year</source>
        <translation>mese-giorno-anno</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>anno-mese-giorno</translation>
    </message>
    <message>
        <source>No column of dates of birth: name one &quot;date of birth&quot;, &quot;birth&quot; or &quot;DOB&quot;, or say which column it is</source>
        <translation>Manca la colonna della data di nascita: intitoli una colonna «Data di nascita» o «Data nascita», oppure indichi qual è</translation>
    </message>
    <message>
        <source>No column of dates of testing: name one &quot;date of testing&quot; or &quot;test date&quot;, say which column it is, or give one date of testing for the whole list</source>
        <translation>Manca la colonna della data di somministrazione: intitoli una colonna «Data di somministrazione» o «Data del test», indichi qual è oppure inserisca una data di somministrazione per tutto l&apos;elenco</translation>
    </message>
    <message>
        <source>Give the gestational age or the due date, not both</source>
        <translation>Indichi l&apos;età gestazionale o la data presunta del parto, non entrambe</translation>
    </message>
    <message>
        <source>Gestational age &quot;%1&quot; is not weeks and days such as 34+2</source>
        <translation>L&apos;età gestazionale «%1» non è espressa in settimane e giorni (es. 34+2)</translation>
    </message>
    <message>
        <source>%1 (Tempello)</source>
        <translation>%1 (Tempello)</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Total months</source>
        <translation>Mesi totali</translation>
    </message>
    <message>
        <source>Remaining days</source>
        <translation>Giorni restanti</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Età in giorni</translation>
    </message>
    <message>
        <source>Decimal years</source>
        <translation>Età decimale</translation>
    </message>
    <message>
        <source>Corrected years</source>
        <translation>Età corretta (anni)</translation>
    </message>
    <message>
        <source>Corrected months</source>
        <translation>Età corretta (mesi)</translation>
    </message>
    <message>
        <source>Corrected days</source>
        <translation>Età corretta (giorni)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The row is not text: it holds a NUL byte</source>
        <translation>La riga non è testo: contiene un byte NUL</translation>
    </message>
    <message>
        <source>The row is not UTF-8 text</source>
        <translation>La riga non è testo UTF-8</translation>
    </message>
    <message>
        <source>row %1: %2; the rows before it are written</source>
        <translation>riga %1: %2; le righe precedenti sono state scritte</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in row %3</source>
        <translation>«%2» alla riga %3 (%1)</translation>
    </message>
    <message>
        <source>%1 reads only as day-month-year, %2 only as month-day-year</source>
        <translation>%1 si legge solo come giorno-mese-anno, %2 solo come mese-giorno-anno</translation>
    </message>
    <message>
        <source>The dates of this list read as %1 (%2), not in the order chosen: choose %3. No age was worked out.</source>
        <translation>Le date di questo elenco si leggono come %1, per esempio %2, e non nell&apos;ordine scelto: scelga %3. Non è stata calcolata nessuna età.</translation>
    </message>
    <message>
        <source>The dates of this list are written in more than one order: %1. No age was worked out.</source>
        <translation>Le date di questo elenco sono scritte in più di un ordine: %1. Non è stata calcolata nessuna età.</translation>
    </message>
    <message numerus="yes">
        <source>This row is %n cell(s) wider than the header: the extra cells follow the last column.</source>
        <translation>
            <numerusform>Questa riga ha %n cella in più rispetto all&apos;intestazione: la cella in più segue l&apos;ultima colonna.</numerusform>
            <numerusform>Questa riga ha %n celle in più rispetto all&apos;intestazione: le celle in più seguono l&apos;ultima colonna.</numerusform>
        </translation>
    </message>
    <message>
        <source>This row has fewer cells than the header: the missing ones are taken as empty.</source>
        <translation>Questa riga ha meno celle dell&apos;intestazione: quelle mancanti sono considerate vuote.</translation>
    </message>
    <message>
        <source>it has no rows</source>
        <translation>non ha righe</translation>
    </message>
    <message>
        <source>it has a header line but no rows</source>
        <translation>ha solo la riga di intestazione, senza righe di dati</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it looks like a gestational age or a due date: name it &quot;gestational age&quot; or &quot;due date&quot; to have it used.</source>
        <translation>La colonna «%1» non viene usata, anche se sembra un&apos;età gestazionale o una data presunta del parto: la intitoli «Età gestazionale» o «Data presunta del parto» perché venga usata.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it holds dates.</source>
        <translation>La colonna «%1» non viene usata, anche se contiene delle date.</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>it is not CSV: a quote is out of place (a quoted field must end in a quote, and a quote inside one is written twice)</source>
        <translation>non è un CSV: c&apos;è una virgoletta fuori posto (un campo tra virgolette deve finire con una virgoletta, e una virgoletta al suo interno va scritta due volte)</translation>
    </message>
    <message>
        <source>it is too large to read</source>
        <translation>è troppo grande da leggere</translation>
    </message>
    <message>
        <source>The list is UTF-16 text (&quot;Unicode text&quot;); it is read as such.</source>
        <translation>L&apos;elenco è in testo UTF-16 («Testo Unicode»); viene letto come tale.</translation>
    </message>
    <message>
        <source>The list is not UTF-8 text; it is read as Windows-1252, as Excel&apos;s &quot;CSV&quot; writes it.</source>
        <translation>L&apos;elenco non è in testo UTF-8; viene letto come Windows-1252, come lo scrive il formato «CSV» di Excel.</translation>
    </message>
    <message>
        <source>it is not a workbook (.xlsx or .ods) nor a text file</source>
        <translation>non è una cartella di lavoro (.xlsx o .ods) né un file di testo</translation>
    </message>
    <message>
        <source>it is a zip file, but not a workbook (.xlsx or .ods)</source>
        <translation>è un file zip, ma non una cartella di lavoro (.xlsx o .ods)</translation>
    </message>
    <message>
        <source>the workbook is damaged and cannot be read (%1)</source>
        <translation>la cartella di lavoro è danneggiata e non può essere letta (%1)</translation>
    </message>
    <message>
        <source>the workbook is protected by a password, which Tempello cannot open: open it in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV</source>
        <translation>la cartella di lavoro è protetta da una password, che Tempello non può aprire: la apra in Excel o LibreOffice Calc e la salvi di nuovo senza password, come .xlsx o CSV</translation>
    </message>
    <message>
        <source>it is an old Excel workbook (.xls), which Tempello cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV</source>
        <translation>è una vecchia cartella di lavoro di Excel (.xls), che Tempello non può leggere: la apra in Excel o LibreOffice Calc e la salvi come .xlsx o CSV</translation>
    </message>
    <message>
        <source>the workbook expands to more than %1 MB, more than a class list holds: it is not read</source>
        <translation>la cartella di lavoro decompressa supera %1 MB, più di quanto contenga un elenco alunni: non viene letta</translation>
    </message>
    <message>
        <source>the workbook has no sheet named &quot;%1&quot;; its sheets are: %2</source>
        <translation>la cartella di lavoro non ha un foglio chiamato «%1»; i suoi fogli sono: %2</translation>
    </message>
    <message>
        <source>the workbook has no sheets</source>
        <translation>la cartella di lavoro non ha fogli</translation>
    </message>
    <message>
        <source>Sheet &quot;%1&quot; was read; the workbook also has %2.</source>
        <translation>È stato letto il foglio «%1»; la cartella di lavoro contiene anche %2.</translation>
    </message>
    <message>
        <source>The header is row %1: the rows above it were passed over.</source>
        <translation>L&apos;intestazione è la riga %1: le righe sopra sono state saltate.</translation>
    </message>
    <message>
        <source>Hidden columns were read like the others: %1.</source>
        <translation>Le colonne nascoste sono state lette come le altre: %1.</translation>
    </message>
</context>
<context>
    <name>Gestation</name>
    <message numerus="yes">
        <source>%n week(s)</source>
        <extracomment>Weeks of a gestational age or of a term, not a length of time: French writes them &quot;SA&quot; (semaines d&apos;aménorrhée), &quot;32 SA&quot;.</extracomment>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A gestational age: &quot;32 weeks, 3 days&quot;; French &quot;32 SA + 3 j&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Data del test</translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation>Dopo il prestito</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation>Nascita a termine o oltre: nessuna correzione, l&apos;età corretta coincide con l&apos;età cronologica.</translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation>Età cronologica di 24 mesi o più: a questa età la maggior parte dei test non prevede più la correzione per la prematurità.</translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation>Data presunta del parto non ancora raggiunta: la data di somministrazione è precedente, quindi non c&apos;è un&apos;età corretta.</translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation>Prematurità inferiore a 3 settimane: alcuni strumenti di screening correggono l&apos;età solo se la nascita è avvenuta 3 o più settimane prima del termine. L&apos;età corretta viene comunque mostrata.</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation>Arrotondamento a settimane intere: %1; età corretta calcolata dalla data presunta del parto %2.</translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation>Gli editori arrotondano in modi diversi: applichi la regola del manuale del test che sta utilizzando.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation>Nessuna nota</translation>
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
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>Results copied to the clipboard.</source>
        <translation>Risultati copiati negli appunti.</translation>
    </message>
    <message>
        <source>Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.</source>
        <translation>Impossibile copiare: questo browser consente di copiare solo in una pagina HTTPS o aperta da questo computer. Selezioni i risultati e li copi manualmente.</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Ancora nulla da mostrare: inserisca le date nella calcolatrice e prema Calcola.</translation>
    </message>
    <message>
        <source>%1 row; refused: %2</source>
        <translation>%1 riga; non calcolate: %2</translation>
    </message>
    <message>
        <source>%1 rows; refused: %2</source>
        <translation>%1 righe; non calcolate: %2</translation>
    </message>
    <message>
        <source>Found by its name</source>
        <translation>Riconosciuta dal nome</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Nessuna colonna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under %2</source>
        <translation>«%1» in %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Ancora nessun elenco.</translation>
    </message>
    <message>
        <source>This is a spreadsheet&apos;s own file, not CSV: save it from the spreadsheet as &quot;CSV UTF-8&quot;, or copy its rows and paste them here.</source>
        <translation>Questo file è una cartella di lavoro di un foglio di calcolo, non un CSV: lo salvi dal foglio di calcolo come «CSV UTF-8», oppure ne copi le righe e le incolli qui.</translation>
    </message>
    <message>
        <source>Columns not used: %1</source>
        <translation>Colonne non usate: %1</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Impossibile leggere questo elenco: %1</translation>
    </message>
    <message>
        <source>class list with ages.csv</source>
        <translation>elenco alunni con età.csv</translation>
    </message>
    <message>
        <source>%1 with ages.csv</source>
        <translation>%1 con età.csv</translation>
    </message>
    <message>
        <source>Age in years, months and days by the rule of standardized tests. Works offline; sends and stores nothing.</source>
        <translation>Età in anni, mesi e giorni secondo la regola dei test standardizzati. Funziona offline; non invia e non conserva nulla.</translation>
    </message>
    <message>
        <source>This browser cannot compute ages here: it cannot run the page&apos;s WebAssembly under the page&apos;s safety rules. Tempello works in current Firefox, Chrome, Edge, and in Safari 16 or later.</source>
        <translation>Questo browser non può calcolare l&apos;età qui: non può eseguire il WebAssembly della pagina con le sue regole di sicurezza. Tempello funziona nelle versioni attuali di Firefox, Chrome ed Edge e in Safari 16 o successivo.</translation>
    </message>
    <message>
        <source>This page came over plain HTTP: browsers then neither keep it for offline use nor let it copy to the clipboard directly. Ask for it to be served over HTTPS, or open it from a file.</source>
        <translation>Questa pagina è stata caricata tramite HTTP non cifrato: in tal caso i browser non la conservano per l&apos;uso offline e non consentono di copiare direttamente negli appunti. Chieda che venga fornita tramite HTTPS, oppure la apra da un file.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Age Details</source>
        <translation>Età in dettaglio</translation>
    </message>
    <message>
        <source>Corrected Age</source>
        <translation>Età corretta</translation>
    </message>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format.</source>
        <translation>Secondo le regole di molti test standardizzati, questo programma calcola l&apos;età dalla data di nascita e dalla data di somministrazione. Inserisca anno, mese e giorno nel formato aaaa/mm/gg.</translation>
    </message>
    <message>
        <source>Dates and age</source>
        <translation>Date ed età</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Data del test</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Data del test, anno</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Data del test, mese</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Data del test, giorno</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Data di nascita, anno</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Data di nascita, mese</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Data di nascita, giorno</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Età, anni</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Età, mesi</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Età, giorni</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data presunta del parto</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Data presunta del parto, anno</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Data presunta del parto, mese</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Data presunta del parto, giorno</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Età gestazionale</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Età gestazionale, settimane</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Età gestazionale, giorni</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prematurità</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prematurità, settimane</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prematurità, giorni</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Term that the correction counts to</source>
        <translation>Termine su cui si calcola la correzione</translation>
    </message>
    <message>
        <source>40 weeks</source>
        <translation>40 settimane</translation>
    </message>
    <message>
        <source>39 weeks</source>
        <translation>39 settimane</translation>
    </message>
    <message>
        <source>38 weeks</source>
        <translation>38 settimane</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Età cronologica</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Età cronologica, anni</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Età cronologica, mesi</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Età cronologica, giorni</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Età corretta, anni</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Età corretta, mesi</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Età corretta, giorni</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Settimane dalla nascita</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Età cronologica in settimane e giorni</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Settimane dalla DPP</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Età corretta in settimane e giorni</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copia risultati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Sottrazione in colonna: data di somministrazione, data di nascita ed età, in anni, mesi e giorni</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Prestiti</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Totale in mesi e giorni, mesi</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Totale in mesi e giorni, giorni</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Età in giorni</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Età in giorni</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Età decimale</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Età decimale, età in giorni divisa per 365,25</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Arrotonda al mese</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Arrotondamento al mese</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>15 days or more round up</source>
        <translation>15 giorni o più: per eccesso</translation>
    </message>
    <message>
        <source>16 days or more round up</source>
        <translation>16 giorni o più: per eccesso</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Età arrotondata</translation>
    </message>
    <message>
        <source>Rounded age</source>
        <translation>Età arrotondata</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Elenco alunni</translation>
    </message>
    <message>
        <source>Choose a CSV file, drop one on this view, or paste a list from a spreadsheet. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early. The list stays on this computer.</source>
        <translation>Scelga un file CSV, ne trascini uno su questa vista oppure incolli un elenco da un foglio di calcolo. Le colonne vengono riconosciute dal nome: data di nascita, data di somministrazione e, in caso di nascita pretermine, età gestazionale o data presunta del parto. L&apos;elenco resta su questo computer.</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Elenco incollato</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Formato date</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Come sono scritte le date</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Prima l&apos;anno (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Giorno, mese, anno (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mese, giorno, anno (2/29/2016)</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>da ogni riga</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Una data di somministrazione per tutte le righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Elenco alunni con età</translation>
    </message>
    <message>
        <source>Next Refused Row</source>
        <translation>Prossima riga non calcolata</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Scarica CSV</translation>
    </message>
    <message>
        <source>Tempello needs JavaScript to compute ages. It sends nothing anywhere.</source>
        <translation>Tempello richiede JavaScript per calcolare le età. Non invia alcun dato.</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Sviluppato dal team di Tempello, www.tempello.org</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 gli sviluppatori di Tempello</translation>
    </message>
    <message>
        <source>41 weeks</source>
        <translation>41 settimane</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Date of Testing</source>
        <translation>Data del test</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation>L&apos;anno di nascita deve essere compreso tra 1900 e %1</translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation>Il mese di nascita deve essere compreso tra 1 e 12</translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation>Il giorno di nascita deve essere compreso tra 1 e %1</translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation>Il mese di somministrazione deve essere compreso tra 1 e 12</translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation>Il giorno di somministrazione deve essere compreso tra 1 e %1</translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation>La data di somministrazione deve essere successiva alla data di nascita</translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation>Il mese della data presunta del parto deve essere compreso tra 1 e 12</translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation>Il giorno della data presunta del parto deve essere compreso tra 1 e %1</translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation>La data presunta del parto deve essere compresa tra il %1 e il %2</translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation>Le settimane di età gestazionale devono essere comprese tra %1 e %2</translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation>I giorni di età gestazionale devono essere compresi tra 0 e %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation>Età: %1</translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation>Totale in mesi e giorni: %1</translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation>Età in giorni: %1</translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation>Età decimale: %1</translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation>Età arrotondata (%1): %2</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>Arrotondamento: %1</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Data di nascita: %1</translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation>Data di somministrazione: %1</translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation>Età gestazionale alla nascita: %1</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation>Arrotondamento a settimane intere: %1</translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation>Termine: %1</translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation>Data presunta del parto: %1</translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation>Data presunta del parto usata (arrotondata a settimane intere): %1</translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation>Prematurità: %1</translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation>Età cronologica: %1</translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation>Età cronologica in settimane: %1</translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation>Età corretta: %1</translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation>data presunta del parto non ancora raggiunta</translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation>Età corretta in settimane: %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes, gestational age taken as %1 (4 days or more round up, 3 or fewer round down); corrected for %2</source>
        <translation>sì; età gestazionale considerata pari a %1 (4 giorni o più per eccesso, 3 o meno per difetto); correzione di %2</translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation>al mese più vicino: con 15 giorni o più, per eccesso</translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation>al mese più vicino: con 16 giorni o più, per eccesso</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation>Età corretta…</translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation>Età in dettaglio…</translation>
    </message>
    <message>
        <source>Class List…</source>
        <translation>Elenco alunni…</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 gli sviluppatori di Tempello</translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation>Età in dettaglio</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Ancora nulla da mostrare: inserisca le date nella calcolatrice e prema Calcola.</translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation>Età arrotondata, %1</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Sottrazione in colonna: data di somministrazione, data di nascita ed età, in anni, mesi e giorni</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Prestiti</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Totale in mesi e giorni, mesi</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Totale in mesi e giorni, giorni</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Età in giorni</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Età in giorni</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Età decimale</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Età decimale, età in giorni divisa per 365,25</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Arrotondamento al mese</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Arrotonda al mese</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Età arrotondata</translation>
    </message>
</context>
<context>
    <name>gui::ClassListTable</name>
    <message>
        <source>Past the header</source>
        <translation>Oltre l&apos;intestazione</translation>
    </message>
    <message>
        <source>Row %1, refused: %2</source>
        <translation>Riga %1, non calcolata: %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
</context>
<context>
    <name>gui::ClassListWnd</name>
    <message>
        <source>Class List</source>
        <translation>Elenco alunni</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).</source>
        <translation>%1 è una cartella di lavoro di un foglio di calcolo: la salvi come CSV UTF-8 (oppure ne copi le righe e le incolli qui).</translation>
    </message>
    <message>
        <source>with ages</source>
        <extracomment>The name of a saved list: the list&apos;s own name, then this.</extracomment>
        <translation>con età</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under Dates</source>
        <translation>«%1» in Formato date</translation>
    </message>
    <message>
        <source>(found by name)</source>
        <translation>(riconosciuta dal nome)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Ancora nessun elenco.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Impossibile leggere questo elenco: %1</translation>
    </message>
    <message>
        <source>Or choose which column is which in the boxes above the table.</source>
        <translation>Oppure indichi quale colonna è quale negli elenchi a discesa sopra la tabella.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), every one computed.</source>
        <translation>
            <numerusform>%n riga calcolata.</numerusform>
            <numerusform>%n righe, tutte calcolate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s); refused: %1. F8 goes to the next refused row.</source>
        <translation>
            <numerusform>%n riga; non calcolate: %1. F8 porta alla prossima riga non calcolata.</numerusform>
            <numerusform>%n righe; non calcolate: %1. F8 porta alla prossima riga non calcolata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns not used: %1.</source>
        <translation>Colonne non usate: %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no list.</source>
        <translation>Gli appunti non contengono alcun elenco. Copi prima le righe dal foglio di calcolo.</translation>
    </message>
    <message>
        <source>Open a Class List</source>
        <translation>Apri un elenco alunni</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>File CSV (*.csv);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save the List with Ages</source>
        <translation>Salva l&apos;elenco con le età</translation>
    </message>
    <message>
        <source>class list with ages</source>
        <translation>elenco alunni con età</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: a file of that name already exists, and Tempello never overwrites a file. Save it again under another name.</source>
        <translation>Impossibile scrivere %1: esiste già un file con questo nome e Tempello non sovrascrive mai un file. Lo salvi di nuovo con un altro nome.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Incolli un elenco da un foglio di calcolo (%1), apra un file CSV oppure ne trascini uno su questa finestra. Le colonne vengono riconosciute dal nome: data di nascita, data di somministrazione e, in caso di nascita pretermine, età gestazionale o data presunta del parto.</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Prima l&apos;anno (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Giorno, mese, anno (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mese, giorno, anno (2/29/2016)</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Come sono scritte le date</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>&amp;Formato date</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>da ogni riga</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Una data di somministrazione per tutte le righe</translation>
    </message>
    <message>
        <source>Date of &amp;testing</source>
        <translation>&amp;Data di somministrazione</translation>
    </message>
    <message>
        <source>Column of the dates of birth</source>
        <translation>Colonna delle date di nascita</translation>
    </message>
    <message>
        <source>Column of the dates of testing</source>
        <translation>Colonna delle date di somministrazione</translation>
    </message>
    <message>
        <source>Column of the gestational ages</source>
        <translation>Colonna delle età gestazionali</translation>
    </message>
    <message>
        <source>Column of the due dates</source>
        <translation>Colonna delle date presunte del parto</translation>
    </message>
    <message>
        <source>B&amp;irth column</source>
        <translation>Colonna data di &amp;nascita</translation>
    </message>
    <message>
        <source>Testin&amp;g column</source>
        <translation>Colonna data di so&amp;mministrazione</translation>
    </message>
    <message>
        <source>Gest&amp;ational age column</source>
        <translation>Colonna &amp;età gestazionale</translation>
    </message>
    <message>
        <source>D&amp;ue date column</source>
        <translation>Colonna data presunta del &amp;parto</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Next Refused Row</source>
        <translation>Prossima &amp;riga non calcolata</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Elenco alunni con età</translation>
    </message>
    <message>
        <source>Or choose another sheet.</source>
        <translation>Oppure scelga un altro foglio.</translation>
    </message>
    <message>
        <source>Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Elenchi alunni (*.xlsx *.ods *.csv *.txt);;Cartelle di lavoro (*.xlsx *.ods);;File CSV (*.csv);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Cartelle di lavoro di Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Incolli un elenco da un foglio di calcolo (%1), apra una cartella di lavoro (.xlsx, .ods) o un file CSV, oppure ne trascini uno su questa finestra. Le colonne vengono riconosciute dal nome: data di nascita, data di somministrazione e, in caso di nascita pretermine, età gestazionale o data presunta del parto.</translation>
    </message>
    <message>
        <source>Sheet of the workbook</source>
        <translation>Foglio della cartella di lavoro</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>F&amp;oglio</translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation>Secondo le regole di molti test standardizzati, questo programma calcola l&apos;età dalla data di nascita e dalla data di somministrazione. Inserisca anno, mese e giorno nel formato aaaa/mm/gg. %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Data del test, anno</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Data del test, mese</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Data del test, giorno</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Data di nascita, anno</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Data di nascita, mese</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Data di nascita, giorno</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Età, anni</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Età, mesi</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Età, giorni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Data del test</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Sviluppato dal team di Tempello, www.tempello.org</translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation>Età corretta</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Data del test</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Data del test, anno</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Data del test, mese</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Data del test, giorno</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Data di nascita, anno</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Data di nascita, mese</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Data di nascita, giorno</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data presunta del parto</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Data presunta del parto, anno</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Data presunta del parto, mese</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Data presunta del parto, giorno</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Età gestazionale</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Età gestazionale, settimane</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Età gestazionale, giorni</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prematurità</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prematurità, settimane</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prematurità, giorni</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation>Il termine su cui si calcola la correzione</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Età cronologica</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Età cronologica, anni</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Età cronologica, mesi</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Età cronologica, giorni</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Età corretta, anni</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Età corretta, mesi</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Età corretta, giorni</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Settimane dalla nascita</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Età cronologica in settimane e giorni</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Settimane dalla DPP</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Età corretta in settimane e giorni</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Note sui risultati</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
</context>
<context>
    <name>gui::Menu</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation>Informazioni su Tempello</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation>Copia risultati</translation>
    </message>
    <message>
        <source>Copy the results as text (%1)</source>
        <translation>Copia i risultati come testo (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
