<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="hu">
<context>
    <name>Language</name>
    <message>
        <source>Magyar</source>
        <extracomment>The name of this language in itself, as the language list shows it (&quot;English&quot;, &quot;Deutsch&quot;).</extracomment>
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
    <message>
        <source>PBand &quot;%1&quot; is no band of the format: the records are without BAND</source>
        <translation>PBand &quot;%1&quot; ist kein Band des Formats: die Einträge haben kein BAND</translation>
    </message>
    <message>
        <source>QSO %1: no valid date and time in &quot;%2&quot;: the record is without QSO_DATE and TIME_ON</source>
        <translation>QSO %1: kein gültiges Datum und keine gültige Zeit in &quot;%2&quot;: der Eintrag hat kein QSO_DATE und TIME_ON</translation>
    </message>
    <message>
        <source>QSO %1: &quot;%2&quot; is not a locator: the record is without GRIDSQUARE and DISTANCE</source>
        <translation>QSO %1: &quot;%2&quot; ist kein Locator: der Eintrag hat kein GRIDSQUARE und DISTANCE</translation>
    </message>
    <message>
        <source>Unknown DXCC: %1</source>
        <translation>Unbekanntes DXCC: %1</translation>
    </message>
    <message>
        <source>not a line of a log file (longer than 99 characters, or holding a control byte)</source>
        <translation>keine Zeile einer Log-Datei (länger als 99 Zeichen oder mit einem Steuerzeichen)</translation>
    </message>
    <message>
        <source>a value holding a control byte</source>
        <translation>ein Wert mit einem Steuerzeichen</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>ein Anführungszeichen, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>not a DXCC record (seven fields, the first a number)</source>
        <translation>kein DXCC-Eintrag (sieben Felder, das erste eine Zahl)</translation>
    </message>
    <message>
        <source>a latitude or longitude off the globe</source>
        <translation>eine Breite oder Länge außerhalb der Erde</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: ist keine reguläre Datei (ein FIFO, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>%1: is too large for its kind (more than %2 bytes)</source>
        <translation>%1: ist für seine Art zu groß (mehr als %2 Bytes)</translation>
    </message>
    <message>
        <source>%1: nobody reads this FIFO</source>
        <translation>%1: niemand liest dieses FIFO</translation>
    </message>
    <message>
        <source>%1: is not a regular file, a device or a FIFO</source>
        <translation>%1: ist weder eine reguläre Datei noch ein Gerät oder FIFO</translation>
    </message>
    <message>
        <source>%1: no file name</source>
        <translation>%1: kein Dateiname</translation>
    </message>
    <message>
        <source>DXCC beolvasva!</source>
        <translation>DXCC geladen!</translation>
    </message>
    <message>
        <source>DXCC (%1) nem található!</source>
        <translation>DXCC (%1) nicht gefunden!</translation>
    </message>
    <message>
        <source>not a DXCC list: it gives no prefix</source>
        <translation>keine DXCC-Liste: sie nennt kein Präfix</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is only blanks</source>
        <translation>besteht nur aus Leerzeichen</translation>
    </message>
    <message>
        <source>has %1 characters, a locator has 6 (like JN97KR)</source>
        <translation>hat %1 Zeichen, ein Locator hat 6 (wie JN97KR)</translation>
    </message>
    <message>
        <source>begins with a blank</source>
        <translation>beginnt mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>needs a letter A-R as character %1</source>
        <translation>braucht einen Buchstaben A-R als Zeichen %1</translation>
    </message>
    <message>
        <source>needs a digit 0-9 as character %1</source>
        <translation>braucht eine Ziffer 0-9 als Zeichen %1</translation>
    </message>
    <message>
        <source>needs a letter A-X as character %1</source>
        <translation>braucht einen Buchstaben A-X als Zeichen %1</translation>
    </message>
    <message>
        <source>is in small letters; write it in capitals: %1</source>
        <translation>ist in Kleinbuchstaben; in Großbuchstaben schreiben: %1</translation>
    </message>
    <message>
        <source>%1: names no language of the program</source>
        <translation>%1: nennt keine Sprache des Programms</translation>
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
