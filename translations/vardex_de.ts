<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="hu">
<context>
    <name>Cli</name>
    <message>
        <source>a hívójelben nagybetűn, számjegyen és /-en kívül más is van</source>
        <translation>das Rufzeichen enthält etwas anderes als Großbuchstaben, Ziffern oder /</translation>
    </message>
    <message>
        <source>a hívójel nem hívójel alakú</source>
        <translation>das Rufzeichen hat nicht die Form eines Rufzeichens</translation>
    </message>
    <message>
        <source>a lokátor nem lokátor alakú</source>
        <translation>der Locator hat nicht die Form eines Locators</translation>
    </message>
    <message>
        <source>négy karakteres négyzet, a távolsághoz a teljes lokátor kell: %1</source>
        <translation>nur ein vierstelliges Großfeld, die Entfernung braucht den ganzen Locator: %1</translation>
    </message>
    <message>
        <source>a küldött sorszám nem fér el négy jegyen</source>
        <translation>die gesendete Nr. passt nicht in vier Ziffern</translation>
    </message>
    <message>
        <source>a kapott sorszám nem fér el négy jegyen</source>
        <translation>die empfangene Nr. passt nicht in vier Ziffern</translation>
    </message>
    <message>
        <source>a dátum nem %1 és %2 közé esik</source>
        <translation>das Datum liegt nicht zwischen %1 und %2</translation>
    </message>
    <message>
        <source>a küldött riport változatlanul nem fér el a LOG-ban: %1</source>
        <translation>der gesendete Rapport passt nicht unverändert ins Log: %1</translation>
    </message>
    <message>
        <source>a kapott riport változatlanul nem fér el a LOG-ban: %1</source>
        <translation>der empfangene Rapport passt nicht unverändert ins Log: %1</translation>
    </message>
    <message>
        <source>a módban nem nyomtatható ASCII bájt is van: %1</source>
        <translation>die Betriebsart enthält ein Byte außerhalb von druckbarem ASCII: %1</translation>
    </message>
    <message>
        <source>nem LOG file (nincs &quot;Log records:&quot; sor)</source>
        <translation>keine Logdatei (&quot;Log records:&quot; fehlt)</translation>
    </message>
    <message>
        <source>a(z) %1. sor túl hosszú, vagy vezérlő bájtot tartalmaz</source>
        <translation>Zeile %1 ist zu lang oder enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a LOG file-ban nincs &quot;End&quot; sor</source>
        <translation>die Logdatei hat keine Zeile &quot;End&quot;</translation>
    </message>
    <message>
        <source>nem 1-9 közötti egész szám</source>
        <translation>keine ganze Zahl 1-9</translation>
    </message>
    <message>
        <source>hozzáadva, a(z) %1 idejű QSO ismétlése (sorszám: %2)</source>
        <translation>hinzugefügt, eine Wiederholung des QSOs von %1 (Nr. %2)</translation>
    </message>
    <message>
        <source>javítsa ki a DXCC listát, vagy adjon meg egyet a --dxcc kapcsolóval</source>
        <translation>die DXCC-Liste berichtigen oder eine mit --dxcc angeben</translation>
    </message>
    <message>
        <source>a kimenet nem írható</source>
        <translation>die Ausgabe lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>nem írható: %1</source>
        <translation>lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>nincs DXCC lista: adjon meg egyet a --dxcc kapcsolóval</source>
        <translation>keine DXCC-Liste: eine mit --dxcc angeben</translation>
    </message>
    <message>
        <source>nincs benne ország rekord</source>
        <translation>keine Länderzeilen gefunden</translation>
    </message>
    <message>
        <source>%1 sor nem ország rekord, ezek kimaradtak</source>
        <translation>Zeilen ohne Länderdaten, ausgelassen: %1</translation>
    </message>
    <message>
        <source>használat:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>(OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] sorok a szabványos bemeneten)</source>
        <translation>(Zeilen OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] auf der Standardeingabe)</translation>
    </message>
    <message>
        <source>üres név</source>
        <translation>ein leerer Name</translation>
    </message>
    <message>
        <source>nem YYYYMMDD HHMMSS: %1</source>
        <translation>nicht YYYYMMDD HHMMSS: %1</translation>
    </message>
    <message>
        <source>Használat</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>KAPCSOLÓK</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>PARANCS</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>PARANCSOK</source>
        <translation>BEFEHLE</translation>
    </message>
    <message>
        <source>Argumentumok</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>KÖTELEZŐ</source>
        <translation>PFLICHT</translation>
    </message>
    <message>
        <source>Kapcsolók</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Vardex versenynapló, ablak nélkül: távolságok, EDI jelentések és ellenőrzésük, ADIF, DXCC</source>
        <translation>Vardex Contest-Logger ohne Fenster: Entfernungen, EDI-Logs und ihre Prüfung, ADIF, DXCC</translation>
    </message>
    <message>
        <source>Ez a súgó, majd kilépés</source>
        <translation>Diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>A változat kiírása, majd kilépés</source>
        <translation>Die Programmversion zeigen und beenden</translation>
    </message>
    <message>
        <source>Távolság, pontszám és irány két lokátor között</source>
        <translation>Entfernung, Punkte und Richtung zwischen zwei Locatoren</translation>
    </message>
    <message>
        <source>OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] sorok olvasása a szabványos bemenetről</source>
        <translation>Zeilen OWN&lt;TAB&gt;RECEIVED[&lt;TAB&gt;M] von der Standardeingabe lesen</translation>
    </message>
    <message>
        <source>Pontszorzó 1-9 (alapértelmezés: 1)</source>
        <translation>Punktefaktor 1-9 (Vorgabe 1)</translation>
    </message>
    <message>
        <source>OWN RECEIVED: a két lokátor</source>
        <translation>OWN RECEIVED: die beiden Locatoren</translation>
    </message>
    <message>
        <source>Egy LOG file EDI jelentésének írása</source>
        <translation>Das EDI-Log einer Logdatei schreiben</translation>
    </message>
    <message>
        <source>A LOG file</source>
        <translation>Die Logdatei</translation>
    </message>
    <message>
        <source>A fejléc file (adatlap)</source>
        <translation>Die Kopfdatei (Deckblatt)</translation>
    </message>
    <message>
        <source>Az eredmény file</source>
        <translation>Die Ergebnisdatei</translation>
    </message>
    <message>
        <source>A DXCC lista (alapértelmezés: a felhasználóé, különben a mellékelt)</source>
        <translation>Die DXCC-Liste (Vorgabe: die eigene, sonst die mitgelieferte)</translation>
    </message>
    <message>
        <source>Írás ebbe a file-ba a szabványos kimenet helyett</source>
        <translation>In diese Datei statt auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>A jelentés 7 bites ASCII-ban (ékezetek nélkül)</source>
        <translation>Das Log in 7-Bit-ASCII schreiben (Umlaute ohne Zeichen)</translation>
    </message>
    <message>
        <source>EDI jelentés ellenőrzése: soronként egy hiba; kilépési kód 0: nincs hiba, 3: van, 1: olvashatatlan</source>
        <translation>Ein EDI-Log prüfen: ein Befund je Zeile; Ende mit 0 ohne, 3 mit Befunden, 1 unlesbar</translation>
    </message>
    <message>
        <source>Az EDI jelentés</source>
        <translation>Das EDI-Log</translation>
    </message>
    <message>
        <source>Egy LOG file ADIF 3.1 exportjának írása</source>
        <translation>Den ADIF-3.1-Export einer Logdatei schreiben</translation>
    </message>
    <message>
        <source>A fejléc file: hívójel, lokátor, sáv és a verseny neve</source>
        <translation>Die Kopfdatei: Rufzeichen, Locator, Band und Contestname</translation>
    </message>
    <message>
        <source>CREATED_TIMESTAMP UTC-ben (alapértelmezés: most)</source>
        <translation>CREATED_TIMESTAMP in UTC (Vorgabe: jetzt)</translation>
    </message>
    <message>
        <source>ADIF file-ok QSO-i egy LOG file-ba, a már benne levők nélkül</source>
        <translation>Die QSOs von ADIF-Dateien einer Logdatei hinzufügen, ohne Wiederholungen</translation>
    </message>
    <message>
        <source>A LOG file, visszaírva</source>
        <translation>Die Logdatei, zurückgeschrieben</translation>
    </message>
    <message>
        <source>ADIF file-ok</source>
        <translation>ADIF-Dateien</translation>
    </message>
    <message>
        <source>A hívójelek DXCC bejegyzése</source>
        <translation>Das DXCC-Gebiet jedes Rufzeichens nachschlagen</translation>
    </message>
    <message>
        <source>Hívójelek</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>DXCC lista írása a cty.csv országfile-ból</source>
        <translation>Eine DXCC-Liste aus der Länderdatei cty.csv schreiben</translation>
    </message>
    <message>
        <source>Az országfile</source>
        <translation>Die Länderdatei</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>%1: nem parancs</source>
        <translation>%1 ist kein Befehl</translation>
    </message>
    <message>
        <source>két lokátort adjon meg, vagy csak a --batch kapcsolót</source>
        <translation>zwei Locatoren angeben oder nur --batch</translation>
    </message>
    <message>
        <source>Bővebben: --help</source>
        <translation>Mehr mit --help.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; nem lokátor: %3</source>
        <translation>%1 &quot;%2&quot; ist kein Locator: %3</translation>
    </message>
    <message>
        <source>%1. sor: OWN&lt;TAB&gt;RECEIVED vagy OWN&lt;TAB&gt;RECEIVED&lt;TAB&gt;M kell</source>
        <translation>Zeile %1: OWN&lt;TAB&gt;RECEIVED oder OWN&lt;TAB&gt;RECEIVED&lt;TAB&gt;M erwartet</translation>
    </message>
    <message>
        <source>%1. sor: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>nincs DXCC lista; egy hívójelnek sincs DXCC bejegyzése</source>
        <translation>keine DXCC-Liste gefunden; kein Rufzeichen hat ein DXCC-Gebiet</translation>
    </message>
