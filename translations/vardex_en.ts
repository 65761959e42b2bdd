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
    <name>EdiFinding</name>
    <message>
        <source>az első sor nem [REG1TEST;1]</source>
        <translation>the first line is not [REG1TEST;1]</translation>
    </message>
    <message>
        <source>nem KULCS=érték sor</source>
        <translation>not a KEY=value line</translation>
    </message>
    <message>
        <source>a formátumnak nincs ilyen kulcsa</source>
        <translation>not a key of the format</translation>
    </message>
    <message>
        <source>a kulcs többször szerepel</source>
        <translation>key given more than once</translation>
    </message>
    <message>
        <source>hiányzó kulcs</source>
        <translation>key missing</translation>
    </message>
    <message>
        <source>nem két yyyymmdd;yyyymmdd dátum, az első nem a második utáni</source>
        <translation>not two dates yyyymmdd;yyyymmdd, the first not after the second</translation>
    </message>
    <message>
        <source>nem hívójel</source>
        <translation>not a callsign</translation>
    </message>
    <message>
        <source>nem 6 karakteres lokátor</source>
        <translation>not a 6-character locator</translation>
    </message>
    <message>
        <source>nem a formátum egyik sávneve</source>
        <translation>not a band name of the format</translation>
    </message>
    <message>
        <source>nem egész számok a kulcs ;-vel tagolt alakjában</source>
        <translation>not whole numbers in the key&apos;s ; form</translation>
    </message>
    <message>
        <source>nem hívójel;lokátor;távolság</source>
        <translation>not callsign;locator;distance</translation>
    </message>
    <message>
        <source>nincs [Remarks] sor a QSO rekordok előtt</source>
        <translation>no [Remarks] line before the QSO records</translation>
    </message>
    <message>
        <source>nincs [QSORecords;N] sor</source>
        <translation>no [QSORecords;N] line</translation>
    </message>
    <message>
        <source>nem az utána következő QSO rekordok száma</source>
        <translation>not the number of QSO records that follow</translation>
    </message>
    <message>
        <source>egy QSO rekord pontosan 15 mezőből áll</source>
        <translation>a QSO record needs exactly 15 fields</translation>
    </message>
    <message>
        <source>nem TDate-en belüli yymmdd dátum</source>
        <translation>not a date yymmdd inside TDate</translation>
    </message>
    <message>
        <source>nem hhmm idő</source>
        <translation>not a time hhmm</translation>
    </message>
    <message>
        <source>nem 0-9 közötti módkód</source>
        <translation>not a mode code 0-9</translation>
    </message>
    <message>
        <source>nem egész szám</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>se nem N, se nem üres</source>
        <translation>neither N nor empty</translation>
    </message>
    <message>
        <source>se nem D, se nem üres</source>
        <translation>neither D nor empty</translation>
    </message>
    <message>
        <source>nincs [END;...] sor a végén</source>
        <translation>no [END;...] line at the end</translation>
    </message>
    <message>
        <source>szöveg az [END;...] sor után</source>
        <translation>text after the [END;...] line</translation>
    </message>
    <message>
        <source>a sor nem CR LF-fel végződik</source>
        <translation>the line does not end with CR LF</translation>
    </message>
    <message>
        <source>7 bites ASCII-n kívüli karakter</source>
        <translation>character outside 7-bit ASCII</translation>
    </message>
    <message>
        <source>nem RS(T) riport, mint 59, 599 vagy 59s</source>
        <translation>not an RS(T) report such as 59, 599 or 59s</translation>
    </message>
    <message>
        <source>eltér a QSO rekordoktól</source>
        <translation>disagrees with the QSO records</translation>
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
        <translation>Stop import</translation>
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
</context>
<context>
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>The new language takes effect the next time Vardex starts.</translation>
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
</TS>
