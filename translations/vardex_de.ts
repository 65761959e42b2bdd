<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="hu">
<context>
    <name>Language</name>
    <message>
        <source>Magyar</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>A távolság nem fér el az öt jegyen, a QSO nincs rögzítve!</source>
        <translation>Die Entfernung passt nicht in fünf Stellen: das QSO wird nicht geloggt!</translation>
    </message>
    <message>
        <source>A pontszám nem fér el az öt jegyen, a QSO nincs rögzítve!</source>
        <translation>Die Punkte passen nicht in fünf Stellen: das QSO wird nicht geloggt!</translation>
    </message>
    <message>
        <source>A LOG sorszám nem öt jegyű, a QSO nincs rögzítve!</source>
        <translation>Die Log-Nummer hat nicht fünf Stellen: das QSO wird nicht geloggt!</translation>
    </message>
    <message>
        <source>Szorzó hiba</source>
        <translation>Multiplikator-Fehler</translation>
    </message>
    <message>
        <source>Dupla hívójelet találtam %1 !</source>
        <translation>Doppeltes Rufzeichen gefunden %1 !</translation>
    </message>
    <message>
        <source>Dupla hívójel nem található!</source>
        <translation>Kein doppeltes Rufzeichen gefunden!</translation>
    </message>
    <message>
        <source>Hívójel hiba</source>
        <translation>Rufzeichen-Fehler</translation>
    </message>
    <message>
        <source>QRA hiba</source>
        <translation>Locator-Fehler</translation>
    </message>
    <message>
        <source>Kezelő név</source>
        <translation>Name des Operators</translation>
    </message>
    <message>
        <source>Sex hiba</source>
        <translation>Geschlecht-Fehler</translation>
    </message>
    <message>
        <source>hibás hívójel</source>
        <translation>falsches Rufzeichen</translation>
    </message>
    <message>
        <source>hibás dátum vagy idő</source>
        <translation>falsches Datum oder falsche Zeit</translation>
    </message>
    <message>
        <source>%1: nincs hívójel (CALL)</source>
        <translation>%1: kein Rufzeichen (CALL)</translation>
    </message>
    <message>
        <source>%1: hibás vagy hiányzó dátum vagy idő (QSO_DATE, TIME_ON)</source>
        <translation>%1: falsches oder fehlendes Datum oder Zeit (QSO_DATE, TIME_ON)</translation>
    </message>
    <message>
        <source>%1: más sáv (%2, a LOG sávja %3)</source>
        <translation>%1: anderes Band (%2, das Band des Logs ist %3)</translation>
    </message>
    <message>
        <source>%1: más sáv (%2 MHz, a LOG sávja %3)</source>
        <translation>%1: anderes Band (%2 MHz, das Band des Logs ist %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 QSO hozzáadva, %2 kihagyva (már a LOG-ban), %3 elutasítva</source>
        <translation>QSOs: %1 hinzugefügt, %2 übersprungen (schon im Log), %3 abgelehnt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Nem LOG file!</source>
        <translation>Keine Log-Datei!</translation>
    </message>
    <message>
        <source>File vég hiba!</source>
        <translation>Fehler am Dateiende!</translation>
    </message>
    <message>
        <source>Wrong format!</source>
        <translation>Falsches Format!</translation>
    </message>
    <message>
        <source>Bad format!</source>
        <translation>Fehlerhaftes Format!</translation>
    </message>
    <message>
        <source>End not found!</source>
        <translation>Ende nicht gefunden!</translation>
    </message>
    <message>
        <source>Előbb írja be a LOG-ot!</source>
        <translation>Zuerst das Log eingeben!</translation>
    </message>
</context>
<context>
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Vardex.</translation>
    </message>
</context>
</TS>