</context>
<context>
    <name>KnownHint</name>
    <message>
        <source>ebben a logban</source>
        <translation>dieses Log</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>Logs: %1</translation>
    </message>
    <message>
        <source>ismert: %1 (%2)</source>
        <translation>bekannt: %1 (%2)</translation>
    </message>
    <message>
        <source>; korábban: %1</source>
        <translation>; früher gearbeitet: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Magyar</source>
        <extracomment>The name of this language in itself, as the language list shows it (&quot;English&quot;, &quot;Deutsch&quot;).</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>File vég hiba!</source>
        <translation>Fehler am Dateiende!</translation>
    </message>
    <message>
        <source>Nincs mit menteni!</source>
        <translation>Nichts zu speichern!</translation>
    </message>
    <message>
        <source>Nem LOG file!</source>
        <translation>Keine Log-Datei!</translation>
    </message>
    <message>
        <source>A sáv (PBand) nem ismert: &quot;%1&quot;; a rekordokban nincs BAND.</source>
        <translation>Unbekanntes Band (PBand): &quot;%1&quot;; die Datensätze sind ohne BAND.</translation>
    </message>
    <message>
        <source>%1 sorszámú QSO: hibás időpont (%2); nincs QSO_DATE és TIME_ON.</source>
        <translation>QSO Nr. %1: falsche Zeit (%2); ohne QSO_DATE und TIME_ON.</translation>
    </message>
    <message>
        <source>%1 sorszámú QSO: hibás QRA (%2); nincs GRIDSQUARE és DISTANCE.</source>
        <translation>QSO Nr. %1: falscher Locator (%2); ohne GRIDSQUARE und DISTANCE.</translation>
    </message>
    <message>
        <source>Az ADIF fájlból kimaradt:</source>
        <translation>In der ADIF-Datei ausgelassen:</translation>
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
    <name>vardex::gui::CallCompletion</name>
    <message>
        <source>Ismert hívójelek: Ctrl+Szóköz beírja a kiemeltet, Ctrl+Le/Fel választ; * = már a logban</source>
        <translation>Bekannte Rufzeichen: Strg+Leertaste übernimmt das markierte, Strg+Ab/Auf wählt; * = schon im Log</translation>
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
        <translation>Name des Contests</translation>
    </message>
    <message>
        <source> (Kezdete - Vége)</source>
        <translation> (Beginn - Ende)</translation>
    </message>
    <message>
        <source>Beginning date of contest</source>
        <translation>Anfangsdatum des Contests</translation>
    </message>
    <message>
        <source>Ending date of contest</source>
        <translation>Enddatum des Contests</translation>
    </message>
    <message>
        <source> (Hívójel)</source>
        <translation> (Rufzeichen)</translation>
    </message>
    <message>
        <source>Callsign used</source>
        <translation>Verwendetes Rufzeichen</translation>
    </message>
    <message>
        <source>(QRA)</source>
        <translation>(Locator)</translation>
    </message>
    <message>
        <source>WWL used</source>
        <translation>Verwendeter WWL</translation>
    </message>
    <message>
        <source> (Exchange)</source>
        <translation> (Austausch)</translation>
    </message>
    <message>
        <source>Exchange used</source>
        <translation>Verwendeter Austausch</translation>
    </message>
    <message>
        <source> (Cím1)</source>
        <translation> (Adresse 1)</translation>
    </message>
    <message>
        <source>Address line 1 from where the contest took place</source>
        <translation>Adresszeile 1 des Standorts im Contest</translation>
    </message>
    <message>
        <source> (Cím2)</source>
        <translation> (Adresse 2)</translation>
    </message>
    <message>
        <source>Address line 2 from where the contest took place</source>
        <translation>Adresszeile 2 des Standorts im Contest</translation>
    </message>
    <message>
        <source> (Kategória)</source>
        <translation> (Klasse)</translation>
    </message>
    <message>
        <source>Section in which station participates</source>
        <translation>Klasse, in der die Station teilnimmt</translation>
    </message>
    <message>
        <source> (Klub hívójele)</source>
        <translation> (Clubrufzeichen)</translation>
    </message>
    <message>
        <source>Club station where the points can be accumulated</source>
        <translation>Clubstation, der die Punkte gutgeschrieben werden</translation>
    </message>
    <message>
        <source> (Név)</source>
        <translation> (Name)</translation>
    </message>
    <message>
        <source>Name of responsible operator:</source>
        <translation>Name des verantwortlichen OPs:</translation>
    </message>
    <message>
        <source>Callsign of responsible operator</source>
        <translation>Rufzeichen des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>Address line 1 of responsible operator</source>
        <translation>Adresszeile 1 des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(Cím2)</source>
        <translation>(Adresse 2)</translation>
    </message>
    <message>
        <source>Address line2 of responsible operator </source>
        <translation>Adresszeile 2 des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(Irányítószám)</source>
        <translation>(PLZ)</translation>
    </message>
    <message>
        <source>Postal code of responsible operator</source>
        <translation>Postleitzahl des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(Város)</source>
        <translation>(Ort)</translation>
    </message>
    <message>
        <source>City of responsible operator</source>
        <translation>Ort des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(Ország)</source>
        <translation>(Land)</translation>
    </message>
    <message>
        <source>Country of responsible operator</source>
        <translation>Land des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(Telefonszám)</source>
        <translation>(Telefon)</translation>
    </message>
    <message>
        <source>Phone number of responsible operator</source>
        <translation>Telefonnummer des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(BBS / E-mai)</source>
        <translation>(BBS / E-Mail)</translation>
    </message>
    <message>
        <source>Home BBS of responsible operator</source>
        <translation>Heimat-BBS des verantwortlichen OPs</translation>
    </message>
    <message>
        <source>(Kezelők1)</source>
        <translation>(OPs 1)</translation>
    </message>
    <message>
        <source>Multi operator line 1</source>
        <translation>Multi-OP-Zeile 1</translation>
    </message>
    <message>
        <source>(Kezelők2)</source>
        <translation>(OPs 2)</translation>
    </message>
    <message>
        <source>Multi operator line 2</source>
        <translation>Multi-OP-Zeile 2</translation>
    </message>
    <message>
        <source> (Adó tipusa)</source>
        <translation> (Sender)</translation>
    </message>
    <message>
        <source>Tx equipment</source>
        <translation>TX-Gerät</translation>
    </message>
    <message>
        <source> (Teljesítménye)</source>
        <translation> (Leistung)</translation>
    </message>
    <message>
        <source>Tx power</source>
        <translation>TX-Leistung</translation>
    </message>
    <message>
        <source>[Watt]</source>
        <translation>[Watt]</translation>
    </message>
    <message>
        <source> (Vevő tipusa)</source>
        <translation> (Empfänger)</translation>
    </message>
    <message>
        <source>Rx equipment</source>
        <translation>RX-Gerät</translation>
    </message>
    <message>
        <source> (Antenna tipusa)</source>
        <translation> (Antenne)</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source> (Antenna magassága Föld / Tenger)</source>
        <translation> (Antennenhöhe Grund / NN)</translation>
    </message>
    <message>
        <source>Antenna height above ground level</source>
        <translation>Antennenhöhe über Grund</translation>
    </message>
    <message>
        <source>Antenna height above see level</source>
        <translation>Antennenhöhe über NN</translation>
    </message>
    <message>
        <source>[meter]</source>
        <translation>[Meter]</translation>
    </message>
    <message>
        <source>ADIF / YL-OM</source>
        <translation>ADIF / YL-OM</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Kopf:</translation>
    </message>
    <message>
        <source>Frq:</source>
        <translation>Frq:</translation>
    </message>
    <message>
        <source>Adatlap</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>Verseny</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Adatlap_mentés</source>
        <translation>Kopfdaten speichern</translation>
    </message>
    <message>
        <source>Adatlap beolvasás</source>
        <translation>Kopfdaten laden</translation>
    </message>
    <message>
        <source>Felelős kezelő</source>
        <translation>Verantwortlicher OP</translation>
    </message>
    <message>
        <source>Wrong format!</source>
        <translation>Falsches Format!</translation>
    </message>
