<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation>[!! %1, %2 ··]</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>[!! %n ýéåŕ ··]</numerusform>
            <numerusform>[!! %n ýéåŕš ···]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>[!! %n ɱöñţĥ ···]</numerusform>
            <numerusform>[!! %n ɱöñţĥš ···]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>[!! %n ðåý ··]</numerusform>
            <numerusform>[!! %n ðåýš ··]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>[!! %1, %2, %3 ····]</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>[!! %n ŵééķ ··]</numerusform>
            <numerusform>[!! %n ŵééķš ···]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Borrow</name>
    <message>
        <source>Day column: %1 + %2 = %3, borrowed from month %4 of the date of testing, which becomes %5.</source>
        <translation>[!! Ðåý çöļûɱñ: %1 + %2 = %3, ƀöŕŕöŵéð ƒŕöɱ ɱöñţĥ %4 öƒ ţĥé ðåţé öƒ ţéšţîñĝ, ŵĥîçĥ ƀéçöɱéš %5. ·······························]</translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation>[!! Ðåý çöļûɱñ: ñö ƀöŕŕöŵ. ········]</translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation>[!! Ṁöñţĥ çöļûɱñ: %1 + %2 = %3, ƀöŕŕöŵéð ƒŕöɱ ýéåŕ %4 öƒ ţĥé ðåţé öƒ ţéšţîñĝ, ŵĥîçĥ ƀéçöɱéš %5. ································]</translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation>[!! Ṁöñţĥ çöļûɱñ: ñö ƀöŕŕöŵ. ········]</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation>[!! Ŕöûñð ţĥé ĝéšţåţîöñåļ åĝé ţö ŵĥöļé ŵééķš (4 ðåýš öŕ ɱöŕé ûþ, 3 öŕ ƒéŵéŕ ðöŵñ) ···························]</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>%1 &quot;%2&quot; could be day-month-year or month-day-year: choose the date order</source>
        <translation>[!! %1 &quot;%2&quot; çöûļð ƀé ðåý-ɱöñţĥ-ýéåŕ öŕ ɱöñţĥ-ðåý-ýéåŕ: çĥööšé ţĥé ðåţé öŕðéŕ ·························]</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>[!! Ýéåŕš ··]</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>[!! Ṁöñţĥš ··]</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>[!! Ðåýš ·]</translation>
    </message>
    <message>
        <source>Total months</source>
        <translation>[!! Ţöţåļ ɱöñţĥš ····]</translation>
    </message>
    <message>
        <source>Remaining days</source>
        <translation>[!! Ŕéɱåîñîñĝ ðåýš ·····]</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>[!! Éẋåçţ ðåýš ····]</translation>
    </message>
    <message>
        <source>Decimal years</source>
        <translation>[!! Ðéçîɱåļ ýéåŕš ·····]</translation>
    </message>
    <message>
        <source>Corrected years</source>
        <translation>[!! Çöŕŕéçţéð ýéåŕš ·····]</translation>
    </message>
    <message>
        <source>Corrected months</source>
        <translation>[!! Çöŕŕéçţéð ɱöñţĥš ······]</translation>
    </message>
    <message>
        <source>Corrected days</source>
        <translation>[!! Çöŕŕéçţéð ðåýš ·····]</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>[!! Ñöţéš ··]</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>[!! Éŕŕöŕ ··]</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ ·····]</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ ·····]</translation>
    </message>
    <message>
        <source>Give the gestational age or the due date, not both</source>
        <translation>[!! Ĝîṽé ţĥé ĝéšţåţîöñåļ åĝé öŕ ţĥé ðûé ðåţé, ñöţ ƀöţĥ ··················]</translation>
    </message>
    <message>
        <source>Gestational age &quot;%1&quot; is not weeks and days such as 34+2</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé &quot;%1&quot; îš ñöţ ŵééķš åñð ðåýš šûçĥ åš 34+2 ···················]</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>[!! Ðûé ðåţé ···]</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>[!! %1 îš éɱþţý ····]</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date such as %3</source>
        <translation>[!! %1 &quot;%2&quot; îš ñöţ å ðåţé šûçĥ åš %3 ···········]</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; reads only as %3, not in the order chosen</source>
        <translation>[!! %1 &quot;%2&quot; ŕéåðš öñļý åš %3, ñöţ îñ ţĥé öŕðéŕ çĥöšéñ ·················]</translation>
    </message>
    <message>
        <source>Birth year %1 read as %2.</source>
        <translation>[!! Ɓîŕţĥ ýéåŕ %1 ŕéåð åš %2. ·········]</translation>
    </message>
    <message>
        <source>Test year %1 read as %2.</source>
        <translation>[!! Ţéšţ ýéåŕ %1 ŕéåð åš %2. ········]</translation>
    </message>
    <message>
        <source>Due-date year %1 read as %2.</source>
        <translation>[!! Ðûé-ðåţé ýéåŕ %1 ŕéåð åš %2. ··········]</translation>
    </message>
    <message>
        <source>day-month-year</source>
        <translation>[!! ðåý-ɱöñţĥ-ýéåŕ ·····]</translation>
    </message>
    <message>
        <source>month-day-year</source>
        <translation>[!! ɱöñţĥ-ðåý-ýéåŕ ·····]</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>[!! ýéåŕ-ɱöñţĥ-ðåý ·····]</translation>
    </message>
    <message>
        <source>No column of dates of birth: name one &quot;date of birth&quot;, &quot;birth&quot; or &quot;DOB&quot;, or say which column it is</source>
        <translation>[!! Ñö çöļûɱñ öƒ ðåţéš öƒ ƀîŕţĥ: ñåɱé öñé &quot;ðåţé öƒ ƀîŕţĥ&quot;, &quot;ƀîŕţĥ&quot; öŕ &quot;ÐÖƁ&quot;, öŕ šåý ŵĥîçĥ çöļûɱñ îţ îš ··································]</translation>
    </message>
    <message>
        <source>No column of dates of testing: name one &quot;date of testing&quot; or &quot;test date&quot;, say which column it is, or give one date of testing for the whole list</source>
        <translation>[!! Ñö çöļûɱñ öƒ ðåţéš öƒ ţéšţîñĝ: ñåɱé öñé &quot;ðåţé öƒ ţéšţîñĝ&quot; öŕ &quot;ţéšţ ðåţé&quot;, šåý ŵĥîçĥ çöļûɱñ îţ îš, öŕ ĝîṽé öñé ðåţé öƒ ţéšţîñĝ ƒöŕ ţĥé ŵĥöļé ļîšţ ··················································]</translation>
    </message>
    <message>
        <source>%1 (Tempello)</source>
        <translation>[!! %1 (Ţéɱþéļļö) ·····]</translation>
    </message>
    <message>
        <source>The row is not text: it holds a NUL byte</source>
        <translation>[!! Ţĥé ŕöŵ îš ñöţ ţéẋţ: îţ ĥöļðš å ÑÛĻ ƀýţé ··············]</translation>
    </message>
    <message>
        <source>The row is not UTF-8 text</source>
        <translation>[!! Ţĥé ŕöŵ îš ñöţ ÛŢƑ-8 ţéẋţ ·········]</translation>
    </message>
    <message>
        <source>row %1: %2; the rows before it are written</source>
        <translation>[!! ŕöŵ %1: %2; ţĥé ŕöŵš ƀéƒöŕé îţ åŕé ŵŕîţţéñ ···············]</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in row %3</source>
        <translation>[!! %1 &quot;%2&quot; îñ ŕöŵ %3 ······]</translation>
    </message>
    <message>
        <source>%1 reads only as day-month-year, %2 only as month-day-year</source>
        <translation>[!! %1 ŕéåðš öñļý åš ðåý-ɱöñţĥ-ýéåŕ, %2 öñļý åš ɱöñţĥ-ðåý-ýéåŕ ····················]</translation>
    </message>
    <message>
        <source>The dates of this list read as %1 (%2), not in the order chosen: choose %3. No age was worked out.</source>
        <translation>[!! Ţĥé ðåţéš öƒ ţĥîš ļîšţ ŕéåð åš %1 (%2), ñöţ îñ ţĥé öŕðéŕ çĥöšéñ: çĥööšé %3. Ñö åĝé ŵåš ŵöŕķéð öûţ. ··································]</translation>
    </message>
    <message>
        <source>The dates of this list are written in more than one order: %1. No age was worked out.</source>
        <translation>[!! Ţĥé ðåţéš öƒ ţĥîš ļîšţ åŕé ŵŕîţţéñ îñ ɱöŕé ţĥåñ öñé öŕðéŕ: %1. Ñö åĝé ŵåš ŵöŕķéð öûţ. ······························]</translation>
    </message>
    <message numerus="yes">
        <source>This row is %n cell(s) wider than the header: the extra cells follow the last column.</source>
        <translation>
            <numerusform>[!! Ţĥîš ŕöŵ îš %n çéļļ ŵîðéŕ ţĥåñ ţĥé ĥéåðéŕ: ţĥé éẋţŕå çéļļš ƒöļļöŵ ţĥé ļåšţ çöļûɱñ. ·····························]</numerusform>
            <numerusform>[!! Ţĥîš ŕöŵ îš %n çéļļš ŵîðéŕ ţĥåñ ţĥé ĥéåðéŕ: ţĥé éẋţŕå çéļļš ƒöļļöŵ ţĥé ļåšţ çöļûɱñ. ·····························]</numerusform>
        </translation>
    </message>
    <message>
        <source>This row has fewer cells than the header: the missing ones are taken as empty.</source>
        <translation>[!! Ţĥîš ŕöŵ ĥåš ƒéŵéŕ çéļļš ţĥåñ ţĥé ĥéåðéŕ: ţĥé ɱîššîñĝ öñéš åŕé ţåķéñ åš éɱþţý. ···························]</translation>
    </message>
    <message>
        <source>it has no rows</source>
        <translation>[!! îţ ĥåš ñö ŕöŵš ·····]</translation>
    </message>
    <message>
        <source>it has a header line but no rows</source>
        <translation>[!! îţ ĥåš å ĥéåðéŕ ļîñé ƀûţ ñö ŕöŵš ···········]</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it looks like a gestational age or a due date: name it &quot;gestational age&quot; or &quot;due date&quot; to have it used.</source>
        <translation>[!! Çöļûɱñ &quot;%1&quot; îš ñöţ ûšéð, ţĥöûĝĥ îţ ļööķš ļîķé å ĝéšţåţîöñåļ åĝé öŕ å ðûé ðåţé: ñåɱé îţ &quot;ĝéšţåţîöñåļ åĝé&quot; öŕ &quot;ðûé ðåţé&quot; ţö ĥåṽé îţ ûšéð. ···············································]</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it holds dates.</source>
        <translation>[!! Çöļûɱñ &quot;%1&quot; îš ñöţ ûšéð, ţĥöûĝĥ îţ ĥöļðš ðåţéš. ················]</translation>
    </message>
    <message>
        <source>The list is UTF-16 text (&quot;Unicode text&quot;); it is read as such.</source>
        <translation>[!! Ţĥé ļîšţ îš ÛŢƑ-16 ţéẋţ (&quot;Ûñîçöðé ţéẋţ&quot;); îţ îš ŕéåð åš šûçĥ. ·····················]</translation>
    </message>
    <message>
        <source>The list is not UTF-8 text; it is read as Windows-1252, as Excel&apos;s &quot;CSV&quot; writes it.</source>
        <translation>[!! Ţĥé ļîšţ îš ñöţ ÛŢƑ-8 ţéẋţ; îţ îš ŕéåð åš Ŵîñðöŵš-1252, åš Éẋçéļ&apos;š &quot;ÇŠṼ&quot; ŵŕîţéš îţ. ·····························]</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>[!! îţ îš ñöţ å ţéẋţ ƒîļé ·······]</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>[!! îţ îš ñöţ ÛŢƑ-8 ţéẋţ ·······]</translation>
    </message>
    <message>
        <source>it is not CSV: a quote is out of place (a quoted field must end in a quote, and a quote inside one is written twice)</source>
        <translation>[!! îţ îš ñöţ ÇŠṼ: å ǫûöţé îš öûţ öƒ þļåçé (å ǫûöţéð ƒîéļð ɱûšţ éñð îñ å ǫûöţé, åñð å ǫûöţé îñšîðé öñé îš ŵŕîţţéñ ţŵîçé) ·········································]</translation>
    </message>
    <message>
        <source>it is too large to read</source>
        <translation>[!! îţ îš ţöö ļåŕĝé ţö ŕéåð ········]</translation>
    </message>
    <message>
        <source>it is not a workbook (.xlsx or .ods) nor a text file</source>
        <translation>[!! îţ îš ñöţ å ŵöŕķƀööķ (.ẋļšẋ öŕ .öðš) ñöŕ å ţéẋţ ƒîļé ··················]</translation>
    </message>
    <message>
        <source>it is a zip file, but not a workbook (.xlsx or .ods)</source>
        <translation>[!! îţ îš å žîþ ƒîļé, ƀûţ ñöţ å ŵöŕķƀööķ (.ẋļšẋ öŕ .öðš) ··················]</translation>
    </message>
    <message>
        <source>the workbook is damaged and cannot be read (%1)</source>
        <translation>[!! ţĥé ŵöŕķƀööķ îš ðåɱåĝéð åñð çåññöţ ƀé ŕéåð (%1) ················]</translation>
    </message>
    <message>
        <source>the workbook is protected by a password, which Tempello cannot open: open it in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV</source>
        <translation>[!! ţĥé ŵöŕķƀööķ îš þŕöţéçţéð ƀý å þåššŵöŕð, ŵĥîçĥ Ţéɱþéļļö çåññöţ öþéñ: öþéñ îţ îñ Éẋçéļ öŕ ĻîƀŕéÖƒƒîçé Çåļç åñð šåṽé îţ åĝåîñ ŵîţĥöûţ ţĥé þåššŵöŕð, åš .ẋļšẋ öŕ ÇŠṼ ························································]</translation>
    </message>
    <message>
        <source>it is an old Excel workbook (.xls), which Tempello cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV</source>
        <translation>[!! îţ îš åñ öļð Éẋçéļ ŵöŕķƀööķ (.ẋļš), ŵĥîçĥ Ţéɱþéļļö çåññöţ ŕéåð: öþéñ îţ îñ Éẋçéļ öŕ ĻîƀŕéÖƒƒîçé Çåļç åñð šåṽé îţ åš .ẋļšẋ öŕ ÇŠṼ ·············································]</translation>
    </message>
    <message>
        <source>the workbook expands to more than %1 MB, more than a class list holds: it is not read</source>
        <translation>[!! ţĥé ŵöŕķƀööķ éẋþåñðš ţö ɱöŕé ţĥåñ %1 ṀƁ, ɱöŕé ţĥåñ å çļåšš ļîšţ ĥöļðš: îţ îš ñöţ ŕéåð ······························]</translation>
    </message>
    <message>
        <source>the workbook has no sheet named &quot;%1&quot;; its sheets are: %2</source>
        <translation>[!! ţĥé ŵöŕķƀööķ ĥåš ñö šĥééţ ñåɱéð &quot;%1&quot;; îţš šĥééţš åŕé: %2 ····················]</translation>
    </message>
    <message>
        <source>the workbook has no sheets</source>
        <translation>[!! ţĥé ŵöŕķƀööķ ĥåš ñö šĥééţš ·········]</translation>
    </message>
    <message>
        <source>Sheet &quot;%1&quot; was read; the workbook also has %2.</source>
        <translation>[!! Šĥééţ &quot;%1&quot; ŵåš ŕéåð; ţĥé ŵöŕķƀööķ åļšö ĥåš %2. ················]</translation>
    </message>
    <message>
        <source>The header is row %1: the rows above it were passed over.</source>
        <translation>[!! Ţĥé ĥéåðéŕ îš ŕöŵ %1: ţĥé ŕöŵš åƀöṽé îţ ŵéŕé þåššéð öṽéŕ. ····················]</translation>
    </message>
    <message>
        <source>Hidden columns were read like the others: %1.</source>
        <translation>[!! Ĥîððéñ çöļûɱñš ŵéŕé ŕéåð ļîķé ţĥé öţĥéŕš: %1. ················]</translation>
    </message>
