<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Borrow</name>
    <message>
        <source>Day column: %1 + %2 = %3, borrowed from month %4 of the date of testing, which becomes %5.</source>
        <translation>Columna de días: %1 + %2 = %3, con préstamo del mes %4 de la fecha de evaluación (el mes pasa a ser %5).</translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation>Columna de días: sin préstamo.</translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation>Columna de meses: %1 + %2 = %3, con préstamo del año %4 de la fecha de evaluación (el año pasa a ser %5).</translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation>Columna de meses: sin préstamo.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation>Redondear la edad gestacional a semanas completas (4 días o más hacia arriba, 3 o menos hacia abajo)</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>%1 &quot;%2&quot; could be day-month-year or month-day-year: choose the date order</source>
        <translation>%1: «%2» puede leerse como día-mes-año o mes-día-año; elija el orden en «Fechas»</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Total months</source>
        <translation>Meses totales</translation>
    </message>
    <message>
        <source>Remaining days</source>
        <translation>Días restantes</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Edad en días</translation>
    </message>
    <message>
        <source>Decimal years</source>
        <translation>Edad decimal</translation>
    </message>
    <message>
        <source>Corrected years</source>
        <translation>Edad corregida (años)</translation>
    </message>
    <message>
        <source>Corrected months</source>
        <translation>Edad corregida (meses)</translation>
    </message>
    <message>
        <source>Corrected days</source>
        <translation>Edad corregida (días)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>Give the gestational age or the due date, not both</source>
        <translation>Indique la edad gestacional o la fecha probable de parto, no ambas</translation>
    </message>
    <message>
        <source>Gestational age &quot;%1&quot; is not weeks and days such as 34+2</source>
        <translation>La edad gestacional «%1» no está en semanas y días como 34+2</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha probable de parto</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacía</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date such as %3</source>
        <translation>%1 «%2» no es una fecha como %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; reads only as %3, not in the order chosen</source>
        <translation>%1 «%2» solo se lee como %3, no en el orden elegido</translation>
    </message>
    <message>
        <source>Birth year %1 read as %2.</source>
        <translation>Año de nacimiento %1 leído como %2.</translation>
    </message>
    <message>
        <source>Test year %1 read as %2.</source>
        <translation>Año de evaluación %1 leído como %2.</translation>
    </message>
    <message>
        <source>Due-date year %1 read as %2.</source>
        <translation>Año de la fecha probable de parto %1 leído como %2.</translation>
    </message>
    <message>
        <source>day-month-year</source>
        <translation>día-mes-año</translation>
    </message>
    <message>
        <source>month-day-year</source>
        <translation>mes-día-año</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>año-mes-día</translation>
    </message>
    <message>
        <source>No column of dates of birth: name one &quot;date of birth&quot;, &quot;birth&quot; or &quot;DOB&quot;, or say which column it is</source>
        <translation>no hay ninguna columna de fecha de nacimiento: titule una columna «Fecha de nacimiento» o «Nacimiento», o indique cuál es</translation>
    </message>
    <message>
        <source>No column of dates of testing: name one &quot;date of testing&quot; or &quot;test date&quot;, say which column it is, or give one date of testing for the whole list</source>
        <translation>no hay ninguna columna de fecha de evaluación: titule una columna «Fecha de evaluación» o «Fecha de aplicación», indique cuál es o dé una fecha de evaluación para toda la lista</translation>
    </message>
    <message>
        <source>%1 (Tempello)</source>
        <translation>%1 (Tempello)</translation>
    </message>
    <message>
        <source>The row is not text: it holds a NUL byte</source>
        <translation>La fila no es texto: contiene un byte NUL</translation>
    </message>
    <message>
        <source>The row is not UTF-8 text</source>
        <translation>La fila no es texto UTF-8</translation>
    </message>
    <message>
        <source>row %1: %2; the rows before it are written</source>
        <translation>fila %1: %2; las filas anteriores ya se han escrito</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in row %3</source>
        <translation>%1 «%2» en la fila %3</translation>
    </message>
    <message>
        <source>%1 reads only as day-month-year, %2 only as month-day-year</source>
        <translation>%1 solo se lee como día-mes-año, %2 solo como mes-día-año</translation>
    </message>
    <message>
        <source>The dates of this list read as %1 (%2), not in the order chosen: choose %3. No age was worked out.</source>
        <translation>las fechas de esta lista se leen como %1 (%2), no en el orden elegido: elija %3. No se ha calculado ninguna edad.</translation>
    </message>
    <message>
        <source>The dates of this list are written in more than one order: %1. No age was worked out.</source>
        <translation>las fechas de esta lista están escritas en más de un orden: %1. No se ha calculado ninguna edad.</translation>
    </message>
    <message numerus="yes">
        <source>This row is %n cell(s) wider than the header: the extra cells follow the last column.</source>
        <translation>
            <numerusform>Esta fila tiene %n celda más que el encabezado: la celda de más va después de la última columna.</numerusform>
            <numerusform>Esta fila tiene %n celdas más que el encabezado: las celdas de más van después de la última columna.</numerusform>
        </translation>
    </message>
    <message>
        <source>This row has fewer cells than the header: the missing ones are taken as empty.</source>
        <translation>Esta fila tiene menos celdas que el encabezado: las que faltan se toman como vacías.</translation>
    </message>
    <message>
        <source>it has no rows</source>
        <translation>no tiene filas</translation>
    </message>
    <message>
        <source>it has a header line but no rows</source>
        <translation>tiene una línea de encabezado pero ninguna fila</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it looks like a gestational age or a due date: name it &quot;gestational age&quot; or &quot;due date&quot; to have it used.</source>
        <translation>La columna «%1» no se usa, aunque parece una edad gestacional o una fecha probable de parto: titúlela «edad gestacional» o «fecha probable de parto» para que se use.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it holds dates.</source>
        <translation>La columna «%1» no se usa, aunque contiene fechas.</translation>
    </message>
    <message>
        <source>The list is UTF-16 text (&quot;Unicode text&quot;); it is read as such.</source>
        <translation>La lista es texto UTF-16 («Texto Unicode»); se lee como tal.</translation>
    </message>
    <message>
        <source>The list is not UTF-8 text; it is read as Windows-1252, as Excel&apos;s &quot;CSV&quot; writes it.</source>
        <translation>La lista no es texto UTF-8; se lee como Windows-1252, tal como la escribe el formato «CSV» de Excel.</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it is not CSV: a quote is out of place (a quoted field must end in a quote, and a quote inside one is written twice)</source>
        <translation>no es CSV: hay unas comillas fuera de lugar (un campo entre comillas debe terminar en comillas, y unas comillas dentro de él se escriben dos veces)</translation>
    </message>
    <message>
        <source>it is too large to read</source>
        <translation>es demasiado grande para leerlo</translation>
    </message>
    <message>
        <source>it is not a workbook (.xlsx or .ods) nor a text file</source>
        <translation>no es un libro de hoja de cálculo (.xlsx u .ods) ni un archivo de texto</translation>
    </message>
    <message>
        <source>it is a zip file, but not a workbook (.xlsx or .ods)</source>
        <translation>es un archivo zip, pero no un libro de hoja de cálculo (.xlsx u .ods)</translation>
    </message>
    <message>
        <source>the workbook is damaged and cannot be read (%1)</source>
        <translation>el libro está dañado y no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the workbook is protected by a password, which Tempello cannot open: open it in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV</source>
        <translation>el libro está protegido con contraseña y Tempello no puede abrirlo: ábralo en Excel o LibreOffice Calc y guárdelo de nuevo sin contraseña, como .xlsx o CSV</translation>
    </message>
    <message>
        <source>it is an old Excel workbook (.xls), which Tempello cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV</source>
        <translation>es un libro antiguo de Excel (.xls), que Tempello no puede leer: ábralo en Excel o LibreOffice Calc y guárdelo como .xlsx o CSV</translation>
    </message>
    <message>
        <source>the workbook expands to more than %1 MB, more than a class list holds: it is not read</source>
        <translation>el libro ocupa más de %1 MB al descomprimirse, más de lo que ocupa una lista de clase: no se lee</translation>
    </message>
    <message>
        <source>the workbook has no sheet named &quot;%1&quot;; its sheets are: %2</source>
        <translation>el libro no tiene ninguna hoja llamada «%1»; sus hojas son: %2</translation>
    </message>
    <message>
        <source>the workbook has no sheets</source>
        <translation>el libro no tiene hojas</translation>
    </message>
    <message>
        <source>Sheet &quot;%1&quot; was read; the workbook also has %2.</source>
        <translation>Se ha leído la hoja «%1»; el libro tiene también %2.</translation>
    </message>
    <message>
        <source>The header is row %1: the rows above it were passed over.</source>
        <translation>El encabezado es la fila %1: las filas de encima se han omitido.</translation>
    </message>
    <message>
        <source>Hidden columns were read like the others: %1.</source>
        <translation>Las columnas ocultas se han leído como las demás: %1.</translation>
    </message>