</context>
<context>
    <name>vardex::gui::EdiPanel</name>
    <message>
        <source>az első sor nem [REG1TEST;1]</source>
        <translation>die erste Zeile ist nicht [REG1TEST;1]</translation>
    </message>
    <message>
        <source>nem KULCS=érték sor</source>
        <translation>keine SCHLÜSSEL=Wert-Zeile</translation>
    </message>
    <message>
        <source>ismeretlen kulcs</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>a kulcs többször szerepel</source>
        <translation>der Schlüssel kommt mehrfach vor</translation>
    </message>
    <message>
        <source>hiányzó kulcs</source>
        <translation>fehlender Schlüssel</translation>
    </message>
    <message>
        <source>nem két dátum (ééééhhnn;ééééhhnn), az első nem lehet a második után</source>
        <translation>nicht zwei Daten (jjjjmmtt;jjjjmmtt), das erste nicht nach dem zweiten</translation>
    </message>
    <message>
        <source>nem hívójel</source>
        <translation>kein Rufzeichen</translation>
    </message>
    <message>
        <source>nem 6 karakteres QTH lokátor</source>
        <translation>kein 6-stelliger QTH-Locator</translation>
    </message>
    <message>
        <source>ismeretlen sávnév</source>
        <translation>unbekannter Bandname</translation>
    </message>
    <message>
        <source>nem &quot;;&quot;-vel elválasztott egész számok</source>
        <translation>keine durch &quot;;&quot; getrennten ganzen Zahlen</translation>
    </message>
    <message>
        <source>nem hívójel;lokátor;távolság</source>
        <translation>nicht Rufzeichen;Locator;Entfernung</translation>
    </message>
    <message>
        <source>hiányzik a [Remarks] sor a QSO-k előtt</source>
        <translation>die Zeile [Remarks] vor den QSOs fehlt</translation>
    </message>
    <message>
        <source>hiányzik a [QSORecords;N] sor</source>
        <translation>die Zeile [QSORecords;N] fehlt</translation>
    </message>
    <message>
        <source>N nem a következő QSO-sorok száma</source>
        <translation>N ist nicht die Zahl der folgenden QSO-Zeilen</translation>
    </message>
    <message>
        <source>a QSO-sor nem pontosan 15 mezőből áll</source>
        <translation>die QSO-Zeile hat nicht genau 15 Felder</translation>
    </message>
    <message>
        <source>nem ééhhnn dátum a TDate napjain belül</source>
        <translation>kein jjmmtt-Datum innerhalb der Tage von TDate</translation>
    </message>
    <message>
        <source>nem óópp időpont</source>
        <translation>keine hhmm-Uhrzeit</translation>
    </message>
    <message>
        <source>nem 0-9 üzemmódkód</source>
        <translation>kein Betriebsartcode 0-9</translation>
    </message>
    <message>
        <source>nem egész szám</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>nem &quot;N&quot; és nem üres</source>
        <translation>weder &quot;N&quot; noch leer</translation>
    </message>
    <message>
        <source>nem &quot;D&quot; és nem üres</source>
        <translation>weder &quot;D&quot; noch leer</translation>
    </message>
    <message>
        <source>hiányzik az [END;...] sor</source>
        <translation>die Zeile [END;...] fehlt</translation>
    </message>
    <message>
        <source>szöveg az [END;...] sor után</source>
        <translation>Text nach der Zeile [END;...]</translation>
    </message>
    <message>
        <source>a sor vége nem CR LF</source>
        <translation>das Zeilenende ist nicht CR LF</translation>
    </message>
    <message>
        <source>nem 7 bites ASCII karakter</source>
        <translation>kein 7-Bit-ASCII-Zeichen</translation>
    </message>
    <message>
        <source>nem RS(T) riport (59, 599, 59s); a dB riportot (-05) a kiértékelő elutasítja</source>
        <translation>kein RS(T)-Rapport (59, 599, 59s); die Auswertung lehnt einen dB-Rapport (-05) ab</translation>
    </message>
    <message>
        <source>nem egyezik a QSO-sorokkal</source>
        <translation>stimmt nicht mit den QSO-Zeilen überein</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>idő</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>hívójel</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>üzemmód</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>adott riport</source>
        <translation>gesendeter Rapport</translation>
    </message>
    <message>
        <source>adott sorszám</source>
        <translation>gesendete Nr.</translation>
    </message>
    <message>
        <source>vett riport</source>
        <translation>empfangener Rapport</translation>
    </message>
    <message>
        <source>vett sorszám</source>
        <translation>empfangene Nr.</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>lokátor</source>
        <translation>Locator</translation>
    </message>
    <message>
        <source>pont</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>új kód</source>
        <translation>neuer Austausch</translation>
    </message>
    <message>
        <source>új lokátor</source>
        <translation>neuer Locator</translation>
    </message>
    <message>
        <source>új DXCC</source>
        <translation>neues DXCC</translation>
    </message>
    <message>
        <source>dupla</source>
        <translation>Dupe</translation>
    </message>
    <message>
        <source>sor %1: %2 (%3)</source>
        <translation>Zeile %1: %2 (%3)</translation>
    </message>
    <message>
        <source>sor %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>sor %1, %2: %3 (%4)</source>
        <translation>Zeile %1, %2: %3 (%4)</translation>
    </message>
    <message>
        <source>sor %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>Eredmények</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Jegyzőkönyv</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Eredm. kiszámolás</source>
        <translation>Ergebnis berechnen</translation>
    </message>
    <message>
        <source>Jkönyv készités</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Eredmény mentés</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>Eredmény beolvasás</source>
        <translation>Ergebnis laden</translation>
    </message>
    <message>
        <source>Eredmény törlés</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>Jegyzőkönyv mentés</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>ASCII-re</source>
        <translation>Nach ASCII</translation>
    </message>
    <message>
        <source>Az ékezetes és más nem ASCII betűk helyére alapbetűjük, ennek híján &quot;?&quot; kerül</source>
        <translation>Umlaute und andere Nicht-ASCII-Buchstaben werden zu ihrem Grundbuchstaben, ersatzweise zu &quot;?&quot;</translation>
    </message>
    <message>
        <source>EDIF készitése</source>
        <translation>EDI-Datei erstellen</translation>
    </message>
    <message>
        <source>Ismétlés: 0 pont, D jelölés</source>
        <translation>Doppel-QSO: 0 Punkte, Kennung D</translation>
    </message>
    <message>
        <source>Bejelölve az ismételt hívójelű QSO a LOG-ban marad, 0 pontot kap, és a jegyzőkönyvben D jelölést; jelöletlenül a számolás megáll az ismétléseknél.</source>
        <translation>Angekreuzt bleibt ein Doppel-QSO im Log, bekommt 0 Punkte und im Bericht die Kennung D; sonst hält die Berechnung bei den Doppel-QSOs an.</translation>
    </message>
    <message numerus="yes">
        <source>A jegyzőkönyv ellenőrzése %n hibát talált:</source>
        <translation>
            <numerusform>Die Prüfung des Berichts fand %n Fehler:</numerusform>
            <numerusform>Die Prüfung des Berichts fand %n Fehler:</numerusform>
        </translation>
    </message>
    <message>
        <source>Menti így is?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Bad format!</source>
        <translation>Falsches Format!</translation>
    </message>
    <message>
        <source>End not found!</source>
        <translation>Ende nicht gefunden!</translation>
    </message>
    <message>
        <source>Erase result data?</source>
        <translation>Ergebnisdaten löschen?</translation>
    </message>
