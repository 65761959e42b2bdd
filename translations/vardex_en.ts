<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>Language</name>
    <message>
        <source>Magyar</source>
        <extracomment>The name of this language in itself, as the language list shows it (&quot;English&quot;, &quot;Deutsch&quot;).</extracomment>
        <translation>English</translation>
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
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>The new language takes effect the next time Vardex starts.</translation>
    </message>
</context>
</TS>
