<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Age</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Coluna dos dias: %1 + %2 = %3, com empréstimo do mês %4 da data da avaliação (o mês passa a ser %5).</translation>
    </message>
    <message>
        <source>Day column: no borrow.</source>
        <translation>Coluna dos dias: sem empréstimo.</translation>
    </message>
    <message>
        <source>Month column: %1 + %2 = %3, borrowed from year %4 of the date of testing, which becomes %5.</source>
        <translation>Coluna dos meses: %1 + %2 = %3, com empréstimo do ano %4 da data da avaliação (o ano passa a ser %5).</translation>
    </message>
    <message>
        <source>Month column: no borrow.</source>
        <translation>Coluna dos meses: sem empréstimo.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)</source>
        <translation>Arredondar a idade gestacional para semanas completas (4 dias ou mais para cima, 3 ou menos para baixo)</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>Date of birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data provável do parto</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 em branco</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a date such as %3</source>
        <translation>%1: “%2” não é uma data como %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could be day-month-year or month-day-year: choose the date order</source>
        <translation>%1: “%2” pode ser dia-mês-ano ou mês-dia-ano; escolha a ordem das datas</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; reads only as %3, not in the order chosen</source>
        <translation>%1: “%2” só se lê como %3, não na ordem escolhida</translation>
    </message>
    <message>
        <source>Birth year %1 read as %2.</source>
        <translation>Ano de nascimento %1 lido como %2.</translation>
    </message>
    <message>
        <source>Test year %1 read as %2.</source>
        <translation>Ano da avaliação %1 lido como %2.</translation>
    </message>
    <message>
        <source>Due-date year %1 read as %2.</source>
        <translation>Ano da data provável do parto %1 lido como %2.</translation>
    </message>
    <message>
        <source>day-month-year</source>
        <translation>dia-mês-ano</translation>
    </message>
    <message>
        <source>month-day-year</source>
        <translation>mês-dia-ano</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>ano-mês-dia</translation>
    </message>
    <message>
        <source>No column of dates of birth: name one &quot;date of birth&quot;, &quot;birth&quot; or &quot;DOB&quot;, or say which column it is</source>
        <translation>Nenhuma coluna de datas de nascimento: renomeie uma coluna para “Data de nascimento”, “Nascimento” ou “Data nasc.”, ou indique qual é</translation>
    </message>
    <message>
        <source>No column of dates of testing: name one &quot;date of testing&quot; or &quot;test date&quot;, say which column it is, or give one date of testing for the whole list</source>
        <translation>Nenhuma coluna de datas de avaliação: renomeie uma coluna para “Data da avaliação” ou “Data da aplicação”, indique qual é ou informe uma data de avaliação para toda a lista</translation>
    </message>
    <message>
        <source>Give the gestational age or the due date, not both</source>
        <translation>Informe a idade gestacional ou a data provável do parto, não as duas</translation>
    </message>
    <message>
        <source>Gestational age &quot;%1&quot; is not weeks and days such as 34+2</source>
        <translation>A idade gestacional “%1” não está em semanas e dias (ex.: 34+2)</translation>
    </message>
    <message>
        <source>%1 (Tempello)</source>
        <translation>%1 (Tempello)</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Total months</source>
        <translation>Total de meses</translation>
    </message>
    <message>
        <source>Remaining days</source>
        <translation>Dias restantes</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Idade em dias</translation>
    </message>
    <message>
        <source>Decimal years</source>
        <translation>Idade decimal</translation>
    </message>
    <message>
        <source>Corrected years</source>
        <translation>Idade corrigida (anos)</translation>
    </message>
    <message>
        <source>Corrected months</source>
        <translation>Idade corrigida (meses)</translation>
    </message>
    <message>
        <source>Corrected days</source>
        <translation>Idade corrigida (dias)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The row is not text: it holds a NUL byte</source>
        <translation>A linha não é texto: contém um byte NUL</translation>
    </message>
    <message>
        <source>The row is not UTF-8 text</source>
        <translation>A linha não é texto UTF-8</translation>
    </message>
    <message>
        <source>row %1: %2; the rows before it are written</source>
        <translation>linha %1: %2; as linhas anteriores já foram gravadas</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; in row %3</source>
        <translation>“%2” em %1, linha %3</translation>
    </message>
    <message>
        <source>%1 reads only as day-month-year, %2 only as month-day-year</source>
        <translation>%1 só se lê como dia-mês-ano; %2, só como mês-dia-ano</translation>
    </message>
    <message>
        <source>The dates of this list read as %1 (%2), not in the order chosen: choose %3. No age was worked out.</source>
        <translation>As datas desta lista se leem como %1 (%2), não na ordem escolhida: escolha %3. Nenhuma idade foi calculada.</translation>
    </message>
    <message>
        <source>The dates of this list are written in more than one order: %1. No age was worked out.</source>
        <translation>As datas desta lista estão escritas em mais de uma ordem: %1. Nenhuma idade foi calculada.</translation>
    </message>
    <message numerus="yes">
        <source>This row is %n cell(s) wider than the header: the extra cells follow the last column.</source>
        <translation>
            <numerusform>Esta linha tem %n célula a mais que o cabeçalho: a célula excedente vem depois da última coluna.</numerusform>
            <numerusform>Esta linha tem %n células a mais que o cabeçalho: as células excedentes vêm depois da última coluna.</numerusform>
        </translation>
    </message>
    <message>
        <source>This row has fewer cells than the header: the missing ones are taken as empty.</source>
        <translation>Esta linha tem menos células que o cabeçalho: as que faltam são consideradas vazias.</translation>
    </message>
    <message>
        <source>it has no rows</source>
        <translation>não tem nenhuma linha</translation>
    </message>
    <message>
        <source>it has a header line but no rows</source>
        <translation>só tem a linha de cabeçalho, sem linhas de dados</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it looks like a gestational age or a due date: name it &quot;gestational age&quot; or &quot;due date&quot; to have it used.</source>
        <translation>A coluna “%1” não é usada, embora pareça conter idades gestacionais ou datas prováveis do parto: renomeie-a para “Idade gestacional” ou “Data provável do parto” para que seja usada.</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is not used, though it holds dates.</source>
        <translation>A coluna “%1” não é usada, embora contenha datas.</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>it is not CSV: a quote is out of place (a quoted field must end in a quote, and a quote inside one is written twice)</source>
        <translation>não é CSV: há aspas fora do lugar (um campo entre aspas deve terminar com aspas, e aspas dentro dele são escritas duas vezes)</translation>
    </message>
    <message>
        <source>it is too large to read</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>The list is UTF-16 text (&quot;Unicode text&quot;); it is read as such.</source>
        <translation>A lista é texto UTF-16 (“Texto Unicode”); ela é lida como tal.</translation>
    </message>
    <message>
        <source>The list is not UTF-8 text; it is read as Windows-1252, as Excel&apos;s &quot;CSV&quot; writes it.</source>
        <translation>A lista não é texto UTF-8; ela é lida como Windows-1252, que é como o formato “CSV” do Excel a grava.</translation>
    </message>
    <message>
        <source>it is not a workbook (.xlsx or .ods) nor a text file</source>
        <translation>não é uma planilha (.xlsx ou .ods) nem um arquivo de texto</translation>
    </message>
    <message>
        <source>it is a zip file, but not a workbook (.xlsx or .ods)</source>
        <translation>é um arquivo zip, mas não uma planilha (.xlsx ou .ods)</translation>
    </message>
    <message>
        <source>the workbook is damaged and cannot be read (%1)</source>
        <translation>a planilha está danificada e não pode ser lida (%1)</translation>
    </message>
    <message>
        <source>the workbook is protected by a password, which Tempello cannot open: open it in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV</source>
        <translation>a planilha está protegida por senha, que o Tempello não pode abrir: abra-a no Excel ou no LibreOffice Calc e salve-a de novo sem senha, como .xlsx ou CSV</translation>
    </message>
    <message>
        <source>it is an old Excel workbook (.xls), which Tempello cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV</source>
        <translation>é uma pasta de trabalho antiga do Excel (.xls), que o Tempello não pode ler: abra-a no Excel ou no LibreOffice Calc e salve-a como .xlsx ou CSV</translation>
    </message>
    <message>
        <source>the workbook expands to more than %1 MB, more than a class list holds: it is not read</source>
        <translation>a planilha descompactada passa de %1 MB, mais do que cabe em uma lista da turma: ela não é lida</translation>
    </message>
    <message>
        <source>the workbook has no sheet named &quot;%1&quot;; its sheets are: %2</source>
        <translation>a planilha não tem nenhuma aba chamada “%1”; suas abas são: %2</translation>
    </message>
    <message>
        <source>the workbook has no sheets</source>
        <translation>a planilha não tem abas</translation>
    </message>
    <message>
        <source>Sheet &quot;%1&quot; was read; the workbook also has %2.</source>
        <translation>A aba “%1” foi lida; a planilha tem também %2.</translation>
    </message>
    <message>
        <source>The header is row %1: the rows above it were passed over.</source>
        <translation>O cabeçalho é a linha %1: as linhas acima dele foram ignoradas.</translation>
    </message>
    <message>
        <source>Hidden columns were read like the others: %1.</source>
        <translation>As colunas ocultas foram lidas como as demais: %1.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>After borrowing</source>
        <translation>Após o empréstimo</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Born at or after term: no correction, the corrected age equals the chronological age.</source>
        <translation>Nascimento a termo ou após o termo: sem correção; a idade corrigida é igual à idade cronológica.</translation>
    </message>
    <message>
        <source>Chronological age of 24 months or more: most tests no longer correct at this age.</source>
        <translation>Idade cronológica de 24 meses ou mais: a partir daí, a maioria dos testes já não usa a idade corrigida.</translation>
    </message>
    <message>
        <source>Not yet due: the date of testing is before the due date, so there is no corrected age.</source>
        <translation>Data provável do parto ainda não alcançada: a data da avaliação é anterior a ela; portanto, não há idade corrigida.</translation>
    </message>
    <message>
        <source>Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. The corrected age is shown all the same.</source>
        <translation>Prematuridade de menos de 3 semanas: alguns instrumentos de triagem só usam a idade corrigida para crianças nascidas 3 ou mais semanas antes do termo. A idade corrigida é exibida mesmo assim.</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1, counted from the due date %2.</source>
        <translation>Idade gestacional arredondada para semanas completas: %1, contando a partir da data provável do parto %2.</translation>
    </message>
    <message>
        <source>Publishers round differently: use the rule in the manual of the test being scored.</source>
        <translation>As editoras arredondam de formas diferentes: siga a regra do manual do teste que está sendo pontuado.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>No notes</source>
        <translation>Sem observações</translation>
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
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>Results copied to the clipboard.</source>
        <translation>Resultados copiados para a área de transferência.</translation>
    </message>
    <message>
        <source>Could not copy: this browser allows copying only on an HTTPS page or one opened from this computer. Select the results and copy them by hand.</source>
        <translation>Não foi possível copiar: este navegador só permite copiar em uma página HTTPS ou aberta a partir deste computador. Selecione os resultados e copie-os manualmente.</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Nada a mostrar ainda: digite as datas na calculadora e clique em Calcular.</translation>
    </message>
    <message>
        <source>%1 row; refused: %2</source>
        <translation>%1 linha; não calculadas: %2</translation>
    </message>
    <message>
        <source>%1 rows; refused: %2</source>
        <translation>%1 linhas; não calculadas: %2</translation>
    </message>
    <message>
        <source>Found by its name</source>
        <translation>Reconhecida pelo nome</translation>
    </message>
    <message>
        <source>No such column</source>
        <translation>Nenhuma coluna</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under %2</source>
        <translation>“%1” em %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Nenhuma lista ainda.</translation>
    </message>
    <message>
        <source>This is a spreadsheet&apos;s own file, not CSV: save it from the spreadsheet as &quot;CSV UTF-8&quot;, or copy its rows and paste them here.</source>
        <translation>Este é um arquivo de planilha (pasta de trabalho), não um CSV: salve-o como “CSV UTF-8” no programa de planilhas ou copie as linhas e cole-as aqui.</translation>
    </message>
    <message>
        <source>Columns not used: %1</source>
        <translation>Colunas não usadas: %1</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Não é possível ler esta lista: %1</translation>
    </message>
    <message>
        <source>class list with ages.csv</source>
        <translation>lista da turma com idades.csv</translation>
    </message>
    <message>
        <source>%1 with ages.csv</source>
        <translation>%1 com idades.csv</translation>
    </message>
    <message>
        <source>Age in years, months and days by the rule of standardized tests. Works offline; sends and stores nothing.</source>
        <translation>Idade em anos, meses e dias pela regra dos testes padronizados. Funciona sem conexão; não envia nem armazena nada.</translation>
    </message>
    <message>
        <source>This browser cannot compute ages here: it cannot run the page&apos;s WebAssembly under the page&apos;s safety rules. Tempello works in current Firefox, Chrome, Edge, and in Safari 16 or later.</source>
        <translation>Este navegador não consegue calcular idades aqui: não pode executar o WebAssembly da página sob as regras de segurança dela. O Tempello funciona nas versões atuais do Firefox, Chrome e Edge e no Safari 16 ou posterior.</translation>
    </message>
    <message>
        <source>This page came over plain HTTP: browsers then neither keep it for offline use nor let it copy to the clipboard directly. Ask for it to be served over HTTPS, or open it from a file.</source>
        <translation>Esta página foi carregada por HTTP sem criptografia: assim, os navegadores não a guardam para uso sem conexão nem permitem copiar diretamente para a área de transferência. Peça que ela seja disponibilizada por HTTPS ou abra-a a partir de um arquivo.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Age Details</source>
        <translation>Detalhes da idade</translation>
    </message>
    <message>
        <source>Corrected Age</source>
        <translation>Idade corrigida</translation>
    </message>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format.</source>
        <translation>Seguindo as regras de muitos testes padronizados, este programa calcula a idade a partir da data de nascimento e da data da avaliação. Digite ano, mês e dia no formato aaaa/mm/dd.</translation>
    </message>
    <message>
        <source>Dates and age</source>
        <translation>Datas e idade</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Data da avaliação, ano</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Data da avaliação, mês</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Data da avaliação, dia</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Data de nascimento, ano</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Data de nascimento, mês</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Data de nascimento, dia</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Idade, anos</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Idade, meses</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Idade, dias</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data provável do parto</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Data provável do parto, ano</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Data provável do parto, mês</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Data provável do parto, dia</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Idade gestacional</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Idade gestacional, semanas</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Idade gestacional, dias</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prematuridade</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prematuridade, semanas</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prematuridade, dias</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termo</translation>
    </message>
    <message>
        <source>Term that the correction counts to</source>
        <translation>Termo considerado na correção</translation>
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
        <translation>Anos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Idade cronológica</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Idade cronológica, anos</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Idade cronológica, meses</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Idade cronológica, dias</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Idade corrigida, anos</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Idade corrigida, meses</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Idade corrigida, dias</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Semanas desde o nascimento</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Idade cronológica em semanas e dias</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Semanas desde a DPP</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Idade corrigida em semanas e dias</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Subtração detalhada: data da avaliação, data de nascimento e idade, em anos, meses e dias</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Empréstimos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Total em meses e dias, meses</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Total em meses e dias, dias</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Idade em dias</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Idade em dias</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Idade decimal</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Idade decimal, idade em dias dividida por 365,25</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Arredondar ao mês</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Arredondamento ao mês</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>15 days or more round up</source>
        <translation>15 dias ou mais: para o mês seguinte</translation>
    </message>
    <message>
        <source>16 days or more round up</source>
        <translation>16 dias ou mais: para o mês seguinte</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Idade arredondada</translation>
    </message>
    <message>
        <source>Rounded age</source>
        <translation>Idade arredondada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Lista da turma</translation>
    </message>
    <message>
        <source>Choose a CSV file, drop one on this view, or paste a list from a spreadsheet. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early. The list stays on this computer.</source>
        <translation>Escolha um arquivo CSV, arraste um para esta área ou cole uma lista de uma planilha. As colunas são reconhecidas pelos nomes: data de nascimento, data da avaliação e, para crianças nascidas antes do termo, idade gestacional ou data provável do parto. A lista não sai deste computador.</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Lista colada</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Como as datas estão escritas</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Primeiro o ano (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Dia, mês, ano (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mês, dia, ano (2/29/2016)</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>de cada linha</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Uma data de avaliação para todas as linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Lista da turma com idades</translation>
    </message>
    <message>
        <source>Next Refused Row</source>
        <translation>Próxima linha não calculada</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Baixar CSV</translation>
    </message>
    <message>
        <source>Tempello needs JavaScript to compute ages. It sends nothing anywhere.</source>
        <translation>O Tempello precisa de JavaScript para calcular idades. Ele não envia nada a lugar nenhum.</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Desenvolvido pela equipe do Tempello, www.tempello.org</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 os desenvolvedores do Tempello</translation>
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
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>DOB year must range from 1900 to %1</source>
        <translation>O ano de nascimento deve estar entre 1900 e %1</translation>
    </message>
    <message>
        <source>DOB month must range from 1 to 12</source>
        <translation>O mês de nascimento deve estar entre 1 e 12</translation>
    </message>
    <message>
        <source>DOB day must range from 1 to %1</source>
        <translation>O dia de nascimento deve estar entre 1 e %1</translation>
    </message>
    <message>
        <source>Test month must range from 1 to 12</source>
        <translation>O mês da avaliação deve estar entre 1 e 12</translation>
    </message>
    <message>
        <source>Test day must range from 1 to %1</source>
        <translation>O dia da avaliação deve estar entre 1 e %1</translation>
    </message>
    <message>
        <source>Date of Test must be later than Date of Birth</source>
        <translation>A data da avaliação deve ser posterior à data de nascimento</translation>
    </message>
    <message>
        <source>Due date month must range from 1 to 12</source>
        <translation>O mês da data provável do parto deve estar entre 1 e 12</translation>
    </message>
    <message>
        <source>Due date day must range from 1 to %1</source>
        <translation>O dia da data provável do parto deve estar entre 1 e %1</translation>
    </message>
    <message>
        <source>Due date must range from %1 to %2</source>
        <translation>A data provável do parto deve estar entre %1 e %2</translation>
    </message>
    <message>
        <source>Gestational age weeks must range from %1 to %2</source>
        <translation>As semanas da idade gestacional devem estar entre %1 e %2</translation>
    </message>
    <message>
        <source>Gestational age days must range from 0 to %1</source>
        <translation>Os dias da idade gestacional devem estar entre 0 e %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Age: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>Total months and days: %1</source>
        <translation>Total em meses e dias: %1</translation>
    </message>
    <message>
        <source>Exact days: %1</source>
        <translation>Idade em dias: %1</translation>
    </message>
    <message>
        <source>Decimal years: %1</source>
        <translation>Idade decimal: %1</translation>
    </message>
    <message>
        <source>Rounded age (%1): %2</source>
        <translation>Idade arredondada (%1): %2</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Observação: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>Arredondamento: %1</translation>
    </message>
    <message>
        <source>Date of birth: %1</source>
        <translation>Data de nascimento: %1</translation>
    </message>
    <message>
        <source>Date of testing: %1</source>
        <translation>Data da avaliação: %1</translation>
    </message>
    <message>
        <source>Gestational age at birth: %1</source>
        <translation>Idade gestacional ao nascer: %1</translation>
    </message>
    <message>
        <source>Rounded to whole weeks: %1</source>
        <translation>Idade gestacional arredondada para semanas completas: %1</translation>
    </message>
    <message>
        <source>Term: %1</source>
        <translation>Termo: %1</translation>
    </message>
    <message>
        <source>Due date: %1</source>
        <translation>Data provável do parto: %1</translation>
    </message>
    <message>
        <source>Due date counted from (rounded to whole weeks): %1</source>
        <translation>Data provável do parto usada (arredondada para semanas completas): %1</translation>
    </message>
    <message>
        <source>Born early by: %1</source>
        <translation>Prematuridade: %1</translation>
    </message>
    <message>
        <source>Chronological age: %1</source>
        <translation>Idade cronológica: %1</translation>
    </message>
    <message>
        <source>Chronological age in weeks: %1</source>
        <translation>Idade cronológica em semanas: %1</translation>
    </message>
    <message>
        <source>Corrected age: %1</source>
        <translation>Idade corrigida: %1</translation>
    </message>
    <message>
        <source>not yet due</source>
        <translation>data provável do parto ainda não alcançada</translation>
    </message>
    <message>
        <source>Corrected age in weeks: %1</source>
        <translation>Idade corrigida em semanas: %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>yes, gestational age taken as %1 (4 days or more round up, 3 or fewer round down); corrected for %2</source>
        <translation>sim; idade gestacional considerada: %1 (4 dias ou mais arredondam para cima; 3 ou menos, para baixo); correção de %2</translation>
    </message>
</context>
<context>
    <name>Rounding</name>
    <message>
        <source>to the nearest month: 15 days or more round up</source>
        <translation>ao mês mais próximo: com 15 dias ou mais, para o mês seguinte</translation>
    </message>
    <message>
        <source>to the nearest month: 16 days or more round up</source>
        <translation>ao mês mais próximo: com 16 dias ou mais, para o mês seguinte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Corrected Age…</source>
        <translation>Idade corrigida…</translation>
    </message>
    <message>
        <source>Age Details…</source>
        <translation>Detalhes da idade…</translation>
    </message>
    <message>
        <source>Class List…</source>
        <translation>Lista da turma…</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (c) 2026 The Tempello developers</source>
        <translation>Copyright (c) 2026 os desenvolvedores do Tempello</translation>
    </message>
</context>
<context>
    <name>gui::AgeDetailsWnd</name>
    <message>
        <source>Age Details</source>
        <translation>Detalhes da idade</translation>
    </message>
    <message>
        <source>Nothing to show yet: enter the dates in the calculator and press Calculate.</source>
        <translation>Nada a mostrar ainda: digite as datas na calculadora e clique em Calcular.</translation>
    </message>
    <message>
        <source>Rounded age, %1</source>
        <translation>Idade arredondada, %1</translation>
    </message>
    <message>
        <source>Worked subtraction: date of testing, date of birth and age, in years, months and days</source>
        <translation>Subtração detalhada: data da avaliação, data de nascimento e idade, em anos, meses e dias</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Empréstimos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total months and days, months</source>
        <translation>Total em meses e dias, meses</translation>
    </message>
    <message>
        <source>Total months and days, days</source>
        <translation>Total em meses e dias, dias</translation>
    </message>
    <message>
        <source>Exact Days</source>
        <translation>Idade em dias</translation>
    </message>
    <message>
        <source>Exact days</source>
        <translation>Idade em dias</translation>
    </message>
    <message>
        <source>Decimal Years</source>
        <translation>Idade decimal</translation>
    </message>
    <message>
        <source>Decimal years, exact days divided by 365.25</source>
        <translation>Idade decimal, idade em dias dividida por 365,25</translation>
    </message>
    <message>
        <source>Rounding to a month</source>
        <translation>Arredondamento ao mês</translation>
    </message>
    <message>
        <source>Round to Month</source>
        <translation>Arredondar ao mês</translation>
    </message>
    <message>
        <source>Rounded Age</source>
        <translation>Idade arredondada</translation>
    </message>
</context>
<context>
    <name>gui::ClassListTable</name>
    <message>
        <source>Past the header</source>
        <translation>Além do cabeçalho</translation>
    </message>
    <message>
        <source>Row %1, refused: %2</source>
        <translation>Linha %1, não calculada: %2</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
</context>
<context>
    <name>gui::ClassListWnd</name>
    <message>
        <source>Class List</source>
        <translation>Lista da turma</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste them here).</source>
        <translation>%1 é um arquivo de planilha (pasta de trabalho): salve-o como CSV UTF-8 (ou copie as linhas e cole-as aqui).</translation>
    </message>
    <message>
        <source>with ages</source>
        <extracomment>The name of a saved list: the list&apos;s own name, then this.</extracomment>
        <translation>com idades</translation>
    </message>
    <message>
        <source>&quot;%1&quot; under Dates</source>
        <translation>“%1” em Datas</translation>
    </message>
    <message>
        <source>(found by name)</source>
        <translation>(reconhecida pelo nome)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>No list yet.</source>
        <translation>Nenhuma lista ainda.</translation>
    </message>
    <message>
        <source>This list cannot be read: %1</source>
        <translation>Não é possível ler esta lista: %1</translation>
    </message>
    <message>
        <source>Or choose which column is which in the boxes above the table.</source>
        <translation>Ou indique qual coluna é qual nas listas suspensas acima da tabela.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s), every one computed.</source>
        <translation>
            <numerusform>%n linha calculada.</numerusform>
            <numerusform>%n linhas, todas calculadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s); refused: %1. F8 goes to the next refused row.</source>
        <translation>
            <numerusform>%n linha; não calculadas: %1. F8 leva à próxima linha não calculada.</numerusform>
            <numerusform>%n linhas; não calculadas: %1. F8 leva à próxima linha não calculada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns not used: %1.</source>
        <translation>Colunas não usadas: %1.</translation>
    </message>
    <message>
        <source>The clipboard holds no list.</source>
        <translation>A área de transferência não contém nenhuma lista. Primeiro, copie as linhas na planilha.</translation>
    </message>
    <message>
        <source>Open a Class List</source>
        <translation>Abrir uma lista da turma</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save the List with Ages</source>
        <translation>Salvar a lista com idades</translation>
    </message>
    <message>
        <source>class list with ages</source>
        <translation>lista da turma com idades</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: a file of that name already exists, and Tempello never overwrites a file. Save it again under another name.</source>
        <translation>Não é possível gravar %1: já existe um arquivo com esse nome, e o Tempello nunca substitui um arquivo. Salve novamente com outro nome.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Lista salva como %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Cole uma lista de uma planilha (%1), abra um arquivo CSV ou arraste um para esta janela. As colunas são reconhecidas pelos nomes: data de nascimento, data da avaliação e, para crianças nascidas antes do termo, idade gestacional ou data provável do parto.</translation>
    </message>
    <message>
        <source>Year first (2016-02-29)</source>
        <translation>Primeiro o ano (2016-02-29)</translation>
    </message>
    <message>
        <source>Day, month, year (29.02.2016)</source>
        <translation>Dia, mês, ano (29/02/2016)</translation>
    </message>
    <message>
        <source>Month, day, year (2/29/2016)</source>
        <translation>Mês, dia, ano (2/29/2016)</translation>
    </message>
    <message>
        <source>How the dates are written</source>
        <translation>Como as datas estão escritas</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>&amp;Datas</translation>
    </message>
    <message>
        <source>from each row</source>
        <translation>de cada linha</translation>
    </message>
    <message>
        <source>One date of testing for every row</source>
        <translation>Uma data de avaliação para todas as linhas</translation>
    </message>
    <message>
        <source>Date of &amp;testing</source>
        <translation>Data da a&amp;valiação</translation>
    </message>
    <message>
        <source>Column of the dates of birth</source>
        <translation>Coluna das datas de nascimento</translation>
    </message>
    <message>
        <source>Column of the dates of testing</source>
        <translation>Coluna das datas de avaliação</translation>
    </message>
    <message>
        <source>Column of the gestational ages</source>
        <translation>Coluna das idades gestacionais</translation>
    </message>
    <message>
        <source>Column of the due dates</source>
        <translation>Coluna das datas prováveis do parto</translation>
    </message>
    <message>
        <source>B&amp;irth column</source>
        <translation>Coluna de &amp;nascimento</translation>
    </message>
    <message>
        <source>Testin&amp;g column</source>
        <translation>Coluna de ava&amp;liação</translation>
    </message>
    <message>
        <source>Gest&amp;ational age column</source>
        <translation>Coluna de &amp;idade gestacional</translation>
    </message>
    <message>
        <source>D&amp;ue date column</source>
        <translation>Coluna de data provável do &amp;parto</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Next Refused Row</source>
        <translation>Próxima linha não &amp;calculada</translation>
    </message>
    <message>
        <source>Class list with ages</source>
        <translation>Lista da turma com idades</translation>
    </message>
    <message>
        <source>Or choose another sheet.</source>
        <translation>Ou escolha outra aba.</translation>
    </message>
    <message>
        <source>Class lists (*.xlsx *.ods *.csv *.txt);;Workbooks (*.xlsx *.ods);;CSV files (*.csv);;Text files (*.txt);;All files (*)</source>
        <translation>Listas da turma (*.xlsx *.ods *.csv *.txt);;Planilhas (*.xlsx *.ods);;Arquivos CSV (*.csv);;Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Pastas de trabalho do Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Paste a list from a spreadsheet (%1), open a workbook (.xlsx, .ods) or a CSV file, or drop one on this window. Its columns are found by their names: date of birth, date of testing, and a gestational age or a due date where a child was born early.</source>
        <translation>Cole uma lista de uma planilha (%1), abra um arquivo de planilha (.xlsx, .ods) ou um arquivo CSV, ou arraste um para esta janela. As colunas são reconhecidas pelos nomes: data de nascimento, data da avaliação e, para crianças nascidas antes do termo, idade gestacional ou data provável do parto.</translation>
    </message>
    <message>
        <source>Sheet of the workbook</source>
        <translation>Aba da planilha</translation>
    </message>
    <message>
        <source>S&amp;heet</source>
        <translation>A&amp;ba</translation>
    </message>