</context>
<context>
    <name>vardex::gui::ExternalRefusal</name>
    <message>
        <source>a hívójelben nem betű, szám vagy / is áll</source>
        <translation>das Rufzeichen enthält andere Zeichen als Buchstaben, Ziffern oder /</translation>
    </message>
    <message>
        <source>a hívójel nem hívójel alakú</source>
        <translation>das Rufzeichen hat nicht die Form eines Rufzeichens</translation>
    </message>
    <message>
        <source>a lokátor nem lokátor alakú</source>
        <translation>der Locator hat nicht die Form eines Locators</translation>
    </message>
    <message>
        <source>4 jegyű lokátor: %1</source>
        <translation>4-stelliger Locator: %1</translation>
    </message>
    <message>
        <source>a küldött sorszám nem fér el négy jegyen</source>
        <translation>die gesendete Nr. passt nicht in vier Stellen</translation>
    </message>
    <message>
        <source>a vett sorszám nem fér el négy jegyen</source>
        <translation>die empfangene Nr. passt nicht in vier Stellen</translation>
    </message>
    <message>
        <source>a dátum nem %1 és %2 közé esik</source>
        <translation>das Datum liegt nicht zwischen %1 und %2</translation>
    </message>
    <message>
        <source>a küldött riport nem fér el változatlanul a LOG-ban: %1</source>
        <translation>der gesendete Rapport passt nicht unverändert ins Log: %1</translation>
    </message>
    <message>
        <source>a vett riport nem fér el változatlanul a LOG-ban: %1</source>
        <translation>der empfangene Rapport passt nicht unverändert ins Log: %1</translation>
    </message>
    <message>
        <source>a módban nem ASCII jel is áll: %1</source>
        <translation>die Betriebsart enthält ein Nicht-ASCII-Zeichen: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::GuidePanel</name>
    <message>
        <source>Útmutató</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>vardex::gui::LogEntryForm</name>
    <message>
        <source>Valós idő</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Mód:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Szorzó:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>Szabály:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Kapott &amp;hívójel:</source>
        <translation>Empf. &amp;Rufzeichen:</translation>
    </message>
    <message>
        <source>Kapott sorszám:</source>
        <translation>Empf. Nr.:</translation>
    </message>
    <message>
        <source>Kapott riport:</source>
        <translation>Empf. Rapport:</translation>
    </message>
    <message>
        <source>Kapott QRA:</source>
        <translation>Empf. Locator:</translation>
    </message>
    <message>
        <source>Kapott sex:</source>
        <translation>Empf. Geschlecht:</translation>
    </message>
    <message>
        <source>Küldött riport:</source>
        <translation>Ges. Rapport:</translation>
    </message>
    <message>
        <source>Küldött sorszám:</source>
        <translation>Ges. Nr.:</translation>
    </message>
    <message>
        <source>Távolság:</source>
        <translation>Entfernung:</translation>
    </message>
    <message>
        <source>Irány:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Pontszám:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Össz. pontszám:</source>
        <translation>Punkte gesamt:</translation>
    </message>
    <message>
        <source>Nincs hívójel.</source>
        <translation>Kein Rufzeichen.</translation>
    </message>
    <message>
        <source>Hiányos vagy hibás QSO idő.</source>
        <translation>Unvollständige oder falsche QSO-Zeit.</translation>
    </message>
    <message>
        <source>Nincs mód kiválasztva.</source>
        <translation>Keine Betriebsart gewählt.</translation>
    </message>
    <message>
        <source>Hibás vagy hiányzó kapott QRA.</source>
        <translation>Falscher oder fehlender empfangener Locator.</translation>
    </message>
    <message>
        <source>A(z) %1 sorszámú QSO már a LOG-ban van (QSO felülírás vagy Esc).</source>
        <translation>QSO Nr. %1 ist schon im Log (QSO überschreiben oder Esc).</translation>
    </message>
    <message>
        <source>A QSO ideje %1 perccel a pontos idő mögött jár, a Valós idő ki van kapcsolva.</source>
        <translation>Die QSO-Zeit liegt %1 Minuten hinter der Uhr, Echtzeit ist aus.</translation>
    </message>
    <message>
        <source>A kapott sorszám (%1) nem fér el négy jegyen.</source>
        <translation>Die empfangene Nr. (%1) passt nicht in vier Stellen.</translation>
    </message>
    <message>
        <source>A küldött sorszám (%1) nem fér el négy jegyen.</source>
        <translation>Die gesendete Nr. (%1) passt nicht in vier Stellen.</translation>
    </message>
