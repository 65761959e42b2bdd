<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>Cli</name>
    <message>
        <source>a hívójelben nagybetűn, számjegyen és /-en kívül más is van</source>
        <translation>the callsign holds a byte other than a capital, a digit or /</translation>
    </message>
    <message>
        <source>a hívójel nem hívójel alakú</source>
        <translation>the callsign is not the shape of a callsign</translation>
    </message>
    <message>
        <source>a lokátor nem lokátor alakú</source>
        <translation>the locator is not the shape of a locator</translation>
    </message>
    <message>
        <source>négy karakteres négyzet, a távolsághoz a teljes lokátor kell: %1</source>
        <translation>a four-character grid, the distance needs the whole locator: %1</translation>
    </message>
    <message>
        <source>a küldött sorszám nem fér el négy jegyen</source>
        <translation>the sent serial does not fit four digits</translation>
    </message>
    <message>
        <source>a kapott sorszám nem fér el négy jegyen</source>
        <translation>the received serial does not fit four digits</translation>
    </message>
    <message>
        <source>a dátum nem %1 és %2 közé esik</source>
        <translation>the date is not between %1 and %2</translation>
    </message>
    <message>
        <source>a küldött riport változatlanul nem fér el a LOG-ban: %1</source>
        <translation>the sent report does not fit the log unaltered: %1</translation>
    </message>
    <message>
        <source>a kapott riport változatlanul nem fér el a LOG-ban: %1</source>
        <translation>the received report does not fit the log unaltered: %1</translation>
    </message>
    <message>
        <source>a módban nem nyomtatható ASCII bájt is van: %1</source>
        <translation>the mode holds a byte other than printable ASCII: %1</translation>
    </message>
    <message>
        <source>nem LOG file (nincs &quot;Log records:&quot; sor)</source>
        <translation>not a log file (&quot;Log records:&quot; missing)</translation>
    </message>
    <message>
        <source>a(z) %1. sor túl hosszú, vagy vezérlő bájtot tartalmaz</source>
        <translation>line %1 is too long or holds a control byte</translation>
    </message>
    <message>
        <source>a LOG file-ban nincs &quot;End&quot; sor</source>
        <translation>the log file has no &quot;End&quot; line</translation>
    </message>
    <message>
        <source>nem 1-9 közötti egész szám</source>
        <translation>not a whole number 1-9</translation>
    </message>
    <message>
        <source>hozzáadva, a(z) %1 idejű QSO ismétlése (sorszám: %2)</source>
        <translation>added, a repeat of the QSO at %1 (serial %2)</translation>
    </message>
    <message>
        <source>javítsa ki a DXCC listát, vagy adjon meg egyet a --dxcc kapcsolóval</source>
        <translation>fix the DXCC list or give one with --dxcc</translation>
    </message>
    <message>
        <source>a kimenet nem írható</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>nem írható: %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>nincs DXCC lista: adjon meg egyet a --dxcc kapcsolóval</source>
        <translation>no DXCC list: give one with --dxcc</translation>
    </message>
    <message>
        <source>nincs benne ország rekord</source>
        <translation>no country records found</translation>
    </message>
    <message>
        <source>%1 sor nem ország rekord, ezek kimaradtak</source>
        <translation>lines that are not country records, left out: %1</translation>
    </message>
    <message>
        <source>használat:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>(OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] sorok a szabványos bemeneten)</source>
        <translation>(lines OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] on standard input)</translation>
    </message>
    <message>
        <source>üres név</source>
        <translation>an empty name</translation>
    </message>
    <message>
        <source>nem YYYYMMDD HHMMSS: %1</source>
        <translation>not YYYYMMDD HHMMSS: %1</translation>
    </message>
    <message>
        <source>Használat</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>KAPCSOLÓK</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>PARANCS</source>
        <translation>SUBCOMMAND</translation>
    </message>
    <message>
        <source>PARANCSOK</source>
        <translation>SUBCOMMANDS</translation>
    </message>
    <message>
        <source>Argumentumok</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>KÖTELEZŐ</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>Kapcsolók</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Vardex versenynapló, ablak nélkül: távolságok, EDI jelentések és ellenőrzésük, ADIF, DXCC</source>
        <translation>Vardex contest logger, headless: distances, EDI reports and their check, ADIF, DXCC</translation>
    </message>
    <message>
        <source>Ez a súgó, majd kilépés</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>A változat kiírása, majd kilépés</source>
        <translation>Display program version information and exit</translation>
    </message>
    <message>
        <source>Távolság, pontszám és irány két lokátor között</source>
        <translation>Distance, points and bearing between two locators</translation>
    </message>
    <message>
        <source>OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] sorok olvasása a szabványos bemenetről</source>
        <translation>Read lines OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] from standard input</translation>
    </message>
    <message>
        <source>Pontszorzó 1-9 (alapértelmezés: 1)</source>
        <translation>Points multiplier 1-9 (default 1)</translation>
    </message>
    <message>
        <source>OWN RECEIVED: a két lokátor</source>
        <translation>OWN RECEIVED: the two locators</translation>
    </message>
    <message>
        <source>Egy LOG file EDI jelentésének írása</source>
        <translation>Write the EDI report of a log file</translation>
    </message>
    <message>
        <source>A LOG file</source>
        <translation>The log file</translation>
    </message>
    <message>
        <source>A fejléc file (adatlap)</source>
        <translation>The header file (data sheet)</translation>
    </message>
    <message>
        <source>Az eredmény file</source>
        <translation>The result file</translation>
    </message>
    <message>
        <source>A DXCC lista (alapértelmezés: a felhasználóé, különben a mellékelt)</source>
        <translation>The DXCC list (default: the user&apos;s, else the bundled one)</translation>
    </message>
    <message>
        <source>Írás ebbe a file-ba a szabványos kimenet helyett</source>
        <translation>Write to this file instead of standard output</translation>
    </message>
    <message>
        <source>A jelentés 7 bites ASCII-ban (ékezetek nélkül)</source>
        <translation>Write the report in 7-bit ASCII (accented letters unmarked)</translation>
    </message>
    <message>
        <source>EDI jelentés ellenőrzése: soronként egy hiba; kilépési kód 0: nincs hiba, 3: van, 1: olvashatatlan</source>
        <translation>Check an EDI report: findings one per line; exit 0 none, 3 findings, 1 unreadable</translation>
    </message>
    <message>
        <source>Az EDI jelentés</source>
        <translation>The EDI report</translation>
    </message>
    <message>
        <source>Egy LOG file ADIF 3.1 exportjának írása</source>
        <translation>Write the ADIF 3.1 export of a log file</translation>
    </message>
    <message>
        <source>A fejléc file: hívójel, lokátor, sáv és a verseny neve</source>
        <translation>The header file: callsign, locator, band and contest name</translation>
    </message>
    <message>
        <source>CREATED_TIMESTAMP UTC-ben (alapértelmezés: most)</source>
        <translation>CREATED_TIMESTAMP in UTC (default: now)</translation>
    </message>
    <message>
        <source>ADIF file-ok QSO-i egy LOG file-ba, a már benne levők nélkül</source>
        <translation>Add the QSOs of ADIF files to a log file, keeping repeats out</translation>
    </message>
    <message>
        <source>A LOG file, visszaírva</source>
        <translation>The log file, written back</translation>
    </message>
    <message>
        <source>ADIF file-ok</source>
        <translation>ADIF files</translation>
    </message>
    <message>
        <source>A hívójelek DXCC bejegyzése</source>
        <translation>Look up the DXCC entry of each callsign</translation>
    </message>
    <message>
        <source>Hívójelek</source>
        <translation>Callsigns</translation>
    </message>
    <message>
        <source>DXCC lista írása a cty.csv országfile-ból</source>
        <translation>Write a DXCC list from the country file cty.csv</translation>
    </message>
    <message>
        <source>Az országfile</source>
        <translation>The country file</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>%1: nem parancs</source>
        <translation>%1 is not a command</translation>
    </message>
    <message>
        <source>két lokátort adjon meg, vagy csak a --batch kapcsolót</source>
        <translation>give two locators, or --batch alone</translation>
    </message>
    <message>
        <source>Bővebben: --help</source>
        <translation>Run with --help for more information.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; nem lokátor: %3</source>
        <translation>%1 &quot;%2&quot; is not a locator: it %3</translation>
    </message>
    <message>
        <source>%1. sor: OWN&lt;TAB&gt;RECEIVED vagy OWN&lt;TAB&gt;RECEIVED&lt;TAB&gt;M kell</source>
        <translation>line %1: expected OWN&lt;TAB&gt;RECEIVED or OWN&lt;TAB&gt;RECEIVED&lt;TAB&gt;M</translation>
    </message>
    <message>
        <source>%1. sor: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>nincs DXCC lista; egy hívójelnek sincs DXCC bejegyzése</source>
        <translation>no DXCC list found; every callsign is without a DXCC entry</translation>
    </message>