</context>
<context>
    <name>gui::ControlWnd</name>
    <message>
        <source>Following the rules of many standardized tests, this program calculates age once given the birth date and current date. Enter years, months, and days in xxxx/xx/xx format. %1</source>
        <translation>Seguindo as regras de muitos testes padronizados, este programa calcula a idade a partir da data de nascimento e da data da avaliação. Digite ano, mês e dia no formato aaaa/mm/dd. %1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Data da avaliação, ano</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Data da avaliação, mês</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Data da avaliação, dia</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Data de nascimento, ano</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Data de nascimento, mês</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Data de nascimento, dia</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Idade, anos</translation>
    </message>
    <message>
        <source>Age in months</source>
        <translation>Idade, meses</translation>
    </message>
    <message>
        <source>Age in days</source>
        <translation>Idade, dias</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Written by the Tempello developers, www.tempello.org</source>
        <translation>Desenvolvido pela equipe do Tempello, www.tempello.org</translation>
    </message>
</context>
<context>
    <name>gui::CorrectedAgeWnd</name>
    <message>
        <source>Corrected Age</source>
        <translation>Idade corrigida</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Date of Testing</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Date of testing, year</source>
        <translation>Data da avaliação, ano</translation>
    </message>
    <message>
        <source>Date of testing, month</source>
        <translation>Data da avaliação, mês</translation>
    </message>
    <message>
        <source>Date of testing, day</source>
        <translation>Data da avaliação, dia</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Date of birth, year</source>
        <translation>Data de nascimento, ano</translation>
    </message>
    <message>
        <source>Date of birth, month</source>
        <translation>Data de nascimento, mês</translation>
    </message>
    <message>
        <source>Date of birth, day</source>
        <translation>Data de nascimento, dia</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data provável do parto</translation>
    </message>
    <message>
        <source>Due date, year</source>
        <translation>Data provável do parto, ano</translation>
    </message>
    <message>
        <source>Due date, month</source>
        <translation>Data provável do parto, mês</translation>
    </message>
    <message>
        <source>Due date, day</source>
        <translation>Data provável do parto, dia</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Gestational Age</source>
        <translation>Idade gestacional</translation>
    </message>
    <message>
        <source>Gestational age, weeks</source>
        <translation>Idade gestacional, semanas</translation>
    </message>
    <message>
        <source>Gestational age, days</source>
        <translation>Idade gestacional, dias</translation>
    </message>
    <message>
        <source>Born Early</source>
        <translation>Prematuridade</translation>
    </message>
    <message>
        <source>Born early, weeks</source>
        <translation>Prematuridade, semanas</translation>
    </message>
    <message>
        <source>Born early, days</source>
        <translation>Prematuridade, dias</translation>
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
        <translation>Termo</translation>
    </message>
    <message>
        <source>The term that the correction counts to</source>
        <translation>O termo considerado na correção</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Chronological Age</source>
        <translation>Idade cronológica</translation>
    </message>
    <message>
        <source>Chronological age, years</source>
        <translation>Idade cronológica, anos</translation>
    </message>
    <message>
        <source>Chronological age, months</source>
        <translation>Idade cronológica, meses</translation>
    </message>
    <message>
        <source>Chronological age, days</source>
        <translation>Idade cronológica, dias</translation>
    </message>
    <message>
        <source>Corrected age, years</source>
        <translation>Idade corrigida, anos</translation>
    </message>
    <message>
        <source>Corrected age, months</source>
        <translation>Idade corrigida, meses</translation>
    </message>
    <message>
        <source>Corrected age, days</source>
        <translation>Idade corrigida, dias</translation>
    </message>
    <message>
        <source>Weeks from Birth</source>
        <translation>Semanas desde o nascimento</translation>
    </message>
    <message>
        <source>Chronological age in weeks and days</source>
        <translation>Idade cronológica em semanas e dias</translation>
    </message>
    <message>
        <source>Weeks from Due Date</source>
        <translation>Semanas desde a DPP</translation>
    </message>
    <message>
        <source>Corrected age in weeks and days</source>
        <translation>Idade corrigida em semanas e dias</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Observações sobre os resultados</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>About Tempello</source>
        <translation>Sobre o Tempello</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>gui::ToolWnd</name>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Copy the results as text (%1)</source>
        <translation>Copiar os resultados como texto (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