</context>
<context>
    <name>vardex::gui::LogPanel</name>
    <message>
        <source>WSJT-X: %1 már a LOG-ban van (%2), nem vettem fel újra</source>
        <translation>WSJT-X: %1 ist schon im Log (%2), nicht noch einmal geloggt</translation>
    </message>
    <message>
        <source>WSJT-X: %1 nincs naplózva: %2</source>
        <translation>WSJT-X: %1 nicht geloggt: %2</translation>
    </message>
    <message>
        <source>WSJT-X: %1 naplózva</source>
        <translation>WSJT-X: %1 geloggt</translation>
    </message>
    <message>
        <source> (a WSJT-X %1. sorszámot küldött, a LOG szerint a %2. következett)</source>
        <translation> (WSJT-X gab Nr. %1, laut Log war %2 dran)</translation>
    </message>
    <message>
        <source>ADIF beolvasás: %1 / %2</source>
        <translation>ADIF-Import: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>ADIF beolvasás leállítva: %1 / %2 rekord, %n QSO felvéve</source>
        <translation>
            <numerusform>ADIF-Import angehalten: %1 / %2 Datensätze, %n QSO geloggt</numerusform>
            <numerusform>ADIF-Import angehalten: %1 / %2 Datensätze, %n QSOs geloggt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... és még %n</source>
        <translation>
            <numerusform>... und %n weiterer</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Elutasítva:</source>
        <translation>Abgelehnt:</translation>
    </message>
    <message>
        <source>Felvéve, de dupla:</source>
        <translation>Geloggt, aber Doppel-QSO:</translation>
    </message>
    <message>
        <source>Nincs kijelölt QSO!</source>
        <translation>Kein QSO ausgewählt!</translation>
    </message>
    <message>
        <source>Időpont</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hívójel</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Kapott</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Küldött</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Táv</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Sorsz.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Hozzáad</source>
        <translation>QSO loggen</translation>
    </message>
    <message>
        <source>QSO szerkesztés</source>
        <translation>QSO bearbeiten</translation>
    </message>
    <message>
        <source>QSO felülírás</source>
        <translation>QSO überschreiben</translation>
    </message>
    <message>
        <source>QSO törlés</source>
        <translation>QSO löschen</translation>
    </message>
    <message>
        <source>Törlés</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Távolság számolás</source>
        <translation>Entfernung rechnen</translation>
    </message>
    <message>
        <source>Lista mentés</source>
        <translation>Log speichern</translation>
    </message>
    <message>
        <source>Lista beolvasás</source>
        <translation>Log laden</translation>
    </message>
    <message>
        <source>ADIF mentés</source>
        <translation>ADIF speichern</translation>
    </message>
    <message>
        <source>A LOG ADIF formában a REPORT mappába, díjakhoz és QSL-hez</source>
        <translation>Das Log als ADIF in den Ordner REPORT, für Diplome und QSL</translation>
    </message>
    <message>
        <source>ADIF beolvasás</source>
        <translation>ADIF importieren</translation>
    </message>
    <message>
        <source>Egy ADIF fájl (például a WSJT-X wsjtx_log.adi fájlja) QSO-i a LOG-ba; ami már benne van, kimarad</source>
        <translation>Die QSOs einer ADIF-Datei (etwa wsjtx_log.adi von WSJT-X) ins Log; was schon drin ist, bleibt aus</translation>
    </message>
    <message>
        <source>Új lista</source>
        <translation>Neues Log</translation>
    </message>
    <message>
        <source>Beolvasás leállítása</source>
        <translation>Einlesen anhalten</translation>
    </message>
    <message>
        <source>Az ADIF beolvasás leáll; ami addig bekerült, a LOG-ban marad</source>
        <translation>Hält den ADIF-Import an; was bis dahin kam, bleibt im Log</translation>
    </message>
    <message>
        <source>%1 Ctrl+Enter: rögzítés mégis.</source>
        <translation>%1 Strg+Enter: trotzdem loggen.</translation>
    </message>
    <message>
        <source>Lokátor nélkül rögzítve: 0 km, 0 pont.</source>
        <translation>Ohne Locator geloggt: 0 km, 0 Punkte.</translation>
    </message>
    <message>
        <source>Felulírja a(z) %1 sorszámu QSO-t?</source>
        <translation>QSO Nr. %1 überschreiben?</translation>
    </message>
    <message>
        <source>Törli a kijelölt QSO-t?</source>
        <translation>Das ausgewählte QSO löschen?</translation>
    </message>
    <message>
        <source>Akar új listát készíteni?</source>
        <translation>Ein neues Log beginnen?</translation>
    </message>
    <message>
        <source>A LOG megváltozott, folytatja?</source>
        <translation>Das Log wurde geändert, fortfahren?</translation>
    </message>
    <message>
        <source>Lista beolvasás folyamatban...</source>
        <translation>Log-Datei wird geladen...</translation>
    </message>
    <message>
        <source>A lista beolvasása leáll; a LOG a régi marad</source>
        <translation>Das Laden der Log-Datei hält an; das Log bleibt, wie es war</translation>
    </message>
    <message>
        <source>Lista beolvasás leállítva; a LOG a régi maradt.</source>
        <translation>Laden der Log-Datei angehalten; das Log blieb, wie es war.</translation>
    </message>
