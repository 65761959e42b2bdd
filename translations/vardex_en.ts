<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>Language</name>
    <message>
        <source>Magyar</source>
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
</context>
<context>
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>The new language takes effect the next time Vardex starts.</translation>
    </message>
</context>
</TS>