</context>
<context>
    <name>KnownHint</name>
    <message>
        <source>ebben a logban</source>
        <translation>this log</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>logs: %1</translation>
    </message>
    <message>
        <source>ismert: %1 (%2)</source>
        <translation>known: %1 (%2)</translation>
    </message>
    <message>
        <source>; korábban: %1</source>
        <translation>; worked before: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Magyar</source>
        <extracomment>The name of this language in itself, as the language list shows it (&quot;English&quot;, &quot;Deutsch&quot;).</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>File vég hiba!</source>
        <translation>File end error!</translation>
    </message>
    <message>
        <source>Nincs mit menteni!</source>
        <translation>Nothing to save!</translation>
    </message>
    <message>
        <source>Nem LOG file!</source>
        <translation>Not a log file!</translation>
    </message>
    <message>
        <source>A sáv (PBand) nem ismert: &quot;%1&quot;; a rekordokban nincs BAND.</source>
        <translation>Unknown band (PBand): &quot;%1&quot;; the records are without BAND.</translation>
    </message>
    <message>
        <source>%1 sorszámú QSO: hibás időpont (%2); nincs QSO_DATE és TIME_ON.</source>
        <translation>QSO serial %1: wrong time (%2); no QSO_DATE and TIME_ON.</translation>
    </message>
    <message>
        <source>%1 sorszámú QSO: hibás QRA (%2); nincs GRIDSQUARE és DISTANCE.</source>
        <translation>QSO serial %1: wrong locator (%2); no GRIDSQUARE and DISTANCE.</translation>
    </message>
    <message>
        <source>Az ADIF fájlból kimaradt:</source>
        <translation>Left out of the ADIF file:</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>A távolság nem fér el az öt jegyen, a QSO nincs rögzítve!</source>
        <translation>The distance does not fit five digits: the QSO is not logged!</translation>
    </message>
    <message>
        <source>A pontszám nem fér el az öt jegyen, a QSO nincs rögzítve!</source>
        <translation>The points do not fit five digits: the QSO is not logged!</translation>
    </message>
    <message>
        <source>A LOG sorszám nem öt jegyű, a QSO nincs rögzítve!</source>
        <translation>The log serial is not five digits: the QSO is not logged!</translation>
    </message>
    <message>
        <source>Szorzó hiba</source>
        <translation>Multiplier error</translation>
    </message>
    <message>
        <source>Dupla hívójelet találtam %1 !</source>
        <translation>Dupe callsign found %1 !</translation>
    </message>
    <message>
        <source>Dupla hívójel nem található!</source>
        <translation>No dupe callsign found!</translation>
    </message>
    <message>
        <source>Hívójel hiba</source>
        <translation>Callsign error</translation>
    </message>
    <message>
        <source>QRA hiba</source>
        <translation>Locator error</translation>
    </message>
    <message>
        <source>Kezelő név</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>Sex hiba</source>
        <translation>Sex error</translation>
    </message>
    <message>
        <source>hibás hívójel</source>
        <translation>bad callsign</translation>
    </message>
    <message>
        <source>hibás dátum vagy idő</source>
        <translation>bad date or time</translation>
    </message>
    <message>
        <source>%1: nincs hívójel (CALL)</source>
        <translation>%1: no callsign (CALL)</translation>
    </message>
    <message>
        <source>%1: hibás vagy hiányzó dátum vagy idő (QSO_DATE, TIME_ON)</source>
        <translation>%1: bad or missing date or time (QSO_DATE, TIME_ON)</translation>
    </message>
    <message>
        <source>%1: más sáv (%2, a LOG sávja %3)</source>
        <translation>%1: other band (%2, the log&apos;s band is %3)</translation>
    </message>
    <message>
        <source>%1: más sáv (%2 MHz, a LOG sávja %3)</source>
        <translation>%1: other band (%2 MHz, the log&apos;s band is %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 QSO hozzáadva, %2 kihagyva (már a LOG-ban), %3 elutasítva</source>
        <translation>QSOs: %1 added, %2 skipped (already in the log), %3 refused</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Nem LOG file!</source>
        <translation>Not a log file!</translation>
    </message>
    <message>
        <source>File vég hiba!</source>
        <translation>File end error!</translation>
    </message>
    <message>
        <source>Wrong format!</source>
        <translation>Wrong format!</translation>
    </message>
    <message>
        <source>Bad format!</source>
        <translation>Bad format!</translation>
    </message>
    <message>
        <source>End not found!</source>
        <translation>End not found!</translation>
    </message>
    <message>
        <source>Előbb írja be a LOG-ot!</source>
        <translation>Enter the log first!</translation>
    </message>
    <message>
        <source>PBand &quot;%1&quot; is no band of the format: the records are without BAND</source>
        <translation>PBand &quot;%1&quot; is no band of the format: the records are without BAND</translation>
    </message>
    <message>
        <source>QSO %1: no valid date and time in &quot;%2&quot;: the record is without QSO_DATE and TIME_ON</source>
        <translation>QSO %1: no valid date and time in &quot;%2&quot;: the record is without QSO_DATE and TIME_ON</translation>
    </message>
    <message>
        <source>QSO %1: &quot;%2&quot; is not a locator: the record is without GRIDSQUARE and DISTANCE</source>
        <translation>QSO %1: &quot;%2&quot; is not a locator: the record is without GRIDSQUARE and DISTANCE</translation>
    </message>
    <message>
        <source>Unknown DXCC: %1</source>
        <translation>Unknown DXCC: %1</translation>
    </message>
    <message>
        <source>not a line of a log file (longer than 99 characters, or holding a control byte)</source>
        <translation>not a line of a log file (longer than 99 characters, or holding a control byte)</translation>
    </message>
    <message>
        <source>a value holding a control byte</source>
        <translation>a value holding a control byte</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>a quote that is never closed</translation>
    </message>
    <message>
        <source>not a DXCC record (seven fields, the first a number)</source>
        <translation>not a DXCC record (seven fields, the first a number)</translation>
    </message>
    <message>
        <source>a latitude or longitude off the globe</source>
        <translation>a latitude or longitude off the globe</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: is a folder, not a file</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: is not a regular file (a FIFO, a device or a socket)</translation>
    </message>
    <message>
        <source>%1: is too large for its kind (more than %2 bytes)</source>
        <translation>%1: is too large for its kind (more than %2 bytes)</translation>
    </message>
    <message>
        <source>%1: nobody reads this FIFO</source>
        <translation>%1: nobody reads this FIFO</translation>
    </message>
    <message>
        <source>%1: is not a regular file, a device or a FIFO</source>
        <translation>%1: is not a regular file, a device or a FIFO</translation>
    </message>
    <message>
        <source>%1: no file name</source>
        <translation>%1: no file name</translation>
    </message>
    <message>
        <source>DXCC beolvasva!</source>
        <translation>DXCC loaded!</translation>
    </message>
    <message>
        <source>DXCC (%1) nem található!</source>
        <translation>DXCC (%1) not found!</translation>
    </message>
    <message>
        <source>not a DXCC list: it gives no prefix</source>
        <translation>not a DXCC list: it gives no prefix</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>is only blanks</source>
        <translation>is only blanks</translation>
    </message>
    <message>
        <source>has %1 characters, a locator has 6 (like JN97KR)</source>
        <translation>has %1 characters, a locator has 6 (like JN97KR)</translation>
    </message>
    <message>
        <source>begins with a blank</source>
        <translation>begins with a blank</translation>
    </message>
    <message>
        <source>needs a letter A-R as character %1</source>
        <translation>needs a letter A-R as character %1</translation>
    </message>
    <message>
        <source>needs a digit 0-9 as character %1</source>
        <translation>needs a digit 0-9 as character %1</translation>
    </message>
    <message>
        <source>needs a letter A-X as character %1</source>
        <translation>needs a letter A-X as character %1</translation>
    </message>
    <message>
        <source>is in small letters; write it in capitals: %1</source>
        <translation>is in small letters; write it in capitals: %1</translation>
    </message>
    <message>
        <source>%1: names no language of the program</source>
        <translation>%1: names no language of the program</translation>
    </message>
</context>
<context>
    <name>vardex::gui::CallCompletion</name>
    <message>
        <source>Ismert hívójelek: Ctrl+Szóköz beírja a kiemeltet, Ctrl+Le/Fel választ; * = már a logban</source>
        <translation>Known callsigns: Ctrl+Space enters the highlighted one, Ctrl+Down/Up picks; * = already in the log</translation>
    </message>
</context>
<context>
    <name>vardex::gui::DataSheetPanel</name>
    <message>
        <source> (Neve)</source>
        <translation> (Name)</translation>
    </message>
    <message>
        <source>Contest name</source>
        <translation>Contest name</translation>
    </message>
    <message>
        <source> (Kezdete - Vége)</source>
        <translation> (Start - End)</translation>
    </message>
    <message>
        <source>Beginning date of contest</source>
        <translation>Beginning date of contest</translation>
    </message>
    <message>
        <source>Ending date of contest</source>
        <translation>Ending date of contest</translation>
    </message>
    <message>
        <source> (Hívójel)</source>
        <translation> (Callsign)</translation>
    </message>
    <message>
        <source>Callsign used</source>
        <translation>Callsign used</translation>
    </message>
    <message>
        <source>(QRA)</source>
        <translation>(Locator)</translation>
    </message>
    <message>
        <source>WWL used</source>
        <translation>WWL used</translation>
    </message>
    <message>
        <source> (Exchange)</source>
        <translation> (Exchange)</translation>
    </message>
    <message>
        <source>Exchange used</source>
        <translation>Exchange used</translation>
    </message>
    <message>
        <source> (Cím1)</source>
        <translation> (Address 1)</translation>
    </message>
    <message>
        <source>Address line 1 from where the contest took place</source>
        <translation>Address line 1 from where the contest took place</translation>
    </message>
    <message>
        <source> (Cím2)</source>
        <translation> (Address 2)</translation>
    </message>
    <message>
        <source>Address line 2 from where the contest took place</source>
        <translation>Address line 2 from where the contest took place</translation>
    </message>
    <message>
        <source> (Kategória)</source>
        <translation> (Section)</translation>
    </message>
    <message>
        <source>Section in which station participates</source>
        <translation>Section in which station participates</translation>
    </message>
    <message>
        <source> (Klub hívójele)</source>
        <translation> (Club callsign)</translation>
    </message>
    <message>
        <source>Club station where the points can be accumulated</source>
        <translation>Club station where the points can be accumulated</translation>
    </message>
    <message>
        <source> (Név)</source>
        <translation> (Name)</translation>
    </message>
    <message>
        <source>Name of responsible operator:</source>
        <translation>Name of responsible operator:</translation>
    </message>
    <message>
        <source>Callsign of responsible operator</source>
        <translation>Callsign of responsible operator</translation>
    </message>
    <message>
        <source>Address line 1 of responsible operator</source>
        <translation>Address line 1 of responsible operator</translation>
    </message>
    <message>
        <source>(Cím2)</source>
        <translation>(Address 2)</translation>
    </message>
    <message>
        <source>Address line2 of responsible operator </source>
        <translation>Address line 2 of responsible operator</translation>
    </message>
    <message>
        <source>(Irányítószám)</source>
        <translation>(Postal code)</translation>
    </message>
    <message>
        <source>Postal code of responsible operator</source>
        <translation>Postal code of responsible operator</translation>
    </message>
    <message>
        <source>(Város)</source>
        <translation>(City)</translation>
    </message>
    <message>
        <source>City of responsible operator</source>
        <translation>City of responsible operator</translation>
    </message>
    <message>
        <source>(Ország)</source>
        <translation>(Country)</translation>
    </message>
    <message>
        <source>Country of responsible operator</source>
        <translation>Country of responsible operator</translation>
    </message>
    <message>
        <source>(Telefonszám)</source>
        <translation>(Phone)</translation>
    </message>
    <message>
        <source>Phone number of responsible operator</source>
        <translation>Phone number of responsible operator</translation>
    </message>
    <message>
        <source>(BBS / E-mai)</source>
        <translation>(BBS / E-mail)</translation>
    </message>
    <message>
        <source>Home BBS of responsible operator</source>
        <translation>Home BBS of responsible operator</translation>
    </message>
    <message>
        <source>(Kezelők1)</source>
        <translation>(Operators 1)</translation>
    </message>
    <message>
        <source>Multi operator line 1</source>
        <translation>Multi operator line 1</translation>
    </message>
    <message>
        <source>(Kezelők2)</source>
        <translation>(Operators 2)</translation>
    </message>
    <message>
        <source>Multi operator line 2</source>
        <translation>Multi operator line 2</translation>
    </message>
    <message>
        <source> (Adó tipusa)</source>
        <translation> (Transmitter)</translation>
    </message>
    <message>
        <source>Tx equipment</source>
        <translation>Tx equipment</translation>
    </message>
    <message>
        <source> (Teljesítménye)</source>
        <translation> (Power)</translation>
    </message>
    <message>
        <source>Tx power</source>
        <translation>Tx power</translation>
    </message>
    <message>
        <source>[Watt]</source>
        <translation>[Watt]</translation>
    </message>
    <message>
        <source> (Vevő tipusa)</source>
        <translation> (Receiver)</translation>
    </message>
    <message>
        <source>Rx equipment</source>
        <translation>Rx equipment</translation>
    </message>
    <message>
        <source> (Antenna tipusa)</source>
        <translation> (Antenna)</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source> (Antenna magassága Föld / Tenger)</source>
        <translation> (Antenna height ground / sea)</translation>
    </message>
    <message>
        <source>Antenna height above ground level</source>
        <translation>Antenna height above ground level</translation>
    </message>
    <message>
        <source>Antenna height above see level</source>
        <translation>Antenna height above sea level</translation>
    </message>
    <message>
        <source>[meter]</source>
        <translation>[metres]</translation>
    </message>
    <message>
        <source>ADIF / YL-OM</source>
        <translation>ADIF / YL-OM</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Frq:</source>
        <translation>Frq:</translation>
    </message>
    <message>
        <source>Adatlap</source>
        <translation>Data sheet</translation>
    </message>
    <message>
        <source>Verseny</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Adatlap_mentés</source>
        <translation>Save data sheet</translation>
    </message>
    <message>
        <source>Adatlap beolvasás</source>
        <translation>Load data sheet</translation>
    </message>
    <message>
        <source>Felelős kezelő</source>
        <translation>Responsible operator</translation>
    </message>
    <message>
        <source>Wrong format!</source>
        <translation>Wrong format!</translation>
    </message>
</context>
<context>
    <name>vardex::gui::EdiPanel</name>
    <message>
        <source>az első sor nem [REG1TEST;1]</source>
        <translation>the first line is not [REG1TEST;1]</translation>
    </message>
    <message>
        <source>nem KULCS=érték sor</source>
        <translation>not a KEY=value line</translation>
    </message>
    <message>
        <source>ismeretlen kulcs</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>a kulcs többször szerepel</source>
        <translation>the key appears more than once</translation>
    </message>
    <message>
        <source>hiányzó kulcs</source>
        <translation>missing key</translation>
    </message>
    <message>
        <source>nem két dátum (ééééhhnn;ééééhhnn), az első nem lehet a második után</source>
        <translation>not two dates (yyyymmdd;yyyymmdd), the first not after the second</translation>
    </message>
    <message>
        <source>nem hívójel</source>
        <translation>not a callsign</translation>
    </message>
    <message>
        <source>nem 6 karakteres QTH lokátor</source>
        <translation>not a 6-character QTH locator</translation>
    </message>
    <message>
        <source>ismeretlen sávnév</source>
        <translation>unknown band name</translation>
    </message>
    <message>
        <source>nem &quot;;&quot;-vel elválasztott egész számok</source>
        <translation>not whole numbers separated by &quot;;&quot;</translation>
    </message>
    <message>
        <source>nem hívójel;lokátor;távolság</source>
        <translation>not callsign;locator;distance</translation>
    </message>
    <message>
        <source>hiányzik a [Remarks] sor a QSO-k előtt</source>
        <translation>the [Remarks] line before the QSOs is missing</translation>
    </message>
    <message>
        <source>hiányzik a [QSORecords;N] sor</source>
        <translation>the [QSORecords;N] line is missing</translation>
    </message>
    <message>
        <source>N nem a következő QSO-sorok száma</source>
        <translation>N is not the number of QSO lines that follow</translation>
    </message>
    <message>
        <source>a QSO-sor nem pontosan 15 mezőből áll</source>
        <translation>the QSO line does not have exactly 15 fields</translation>
    </message>
    <message>
        <source>nem ééhhnn dátum a TDate napjain belül</source>
        <translation>not a yymmdd date within the days of TDate</translation>
    </message>
    <message>
        <source>nem óópp időpont</source>
        <translation>not an hhmm time</translation>
    </message>
    <message>
        <source>nem 0-9 üzemmódkód</source>
        <translation>not a 0-9 mode code</translation>
    </message>
    <message>
        <source>nem egész szám</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>nem &quot;N&quot; és nem üres</source>
        <translation>neither &quot;N&quot; nor empty</translation>
    </message>
    <message>
        <source>nem &quot;D&quot; és nem üres</source>
        <translation>neither &quot;D&quot; nor empty</translation>
    </message>
    <message>
        <source>hiányzik az [END;...] sor</source>
        <translation>the [END;...] line is missing</translation>
    </message>
    <message>
        <source>szöveg az [END;...] sor után</source>
        <translation>text after the [END;...] line</translation>
    </message>
    <message>
        <source>a sor vége nem CR LF</source>
        <translation>the line does not end in CR LF</translation>
    </message>
    <message>
        <source>nem 7 bites ASCII karakter</source>
        <translation>not a 7-bit ASCII character</translation>
    </message>
    <message>
        <source>nem RS(T) riport (59, 599, 59s); a dB riportot (-05) a kiértékelő elutasítja</source>
        <translation>not an RS(T) report (59, 599, 59s); the contest robot refuses a dB report (-05)</translation>
    </message>
    <message>
        <source>nem egyezik a QSO-sorokkal</source>
        <translation>does not match the QSO lines</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>idő</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hívójel</source>
        <translation>callsign</translation>
    </message>
    <message>
        <source>üzemmód</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>adott riport</source>
        <translation>sent report</translation>
    </message>
    <message>
        <source>adott sorszám</source>
        <translation>sent serial</translation>
    </message>
    <message>
        <source>vett riport</source>
        <translation>received report</translation>
    </message>
    <message>
        <source>vett sorszám</source>
        <translation>received serial</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>exchange</translation>
    </message>
    <message>
        <source>lokátor</source>
        <translation>locator</translation>
    </message>
    <message>
        <source>pont</source>
        <translation>points</translation>
    </message>
    <message>
        <source>új kód</source>
        <translation>new exchange</translation>
    </message>
    <message>
        <source>új lokátor</source>
        <translation>new locator</translation>
    </message>
    <message>
        <source>új DXCC</source>
        <translation>new DXCC</translation>
    </message>
    <message>
        <source>dupla</source>
        <translation>dupe</translation>
    </message>
    <message>
        <source>sor %1: %2 (%3)</source>
        <translation>line %1: %2 (%3)</translation>
    </message>
    <message>
        <source>sor %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>sor %1, %2: %3 (%4)</source>
        <translation>line %1, %2: %3 (%4)</translation>
    </message>
    <message>
        <source>sor %1, %2: %3</source>
        <translation>line %1, %2: %3</translation>
    </message>
    <message>
        <source>Eredmények</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Jegyzőkönyv</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Eredm. kiszámolás</source>
        <translation>Calculate result</translation>
    </message>
    <message>
        <source>Jkönyv készités</source>
        <translation>Make report</translation>
    </message>
    <message>
        <source>Eredmény mentés</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Eredmény beolvasás</source>
        <translation>Load result</translation>
    </message>
    <message>
        <source>Eredmény törlés</source>
        <translation>Erase result</translation>
    </message>
    <message>
        <source>Jegyzőkönyv mentés</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>ASCII-re</source>
        <translation>To ASCII</translation>
    </message>
    <message>
        <source>Az ékezetes és más nem ASCII betűk helyére alapbetűjük, ennek híján &quot;?&quot; kerül</source>
        <translation>Accented and other non-ASCII letters become their base letter, or &quot;?&quot; where there is none</translation>
    </message>
    <message>
        <source>EDIF készitése</source>
        <translation>Making the EDI file</translation>
    </message>
    <message>
        <source>Ismétlés: 0 pont, D jelölés</source>
        <translation>Dupes: 0 points, marked D</translation>
    </message>
    <message>
        <source>Bejelölve az ismételt hívójelű QSO a LOG-ban marad, 0 pontot kap, és a jegyzőkönyvben D jelölést; jelöletlenül a számolás megáll az ismétléseknél.</source>
        <translation>Checked: a dupe QSO stays in the log with 0 points and is marked D in the report; unchecked: the calculation stops at the dupes.</translation>
    </message>
    <message numerus="yes">
        <source>A jegyzőkönyv ellenőrzése %n hibát talált:</source>
        <translation>
            <numerusform>The report check found %n error:</numerusform>
            <numerusform>The report check found %n errors:</numerusform>
        </translation>
    </message>
    <message>
        <source>Menti így is?</source>
        <translation>Save it anyway?</translation>
    </message>
    <message>
        <source>Bad format!</source>
        <translation>Bad format!</translation>
    </message>
    <message>
        <source>End not found!</source>
        <translation>End not found!</translation>
    </message>
    <message>
        <source>Erase result data?</source>
        <translation>Erase result data?</translation>
    </message>
</context>
<context>
    <name>vardex::gui::ExternalRefusal</name>
    <message>
        <source>a hívójelben nem betű, szám vagy / is áll</source>
        <translation>the callsign holds something other than letters, digits or /</translation>
    </message>
    <message>
        <source>a hívójel nem hívójel alakú</source>
        <translation>the callsign is not shaped like a callsign</translation>
    </message>
    <message>
        <source>a lokátor nem lokátor alakú</source>
        <translation>the locator is not shaped like a locator</translation>
    </message>
    <message>
        <source>4 jegyű lokátor: %1</source>
        <translation>4-character locator: %1</translation>
    </message>
    <message>
        <source>a küldött sorszám nem fér el négy jegyen</source>
        <translation>the sent serial does not fit four digits</translation>
    </message>
    <message>
        <source>a vett sorszám nem fér el négy jegyen</source>
        <translation>the received serial does not fit four digits</translation>
    </message>
    <message>
        <source>a dátum nem %1 és %2 közé esik</source>
        <translation>the date is not between %1 and %2</translation>
    </message>
    <message>
        <source>a küldött riport nem fér el változatlanul a LOG-ban: %1</source>
        <translation>the sent report does not fit the log unchanged: %1</translation>
    </message>
    <message>
        <source>a vett riport nem fér el változatlanul a LOG-ban: %1</source>
        <translation>the received report does not fit the log unchanged: %1</translation>
    </message>
    <message>
        <source>a módban nem ASCII jel is áll: %1</source>
        <translation>the mode holds a non-ASCII character: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::GuidePanel</name>
    <message>
        <source>Útmutató</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>vardex::gui::LogEntryForm</name>
    <message>
        <source>Valós idő</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>Mód:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Szorzó:</source>
        <translation>Multiplier:</translation>
    </message>
    <message>
        <source>Szabály:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Kapott &amp;hívójel:</source>
        <translation>Received &amp;callsign:</translation>
    </message>
    <message>
        <source>Kapott sorszám:</source>
        <translation>Received serial:</translation>
    </message>
    <message>
        <source>Kapott riport:</source>
        <translation>Received report:</translation>
    </message>
    <message>
        <source>Kapott QRA:</source>
        <translation>Received locator:</translation>
    </message>
    <message>
        <source>Kapott sex:</source>
        <translation>Received sex:</translation>
    </message>
    <message>
        <source>Küldött riport:</source>
        <translation>Sent report:</translation>
    </message>
    <message>
        <source>Küldött sorszám:</source>
        <translation>Sent serial:</translation>
    </message>
    <message>
        <source>Távolság:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Irány:</source>
        <translation>Bearing:</translation>
    </message>
    <message>
        <source>Pontszám:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Össz. pontszám:</source>
        <translation>Total points:</translation>
    </message>
    <message>
        <source>Nincs hívójel.</source>
        <translation>No callsign.</translation>
    </message>
    <message>
        <source>Hiányos vagy hibás QSO idő.</source>
        <translation>Incomplete or wrong QSO time.</translation>
    </message>
    <message>
        <source>Nincs mód kiválasztva.</source>
        <translation>No mode chosen.</translation>
    </message>
    <message>
        <source>Hibás vagy hiányzó kapott QRA.</source>
        <translation>Wrong or missing received locator.</translation>
    </message>
    <message>
        <source>A(z) %1 sorszámú QSO már a LOG-ban van (QSO felülírás vagy Esc).</source>
        <translation>QSO serial %1 is already in the log (Overwrite QSO or Esc).</translation>
    </message>
    <message>
        <source>A QSO ideje %1 perccel a pontos idő mögött jár, a Valós idő ki van kapcsolva.</source>
        <translation>The QSO time is %1 minutes behind the clock, and Real time is off.</translation>
    </message>
    <message>
        <source>A kapott sorszám (%1) nem fér el négy jegyen.</source>
        <translation>The received serial (%1) does not fit in four digits.</translation>
    </message>
    <message>
        <source>A küldött sorszám (%1) nem fér el négy jegyen.</source>
        <translation>The sent serial (%1) does not fit in four digits.</translation>
    </message>
</context>
<context>
    <name>vardex::gui::LogPanel</name>
    <message>
        <source>WSJT-X: %1 már a LOG-ban van (%2), nem vettem fel újra</source>
        <translation>WSJT-X: %1 is already in the log (%2), not logged again</translation>
    </message>
    <message>
        <source>WSJT-X: %1 nincs naplózva: %2</source>
        <translation>WSJT-X: %1 not logged: %2</translation>
    </message>
    <message>
        <source>WSJT-X: %1 naplózva</source>
        <translation>WSJT-X: %1 logged</translation>
    </message>
    <message>
        <source> (a WSJT-X %1. sorszámot küldött, a LOG szerint a %2. következett)</source>
        <translation> (WSJT-X sent serial %1, the log expected %2)</translation>
    </message>
    <message>
        <source>ADIF beolvasás: %1 / %2</source>
        <translation>ADIF import: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>ADIF beolvasás leállítva: %1 / %2 rekord, %n QSO felvéve</source>
        <translation>
            <numerusform>ADIF import stopped: %1 / %2 records, %n QSO logged</numerusform>
            <numerusform>ADIF import stopped: %1 / %2 records, %n QSOs logged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... és még %n</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Elutasítva:</source>
        <translation>Refused:</translation>
    </message>
    <message>
        <source>Felvéve, de dupla:</source>
        <translation>Logged, but dupes:</translation>
    </message>
    <message>
        <source>Nincs kijelölt QSO!</source>
        <translation>No QSO selected!</translation>
    </message>
    <message>
        <source>Időpont</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Hívójel</source>
        <translation>Callsign</translation>
    </message>
    <message>
        <source>Kapott</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Küldött</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Táv</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Sorsz.</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Hozzáad</source>
        <translation>Log QSO</translation>
    </message>
    <message>
        <source>QSO szerkesztés</source>
        <translation>Edit QSO</translation>
    </message>
    <message>
        <source>QSO felülírás</source>
        <translation>Overwrite QSO</translation>
    </message>
    <message>
        <source>QSO törlés</source>
        <translation>Delete QSO</translation>
    </message>
    <message>
        <source>Törlés</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Távolság számolás</source>
        <translation>Work out distance</translation>
    </message>
    <message>
        <source>Lista mentés</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Lista beolvasás</source>
        <translation>Load log</translation>
    </message>
    <message>
        <source>ADIF mentés</source>
        <translation>Save ADIF</translation>
    </message>
    <message>
        <source>A LOG ADIF formában a REPORT mappába, díjakhoz és QSL-hez</source>
        <translation>The log as ADIF into the REPORT folder, for awards and QSLs</translation>
    </message>
    <message>
        <source>ADIF beolvasás</source>
        <translation>Import ADIF</translation>
    </message>
    <message>
        <source>Egy ADIF fájl (például a WSJT-X wsjtx_log.adi fájlja) QSO-i a LOG-ba; ami már benne van, kimarad</source>
        <translation>The QSOs of an ADIF file (such as WSJT-X&apos;s wsjtx_log.adi) into the log; those already in it are skipped</translation>
    </message>
    <message>
        <source>Új lista</source>
        <translation>New log</translation>
    </message>
    <message>
        <source>Beolvasás leállítása</source>
        <translation>Stop reading</translation>
    </message>
    <message>
        <source>Az ADIF beolvasás leáll; ami addig bekerült, a LOG-ban marad</source>
        <translation>Stops the ADIF import; what came in so far stays in the log</translation>
    </message>
    <message>
        <source>%1 Ctrl+Enter: rögzítés mégis.</source>
        <translation>%1 Ctrl+Enter: log it anyway.</translation>
    </message>
    <message>
        <source>Lokátor nélkül rögzítve: 0 km, 0 pont.</source>
        <translation>Logged without a locator: 0 km, 0 points.</translation>
    </message>
    <message>
        <source>Felulírja a(z) %1 sorszámu QSO-t?</source>
        <translation>Overwrite QSO serial %1?</translation>
    </message>
    <message>
        <source>Törli a kijelölt QSO-t?</source>
        <translation>Delete the selected QSO?</translation>
    </message>
    <message>
        <source>Akar új listát készíteni?</source>
        <translation>Start a new log?</translation>
    </message>
    <message>
        <source>A LOG megváltozott, folytatja?</source>
        <translation>The log has changed, go on?</translation>
    </message>
    <message>
        <source>Lista beolvasás folyamatban...</source>
        <translation>Loading the log file...</translation>
    </message>
    <message>
        <source>A lista beolvasása leáll; a LOG a régi marad</source>
        <translation>The log file stops loading; the log stays as it was</translation>
    </message>
    <message>
        <source>Lista beolvasás leállítva; a LOG a régi maradt.</source>
        <translation>Loading the log file stopped; the log stayed as it was.</translation>
    </message>
</context>
<context>
    <name>vardex::gui::MapPanel</name>
    <message>
        <source>Térkép</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>vardex::gui::PanelFiles</name>
    <message>
        <source>Elmentve!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>Mentés sikertelen!</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <source>Beolvasás sikertelen!</source>
        <translation>Loading failed!</translation>
    </message>
    <message>
        <source>Hibás sor, a fájlt nem töltöttem be!</source>
        <translation>Bad line, the file was not loaded!</translation>
    </message>
    <message>
        <source>%1: %2. sor (vezérlőkarakter vagy túl hosszú sor)</source>
        <translation>%1: line %2 (a control character or too long a line)</translation>
    </message>
</context>
<context>
    <name>vardex::gui::QtOperatorDialogs</name>
    <message>
        <source>&amp;Igen</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nem</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>vardex::gui::ResultSubPanel</name>
    <message>
        <source>Calimed number of valid QSO&apos;s</source>
        <translation>Claimed number of valid QSOs</translation>
    </message>
    <message>
        <source>Band multiplier</source>
        <translation>Band multiplier</translation>
    </message>
    <message>
        <source>Calimed number if QSO-points</source>
        <translation>Claimed number of QSO points</translation>
    </message>
    <message>
        <source>Valid number of WWL&apos;s</source>
        <translation>Valid number of WWLs</translation>
    </message>
    <message>
        <source>Bonus per each new WWL</source>
        <translation>Bonus per each new WWL</translation>
    </message>
    <message>
        <source>WWL multiplier</source>
        <translation>WWL multiplier</translation>
    </message>
    <message>
        <source>Claimed number of WWL bonus points</source>
        <translation>Claimed number of WWL bonus points</translation>
    </message>
    <message>
        <source>Claimed number of Exchanges</source>
        <translation>Claimed number of Exchanges</translation>
    </message>
    <message>
        <source>Bonus per each new Exchange</source>
        <translation>Bonus per each new Exchange</translation>
    </message>
    <message>
        <source>Exchange multiplier</source>
        <translation>Exchange multiplier</translation>
    </message>
    <message>
        <source>Claimed number of Exchange bonus points</source>
        <translation>Claimed number of Exchange bonus points</translation>
    </message>
    <message>
        <source>Number of DXCC&apos;s</source>
        <translation>Number of DXCCs</translation>
    </message>
    <message>
        <source>Bonus per each new DXCC</source>
        <translation>Bonus per each new DXCC</translation>
    </message>
    <message>
        <source>DXCC multiplier</source>
        <translation>DXCC multiplier</translation>
    </message>
    <message>
        <source>Claimed number DXCC bonus</source>
        <translation>Claimed number of DXCC bonus points</translation>
    </message>
    <message>
        <source>Claimed total score</source>
        <translation>Claimed total score</translation>
    </message>
    <message>
        <source>Callsign of best DX contact</source>
        <translation>Callsign of best DX contact</translation>
    </message>
    <message>
        <source>WWL  of best DX contact</source>
        <translation>WWL of best DX contact</translation>
    </message>
    <message>
        <source>Distance  of best DX contact</source>
        <translation>Distance of best DX contact</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>vardex::gui::SessionKeeper</name>
    <message>
        <source>A program a memóriában dolgozik; mentse a LOG-ot gyakran.</source>
        <translation>The program works in memory only; save the log often.</translation>
    </message>
    <message>
        <source>csak memóriában: a QSO-k nincsenek biztonságban</source>
        <translation>memory only: the QSOs are not safe</translation>
    </message>
    <message>
        <source>A Vardex már fut ebben a munkamappában (folyamat: %1).</source>
        <translation>Vardex is already running in this working folder (process %1).</translation>
    </message>
    <message>
        <source>A Vardex már fut ebben a munkamappában.</source>
        <translation>Vardex is already running in this working folder.</translation>
    </message>
    <message>
        <source>Egy munkamappát egyszerre csak egy program használhat.</source>
        <translation>Only one program at a time may use a working folder.</translation>
    </message>
    <message>
        <source>A zárolófájl helyén hivatkozás állt; félretéve: %1</source>
        <translation>A link stood where the lock file belongs; kept aside: %1</translation>
    </message>
    <message>
        <source>A munkamappa zárolása nem sikerült:</source>
        <translation>The working folder could not be locked:</translation>
    </message>
    <message>
        <source>A TEMP mappa helyén nem mappa állt; félretéve: %1. A TEMP mappa újra létrehozva.</source>
        <translation>Something other than a folder stood where TEMP belongs; kept aside: %1. The TEMP folder was made again.</translation>
    </message>
    <message>
        <source>A munkamenet-tár az új változat formájára alakítva; a régi félretéve: %1</source>
        <translation>The session store was brought to the new version&apos;s form; the old one was kept aside: %1</translation>
    </message>
    <message>
        <source>A munkamenet-tár nem írható:</source>
        <translation>The session store cannot be written:</translation>
    </message>
    <message>
        <source>Mentetlen LOG maradt az előző futásból: %1 QSO, utolsó változás %2 UTC. Visszaállítja?</source>
        <translation>An unsaved log was left from the last run (QSOs: %1, last change %2 UTC). Restore it?</translation>
    </message>
    <message>
        <source>A mentetlen LOG félretéve: %1</source>
        <translation>The unsaved log was kept aside: %1</translation>
    </message>
    <message>
        <source>A munkamenet-tár nem olvasható:</source>
        <translation>The session store cannot be read:</translation>
    </message>
    <message>
        <source>Félretéve: %1</source>
        <translation>Kept aside: %1</translation>
    </message>
    <message>
        <source>A munkamenet-tár fájljai megváltoztak (%1); a teljes LOG új tárba írva.</source>
        <translation>The session store&apos;s files changed (%1); the whole log was written to a new store.</translation>
    </message>
    <message>
        <source>A munkamenet-tár írása nem sikerült: %1 A program a memóriában dolgozik tovább, és újra próbálkozik; mentse a LOG-ot.</source>
        <translation>The session store could not be written: %1 The program goes on in memory and tries again; save the log.</translation>
    </message>
    <message>
        <source>A munkamenet-tár írása újra sikerül.</source>
        <translation>The session store is written again.</translation>
    </message>
    <message>
        <source>A munkamappa zárolófájlja eltűnt, és nem vehető vissza: %1</source>
        <translation>The working folder&apos;s lock file is gone and cannot be taken back: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::SquaresMap</name>
    <message>
        <source>Nagyítás: egérgörgő, + / -; mozgatás: nyilak</source>
        <translation>Zoom: mouse wheel, + / -; move: arrow keys</translation>
    </message>
    <message>
        <source>Nagy négyzetek: %1   QSO: %2</source>
        <translation>Squares: %1   QSOs: %2</translation>
    </message>
    <message>
        <source>   ◆ Best DX: %1</source>
        <translation>   ◆ Best DX: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::StationControl</name>
    <message>
        <source>nincs kapcsolat</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source>nincs megnyitva</source>
        <translation>not open</translation>
    </message>
    <message>
        <source>nincs ilyen modell (%1)</source>
        <translation>no such model (%1)</translation>
    </message>
    <message>
        <source>értelmetlen frekvencia</source>
        <translation>meaningless frequency</translation>
    </message>
    <message>
        <source>érvénytelen érték</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>hibás beállítás</source>
        <translation>bad setting</translation>
    </message>
    <message>
        <source>elfogyott a memória</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>nem tudja ezt a műveletet</source>
        <translation>cannot do this operation</translation>
    </message>
    <message>
        <source>nem válaszol</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>a port nem érhető el</source>
        <translation>the port is not available</translation>
    </message>
    <message>
        <source>belső hiba</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>hibás válasz</source>
        <translation>bad answer</translation>
    </message>
    <message>
        <source>elutasította a parancsot</source>
        <translation>refused the command</translation>
    </message>
    <message>
        <source>csonka érték</source>
        <translation>truncated value</translation>
    </message>
    <message>
        <source>hibás VFO</source>
        <translation>bad VFO</translation>
    </message>
    <message>
        <source>buszhiba</source>
        <translation>bus error</translation>
    </message>
    <message>
        <source>a busz foglalt</source>
        <translation>the bus is busy</translation>
    </message>
    <message>
        <source>tartományon kívüli érték</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>hozzáférés megtagadva</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>ki van kapcsolva</source>
        <translation>switched off</translation>
    </message>
    <message>
        <source>ismeretlen hiba (%1)</source>
        <translation>unknown error (%1)</translation>
    </message>
</context>
<context>
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>The new language takes effect the next time Vardex starts.</translation>
    </message>
    <message>
        <source>Állomás</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rádió</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotator</translation>
    </message>
    <message>
        <source>Használom</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Hamlib modellek betöltése...</source>
        <translation>Loading Hamlib models...</translation>
    </message>
    <message>
        <source>/dev/ttyUSB0, hálózaton %1</source>
        <translation>/dev/ttyUSB0, on a network %1</translation>
    </message>
    <message>
        <source>nincs ilyen modell</source>
        <translation>no such model</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Sebesség (baud):</source>
        <translation>Speed (baud):</translation>
    </message>
    <message>
        <source>Gépeljen a kereséshez</source>
        <translation>Type to search</translation>
    </message>
    <message>
        <source>Nem cím: %1 (például 127.0.0.1, vagy csoportcím: 239.255.0.1)</source>
        <translation>Not an address: %1 (for example 127.0.0.1, or a multicast address: 239.255.0.1)</translation>
    </message>
    <message>
        <source>Használom (a WSJT-X naplózott QSO-i a LOG-ba kerülnek)</source>
        <translation>In use (the QSOs WSJT-X logs go into the log)</translation>
    </message>
    <message>
        <source>127.0.0.1, vagy csoportcím: 239.255.0.1</source>
        <translation>127.0.0.1, or a multicast address: 239.255.0.1</translation>
    </message>
    <message>
        <source>A WSJT-X Reporting lapján a UDP Server címe</source>
        <translation>The UDP Server address on the Reporting tab of WSJT-X</translation>
    </message>
    <message>
        <source>Ez a cím a hálózat felé is megnyitja a kapcsolatot: más gépek is küldhetnek rá.</source>
        <translation>This address opens the link to the network too: other computers may send to it.</translation>
    </message>
    <message>
        <source>Cím:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>A station.txt nem olvasható (%1): a rádió, a rotor és a WSJT-X ki van kapcsolva.</source>
        <translation>station.txt cannot be read (%1): the radio, the rotator and WSJT-X are switched off.</translation>
    </message>
    <message>
        <source>station.txt: a WSJT-X címe (%1) nem cím: a WSJT-X kapcsolat ki van kapcsolva.</source>
        <translation>station.txt: the WSJT-X address (%1) is not an address: the WSJT-X link is switched off.</translation>
    </message>
    <message>
        <source>station.txt: a WSJT-X portja (%1) nem 1 és 65535 közötti szám: a WSJT-X kapcsolat ki van kapcsolva.</source>
        <translation>station.txt: the WSJT-X port (%1) is not a number from 1 to 65535: the WSJT-X link is switched off.</translation>
    </message>
</context>
<context>
    <name>vardex::gui::TopStrip</name>
    <message>
        <source>Adatlap</source>
        <translation>Data sheet</translation>
    </message>
    <message>
        <source>LOG készítés</source>
        <translation>Logging</translation>
    </message>
    <message>
        <source>Jegyzőkönyv készités</source>
        <translation>EDI report</translation>
    </message>
    <message>
        <source>Útmutató</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Térkép</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Piros: a LOG mentetlen változásokat tartalmaz</source>
        <translation>Red: the log holds unsaved changes</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Rádió:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Rotor:</source>
        <translation>Rotator:</translation>
    </message>
    <message>
        <source>Hívójel:</source>
        <translation>Callsign:</translation>
    </message>
    <message>
        <source>QRA:</source>
        <translation>Locator:</translation>
    </message>
    <message>
        <source>Kezelő:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>(Frekvencia sáv): </source>
        <translation>(Band): </translation>
    </message>
    <message>
        <source>Forgat</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Az antennát a QSO irányába forgatja (F5)</source>
        <translation>Turns the antenna towards the QSO (F5)</translation>
    </message>
    <message>
        <source>Állomás</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>A rádió és a rotor beállításai</source>
        <translation>The radio and rotator settings</translation>
    </message>
    <message>
        <source>nincs kapcsolat</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source>nincs kapcsolat: %1</source>
        <translation>no connection: %1</translation>
    </message>
    <message>
        <source>%1,%2 MHz</source>
        <translation>%1.%2 MHz</translation>
    </message>
    <message>
        <source>A frekvencia nem a PBand sávjában van</source>
        <translation>The frequency is outside the PBand band</translation>
    </message>
</context>
<context>
    <name>vardex::gui::TypingAids</name>
    <message numerus="yes">
        <source>QSO/óra: %n   most: %1</source>
        <translation>
            <numerusform>QSO/hr: %n   now: %1</numerusform>
            <numerusform>QSO/hr: %n   now: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Az antenna iránya a kapott QRA felé, fokban (0 = észak)</source>
        <translation>Antenna bearing to the received locator, in degrees (0 = north)</translation>
    </message>
    <message>
        <source>ÚJ NÉGYZET</source>
        <translation>NEW SQUARE</translation>
    </message>
    <message>
        <source>ÚJ DXCC</source>
        <translation>NEW DXCC</translation>
    </message>
    <message>
        <source>QSO az utolsó 60 percben; az utolsó 10 perc hatszorosa</source>
        <translation>QSOs in the last 60 minutes; the last 10 minutes times six</translation>
    </message>
    <message>
        <source>DUPLA! %1 %2</source>
        <translation>DUPE! %1 %2</translation>
    </message>
</context>
<context>
    <name>vardex::gui::Vardex_form</name>
    <message>
        <source>Előbb írja be a LOG-ot!</source>
        <translation>Enter the log first!</translation>
    </message>
    <message>
        <source>A munkamappák nem hozhatók létre:</source>
        <translation>The working folders cannot be created:</translation>
    </message>
    <message>
        <source>A rotor nem forgat: %1.</source>
        <translation>The rotator does not turn: %1.</translation>
    </message>
    <message>
        <source>A rádió nem érhető el (%1). A program a háttérben tovább próbálkozik.</source>
        <translation>The radio cannot be reached (%1). The program keeps trying in the background.</translation>
    </message>
    <message>
        <source>A rotor nem érhető el (%1). A program a háttérben tovább próbálkozik.</source>
        <translation>The rotator cannot be reached (%1). The program keeps trying in the background.</translation>
    </message>
    <message>
        <source>A rotor nem érhető el, nem forgat.</source>
        <translation>The rotator cannot be reached: it does not turn.</translation>
    </message>
    <message>
        <source>A LOG megváltozott, folytatja?</source>
        <translation>The log has changed. Continue?</translation>
    </message>
</context>
<context>
    <name>vardex::gui::WsjtxLink</name>
    <message>
        <source>WSJT-X: hibás cím</source>
        <translation>WSJT-X: bad address</translation>
    </message>
    <message>
        <source>WSJT-X: nincs kapcsolat</source>
        <translation>WSJT-X: no connection</translation>
    </message>
    <message>
        <source>WSJT-X: kapcsolódva</source>
        <translation>WSJT-X: connected</translation>
    </message>
    <message>
        <source>WSJT-X: %1 %2</source>
        <translation>WSJT-X: %1 %2</translation>
    </message>
    <message>
        <source>%1,%2 MHz</source>
        <translation>%1.%2 MHz</translation>
    </message>
    <message>
        <source>WSJT-X: hibás cím: %1:%2</source>
        <translation>WSJT-X: bad address: %1:%2</translation>
    </message>
    <message>
        <source>WSJT-X: a %1:%2 cím nem használható (%3)</source>
        <translation>WSJT-X: the address %1:%2 cannot be used (%3)</translation>
    </message>
    <message>
        <source>WSJT-X: a %1 cím a hálózat felé is megnyitja a kapcsolatot: más gépek is küldhetnek rajta</source>
        <translation>WSJT-X: the address %1 opens the link to the network too: other computers may send on it</translation>
    </message>
    <message>
        <source>WSJT-X: hibás csomag eldobva (%1, %2 felől); a további hibás csomagokat szó nélkül eldobom</source>
        <translation>WSJT-X: bad packet dropped (%1, from %2); further bad packets are dropped silently</translation>
    </message>
    <message>
        <source>%1 nem a LOG sávja (%2)</source>
        <translation>%1 is not the log&apos;s band (%2)</translation>
    </message>
    <message>
        <source>WSJT-X: nincs naplózva: %1</source>
        <translation>WSJT-X: not logged: %1</translation>
    </message>
    <message>
        <source>WSJT-X: %1 nincs naplózva: %2</source>
        <translation>WSJT-X: %1 not logged: %2</translation>
    </message>
</context>
<context>
    <name>vardex::gui::file_valasztas</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File select</source>
        <translation>File select</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Enter name</translation>
    </message>
    <message>
        <source>&lt;Dblclk&gt; to select</source>
        <translation>&lt;Dblclk&gt; to select</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>New directory name</source>
        <translation>New directory name</translation>
    </message>
    <message>
        <source>Filter (*.xxx&quot;)</source>
        <translation>Filter (*.xxx&quot;)</translation>
    </message>
    <message>
        <source>&amp;New directory</source>
        <translation>&amp;New directory</translation>
    </message>
    <message>
        <source>Creates a new directory</source>
        <translation>Creates a new directory</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Accept the data end exit</source>
        <translation>Accept the data and exit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open folder:</source>
        <translation>Open folder:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>New directory:</source>
        <translation>New directory:</translation>
    </message>
    <message>
        <source>Select directory before!</source>
        <translation>Select directory before!</translation>
    </message>
    <message>
        <source>Fill name before!</source>
        <translation>Fill name before!</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <translation>Already exists: %1</translation>
    </message>
    <message>
        <source>Cannot create the directory %1 (no permission or an invalid name).</source>
        <translation>Cannot create the directory %1 (no permission or an invalid name).</translation>
    </message>
    <message>
        <source>Created!</source>
        <translation>Created!</translation>
    </message>
    <message>
        <source>No such directory: %1</source>
        <translation>No such directory: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::igen_nem</name>
    <message>
        <source>Create a new database?</source>
        <translation>Create a new database?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Quit?</translation>
    </message>
    <message>
        <source>File exists, owerwrite?</source>
        <translation>File exists, overwrite?</translation>
    </message>
    <message>
        <source>Confirm?</source>
        <translation>Confirm?</translation>
    </message>
    <message>
        <source>Create a new contest form?</source>
        <translation>Create a new contest form?</translation>
    </message>
    <message>
        <source>Select station(s) for database?</source>
        <translation>Select station(s) for database?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Select link(s) for database?</source>
        <translation>Select link(s) for database?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