</context>
<context>
    <name>vardex::gui::MapPanel</name>
    <message>
        <source>Térkép</source>
        <translation>Karte</translation>
    </message>
</context>
<context>
    <name>vardex::gui::PanelFiles</name>
    <message>
        <source>Elmentve!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Mentés sikertelen!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Beolvasás sikertelen!</source>
        <translation>Laden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Hibás sor, a fájlt nem töltöttem be!</source>
        <translation>Fehlerhafte Zeile, die Datei wurde nicht geladen!</translation>
    </message>
    <message>
        <source>%1: %2. sor (vezérlőkarakter vagy túl hosszú sor)</source>
        <translation>%1: Zeile %2 (Steuerzeichen oder zu lange Zeile)</translation>
    </message>
</context>
<context>
    <name>vardex::gui::QtOperatorDialogs</name>
    <message>
        <source>&amp;Igen</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nem</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>vardex::gui::ResultSubPanel</name>
    <message>
        <source>Calimed number of valid QSO&apos;s</source>
        <translation>Beanspruchte Zahl gültiger QSOs</translation>
    </message>
    <message>
        <source>Band multiplier</source>
        <translation>Bandmultiplikator</translation>
    </message>
    <message>
        <source>Calimed number if QSO-points</source>
        <translation>Beanspruchte QSO-Punkte</translation>
    </message>
    <message>
        <source>Valid number of WWL&apos;s</source>
        <translation>Zahl gültiger WWL</translation>
    </message>
    <message>
        <source>Bonus per each new WWL</source>
        <translation>Bonus je neuem WWL</translation>
    </message>
    <message>
        <source>WWL multiplier</source>
        <translation>WWL-Multiplikator</translation>
    </message>
    <message>
        <source>Claimed number of WWL bonus points</source>
        <translation>Beanspruchte WWL-Bonuspunkte</translation>
    </message>
    <message>
        <source>Claimed number of Exchanges</source>
        <translation>Beanspruchte Zahl der Austausche</translation>
    </message>
    <message>
        <source>Bonus per each new Exchange</source>
        <translation>Bonus je neuem Austausch</translation>
    </message>
    <message>
        <source>Exchange multiplier</source>
        <translation>Austausch-Multiplikator</translation>
    </message>
    <message>
        <source>Claimed number of Exchange bonus points</source>
        <translation>Beanspruchte Austausch-Bonuspunkte</translation>
    </message>
    <message>
        <source>Number of DXCC&apos;s</source>
        <translation>Zahl der DXCC</translation>
    </message>
    <message>
        <source>Bonus per each new DXCC</source>
        <translation>Bonus je neuem DXCC</translation>
    </message>
    <message>
        <source>DXCC multiplier</source>
        <translation>DXCC-Multiplikator</translation>
    </message>
    <message>
        <source>Claimed number DXCC bonus</source>
        <translation>Beanspruchte DXCC-Bonuspunkte</translation>
    </message>
    <message>
        <source>Claimed total score</source>
        <translation>Beanspruchte Gesamtpunktzahl</translation>
    </message>
    <message>
        <source>Callsign of best DX contact</source>
        <translation>Rufzeichen des besten DX</translation>
    </message>
    <message>
        <source>WWL  of best DX contact</source>
        <translation>WWL des besten DX</translation>
    </message>
    <message>
        <source>Distance  of best DX contact</source>
        <translation>Entfernung des besten DX</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>vardex::gui::SessionKeeper</name>
    <message>
        <source>A program a memóriában dolgozik; mentse a LOG-ot gyakran.</source>
        <translation>Das Programm arbeitet nur im Speicher; speichern Sie das Log oft.</translation>
    </message>
    <message>
        <source>csak memóriában: a QSO-k nincsenek biztonságban</source>
        <translation>nur im Speicher: die QSOs sind nicht gesichert</translation>
    </message>
    <message>
        <source>A Vardex már fut ebben a munkamappában (folyamat: %1).</source>
        <translation>Vardex läuft bereits in diesem Arbeitsordner (Prozess %1).</translation>
    </message>
    <message>
        <source>A Vardex már fut ebben a munkamappában.</source>
        <translation>Vardex läuft bereits in diesem Arbeitsordner.</translation>
    </message>
    <message>
        <source>Egy munkamappát egyszerre csak egy program használhat.</source>
        <translation>Einen Arbeitsordner kann nur ein Programm zugleich benutzen.</translation>
    </message>
    <message>
        <source>A zárolófájl helyén hivatkozás állt; félretéve: %1</source>
        <translation>An der Stelle der Sperrdatei stand ein Link; beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>A munkamappa zárolása nem sikerült:</source>
        <translation>Der Arbeitsordner konnte nicht gesperrt werden:</translation>
    </message>
    <message>
        <source>A TEMP mappa helyén nem mappa állt; félretéve: %1. A TEMP mappa újra létrehozva.</source>
        <translation>An der Stelle von TEMP stand kein Ordner; beiseitegelegt: %1. Der Ordner TEMP wurde neu angelegt.</translation>
    </message>
    <message>
        <source>A munkamenet-tár az új változat formájára alakítva; a régi félretéve: %1</source>
        <translation>Der Sitzungsspeicher wurde in die Form der neuen Version gebracht; der alte wurde beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>A munkamenet-tár nem írható:</source>
        <translation>Der Sitzungsspeicher ist nicht beschreibbar:</translation>
    </message>
    <message>
        <source>Mentetlen LOG maradt az előző futásból: %1 QSO, utolsó változás %2 UTC. Visszaállítja?</source>
        <translation>Vom letzten Lauf blieb ein ungespeichertes Log (QSOs: %1, letzte Änderung %2 UTC). Wiederherstellen?</translation>
    </message>
    <message>
        <source>A mentetlen LOG félretéve: %1</source>
        <translation>Das ungespeicherte Log wurde beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>A munkamenet-tár nem olvasható:</source>
        <translation>Der Sitzungsspeicher ist nicht lesbar:</translation>
    </message>
    <message>
        <source>Félretéve: %1</source>
        <translation>Beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>A munkamenet-tár fájljai megváltoztak (%1); a teljes LOG új tárba írva.</source>
        <translation>Die Dateien des Sitzungsspeichers haben sich geändert (%1); das ganze Log wurde in einen neuen Speicher geschrieben.</translation>
    </message>
    <message>
        <source>A munkamenet-tár írása nem sikerült: %1 A program a memóriában dolgozik tovább, és újra próbálkozik; mentse a LOG-ot.</source>
        <translation>Der Sitzungsspeicher konnte nicht geschrieben werden: %1 Das Programm arbeitet im Speicher weiter und versucht es erneut; speichern Sie das Log.</translation>
    </message>
    <message>
        <source>A munkamenet-tár írása újra sikerül.</source>
        <translation>Der Sitzungsspeicher wird wieder geschrieben.</translation>
    </message>
    <message>
        <source>A munkamappa zárolófájlja eltűnt, és nem vehető vissza: %1</source>
        <translation>Die Sperrdatei des Arbeitsordners ist verschwunden und kann nicht zurückgeholt werden: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::SquaresMap</name>
    <message>
        <source>Nagyítás: egérgörgő, + / -; mozgatás: nyilak</source>
        <translation>Zoom: Mausrad, + / -; verschieben: Pfeiltasten</translation>
    </message>
    <message>
        <source>Nagy négyzetek: %1   QSO: %2</source>
        <translation>Großfelder: %1   QSOs: %2</translation>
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
        <translation>keine Verbindung</translation>
    </message>
    <message>
        <source>nincs megnyitva</source>
        <translation>nicht geöffnet</translation>
    </message>
    <message>
        <source>nincs ilyen modell (%1)</source>
        <translation>kein solches Modell (%1)</translation>
    </message>
    <message>
        <source>értelmetlen frekvencia</source>
        <translation>unsinnige Frequenz</translation>
    </message>
    <message>
        <source>érvénytelen érték</source>
        <translation>ungültiger Wert</translation>
    </message>
    <message>
        <source>hibás beállítás</source>
        <translation>fehlerhafte Einstellung</translation>
    </message>
    <message>
        <source>elfogyott a memória</source>
        <translation>kein Speicher mehr</translation>
    </message>
    <message>
        <source>nem tudja ezt a műveletet</source>
        <translation>kann diese Funktion nicht</translation>
    </message>
    <message>
        <source>nem válaszol</source>
        <translation>antwortet nicht</translation>
    </message>
    <message>
        <source>a port nem érhető el</source>
        <translation>der Port ist nicht erreichbar</translation>
    </message>
    <message>
        <source>belső hiba</source>
        <translation>interner Fehler</translation>
    </message>
    <message>
        <source>hibás válasz</source>
        <translation>fehlerhafte Antwort</translation>
    </message>
    <message>
        <source>elutasította a parancsot</source>
        <translation>hat den Befehl abgelehnt</translation>
    </message>
    <message>
        <source>csonka érték</source>
        <translation>abgeschnittener Wert</translation>
    </message>
    <message>
        <source>hibás VFO</source>
        <translation>falscher VFO</translation>
    </message>
    <message>
        <source>buszhiba</source>
        <translation>Busfehler</translation>
    </message>
    <message>
        <source>a busz foglalt</source>
        <translation>der Bus ist belegt</translation>
    </message>
    <message>
        <source>tartományon kívüli érték</source>
        <translation>Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>hozzáférés megtagadva</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>ki van kapcsolva</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>ismeretlen hiba (%1)</source>
        <translation>unbekannter Fehler (%1)</translation>
    </message>
