<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Borrow</name>
    <message>
        <source>Day column: %1 + %2 = %3, borrowed from month %4 of the date of testing, which becomes %5.</source>
        <translation>Colonne des jours&#xa0;: %1 + %2 = %3, emprunt au mois %4 de la date de passation (le mois devient %5).</translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation>Colonne des jours&#xa0;: pas d’emprunt.</translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation>Colonne des mois&#xa0;: %1 + %2 = %3, emprunt à l’année %4 de la date de passation (l’année devient %5).</translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation>Colonne des mois&#xa0;: pas d’emprunt.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation>Arrondir l’âge gestationnel à la semaine la plus proche (4 jours ou plus vers le haut, 3 ou moins vers le bas)</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>%1 &quot;%2&quot; could be day-month-year or month-day-year: choose the date order</source>
        <translation>%1&#xa0;: «&#x202f;%2&#x202f;» peut se lire jour-mois-année ou mois-jour-année&#xa0;: choisissez l’ordre dans «&#x202f;Dates&#x202f;»</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Total months</source>
        <translation>Mois au total</translation>
    </message>
    <message>
        <source>Remaining days</source>
        <translation>Jours restants</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Âge en jours</translation>
    </message>
    <message>
        <source>Decimal years</source>
        <translation>Âge décimal</translation>
    </message>
    <message>
        <source>Corrected years</source>
        <translation>Âge corrigé (années)</translation>
    </message>
    <message>
        <source>Corrected months</source>
        <translation>Âge corrigé (mois)</translation>
    </message>
    <message>
        <source>Corrected days</source>
        <translation>Âge corrigé (jours)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>Give the gestational age or the due date, not both</source>
        <translation>Indiquez l’âge gestationnel ou la date prévue d’accouchement, pas les deux</translation>
    </message>
    <message>
        <source>Gestational age &quot;%1&quot; is not weeks and days such as 34+2</source>
        <translation>L’âge gestationnel «&#x202f;%1&#x202f;» n’est pas en semaines et jours comme 34+2</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date prévue d’accouchement</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date such as %3</source>
        <translation>%1 «&#x202f;%2&#x202f;» n’est pas une date comme %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; reads only as %3, not in the order chosen</source>
        <translation>%1 «&#x202f;%2&#x202f;» ne se lit que comme %3, pas dans l’ordre choisi</translation>
    </message>
    <message>
        <source>Birth year %1 read as %2.</source>
        <translation>Année de naissance %1 lue comme %2.</translation>
    </message>
    <message>
        <source>Test year %1 read as %2.</source>
        <translation>Année de passation %1 lue comme %2.</translation>
    </message>
    <message>
        <source>Due-date year %1 read as %2.</source>
        <translation>Année de la date prévue d’accouchement %1 lue comme %2.</translation>
    </message>
    <message>
        <source>day-month-year</source>
        <translation>jour-mois-année</translation>
    </message>
    <message>
        <source>month-day-year</source>
        <translation>mois-jour-année</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>année-mois-jour</translation>
    </message>
    <message>
        <source>No column of dates of birth: name one &quot;date of birth&quot;, &quot;birth&quot; or &quot;DOB&quot;, or say which column it is</source>
        <translation>aucune colonne de dates de naissance&#xa0;: intitulez-en une «&#x202f;date de naissance&#x202f;», «&#x202f;naissance&#x202f;» ou «&#x202f;DDN&#x202f;», ou indiquez laquelle c’est</translation>
    </message>
    <message>
        <source>No column of dates of testing: name one &quot;date of testing&quot; or &quot;test date&quot;, say which column it is, or give one date of testing for the whole list</source>
        <translation>aucune colonne de dates de passation&#xa0;: intitulez-en une «&#x202f;date de passation&#x202f;» ou «&#x202f;date du bilan&#x202f;», indiquez laquelle c’est, ou donnez une date de passation pour toute la liste</translation>
    </message>
    <message>
        <source>%1 (Tempello)</source>
        <translation>%1 (Tempello)</translation>
    </message>
    <message>
        <source>The row is not text: it holds a NUL byte</source>
        <translation>La ligne n’est pas du texte&#xa0;: elle contient un octet NUL</translation>
    </message>
    <message>
        <source>The row is not UTF-8 text</source>
        <translation>La ligne n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>row %1: %2; the rows before it are written</source>
        <translation>ligne %1&#xa0;: %2&#x202f;; les lignes précédentes ont été écrites</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in row %3</source>
        <translation>%1 «&#x202f;%2&#x202f;» à la ligne %3</translation>
    </message>
    <message>
        <source>%1 reads only as day-month-year, %2 only as month-day-year</source>
        <translation>%1 ne se lit que comme jour-mois-année, %2 que comme mois-jour-année</translation>
    </message>
    <message>
        <source>The dates of this list read as %1 (%2), not in the order chosen: choose %3. No age was worked out.</source>
        <translation>les dates de cette liste se lisent comme %1 (%2), pas dans l’ordre choisi&#xa0;: choisissez %3. Aucun âge n’a été calculé.</translation>
    </message>
    <message>
        <source>The dates of this list are written in more than one order: %1. No age was worked out.</source>
        <translation>les dates de cette liste sont écrites dans plus d’un ordre&#xa0;: %1. Aucun âge n’a été calculé.</translation>
    </message>
    <message numerus="yes">
        <source>This row is %n cell(s) wider than the header: the extra cells follow the last column.</source>
        <translation>
            <numerusform>Cette ligne a %n cellule de plus que l’en-tête&#xa0;: la cellule en trop suit la dernière colonne.</numerusform>
            <numerusform>Cette ligne a %n cellules de plus que l’en-tête&#xa0;: les cellules en trop suivent la dernière colonne.</numerusform>
        </translation>
    </message>
    <message>
        <source>This row has fewer cells than the header: the missing ones are taken as empty.</source>
        <translation>Cette ligne a moins de cellules que l’en-tête&#xa0;: les cellules manquantes sont considérées comme vides.</translation>
    </message>
    <message>
        <source>it has no rows</source>
        <translation>elle n’a aucune ligne</translation>
    </message>
    <message>
        <source>it has a header line but no rows</source>
        <translation>elle n’a qu’une ligne d’en-tête, sans ligne de données</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it looks like a gestational age or a due date: name it &quot;gestational age&quot; or &quot;due date&quot; to have it used.</source>
        <translation>La colonne «&#x202f;%1&#x202f;» n’est pas utilisée, bien qu’elle ressemble à un âge gestationnel ou à une date prévue d’accouchement&#xa0;: intitulez-la «&#x202f;âge gestationnel&#x202f;» ou «&#x202f;date prévue d’accouchement&#x202f;» pour qu’elle soit utilisée.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it holds dates.</source>
        <translation>La colonne «&#x202f;%1&#x202f;» n’est pas utilisée, bien qu’elle contienne des dates.</translation>
    </message>
    <message>
        <source>The list is UTF-16 text (&quot;Unicode text&quot;); it is read as such.</source>
        <translation>La liste est du texte UTF-16 («&#x202f;Texte Unicode&#x202f;»)&#x202f;; elle est lue comme telle.</translation>
    </message>
    <message>
        <source>The list is not UTF-8 text; it is read as Windows-1252, as Excel&apos;s &quot;CSV&quot; writes it.</source>
        <translation>La liste n’est pas du texte UTF-8&#x202f;; elle est lue en Windows-1252, comme l’écrit le format «&#x202f;CSV&#x202f;» d’Excel.</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it is not CSV: a quote is out of place (a quoted field must end in a quote, and a quote inside one is written twice)</source>
        <translation>ce n’est pas du CSV&#xa0;: un guillemet est mal placé (un champ entre guillemets doit finir par un guillemet, et un guillemet à l’intérieur s’écrit deux fois)</translation>
    </message>
    <message>
        <source>it is too large to read</source>
        <translation>il est trop volumineux pour être lu</translation>
    </message>
    <message>
        <source>it is not a workbook (.xlsx or .ods) nor a text file</source>
        <translation>ce n’est ni un classeur (.xlsx ou .ods) ni un fichier texte</translation>
    </message>
    <message>
        <source>it is a zip file, but not a workbook (.xlsx or .ods)</source>
        <translation>c’est un fichier zip, mais pas un classeur (.xlsx ou .ods)</translation>
    </message>
    <message>
        <source>the workbook is damaged and cannot be read (%1)</source>
        <translation>le classeur est endommagé et ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the workbook is protected by a password, which Tempello cannot open: open it in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV</source>
        <translation>le classeur est protégé par un mot de passe, que Tempello ne peut pas ouvrir&#xa0;: ouvrez-le dans Excel ou LibreOffice Calc et enregistrez-le sans mot de passe, en .xlsx ou en CSV</translation>
    </message>
    <message>
        <source>it is an old Excel workbook (.xls), which Tempello cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV</source>
        <translation>c’est un ancien classeur Excel (.xls), que Tempello ne peut pas lire&#xa0;: ouvrez-le dans Excel ou LibreOffice Calc et enregistrez-le en .xlsx ou en CSV</translation>
    </message>
    <message>
        <source>the workbook expands to more than %1 MB, more than a class list holds: it is not read</source>
        <translation>le classeur dépasse %1&#xa0;Mo une fois décompressé, plus qu’une liste de classe&#xa0;: il n’est pas lu</translation>
    </message>
    <message>
        <source>the workbook has no sheet named &quot;%1&quot;; its sheets are: %2</source>
        <translation>le classeur n’a pas de feuille nommée «&#x202f;%1&#x202f;»&#x202f;; ses feuilles sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>the workbook has no sheets</source>
        <translation>le classeur n’a aucune feuille</translation>
    </message>
    <message>
        <source>Sheet &quot;%1&quot; was read; the workbook also has %2.</source>
        <translation>La feuille «&#x202f;%1&#x202f;» a été lue&#x202f;; le classeur contient aussi %2.</translation>
    </message>
    <message>
        <source>The header is row %1: the rows above it were passed over.</source>
        <translation>L’en-tête est la ligne %1&#xa0;: les lignes au-dessus ont été ignorées.</translation>
    </message>
    <message>
        <source>Hidden columns were read like the others: %1.</source>
        <translation>Les colonnes masquées ont été lues comme les autres&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Gestation</name>
    <message numerus="yes">
        <source>%n week(s)</source>
        <extracomment>Weeks of a gestational age or of a term, not a length of time: French writes them &quot;SA&quot; (semaines d&apos;aménorrhée), &quot;32 SA&quot;.</extracomment>
        <translation>
            <numerusform>%n SA</numerusform>
            <numerusform>%n SA</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A gestational age: &quot;32 weeks, 3 days&quot;; French &quot;32 SA + 3 j&quot;.</extracomment>
        <translation>%1 + %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n j</numerusform>
            <numerusform>%n j</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation>Après emprunt</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation>Né à terme ou après&#xa0;: pas de correction, l’âge corrigé est égal à l’âge chronologique.</translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation>Âge chronologique de 24 mois ou plus&#xa0;: la plupart des tests ne corrigent plus l’âge à partir de 24 mois.</translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation>Terme prévu non atteint&#xa0;: la date de passation précède la date prévue d’accouchement, il n’y a donc pas d’âge corrigé.</translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation>Né moins de 3 semaines avant terme&#xa0;: certains outils de dépistage ne corrigent l’âge que pour un enfant né 3 semaines ou plus avant terme. L’âge corrigé est tout de même affiché.</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation>Arrondi à la semaine la plus proche&#xa0;: %1, compté à partir de la date prévue d’accouchement %2.</translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation>Les éditeurs arrondissent différemment&#xa0;: appliquez la règle du manuel du test que vous cotez.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation>Aucune remarque</translation>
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
        <translation>Âge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Results copied to the clipboard.</source>
        <translation>Résultats copiés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.</source>
        <translation>Copie impossible&#xa0;: ce navigateur ne permet de copier que sur une page HTTPS ou ouverte depuis cet ordinateur. Sélectionnez les résultats et copiez-les à la main.</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Rien à afficher pour l’instant&#xa0;: saisissez les dates dans la calculatrice et cliquez sur Calculer.</translation>
    </message>
    <message>
        <source>Age in years, months and days by the rule of standardized tests. Works offline; sends and stores nothing.</source>
        <translation>Âge en années, mois et jours selon la règle des tests standardisés. Fonctionne hors ligne&#x202f;; n’envoie et ne conserve rien.</translation>
    </message>
    <message>
        <source>This browser cannot compute ages here: it cannot run the page&apos;s WebAssembly under the page&apos;s safety rules. Tempello works in current Firefox, Chrome, Edge, and in Safari 16 or later.</source>
        <translation>Ce navigateur ne peut pas calculer d’âge ici&#xa0;: il ne peut pas exécuter le WebAssembly de la page selon ses règles de sécurité. Tempello fonctionne avec les versions actuelles de Firefox, Chrome et Edge, et avec Safari 16 ou ultérieur.</translation>
    </message>
    <message>
        <source>This page came over plain HTTP: browsers then neither keep it for offline use nor let it copy to the clipboard directly. Ask for it to be served over HTTPS, or open it from a file.</source>
        <translation>Cette page a été chargée en HTTP non sécurisé&#xa0;: les navigateurs ne la gardent alors pas pour un usage hors ligne et ne permettent pas de copier directement dans le presse-papiers. Demandez qu’elle soit servie en HTTPS, ou ouvrez-la depuis un fichier.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Age Details</source>
        <translation>Détail de l’âge</translation>
    </message>
    <message>
        <source>Corrected Age</source>
        <translation>Âge corrigé</translation>
    </message>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format.</source>
        <translation>Selon les règles de nombreux tests standardisés, ce programme calcule l’âge à partir de la date de naissance et de la date de passation. Saisissez l’année, le mois et le jour (aaaa/mm/jj).</translation>
    </message>
    <message>
        <source>Dates and age</source>
        <translation>Dates et âge</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Date de passation, année</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Date de passation, mois</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Date de passation, jour</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Date de naissance, année</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Date de naissance, mois</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Date de naissance, jour</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Âge, années</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Âge, mois</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Âge, jours</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>DPA</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Date prévue d’accouchement, année</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Date prévue d’accouchement, mois</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Date prévue d’accouchement, jour</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Âge gestationnel</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Âge gestationnel, semaines</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Âge gestationnel, jours</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prématurité</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prématurité, semaines</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prématurité, jours</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>Term that the correction counts to</source>
        <translation>Terme sur lequel se base la correction</translation>
    </message>
    <message>
        <source>40 weeks</source>
        <translation>40 SA</translation>
    </message>
    <message>
        <source>39 weeks</source>
        <translation>39 SA</translation>
    </message>
    <message>
        <source>38 weeks</source>
        <translation>38 SA</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Âge chronologique</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Âge chronologique, années</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Âge chronologique, mois</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Âge chronologique, jours</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Âge corrigé, années</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Âge corrigé, mois</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Âge corrigé, jours</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Semaines depuis la naissance</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Âge chronologique en semaines et jours</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Semaines depuis la DPA</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Âge corrigé en semaines et jours</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Soustraction détaillée&#xa0;: date de passation, date de naissance et âge, en années, mois et jours</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Emprunts</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Total en mois et jours, mois</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Total en mois et jours, jours</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Âge en jours</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Âge en jours</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Âge décimal</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Âge décimal, âge en jours divisé par 365,25</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Arrondir au mois</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Arrondi au mois</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>15 days or more round up</source>
        <translation>À partir de 15 jours, arrondi au mois supérieur</translation>
    </message>
    <message>
        <source>16 days or more round up</source>
        <translation>À partir de 16 jours, arrondi au mois supérieur</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Âge arrondi</translation>
    </message>
    <message>
        <source>Rounded age</source>
        <translation>Âge arrondi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 row; refused: %2</source>
        <translation>%1 ligne&#x202f;; refusées&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 rows; refused: %2</source>
        <translation>%1 lignes&#x202f;; refusées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Pas encore de liste.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Impossible de lire cette liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>class list with ages.csv</source>
        <translation>liste de classe avec les âges.csv</translation>
    </message>
    <message>
        <source>%1 with ages.csv</source>
        <translation>%1 avec les âges.csv</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Liste de classe</translation>
    </message>
    <message>
        <source>Choose a CSV file, drop one on this view, or paste a list from a spreadsheet. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early. The list stays on this computer.</source>
        <translation>Choisissez un fichier CSV, déposez-en un sur cette vue ou collez une liste depuis un tableur. Les colonnes sont reconnues par leur nom&#xa0;: date de naissance, date de passation et, pour un enfant né avant terme, âge gestationnel ou date prévue d’accouchement. La liste reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Liste collée</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Comment les dates sont écrites</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Année d’abord (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Jour, mois, année (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mois, jour, année (2/29/2016)</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>de chaque ligne</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Une date de passation pour toutes les lignes</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Liste de classe avec les âges</translation>
    </message>
    <message>
        <source>Next Refused Row</source>
        <translation>Ligne refusée suivante</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Télécharger le CSV</translation>
    </message>
    <message>
        <source>Found by its name</source>
        <translation>Reconnue par son nom</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Aucune colonne</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under %2</source>
        <translation>«&#x202f;%1&#x202f;» sous %2</translation>
    </message>
    <message>
        <source>This is a spreadsheet&apos;s own file, not CSV: save it from the spreadsheet as &quot;CSV UTF-8&quot;, or copy its rows and paste them here.</source>
        <translation>Ce fichier est un classeur de tableur, pas un CSV&#xa0;: enregistrez-le depuis le tableur au format «&#x202f;CSV UTF-8&#x202f;», ou copiez ses lignes et collez-les ici.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Columns not used: %1</source>
        <translation>Colonnes non utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tempello needs JavaScript to compute ages. It sends nothing anywhere.</source>
        <translation>Tempello a besoin de JavaScript pour calculer les âges. Il n’envoie rien nulle part.</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Développé par l’équipe Tempello, www.tempello.org</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 les développeurs de Tempello</translation>
    </message>
    <message>
        <source>41 weeks</source>
        <translation>41 SA</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Date of Testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation>L’année de naissance doit être comprise entre 1900 et %1</translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation>Le mois de naissance doit être compris entre 1 et 12</translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation>Le jour de naissance doit être compris entre 1 et %1</translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation>Le mois de passation doit être compris entre 1 et 12</translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation>Le jour de passation doit être compris entre 1 et %1</translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation>La date de passation doit être postérieure à la date de naissance</translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation>Le mois de la date prévue d’accouchement doit être compris entre 1 et 12</translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation>Le jour de la date prévue d’accouchement doit être compris entre 1 et %1</translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation>La date prévue d’accouchement doit être comprise entre le %1 et le %2</translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation>Les semaines d’âge gestationnel doivent être comprises entre %1 et %2</translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation>Les jours d’âge gestationnel doivent être compris entre 0 et %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation>Âge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation>Total en mois et jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation>Âge en jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation>Âge décimal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation>Âge arrondi (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>Arrondi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Date de naissance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation>Date de passation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation>Âge gestationnel à la naissance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation>Arrondi à la semaine la plus proche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation>Terme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation>Date prévue d’accouchement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation>Date prévue d’accouchement retenue (arrondie à la semaine la plus proche)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation>Prématurité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation>Âge chronologique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation>Âge chronologique en semaines&#xa0;: %1</translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation>Âge corrigé&#xa0;: %1</translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation>terme prévu non atteint</translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation>Âge corrigé en semaines&#xa0;: %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>yes, gestational age taken as %1 (4 days or more round up, 3 or fewer round down); corrected for %2</source>
        <translation>oui&#x202f;; âge gestationnel retenu&#xa0;: %1 (4 jours ou plus&#xa0;: semaine supérieure&#x202f;; 3 ou moins&#xa0;: semaine inférieure)&#x202f;; correction de %2</translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation>au mois le plus proche&#xa0;: à partir de 15 jours, arrondi au mois supérieur</translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation>au mois le plus proche&#xa0;: à partir de 16 jours, arrondi au mois supérieur</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation>Âge corrigé…</translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation>Détail de l’âge…</translation>
    </message>
    <message>
        <source>Class List…</source>
        <translation>Liste de classe…</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 les développeurs de Tempello</translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation>Détail de l’âge</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Rien à afficher pour l’instant&#xa0;: saisissez les dates dans la calculatrice et cliquez sur Calculer.</translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation>Âge arrondi, %1</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Soustraction détaillée&#xa0;: date de passation, date de naissance et âge, en années, mois et jours</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Emprunts</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Total en mois et jours, mois</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Total en mois et jours, jours</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Âge en jours</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Âge en jours</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Âge décimal</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Âge décimal, âge en jours divisé par 365,25</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Arrondi au mois</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Arrondir au mois</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Âge arrondi</translation>
    </message>
</context>
<context>
    <name>gui::ClassListTable</name>
    <message>
        <source>Row %1, refused: %2</source>
        <translation>Ligne %1, refusée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Past the header</source>
        <translation>Au-delà de l’en-tête</translation>
    </message>
</context>
<context>
    <name>gui::ClassListWnd</name>
    <message>
        <source>Class List</source>
        <translation>Liste de classe</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>with ages</source>
        <extracomment>The name of a saved list: the list&apos;s own name, then this.</extracomment>
        <translation>avec les âges</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Pas encore de liste.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Impossible de lire cette liste&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), every one computed.</source>
        <translation>
            <numerusform>%n ligne calculée.</numerusform>
            <numerusform>%n lignes, toutes calculées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s); refused: %1. F8 goes to the next refused row.</source>
        <translation>
            <numerusform>%n ligne&#x202f;; refusées&#xa0;: %1. F8 passe à la ligne refusée suivante.</numerusform>
            <numerusform>%n lignes&#x202f;; refusées&#xa0;: %1. F8 passe à la ligne refusée suivante.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no list.</source>
        <translation>Le presse-papiers ne contient aucune liste. Copiez d’abord les lignes dans le tableur.</translation>
    </message>
    <message>
        <source>Open a Class List</source>
        <translation>Ouvrir une liste de classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save the List with Ages</source>
        <translation>Enregistrer la liste avec les âges</translation>
    </message>
    <message>
        <source>class list with ages</source>
        <translation>liste de classe avec les âges</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Année d’abord (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Jour, mois, année (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mois, jour, année (2/29/2016)</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Comment les dates sont écrites</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>&amp;Dates</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>de chaque ligne</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Une date de passation pour toutes les lignes</translation>
    </message>
    <message>
        <source>Date of &amp;testing</source>
        <translation>Date de &amp;passation</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Next Refused Row</source>
        <translation>Ligne refusée &amp;suivante</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Liste de classe avec les âges</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).</source>
        <translation>%1 est un classeur de tableur&#xa0;: enregistrez-le au format CSV UTF-8 (ou copiez ses lignes et collez-les ici).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under Dates</source>
        <translation>«&#x202f;%1&#x202f;» sous Dates</translation>
    </message>
    <message>
        <source>(found by name)</source>
        <translation>(reconnue par son nom)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Or choose which column is which in the boxes above the table.</source>
        <translation>Ou indiquez le rôle de chaque colonne dans les listes déroulantes au-dessus du tableau.</translation>
    </message>
    <message>
        <source>Column of the dates of birth</source>
        <translation>Colonne des dates de naissance</translation>
    </message>
    <message>
        <source>Column of the dates of testing</source>
        <translation>Colonne des dates de passation</translation>
    </message>
    <message>
        <source>Column of the gestational ages</source>
        <translation>Colonne des âges gestationnels</translation>
    </message>
    <message>
        <source>Column of the due dates</source>
        <translation>Colonne des dates prévues d’accouchement</translation>
    </message>
    <message>
        <source>B&amp;irth column</source>
        <translation>Colonne de &amp;naissance</translation>
    </message>
    <message>
        <source>Testin&amp;g column</source>
        <translation>Colonne de p&amp;assation</translation>
    </message>
    <message>
        <source>Gest&amp;ational age column</source>
        <translation>Colonne d’â&amp;ge gestationnel</translation>
    </message>
    <message>
        <source>D&amp;ue date column</source>
        <translation>Colonne de date prévue d’acco&amp;uchement</translation>
    </message>
    <message>
        <source>Columns not used: %1.</source>
        <translation>Colonnes non utilisées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: a file of that name already exists, and Tempello never overwrites a file. Save it again under another name.</source>
        <translation>Impossible d’écrire %1&#xa0;: un fichier de ce nom existe déjà, et Tempello n’écrase jamais un fichier. Enregistrez-le de nouveau sous un autre nom.</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Collez une liste depuis un tableur (%1), ouvrez un fichier CSV ou déposez-en un sur cette fenêtre. Les colonnes sont reconnues par leur nom&#xa0;: date de naissance, date de passation et, pour un enfant né avant terme, âge gestationnel ou date prévue d’accouchement.</translation>
    </message>
    <message>
        <source>Or choose another sheet.</source>
        <translation>Ou choisissez une autre feuille.</translation>
    </message>
    <message>
        <source>Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Listes de classe (*.xlsx *.ods *.csv *.txt);;Classeurs (*.xlsx *.ods);;Fichiers CSV (*.csv);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Collez une liste depuis un tableur (%1), ouvrez un classeur (.xlsx, .ods) ou un fichier CSV, ou déposez-en un sur cette fenêtre. Les colonnes sont reconnues par leur nom&#xa0;: date de naissance, date de passation et, pour un enfant né avant terme, âge gestationnel ou date prévue d’accouchement.</translation>
    </message>
    <message>
        <source>Sheet of the workbook</source>
        <translation>Feuille du classeur</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>&amp;Feuille</translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation>Selon les règles de nombreux tests standardisés, ce programme calcule l’âge à partir de la date de naissance et de la date de passation. Saisissez l’année, le mois et le jour (aaaa/mm/jj). %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Date de passation, année</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Date de passation, mois</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Date de passation, jour</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Date de naissance, année</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Date de naissance, mois</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Date de naissance, jour</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Âge, années</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Âge, mois</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Âge, jours</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Développé par l’équipe Tempello, www.tempello.org</translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation>Âge corrigé</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Date de passation, année</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Date de passation, mois</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Date de passation, jour</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Date de naissance, année</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Date de naissance, mois</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Date de naissance, jour</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>DPA</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Date prévue d’accouchement, année</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Date prévue d’accouchement, mois</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Date prévue d’accouchement, jour</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Âge gestationnel</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Âge gestationnel, semaines</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Âge gestationnel, jours</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prématurité</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prématurité, semaines</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prématurité, jours</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n SA</numerusform>
            <numerusform>%n SA</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation>Le terme sur lequel se base la correction</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Âge chronologique</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Âge chronologique, années</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Âge chronologique, mois</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Âge chronologique, jours</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Âge corrigé, années</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Âge corrigé, mois</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Âge corrigé, jours</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Semaines depuis la naissance</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Âge chronologique en semaines et jours</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Semaines depuis la DPA</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Âge corrigé en semaines et jours</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Remarques sur les résultats</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>gui::Menu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation>À propos de Tempello</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy the results as text (%1)</source>
        <translation>Copier les résultats sous forme de texte (%1)</translation>
    </message>
</context>
</TS>