</context>
<context>
    <name>Gestation</name>
    <message numerus="yes">
        <source>%n week(s)</source>
        <extracomment>Weeks of a gestational age or of a term, not a length of time: French writes them &quot;SA&quot; (semaines d&apos;aménorrhée), &quot;32 SA&quot;.</extracomment>
        <translation>
            <numerusform>[!! %n ŵééķ ··]</numerusform>
            <numerusform>[!! %n ŵééķš ···]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A gestational age: &quot;32 weeks, 3 days&quot;; French &quot;32 SA + 3 j&quot;.</extracomment>
        <translation>[!! %1, %2 ··]</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>[!! %n ðåý ··]</numerusform>
            <numerusform>[!! %n ðåýš ··]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation>[!! Ýéåŕ ·]</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>[!! Ṁöñţĥ ··]</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>[!! Ðåý ·]</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ ·····]</translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation>[!! Åƒţéŕ ƀöŕŕöŵîñĝ ·····]</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ ·····]</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>[!! Åĝé ·]</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation>[!! Ɓöŕñ åţ öŕ åƒţéŕ ţéŕɱ: ñö çöŕŕéçţîöñ, ţĥé çöŕŕéçţéð åĝé éǫûåļš ţĥé çĥŕöñöļöĝîçåļ åĝé. ······························]</translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé öƒ 24 ɱöñţĥš öŕ ɱöŕé: ɱöšţ ţéšţš ñö ļöñĝéŕ çöŕŕéçţ åţ ţĥîš åĝé. ····························]</translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation>[!! Ñöţ ýéţ ðûé: ţĥé ðåţé öƒ ţéšţîñĝ îš ƀéƒöŕé ţĥé ðûé ðåţé, šö ţĥéŕé îš ñö çöŕŕéçţéð åĝé. ······························]</translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation>[!! Ɓöŕñ ļéšš ţĥåñ 3 ŵééķš éåŕļý: šöɱé šçŕééñîñĝ ţööļš çöŕŕéçţ öñļý ƒöŕ å çĥîļð ƀöŕñ 3 öŕ ɱöŕé ŵééķš éåŕļý. Ţĥé çöŕŕéçţéð åĝé îš šĥöŵñ åļļ ţĥé šåɱé. ··················································]</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation>[!! Ŕöûñðéð ţö ŵĥöļé ŵééķš: %1, çöûñţéð ƒŕöɱ ţĥé ðûé ðåţé %2. ····················]</translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation>[!! Þûƀļîšĥéŕš ŕöûñð ðîƒƒéŕéñţļý: ûšé ţĥé ŕûļé îñ ţĥé ɱåñûåļ öƒ ţĥé ţéšţ ƀéîñĝ šçöŕéð. ·····························]</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation>[!! Ñö ñöţéš ···]</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>.</source>
        <extracomment>The decimal separator: &quot;,&quot; in languages that write 10,79.</extracomment>
        <translation>[!! . ·]</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Age: %1</source>
        <translation>[!! Åĝé: %1 ··]</translation>
    </message>
    <message>
        <source>Results copied to the clipboard.</source>
        <translation>[!! Ŕéšûļţš çöþîéð ţö ţĥé çļîþƀöåŕð. ···········]</translation>
    </message>
    <message>
        <source>Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.</source>
        <translation>[!! Çöûļð ñöţ çöþý: ţĥîš ƀŕöŵšéŕ åļļöŵš çöþýîñĝ öñļý öñ åñ ĤŢŢÞŠ þåĝé öŕ öñé öþéñéð ƒŕöɱ ţĥîš çöɱþûţéŕ. Šéļéçţ ţĥé ŕéšûļţš åñð çöþý ţĥéɱ ƀý ĥåñð. ·················································]</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>[!! Ñöţĥîñĝ ţö šĥöŵ ýéţ: éñţéŕ ţĥé ðåţéš îñ ţĥé çåļçûļåţöŕ åñð þŕéšš Çåļçûļåţé. ··························]</translation>
    </message>
    <message>
        <source>Age in years, months and days by the rule of standardized tests. Works offline; sends and stores nothing.</source>
        <translation>[!! Åĝé îñ ýéåŕš, ɱöñţĥš åñð ðåýš ƀý ţĥé ŕûļé öƒ šţåñðåŕðîžéð ţéšţš. Ŵöŕķš öƒƒļîñé; šéñðš åñð šţöŕéš ñöţĥîñĝ. ·····································]</translation>
    </message>
    <message>
        <source>This browser cannot compute ages here: it cannot run the page&apos;s WebAssembly under the page&apos;s safety rules. Tempello works in current Firefox, Chrome, Edge, and in Safari 16 or later.</source>
        <translation>[!! Ţĥîš ƀŕöŵšéŕ çåññöţ çöɱþûţé åĝéš ĥéŕé: îţ çåññöţ ŕûñ ţĥé þåĝé&apos;š ŴéƀÅššéɱƀļý ûñðéŕ ţĥé þåĝé&apos;š šåƒéţý ŕûļéš. Ţéɱþéļļö ŵöŕķš îñ çûŕŕéñţ Ƒîŕéƒöẋ, Çĥŕöɱé, Éðĝé, åñð îñ Šåƒåŕî 16 öŕ ļåţéŕ. ································································]</translation>
    </message>
    <message>
        <source>This page came over plain HTTP: browsers then neither keep it for offline use nor let it copy to the clipboard directly. Ask for it to be served over HTTPS, or open it from a file.</source>
        <translation>[!! Ţĥîš þåĝé çåɱé öṽéŕ þļåîñ ĤŢŢÞ: ƀŕöŵšéŕš ţĥéñ ñéîţĥéŕ ķééþ îţ ƒöŕ öƒƒļîñé ûšé ñöŕ ļéţ îţ çöþý ţö ţĥé çļîþƀöåŕð ðîŕéçţļý. Åšķ ƒöŕ îţ ţö ƀé šéŕṽéð öṽéŕ ĤŢŢÞŠ, öŕ öþéñ îţ ƒŕöɱ å ƒîļé. ·······························································]</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>[!! Ţööļš ··]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>[!! Ļåñĝûåĝé ···]</translation>
    </message>
    <message>
        <source>Age Details</source>
        <translation>[!! Åĝé Ðéţåîļš ····]</translation>
    </message>
    <message>
        <source>Corrected Age</source>
        <translation>[!! Çöŕŕéçţéð Åĝé ·····]</translation>
    </message>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format.</source>
        <translation>[!! Ƒöļļöŵîñĝ ţĥé ŕûļéš öƒ ɱåñý šţåñðåŕðîžéð ţéšţš, ţĥîš þŕöĝŕåɱ çåļçûļåţéš åĝé öñçé ĝîṽéñ ţĥé ƀîŕţĥ ðåţé åñð çûŕŕéñţ ðåţé. Éñţéŕ ýéåŕš, ɱöñţĥš, åñð ðåýš îñ ẋẋẋẋ/ẋẋ/ẋẋ ƒöŕɱåţ. ····························································]</translation>
    </message>
    <message>
        <source>Dates and age</source>
        <translation>[!! Ðåţéš åñð åĝé ·····]</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>[!! Ýéåŕ ·]</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>[!! Ṁöñţĥ ··]</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>[!! Ðåý ·]</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>[!! Ðåţé öƒ Ţéšţîñĝ ·····]</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ýéåŕ ·······]</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ɱöñţĥ ········]</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ðåý ·······]</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>[!! Ðåţé öƒ Ɓîŕţĥ ·····]</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ýéåŕ ·······]</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ɱöñţĥ ·······]</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ðåý ······]</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>[!! Åĝé ·]</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>[!! Åĝé îñ ýéåŕš ····]</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>[!! Åĝé îñ ɱöñţĥš ·····]</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>[!! Åĝé îñ ðåýš ····]</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>[!! Çåļçûļåţé ···]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[!! Ĥéļþ ·]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>[!! Çļéåŕ ··]</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>[!! Ðûé Ðåţé ···]</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>[!! Ðûé ðåţé, ýéåŕ ·····]</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>[!! Ðûé ðåţé, ɱöñţĥ ·····]</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>[!! Ðûé ðåţé, ðåý ·····]</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>[!! Ŵééķš ··]</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>[!! Ðåýš ·]</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>[!! Ĝéšţåţîöñåļ Åĝé ·····]</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé, ŵééķš ········]</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé, ðåýš ·······]</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>[!! Ɓöŕñ Éåŕļý ····]</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>[!! Ɓöŕñ éåŕļý, ŵééķš ······]</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>[!! Ɓöŕñ éåŕļý, ðåýš ······]</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>[!! Ţéŕɱ ·]</translation>
    </message>
    <message>
        <source>Term that the correction counts to</source>
        <translation>[!! Ţéŕɱ ţĥåţ ţĥé çöŕŕéçţîöñ çöûñţš ţö ············]</translation>
    </message>
    <message>
        <source>40 weeks</source>
        <translation>[!! 40 ŵééķš ···]</translation>
    </message>
    <message>
        <source>39 weeks</source>
        <translation>[!! 39 ŵééķš ···]</translation>
    </message>
    <message>
        <source>38 weeks</source>
        <translation>[!! 38 ŵééķš ···]</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>[!! Ýéåŕš ··]</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>[!! Ṁöñţĥš ··]</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ Åĝé ······]</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé, ýéåŕš ········]</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé, ɱöñţĥš ·········]</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé, ðåýš ········]</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>[!! Çöŕŕéçţéð åĝé, ýéåŕš ·······]</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>[!! Çöŕŕéçţéð åĝé, ɱöñţĥš ·······]</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>[!! Çöŕŕéçţéð åĝé, ðåýš ·······]</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>[!! Ŵééķš ƒŕöɱ Ɓîŕţĥ ······]</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé îñ ŵééķš åñð ðåýš ············]</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>[!! Ŵééķš ƒŕöɱ Ðûé Ðåţé ·······]</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>[!! Çöŕŕéçţéð åĝé îñ ŵééķš åñð ðåýš ···········]</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>[!! Ñöţéš ··]</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>[!! Çöþý Ŕéšûļţš ····]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[!! Çļöšé ··]</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>[!! Ŵöŕķéð šûƀţŕåçţîöñ: ðåţé öƒ ţéšţîñĝ, ðåţé öƒ ƀîŕţĥ åñð åĝé, îñ ýéåŕš, ɱöñţĥš åñð ðåýš ······························]</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>[!! Ɓöŕŕöŵš ··]</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>[!! Ţöţåļ ··]</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>[!! Ţöţåļ ɱöñţĥš åñð ðåýš, ɱöñţĥš ··········]</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>[!! Ţöţåļ ɱöñţĥš åñð ðåýš, ðåýš ·········]</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>[!! Éẋåçţ Ðåýš ····]</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>[!! Éẋåçţ ðåýš ····]</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>[!! Ðéçîɱåļ Ýéåŕš ·····]</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>[!! Ðéçîɱåļ ýéåŕš, éẋåçţ ðåýš ðîṽîðéð ƀý 365.25 ···············]</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>[!! Ŕöûñð ţö Ṁöñţĥ ·····]</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>[!! Ŕöûñðîñĝ ţö å ɱöñţĥ ·······]</translation>
    </message>
    <message>
        <source>None</source>
        <translation>[!! Ñöñé ·]</translation>
    </message>
    <message>
        <source>15 days or more round up</source>
        <translation>[!! 15 ðåýš öŕ ɱöŕé ŕöûñð ûþ ········]</translation>
    </message>
    <message>
        <source>16 days or more round up</source>
        <translation>[!! 16 ðåýš öŕ ɱöŕé ŕöûñð ûþ ········]</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>[!! Ŕöûñðéð Åĝé ····]</translation>
    </message>
    <message>
        <source>Rounded age</source>
        <translation>[!! Ŕöûñðéð åĝé ····]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>[!! ÖĶ ·]</translation>
    </message>
    <message>
        <source>%1 row; refused: %2</source>
        <translation>[!! %1 ŕöŵ; ŕéƒûšéð: %2 ·······]</translation>
    </message>
    <message>
        <source>%1 rows; refused: %2</source>
        <translation>[!! %1 ŕöŵš; ŕéƒûšéð: %2 ·······]</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>[!! Ŕöŵ ·]</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>[!! Ñö ļîšţ ýéţ. ····]</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>[!! Ţĥîš ļîšţ çåññöţ ƀé ŕéåð: %1 ··········]</translation>
    </message>
    <message>
        <source>class list with ages.csv</source>
        <translation>[!! çļåšš ļîšţ ŵîţĥ åĝéš.çšṽ ········]</translation>
    </message>
    <message>
        <source>%1 with ages.csv</source>
        <translation>[!! %1 ŵîţĥ åĝéš.çšṽ ······]</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>[!! Çļåšš Ļîšţ ····]</translation>
    </message>
    <message>
        <source>Choose a CSV file, drop one on this view, or paste a list from a spreadsheet. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early. The list stays on this computer.</source>
        <translation>[!! Çĥööšé å ÇŠṼ ƒîļé, ðŕöþ öñé öñ ţĥîš ṽîéŵ, öŕ þåšţé å ļîšţ ƒŕöɱ å šþŕéåðšĥééţ. Îţš çöļûɱñš åŕé ƒöûñð ƀý ţĥéîŕ ñåɱéš: ðåţé öƒ ƀîŕţĥ, ðåţé öƒ ţéšţîñĝ, åñð å ĝéšţåţîöñåļ åĝé öŕ å ðûé ðåţé ŵĥéŕé å çĥîļð ŵåš ƀöŕñ éåŕļý. Ţĥé ļîšţ šţåýš öñ ţĥîš çöɱþûţéŕ. ······················································································]</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>[!! ÇŠṼ Ƒîļé ···]</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>[!! Þåšţéð Ļîšţ ····]</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>[!! Ðåţéš ··]</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>[!! Ĥöŵ ţĥé ðåţéš åŕé ŵŕîţţéñ ·········]</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>[!! Ýéåŕ ƒîŕšţ (2016-02-29) ········]</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>[!! Ðåý, ɱöñţĥ, ýéåŕ (29.02.2016) ··········]</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>[!! Ṁöñţĥ, ðåý, ýéåŕ (2/29/2016) ··········]</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>[!! ƒŕöɱ éåçĥ ŕöŵ ·····]</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>[!! Öñé ðåţé öƒ ţéšţîñĝ ƒöŕ éṽéŕý ŕöŵ ············]</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>[!! Çļåšš ļîšţ ŵîţĥ åĝéš ·······]</translation>
    </message>
    <message>
        <source>Next Refused Row</source>
        <translation>[!! Ñéẋţ Ŕéƒûšéð Ŕöŵ ······]</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>[!! Ðöŵñļöåð ÇŠṼ ····]</translation>
    </message>
    <message>
        <source>Found by its name</source>
        <translation>[!! Ƒöûñð ƀý îţš ñåɱé ······]</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>[!! Ñö šûçĥ çöļûɱñ ·····]</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>[!! Çöļûɱñ %1 ···]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under %2</source>
        <translation>[!! &quot;%1&quot; ûñðéŕ %2 ·····]</translation>
    </message>
    <message>
        <source>This is a spreadsheet&apos;s own file, not CSV: save it from the spreadsheet as &quot;CSV UTF-8&quot;, or copy its rows and paste them here.</source>
        <translation>[!! Ţĥîš îš å šþŕéåðšĥééţ&apos;š öŵñ ƒîļé, ñöţ ÇŠṼ: šåṽé îţ ƒŕöɱ ţĥé šþŕéåðšĥééţ åš &quot;ÇŠṼ ÛŢƑ-8&quot;, öŕ çöþý îţš ŕöŵš åñð þåšţé ţĥéɱ ĥéŕé. ············································]</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>[!! Çöļûɱñš ··]</translation>
    </message>
    <message>
        <source>Columns not used: %1</source>
        <translation>[!! Çöļûɱñš ñöţ ûšéð: %1 ·······]</translation>
    </message>
    <message>
        <source>Tempello needs JavaScript to compute ages. It sends nothing anywhere.</source>
        <translation>[!! Ţéɱþéļļö ñééðš ĴåṽåŠçŕîþţ ţö çöɱþûţé åĝéš. Îţ šéñðš ñöţĥîñĝ åñýŵĥéŕé. ························]</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>[!! Ŵŕîţţéñ ƀý ţĥé Ţéɱþéļļö ðéṽéļöþéŕš, ŵŵŵ.ţéɱþéļļö.öŕĝ ··················]</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>[!! Çöþýŕîĝĥţ (ç) 2026 Ţĥé Ţéɱþéļļö ðéṽéļöþéŕš ···············]</translation>
    </message>
    <message>
        <source>41 weeks</source>
        <translation>[!! 41 ŵééķš ···]</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Date of Testing</source>
        <translation>[!! Ðåţé öƒ Ţéšţîñĝ ·····]</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>[!! Ðåţé öƒ Ɓîŕţĥ ·····]</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>[!! Åĝé ·]</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>[!! Ýéåŕ ·]</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>[!! Ṁöñţĥ ··]</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>[!! Ðåý ·]</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation>[!! ÐÖƁ ýéåŕ ɱûšţ ŕåñĝé ƒŕöɱ 1900 ţö %1 ············]</translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation>[!! ÐÖƁ ɱöñţĥ ɱûšţ ŕåñĝé ƒŕöɱ 1 ţö 12 ············]</translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation>[!! ÐÖƁ ðåý ɱûšţ ŕåñĝé ƒŕöɱ 1 ţö %1 ···········]</translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation>[!! Ţéšţ ɱöñţĥ ɱûšţ ŕåñĝé ƒŕöɱ 1 ţö 12 ············]</translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation>[!! Ţéšţ ðåý ɱûšţ ŕåñĝé ƒŕöɱ 1 ţö %1 ···········]</translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation>[!! Ðåţé öƒ Ţéšţ ɱûšţ ƀé ļåţéŕ ţĥåñ Ðåţé öƒ Ɓîŕţĥ ················]</translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation>[!! Ðûé ðåţé ɱöñţĥ ɱûšţ ŕåñĝé ƒŕöɱ 1 ţö 12 ·············]</translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation>[!! Ðûé ðåţé ðåý ɱûšţ ŕåñĝé ƒŕöɱ 1 ţö %1 ·············]</translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation>[!! Ðûé ðåţé ɱûšţ ŕåñĝé ƒŕöɱ %1 ţö %2 ············]</translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé ŵééķš ɱûšţ ŕåñĝé ƒŕöɱ %1 ţö %2 ················]</translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé ðåýš ɱûšţ ŕåñĝé ƒŕöɱ 0 ţö %1 ···············]</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation>[!! Åĝé: %1 ··]</translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation>[!! Ţöţåļ ɱöñţĥš åñð ðåýš: %1 ·········]</translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation>[!! Éẋåçţ ðåýš: %1 ·····]</translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation>[!! Ðéçîɱåļ ýéåŕš: %1 ······]</translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation>[!! Ŕöûñðéð åĝé (%1): %2 ·······]</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>[!! Ñöţé: %1 ···]</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>[!! Ŕöûñðîñĝ: %1 ····]</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ: %1 ······]</translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ: %1 ·······]</translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé åţ ƀîŕţĥ: %1 ··········]</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation>[!! Ŕöûñðéð ţö ŵĥöļé ŵééķš: %1 ·········]</translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation>[!! Ţéŕɱ: %1 ···]</translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation>[!! Ðûé ðåţé: %1 ····]</translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation>[!! Ðûé ðåţé çöûñţéð ƒŕöɱ (ŕöûñðéð ţö ŵĥöļé ŵééķš): %1 ··················]</translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation>[!! Ɓöŕñ éåŕļý ƀý: %1 ······]</translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé: %1 ·······]</translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé îñ ŵééķš: %1 ··········]</translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation>[!! Çöŕŕéçţéð åĝé: %1 ······]</translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation>[!! ñöţ ýéţ ðûé ····]</translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation>[!! Çöŕŕéçţéð åĝé îñ ŵééķš: %1 ·········]</translation>
    </message>
    <message>
        <source>no</source>
        <translation>[!! ñö ·]</translation>
    </message>
    <message>
        <source>yes, gestational age taken as %1 (4 days or more round up, 3 or fewer round down); corrected for %2</source>
        <translation>[!! ýéš, ĝéšţåţîöñåļ åĝé ţåķéñ åš %1 (4 ðåýš öŕ ɱöŕé ŕöûñð ûþ, 3 öŕ ƒéŵéŕ ŕöûñð ðöŵñ); çöŕŕéçţéð ƒöŕ %2 ···································]</translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation>[!! ţö ţĥé ñéåŕéšţ ɱöñţĥ: 15 ðåýš öŕ ɱöŕé ŕöûñð ûþ ················]</translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation>[!! ţö ţĥé ñéåŕéšţ ɱöñţĥ: 16 ðåýš öŕ ɱöŕé ŕöûñð ûþ ················]</translation>
    </message>
    <message>
        <source>none</source>
        <translation>[!! ñöñé ·]</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation>[!! Çöŕŕéçţéð Åĝé… ·····]</translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation>[!! Åĝé Ðéţåîļš… ····]</translation>
    </message>
    <message>
        <source>Class List…</source>
        <translation>[!! Çļåšš Ļîšţ… ····]</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>[!! Çöþýŕîĝĥţ (ç) 2026 Ţĥé Ţéɱþéļļö ðéṽéļöþéŕš ···············]</translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation>[!! Åĝé Ðéţåîļš ····]</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>[!! Ñöţĥîñĝ ţö šĥöŵ ýéţ: éñţéŕ ţĥé ðåţéš îñ ţĥé çåļçûļåţöŕ åñð þŕéšš Çåļçûļåţé. ··························]</translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation>[!! Ŕöûñðéð åĝé, %1 ·····]</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>[!! Ŵöŕķéð šûƀţŕåçţîöñ: ðåţé öƒ ţéšţîñĝ, ðåţé öƒ ƀîŕţĥ åñð åĝé, îñ ýéåŕš, ɱöñţĥš åñð ðåýš ······························]</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>[!! Ɓöŕŕöŵš ··]</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>[!! Ṁöñţĥš ··]</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>[!! Ðåýš ·]</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>[!! Ţöţåļ ··]</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>[!! Ţöţåļ ɱöñţĥš åñð ðåýš, ɱöñţĥš ··········]</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>[!! Ţöţåļ ɱöñţĥš åñð ðåýš, ðåýš ·········]</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>[!! Éẋåçţ Ðåýš ····]</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>[!! Éẋåçţ ðåýš ····]</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>[!! Ðéçîɱåļ Ýéåŕš ·····]</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>[!! Ðéçîɱåļ ýéåŕš, éẋåçţ ðåýš ðîṽîðéð ƀý 365.25 ···············]</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>[!! Ŕöûñðîñĝ ţö å ɱöñţĥ ·······]</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>[!! Ŕöûñð ţö Ṁöñţĥ ·····]</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>[!! Ŕöûñðéð Åĝé ····]</translation>
    </message>