</context>
<context>
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Vardex.</translation>
    </message>
    <message>
        <source>Állomás</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rádió</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>Rotor</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Használom</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Hamlib modellek betöltése...</source>
        <translation>Hamlib-Modelle werden geladen...</translation>
    </message>
    <message>
        <source>/dev/ttyUSB0, hálózaton %1</source>
        <translation>/dev/ttyUSB0, im Netz %1</translation>
    </message>
    <message>
        <source>nincs ilyen modell</source>
        <translation>kein solches Modell</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Sebesség (baud):</source>
        <translation>Geschwindigkeit (Baud):</translation>
    </message>
    <message>
        <source>Gépeljen a kereséshez</source>
        <translation>Zum Suchen tippen</translation>
    </message>
    <message>
        <source>Nem cím: %1 (például 127.0.0.1, vagy csoportcím: 239.255.0.1)</source>
        <translation>Keine Adresse: %1 (zum Beispiel 127.0.0.1 oder Multicast-Adresse: 239.255.0.1)</translation>
    </message>
    <message>
        <source>Használom (a WSJT-X naplózott QSO-i a LOG-ba kerülnek)</source>
        <translation>Verwenden (die von WSJT-X geloggten QSOs kommen ins Log)</translation>
    </message>
    <message>
        <source>127.0.0.1, vagy csoportcím: 239.255.0.1</source>
        <translation>127.0.0.1 oder Multicast-Adresse: 239.255.0.1</translation>
    </message>
    <message>
        <source>A WSJT-X Reporting lapján a UDP Server címe</source>
        <translation>Die UDP-Server-Adresse auf der Seite Reporting von WSJT-X</translation>
    </message>
    <message>
        <source>Ez a cím a hálózat felé is megnyitja a kapcsolatot: más gépek is küldhetnek rá.</source>
        <translation>Diese Adresse öffnet die Verbindung auch zum Netz: andere Rechner können dorthin senden.</translation>
    </message>
    <message>
        <source>Cím:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>A station.txt nem olvasható (%1): a rádió, a rotor és a WSJT-X ki van kapcsolva.</source>
        <translation>station.txt ist nicht lesbar (%1): Funkgerät, Rotor und WSJT-X sind ausgeschaltet.</translation>
    </message>
    <message>
        <source>station.txt: a WSJT-X címe (%1) nem cím: a WSJT-X kapcsolat ki van kapcsolva.</source>
        <translation>station.txt: die WSJT-X-Adresse (%1) ist keine Adresse: die WSJT-X-Verbindung ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>station.txt: a WSJT-X portja (%1) nem 1 és 65535 közötti szám: a WSJT-X kapcsolat ki van kapcsolva.</source>
        <translation>station.txt: der WSJT-X-Port (%1) ist keine Zahl von 1 bis 65535: die WSJT-X-Verbindung ist ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>vardex::gui::TopStrip</name>
    <message>
        <source>Adatlap</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>LOG készítés</source>
        <translation>Loggen</translation>
    </message>
    <message>
        <source>Jegyzőkönyv készités</source>
        <translation>EDI-Bericht</translation>
    </message>
    <message>
        <source>Útmutató</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Térkép</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Piros: a LOG mentetlen változásokat tartalmaz</source>
        <translation>Rot: das Log enthält ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Rádió:</source>
        <translation>Funkgerät:</translation>
    </message>
    <message>
        <source>Rotor:</source>
        <translation>Rotor:</translation>
    </message>
    <message>
        <source>Hívójel:</source>
        <translation>Rufzeichen:</translation>
    </message>
    <message>
        <source>QRA:</source>
        <translation>Locator:</translation>
    </message>
    <message>
        <source>Kezelő:</source>
        <translation>OP:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>(Frekvencia sáv): </source>
        <translation>(Band): </translation>
    </message>
    <message>
        <source>Forgat</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Az antennát a QSO irányába forgatja (F5)</source>
        <translation>Dreht die Antenne in Richtung des QSOs (F5)</translation>
    </message>
    <message>
        <source>Állomás</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>A rádió és a rotor beállításai</source>
        <translation>Einstellungen von Funkgerät und Rotor</translation>
    </message>
    <message>
        <source>nincs kapcsolat</source>
        <translation>keine Verbindung</translation>
    </message>
    <message>
        <source>nincs kapcsolat: %1</source>
        <translation>keine Verbindung: %1</translation>
    </message>
    <message>
        <source>%1,%2 MHz</source>
        <translation>%1,%2 MHz</translation>
    </message>
    <message>
        <source>A frekvencia nem a PBand sávjában van</source>
        <translation>Die Frequenz liegt nicht im Band von PBand</translation>
    </message>