</context>
<context>
    <name>Gestation</name>
    <message numerus="yes">
        <source>%n week(s)</source>
        <extracomment>Weeks of a gestational age or of a term, not a length of time: French writes them &quot;SA&quot; (semaines d&apos;aménorrhée), &quot;32 SA&quot;.</extracomment>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation>Tras el préstamo</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation>Nacimiento a término o posterior: sin corrección, la edad corregida es igual a la edad cronológica.</translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation>Edad cronológica de 24 meses o más: la mayoría de las pruebas ya no corrigen por prematuridad a esta edad.</translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation>Fecha probable de parto aún no alcanzada: la fecha de evaluación es anterior a ella, así que no hay edad corregida.</translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation>Prematuridad inferior a 3 semanas: algunas pruebas de detección solo corrigen por prematuridad si el niño nació 3 o más semanas antes de término. La edad corregida se muestra de todos modos.</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation>Edad gestacional redondeada a semanas completas: %1, contando desde la fecha probable de parto %2.</translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation>Las editoriales redondean de forma distinta: aplique la regla del manual de la prueba que está puntuando.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation>Sin notas</translation>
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
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>Results copied to the clipboard.</source>
        <translation>Resultados copiados al portapapeles.</translation>
    </message>
    <message>
        <source>Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.</source>
        <translation>No se pudo copiar: este navegador solo permite copiar en una página HTTPS o abierta desde este equipo. Seleccione los resultados y cópielos a mano.</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Nada que mostrar todavía: introduzca las fechas en la calculadora y pulse Calcular.</translation>
    </message>
    <message>
        <source>Age in years, months and days by the rule of standardized tests. Works offline; sends and stores nothing.</source>
        <translation>Edad en años, meses y días según la regla de las pruebas estandarizadas. Funciona sin conexión; no envía ni guarda nada.</translation>
    </message>
    <message>
        <source>This browser cannot compute ages here: it cannot run the page&apos;s WebAssembly under the page&apos;s safety rules. Tempello works in current Firefox, Chrome, Edge, and in Safari 16 or later.</source>
        <translation>Este navegador no puede calcular edades aquí: no puede ejecutar el WebAssembly de la página con sus reglas de seguridad. Tempello funciona en las versiones actuales de Firefox, Chrome y Edge, y en Safari 16 o posterior.</translation>
    </message>
    <message>
        <source>This page came over plain HTTP: browsers then neither keep it for offline use nor let it copy to the clipboard directly. Ask for it to be served over HTTPS, or open it from a file.</source>
        <translation>Esta página llegó por HTTP sin cifrar: así los navegadores no la guardan para usarla sin conexión ni permiten copiar directamente al portapapeles. Pida que se sirva por HTTPS, o ábrala desde un archivo.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Age Details</source>
        <translation>Detalles de la edad</translation>
    </message>
    <message>
        <source>Corrected Age</source>
        <translation>Edad corregida</translation>
    </message>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format.</source>
        <translation>Siguiendo las reglas de muchas pruebas estandarizadas, este programa calcula la edad a partir de la fecha de nacimiento y la fecha de evaluación. Introduzca año, mes y día en formato aaaa/mm/dd.</translation>
    </message>
    <message>
        <source>Dates and age</source>
        <translation>Fechas y edad</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Fecha de evaluación, año</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Fecha de evaluación, mes</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Fecha de evaluación, día</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Fecha de nacimiento, año</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Fecha de nacimiento, mes</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Fecha de nacimiento, día</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Edad, años</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Edad, meses</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Edad, días</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha probable de parto</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Fecha probable de parto, año</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Fecha probable de parto, mes</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Fecha probable de parto, día</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Edad gestacional</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Edad gestacional, semanas</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Edad gestacional, días</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prematuridad</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prematuridad, semanas</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prematuridad, días</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Term that the correction counts to</source>
        <translation>Término hasta el que cuenta la corrección</translation>
    </message>
    <message>
        <source>40 weeks</source>
        <translation>40 semanas</translation>
    </message>
    <message>
        <source>39 weeks</source>
        <translation>39 semanas</translation>
    </message>
    <message>
        <source>38 weeks</source>
        <translation>38 semanas</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Edad cronológica</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Edad cronológica, años</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Edad cronológica, meses</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Edad cronológica, días</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Edad corregida, años</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Edad corregida, meses</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Edad corregida, días</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Semanas desde el nacimiento</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Edad cronológica en semanas y días</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Semanas desde la FPP</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Edad corregida en semanas y días</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Resta desarrollada: fecha de evaluación, fecha de nacimiento y edad, en años, meses y días</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Total en meses y días, meses</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Total en meses y días, días</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Edad en días</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Edad en días</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Edad decimal</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Edad decimal, edad en días dividida entre 365,25</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Redondear al mes</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Redondeo al mes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>15 days or more round up</source>
        <translation>15 días o más: al mes siguiente</translation>
    </message>
    <message>
        <source>16 days or more round up</source>
        <translation>16 días o más: al mes siguiente</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Edad redondeada</translation>
    </message>
    <message>
        <source>Rounded age</source>
        <translation>Edad redondeada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 row; refused: %2</source>
        <translation>%1 fila; rechazadas: %2</translation>
    </message>
    <message>
        <source>%1 rows; refused: %2</source>
        <translation>%1 filas; rechazadas: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Aún no hay ninguna lista.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>No se puede leer esta lista: %1</translation>
    </message>
    <message>
        <source>class list with ages.csv</source>
        <translation>lista de clase con edades.csv</translation>
    </message>
    <message>
        <source>%1 with ages.csv</source>
        <translation>%1 con edades.csv</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Lista de clase</translation>
    </message>
    <message>
        <source>Choose a CSV file, drop one on this view, or paste a list from a spreadsheet. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early. The list stays on this computer.</source>
        <translation>Elija un archivo CSV, arrastre uno a esta vista o pegue una lista desde una hoja de cálculo. Las columnas se reconocen por sus nombres: fecha de nacimiento, fecha de evaluación y, si el niño nació antes de término, edad gestacional o fecha probable de parto. La lista no sale de este equipo.</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Lista pegada</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Cómo están escritas las fechas</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Primero el año (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Día, mes, año (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mes, día, año (2/29/2016)</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>de cada fila</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Una fecha de evaluación para todas las filas</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Lista de clase con edades</translation>
    </message>
    <message>
        <source>Next Refused Row</source>
        <translation>Siguiente fila rechazada</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Descargar CSV</translation>
    </message>
    <message>
        <source>Found by its name</source>
        <translation>Reconocida por su nombre</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Ninguna columna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under %2</source>
        <translation>«%1» en %2</translation>
    </message>
    <message>
        <source>This is a spreadsheet&apos;s own file, not CSV: save it from the spreadsheet as &quot;CSV UTF-8&quot;, or copy its rows and paste them here.</source>
        <translation>Este es un archivo propio de la hoja de cálculo, no un CSV: guárdelo desde la hoja de cálculo como «CSV UTF-8», o copie sus filas y péguelas aquí.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Columns not used: %1</source>
        <translation>Columnas sin usar: %1</translation>
    </message>
    <message>
        <source>Tempello needs JavaScript to compute ages. It sends nothing anywhere.</source>
        <translation>Tempello necesita JavaScript para calcular edades. No envía nada a ninguna parte.</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Desarrollado por el equipo de Tempello, www.tempello.org</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 el equipo de Tempello</translation>
    </message>
    <message>
        <source>41 weeks</source>
        <translation>41 semanas</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Date of Testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation>El año de nacimiento debe estar entre 1900 y %1</translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation>El mes de nacimiento debe estar entre 1 y 12</translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation>El día de nacimiento debe estar entre 1 y %1</translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation>El mes de evaluación debe estar entre 1 y 12</translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation>El día de evaluación debe estar entre 1 y %1</translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation>La fecha de evaluación debe ser posterior a la fecha de nacimiento</translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation>El mes de la fecha probable de parto debe estar entre 1 y 12</translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation>El día de la fecha probable de parto debe estar entre 1 y %1</translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation>La fecha probable de parto debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation>Las semanas de edad gestacional deben estar entre %1 y %2</translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation>Los días de edad gestacional deben estar entre 0 y %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation>Total en meses y días: %1</translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation>Edad en días: %1</translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation>Edad decimal: %1</translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation>Edad redondeada (%1): %2</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>Redondeo: %1</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Fecha de nacimiento: %1</translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation>Fecha de evaluación: %1</translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation>Edad gestacional al nacer: %1</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation>Edad gestacional redondeada a semanas completas: %1</translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation>Término: %1</translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation>Fecha probable de parto: %1</translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation>Fecha probable de parto usada (redondeada a semanas completas): %1</translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation>Prematuridad: %1</translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation>Edad cronológica: %1</translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation>Edad cronológica en semanas: %1</translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation>Edad corregida: %1</translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation>fecha probable de parto aún no alcanzada</translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation>Edad corregida en semanas: %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes, gestational age taken as %1 (4 days or more round up, 3 or fewer round down); corrected for %2</source>
        <translation>sí; edad gestacional tomada como %1 (4 días o más se redondean hacia arriba; 3 o menos, hacia abajo); corrección de %2</translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation>al mes más cercano: con 15 días o más, al mes siguiente</translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation>al mes más cercano: con 16 días o más, al mes siguiente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation>Edad corregida…</translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation>Detalles de la edad…</translation>
    </message>
    <message>
        <source>Class List…</source>
        <translation>Lista de clase…</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 el equipo de Tempello</translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation>Detalles de la edad</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Nada que mostrar todavía: introduzca las fechas en la calculadora y pulse Calcular.</translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation>Edad redondeada, %1</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Resta desarrollada: fecha de evaluación, fecha de nacimiento y edad, en años, meses y días</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Total en meses y días, meses</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Total en meses y días, días</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Edad en días</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Edad en días</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Edad decimal</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Edad decimal, edad en días dividida entre 365,25</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Redondeo al mes</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Redondear al mes</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Edad redondeada</translation>
    </message>
</context>
<context>
    <name>gui::ClassListTable</name>
    <message>
        <source>Row %1, refused: %2</source>
        <translation>Fila %1, rechazada: %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Past the header</source>
        <translation>Fuera del encabezado</translation>
    </message>
</context>
<context>
    <name>gui::ClassListWnd</name>
    <message>
        <source>Class List</source>
        <translation>Lista de clase</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>with ages</source>
        <extracomment>The name of a saved list: the list&apos;s own name, then this.</extracomment>
        <translation>con edades</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Aún no hay ninguna lista.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>No se puede leer esta lista: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), every one computed.</source>
        <translation>
            <numerusform>%n fila calculada.</numerusform>
            <numerusform>%n filas, todas calculadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s); refused: %1. F8 goes to the next refused row.</source>
        <translation>
            <numerusform>%n fila; rechazadas: %1. F8 lleva a la siguiente fila rechazada.</numerusform>
            <numerusform>%n filas; rechazadas: %1. F8 lleva a la siguiente fila rechazada.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no list.</source>
        <translation>El portapapeles no contiene ninguna lista. Copie primero las filas en la hoja de cálculo.</translation>
    </message>
    <message>
        <source>Open a Class List</source>
        <translation>Abrir una lista de clase</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save the List with Ages</source>
        <translation>Guardar la lista con edades</translation>
    </message>
    <message>
        <source>class list with ages</source>
        <translation>lista de clase con edades</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Primero el año (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Día, mes, año (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mes, día, año (2/29/2016)</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Cómo están escritas las fechas</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>&amp;Fechas</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>de cada fila</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Una fecha de evaluación para todas las filas</translation>
    </message>
    <message>
        <source>Date of &amp;testing</source>
        <translation>Fecha de e&amp;valuación</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Next Refused Row</source>
        <translation>&amp;Siguiente fila rechazada</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Lista de clase con edades</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).</source>
        <translation>%1 es un libro de hoja de cálculo: guárdelo como CSV UTF-8 (o copie sus filas y péguelas aquí).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under Dates</source>
        <translation>«%1» en Fechas</translation>
    </message>
    <message>
        <source>(found by name)</source>
        <translation>(reconocida por su nombre)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Or choose which column is which in the boxes above the table.</source>
        <translation>O indique qué columna es cuál en las listas desplegables de encima de la tabla.</translation>
    </message>
    <message>
        <source>Column of the dates of birth</source>
        <translation>Columna de las fechas de nacimiento</translation>
    </message>
    <message>
        <source>Column of the dates of testing</source>
        <translation>Columna de las fechas de evaluación</translation>
    </message>
    <message>
        <source>Column of the gestational ages</source>
        <translation>Columna de las edades gestacionales</translation>
    </message>
    <message>
        <source>Column of the due dates</source>
        <translation>Columna de las fechas probables de parto</translation>
    </message>
    <message>
        <source>B&amp;irth column</source>
        <translation>Columna de &amp;nacimiento</translation>
    </message>
    <message>
        <source>Testin&amp;g column</source>
        <translation>Columna de eva&amp;luación</translation>
    </message>
    <message>
        <source>Gest&amp;ational age column</source>
        <translation>Columna de &amp;edad gestacional</translation>
    </message>
    <message>
        <source>D&amp;ue date column</source>
        <translation>Columna de fecha probable de &amp;parto</translation>
    </message>
    <message>
        <source>Columns not used: %1.</source>
        <translation>Columnas sin usar: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: a file of that name already exists, and Tempello never overwrites a file. Save it again under another name.</source>
        <translation>No se puede escribir %1: ya existe un archivo con ese nombre y Tempello nunca sobrescribe un archivo. Guárdelo de nuevo con otro nombre.</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Pegue una lista desde una hoja de cálculo (%1), abra un archivo CSV o arrastre uno a esta ventana. Las columnas se reconocen por sus nombres: fecha de nacimiento, fecha de evaluación y, si el niño nació antes de término, edad gestacional o fecha probable de parto.</translation>
    </message>
    <message>
        <source>Or choose another sheet.</source>
        <translation>O elija otra hoja.</translation>
    </message>
    <message>
        <source>Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Listas de clase (*.xlsx *.ods *.csv *.txt);;Libros (*.xlsx *.ods);;Archivos CSV (*.csv);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Libros de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Pegue una lista desde una hoja de cálculo (%1), abra un libro (.xlsx, .ods) o un archivo CSV, o arrastre uno a esta ventana. Las columnas se reconocen por sus nombres: fecha de nacimiento, fecha de evaluación y, si el niño nació antes de término, edad gestacional o fecha probable de parto.</translation>
    </message>
    <message>
        <source>Sheet of the workbook</source>
        <translation>Hoja del libro</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>&amp;Hoja</translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation>Siguiendo las reglas de muchas pruebas estandarizadas, este programa calcula la edad a partir de la fecha de nacimiento y la fecha de evaluación. Introduzca año, mes y día en formato aaaa/mm/dd. %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Fecha de evaluación, año</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Fecha de evaluación, mes</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Fecha de evaluación, día</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Fecha de nacimiento, año</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Fecha de nacimiento, mes</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Fecha de nacimiento, día</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Edad, años</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Edad, meses</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Edad, días</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Desarrollado por el equipo de Tempello, www.tempello.org</translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation>Edad corregida</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Fecha de evaluación, año</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Fecha de evaluación, mes</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Fecha de evaluación, día</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Fecha de nacimiento, año</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Fecha de nacimiento, mes</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Fecha de nacimiento, día</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha probable de parto</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Fecha probable de parto, año</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Fecha probable de parto, mes</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Fecha probable de parto, día</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Edad gestacional</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Edad gestacional, semanas</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Edad gestacional, días</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prematuridad</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prematuridad, semanas</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prematuridad, días</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation>El término hasta el que cuenta la corrección</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Edad cronológica</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Edad cronológica, años</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Edad cronológica, meses</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Edad cronológica, días</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Edad corregida, años</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Edad corregida, meses</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Edad corregida, días</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Semanas desde el nacimiento</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Edad cronológica en semanas y días</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Semanas desde la FPP</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Edad corregida en semanas y días</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Notas sobre los resultados</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>gui::Menu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation>Acerca de Tempello</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy the results as text (%1)</source>
        <translation>Copiar los resultados como texto (%1)</translation>
    </message>
</context>
</TS>