</context>
<context>
    <name>gui::ClassListTable</name>
    <message>
        <source>Row %1, refused: %2</source>
        <translation>[!! Ŕöŵ %1, ŕéƒûšéð: %2 ·······]</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>[!! Ŕöŵ %1 ··]</translation>
    </message>
    <message>
        <source>Past the header</source>
        <translation>[!! Þåšţ ţĥé ĥéåðéŕ ·····]</translation>
    </message>
</context>
<context>
    <name>gui::ClassListWnd</name>
    <message>
        <source>Class List</source>
        <translation>[!! Çļåšš Ļîšţ ····]</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>[!! %1 çåññöţ ƀé öþéñéð: %2 ········]</translation>
    </message>
    <message>
        <source>with ages</source>
        <extracomment>The name of a saved list: the list&apos;s own name, then this.</extracomment>
        <translation>[!! ŵîţĥ åĝéš ···]</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>[!! Ñö ļîšţ ýéţ. ····]</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>[!! Ţĥîš ļîšţ çåññöţ ƀé ŕéåð: %1 ··········]</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), every one computed.</source>
        <translation>
            <numerusform>[!! %n ŕöŵ, éṽéŕý öñé çöɱþûţéð. ·········]</numerusform>
            <numerusform>[!! %n ŕöŵš, éṽéŕý öñé çöɱþûţéð. ··········]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s); refused: %1. F8 goes to the next refused row.</source>
        <translation>
            <numerusform>[!! %n ŕöŵ; ŕéƒûšéð: %1. Ƒ8 ĝöéš ţö ţĥé ñéẋţ ŕéƒûšéð ŕöŵ. ···················]</numerusform>
            <numerusform>[!! %n ŕöŵš; ŕéƒûšéð: %1. Ƒ8 ĝöéš ţö ţĥé ñéẋţ ŕéƒûšéð ŕöŵ. ···················]</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no list.</source>
        <translation>[!! Ţĥé çļîþƀöåŕð ĥöļðš ñö ļîšţ. ··········]</translation>
    </message>
    <message>
        <source>Open a Class List</source>
        <translation>[!! Öþéñ å Çļåšš Ļîšţ ······]</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>[!! ÇŠṼ ƒîļéš (*.çšṽ);;Ţéẋţ ƒîļéš (*.ţẋţ);;Åļļ ƒîļéš (*) ··················]</translation>
    </message>
    <message>
        <source>Save the List with Ages</source>
        <translation>[!! Šåṽé ţĥé Ļîšţ ŵîţĥ Åĝéš ········]</translation>
    </message>
    <message>
        <source>class list with ages</source>
        <translation>[!! çļåšš ļîšţ ŵîţĥ åĝéš ·······]</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>[!! ÇŠṼ ƒîļéš (*.çšṽ) ······]</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>[!! %1 çåññöţ ƀé ŵŕîţţéñ: %2 ········]</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>[!! Šåṽéð åš %1 ····]</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>[!! Ŕöŵ %1: %2 ····]</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>[!! Ýéåŕ ƒîŕšţ (2016-02-29) ········]</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>[!! Ðåý, ɱöñţĥ, ýéåŕ (29.02.2016) ··········]</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>[!! Ṁöñţĥ, ðåý, ýéåŕ (2/29/2016) ··········]</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>[!! Ĥöŵ ţĥé ðåţéš åŕé ŵŕîţţéñ ·········]</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>[!! &amp;Dåţéš ··]</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>[!! ƒŕöɱ éåçĥ ŕöŵ ·····]</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>[!! Öñé ðåţé öƒ ţéšţîñĝ ƒöŕ éṽéŕý ŕöŵ ············]</translation>
    </message>
    <message>
        <source>Date of &amp;testing</source>
        <translation>[!! Ðåţé öƒ &amp;téšţîñĝ ······]</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>[!! &amp;Oþéñ… ··]</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>[!! &amp;Såṽé ··]</translation>
    </message>
    <message>
        <source>&amp;Next Refused Row</source>
        <translation>[!! &amp;Néẋţ Ŕéƒûšéð Ŕöŵ ······]</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>[!! Çļåšš ļîšţ ŵîţĥ åĝéš ·······]</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).</source>
        <translation>[!! %1 îš å šþŕéåðšĥééţ ŵöŕķƀööķ: šåṽé îţ åš ÇŠṼ ÛŢƑ-8 (öŕ çöþý îţš ŕöŵš åñð þåšţé ţĥéɱ ĥéŕé). ·······························]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under Dates</source>
        <translation>[!! &quot;%1&quot; ûñðéŕ Ðåţéš ······]</translation>
    </message>
    <message>
        <source>(found by name)</source>
        <translation>[!! (ƒöûñð ƀý ñåɱé) ·····]</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>[!! (ñöñé) ··]</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>[!! Çöļûɱñ %1 ···]</translation>
    </message>
    <message>
        <source>Or choose which column is which in the boxes above the table.</source>
        <translation>[!! Öŕ çĥööšé ŵĥîçĥ çöļûɱñ îš ŵĥîçĥ îñ ţĥé ƀöẋéš åƀöṽé ţĥé ţåƀļé. ·····················]</translation>
    </message>
    <message>
        <source>Column of the dates of birth</source>
        <translation>[!! Çöļûɱñ öƒ ţĥé ðåţéš öƒ ƀîŕţĥ ··········]</translation>
    </message>
    <message>
        <source>Column of the dates of testing</source>
        <translation>[!! Çöļûɱñ öƒ ţĥé ðåţéš öƒ ţéšţîñĝ ··········]</translation>
    </message>
    <message>
        <source>Column of the gestational ages</source>
        <translation>[!! Çöļûɱñ öƒ ţĥé ĝéšţåţîöñåļ åĝéš ··········]</translation>
    </message>
    <message>
        <source>Column of the due dates</source>
        <translation>[!! Çöļûɱñ öƒ ţĥé ðûé ðåţéš ········]</translation>
    </message>
    <message>
        <source>B&amp;irth column</source>
        <translation>[!! Ɓ&amp;iŕţĥ çöļûɱñ ·····]</translation>
    </message>
    <message>
        <source>Testin&amp;g column</source>
        <translation>[!! Ţéšţîñ&amp;g çöļûɱñ ·····]</translation>
    </message>
    <message>
        <source>Gest&amp;ational age column</source>
        <translation>[!! Ĝéšţ&amp;aţîöñåļ åĝé çöļûɱñ ········]</translation>
    </message>
    <message>
        <source>D&amp;ue date column</source>
        <translation>[!! Ð&amp;ué ðåţé çöļûɱñ ······]</translation>
    </message>
    <message>
        <source>Columns not used: %1.</source>
        <translation>[!! Çöļûɱñš ñöţ ûšéð: %1. ·······]</translation>
    </message>
    <message>
        <source>%1 cannot be written: a file of that name already exists, and Tempello never overwrites a file. Save it again under another name.</source>
        <translation>[!! %1 çåññöţ ƀé ŵŕîţţéñ: å ƒîļé öƒ ţĥåţ ñåɱé åļŕéåðý éẋîšţš, åñð Ţéɱþéļļö ñéṽéŕ öṽéŕŵŕîţéš å ƒîļé. Šåṽé îţ åĝåîñ ûñðéŕ åñöţĥéŕ ñåɱé. ·············································]</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>[!! Þåšţé å ļîšţ ƒŕöɱ å šþŕéåðšĥééţ (%1), öþéñ å ÇŠṼ ƒîļé, öŕ ðŕöþ öñé öñ ţĥîš ŵîñðöŵ. Îţš çöļûɱñš åŕé ƒöûñð ƀý ţĥéîŕ ñåɱéš: ðåţé öƒ ƀîŕţĥ, ðåţé öƒ ţéšţîñĝ, åñð å ĝéšţåţîöñåļ åĝé öŕ å ðûé ðåţé ŵĥéŕé å çĥîļð ŵåš ƀöŕñ éåŕļý. ············································································]</translation>
    </message>
    <message>
        <source>Or choose another sheet.</source>
        <translation>[!! Öŕ çĥööšé åñöţĥéŕ šĥééţ. ········]</translation>
    </message>
    <message>
        <source>Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>[!! Çļåšš ļîšţš (*.ẋļšẋ *.öðš *.çšṽ *.ţẋţ);;Ŵöŕķƀööķš (*.ẋļšẋ *.öðš);;ÇŠṼ ƒîļéš (*.çšṽ);;Ţéẋţ ƒîļéš (*.ţẋţ);;Åļļ ƒîļéš (*) ·········································]</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>[!! Éẋçéļ ŵöŕķƀööķš (*.ẋļšẋ) ········]</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>[!! Þåšţé å ļîšţ ƒŕöɱ å šþŕéåðšĥééţ (%1), öþéñ å ŵöŕķƀööķ (.ẋļšẋ, .öðš) öŕ å ÇŠṼ ƒîļé, öŕ ðŕöþ öñé öñ ţĥîš ŵîñðöŵ. Îţš çöļûɱñš åŕé ƒöûñð ƀý ţĥéîŕ ñåɱéš: ðåţé öƒ ƀîŕţĥ, ðåţé öƒ ţéšţîñĝ, åñð å ĝéšţåţîöñåļ åĝé öŕ å ðûé ðåţé ŵĥéŕé å çĥîļð ŵåš ƀöŕñ éåŕļý. ······················································································]</translation>
    </message>
    <message>
        <source>Sheet of the workbook</source>
        <translation>[!! Šĥééţ öƒ ţĥé ŵöŕķƀööķ ·······]</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>[!! Š&amp;hééţ ··]</translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation>[!! Ƒöļļöŵîñĝ ţĥé ŕûļéš öƒ ɱåñý šţåñðåŕðîžéð ţéšţš, ţĥîš þŕöĝŕåɱ çåļçûļåţéš åĝé öñçé ĝîṽéñ ţĥé ƀîŕţĥ ðåţé åñð çûŕŕéñţ ðåţé. Éñţéŕ ýéåŕš, ɱöñţĥš, åñð ðåýš îñ ẋẋẋẋ/ẋẋ/ẋẋ ƒöŕɱåţ. %1 ·····························································]</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>[!! Çåļçûļåţé ···]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>[!! Çļéåŕ ··]</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ýéåŕ ·······]</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ɱöñţĥ ········]</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ðåý ·······]</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ýéåŕ ·······]</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ɱöñţĥ ·······]</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ðåý ······]</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>[!! Åĝé îñ ýéåŕš ····]</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>[!! Åĝé îñ ɱöñţĥš ·····]</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>[!! Åĝé îñ ðåýš ····]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[!! Ĥéļþ ·]</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>[!! Ðåţé öƒ Ţéšţîñĝ ·····]</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>[!! Ðåţé öƒ Ɓîŕţĥ ·····]</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>[!! Åĝé ·]</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>[!! Ýéåŕ ·]</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>[!! Ṁöñţĥ ··]</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>[!! Ðåý ·]</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>[!! Ŵŕîţţéñ ƀý ţĥé Ţéɱþéļļö ðéṽéļöþéŕš, ŵŵŵ.ţéɱþéļļö.öŕĝ ··················]</translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation>[!! Çöŕŕéçţéð Åĝé ·····]</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>[!! Ýéåŕ ·]</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>[!! Ṁöñţĥ ··]</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>[!! Ðåý ·]</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>[!! Ðåţé öƒ Ţéšţîñĝ ·····]</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ýéåŕ ·······]</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ɱöñţĥ ········]</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>[!! Ðåţé öƒ ţéšţîñĝ, ðåý ·······]</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>[!! Ðåţé öƒ Ɓîŕţĥ ·····]</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ýéåŕ ·······]</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ɱöñţĥ ·······]</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>[!! Ðåţé öƒ ƀîŕţĥ, ðåý ······]</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>[!! Ðûé Ðåţé ···]</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>[!! Ðûé ðåţé, ýéåŕ ·····]</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>[!! Ðûé ðåţé, ɱöñţĥ ·····]</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>[!! Ðûé ðåţé, ðåý ·····]</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>[!! Ŵééķš ··]</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>[!! Ðåýš ·]</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>[!! Ĝéšţåţîöñåļ Åĝé ·····]</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé, ŵééķš ········]</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>[!! Ĝéšţåţîöñåļ åĝé, ðåýš ·······]</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>[!! Ɓöŕñ Éåŕļý ····]</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>[!! Ɓöŕñ éåŕļý, ŵééķš ······]</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>[!! Ɓöŕñ éåŕļý, ðåýš ······]</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>[!! %n ŵééķš ···]</numerusform>
            <numerusform>[!! %n ŵééķš ···]</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>[!! Ţéŕɱ ·]</translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation>[!! Ţĥé ţéŕɱ ţĥåţ ţĥé çöŕŕéçţîöñ çöûñţš ţö ·············]</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>[!! Ýéåŕš ··]</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>[!! Ṁöñţĥš ··]</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ Åĝé ······]</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé, ýéåŕš ········]</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé, ɱöñţĥš ·········]</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé, ðåýš ········]</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>[!! Çöŕŕéçţéð åĝé, ýéåŕš ·······]</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>[!! Çöŕŕéçţéð åĝé, ɱöñţĥš ·······]</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>[!! Çöŕŕéçţéð åĝé, ðåýš ·······]</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>[!! Ŵééķš ƒŕöɱ Ɓîŕţĥ ······]</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>[!! Çĥŕöñöļöĝîçåļ åĝé îñ ŵééķš åñð ðåýš ············]</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>[!! Ŵééķš ƒŕöɱ Ðûé Ðåţé ·······]</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>[!! Çöŕŕéçţéð åĝé îñ ŵééķš åñð ðåýš ···········]</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>[!! Ñöţéš öñ ţĥé ŕéšûļţš ·······]</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>[!! Çåļçûļåţé ···]</translation>
    </message>
</context>
<context>
    <name>gui::Menu</name>
    <message>
        <source>File</source>
        <translation>[!! Ƒîļé ·]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>[!! Þŕîñţ ··]</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>[!! Ǫûîţ ·]</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>[!! Éðîţ ·]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>[!! Ûñðö ·]</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>[!! Çûţ ·]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>[!! Çöþý ·]</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>[!! Þåšţé ··]</translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation>[!! Åƀöûţ Ţéɱþéļļö ·····]</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>[!! Ţööļš ··]</translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation>[!! Çöþý Ŕéšûļţš ····]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[!! Çļöšé ··]</translation>
    </message>
    <message>
        <source>Copy the results as text (%1)</source>
        <translation>[!! Çöþý ţĥé ŕéšûļţš åš ţéẋţ (%1) ··········]</translation>
    </message>
</context>
</TS>