</context>
<context>
    <name>vardex::gui::TypingAids</name>
    <message numerus="yes">
        <source>QSO/óra: %n   most: %1</source>
        <translation>
            <numerusform>QSO/Std.: %n   jetzt: %1</numerusform>
            <numerusform>QSO/Std.: %n   jetzt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Az antenna iránya a kapott QRA felé, fokban (0 = észak)</source>
        <translation>Antennenrichtung zum empfangenen Locator, in Grad (0 = Nord)</translation>
    </message>
    <message>
        <source>ÚJ NÉGYZET</source>
        <translation>NEUES FELD</translation>
    </message>
    <message>
        <source>ÚJ DXCC</source>
        <translation>NEUES DXCC</translation>
    </message>
    <message>
        <source>QSO az utolsó 60 percben; az utolsó 10 perc hatszorosa</source>
        <translation>QSOs der letzten 60 Minuten; die letzten 10 Minuten mal sechs</translation>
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
        <translation>Zuerst das Log eingeben!</translation>
    </message>
    <message>
        <source>A munkamappák nem hozhatók létre:</source>
        <translation>Die Arbeitsordner können nicht angelegt werden:</translation>
    </message>
    <message>
        <source>A rotor nem forgat: %1.</source>
        <translation>Der Rotor dreht nicht: %1.</translation>
    </message>
    <message>
        <source>A rádió nem érhető el (%1). A program a háttérben tovább próbálkozik.</source>
        <translation>Das Funkgerät ist nicht erreichbar (%1). Das Programm versucht es im Hintergrund weiter.</translation>
    </message>
    <message>
        <source>A rotor nem érhető el (%1). A program a háttérben tovább próbálkozik.</source>
        <translation>Der Rotor ist nicht erreichbar (%1). Das Programm versucht es im Hintergrund weiter.</translation>
    </message>
    <message>
        <source>A rotor nem érhető el, nem forgat.</source>
        <translation>Der Rotor ist nicht erreichbar und dreht nicht.</translation>
    </message>
    <message>
        <source>A LOG megváltozott, folytatja?</source>
        <translation>Das Log wurde geändert. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>vardex::gui::WsjtxLink</name>
    <message>
        <source>WSJT-X: hibás cím</source>
        <translation>WSJT-X: falsche Adresse</translation>
    </message>
    <message>
        <source>WSJT-X: nincs kapcsolat</source>
        <translation>WSJT-X: keine Verbindung</translation>
    </message>
    <message>
        <source>WSJT-X: kapcsolódva</source>
        <translation>WSJT-X: verbunden</translation>
    </message>
    <message>
        <source>WSJT-X: %1 %2</source>
        <translation>WSJT-X: %1 %2</translation>
    </message>
    <message>
        <source>%1,%2 MHz</source>
        <translation>%1,%2 MHz</translation>
    </message>
    <message>
        <source>WSJT-X: hibás cím: %1:%2</source>
        <translation>WSJT-X: falsche Adresse: %1:%2</translation>
    </message>
    <message>
        <source>WSJT-X: a %1:%2 cím nem használható (%3)</source>
        <translation>WSJT-X: die Adresse %1:%2 ist nicht nutzbar (%3)</translation>
    </message>
    <message>
        <source>WSJT-X: a %1 cím a hálózat felé is megnyitja a kapcsolatot: más gépek is küldhetnek rajta</source>
        <translation>WSJT-X: die Adresse %1 öffnet die Verbindung auch zum Netz: andere Rechner können darüber senden</translation>
    </message>
    <message>
        <source>WSJT-X: hibás csomag eldobva (%1, %2 felől); a további hibás csomagokat szó nélkül eldobom</source>
        <translation>WSJT-X: fehlerhaftes Paket verworfen (%1, von %2); weitere fehlerhafte Pakete werden still verworfen</translation>
    </message>
    <message>
        <source>%1 nem a LOG sávja (%2)</source>
        <translation>%1 ist nicht das Band des Logs (%2)</translation>
    </message>
    <message>
        <source>WSJT-X: nincs naplózva: %1</source>
        <translation>WSJT-X: nicht geloggt: %1</translation>
    </message>
    <message>
        <source>WSJT-X: %1 nincs naplózva: %2</source>
        <translation>WSJT-X: %1 nicht geloggt: %2</translation>
    </message>
</context>
<context>
    <name>vardex::gui::file_valasztas</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File select</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>&lt;Dblclk&gt; to select</source>
        <translation>&lt;Doppelklick&gt; zum Wählen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>New directory name</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>Filter (*.xxx&quot;)</source>
        <translation>Filter (*.xxx&quot;)</translation>
    </message>
    <message>
        <source>&amp;New directory</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Creates a new directory</source>
        <translation>Legt einen neuen Ordner an</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept the data end exit</source>
        <translation>Daten übernehmen und schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open folder:</source>
        <translation>Offener Ordner:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>New directory:</source>
        <translation>Neuer Ordner:</translation>
    </message>
    <message>
        <source>Select directory before!</source>
        <translation>Zuerst einen Ordner wählen!</translation>
    </message>
    <message>
        <source>Fill name before!</source>
        <translation>Zuerst einen Namen eingeben!</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <translation>Existiert bereits: %1</translation>
    </message>
    <message>
        <source>Cannot create the directory %1 (no permission or an invalid name).</source>
        <translation>Der Ordner %1 kann nicht angelegt werden (keine Berechtigung oder ungültiger Name).</translation>
    </message>
    <message>
        <source>Created!</source>
        <translation>Angelegt!</translation>
    </message>
    <message>
        <source>No such directory: %1</source>
        <translation>Kein solcher Ordner: %1</translation>
    </message>
</context>
<context>
    <name>vardex::gui::igen_nem</name>
    <message>
        <source>Create a new database?</source>
        <translation>Neue Datenbank anlegen?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>File exists, owerwrite?</source>
        <translation>Datei existiert, überschreiben?</translation>
    </message>
    <message>
        <source>Confirm?</source>
        <translation>Bestätigen?</translation>
    </message>
    <message>
        <source>Create a new contest form?</source>
        <translation>Neues Contest-Formular anlegen?</translation>
    </message>
    <message>
        <source>Select station(s) for database?</source>
        <translation>Station(en) für die Datenbank wählen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Select link(s) for database?</source>
        <translation>Verbindung(en) für die Datenbank wählen?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
</TS>
