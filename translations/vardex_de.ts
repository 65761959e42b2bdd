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
    <name>EdiFinding</name>
    <message>
        <source>az első sor nem [REG1TEST;1]</source>
        <translation>die erste Zeile ist nicht [REG1TEST;1]</translation>
    </message>
    <message>
        <source>nem KULCS=érték sor</source>
        <translation>keine Zeile SCHLÜSSEL=Wert</translation>
    </message>
    <message>
        <source>a formátumnak nincs ilyen kulcsa</source>
        <translation>kein Schlüssel des Formats</translation>
    </message>
    <message>
        <source>a kulcs többször szerepel</source>
        <translation>Schlüssel mehrfach angegeben</translation>
    </message>
    <message>
        <source>hiányzó kulcs</source>
        <translation>Schlüssel fehlt</translation>
    </message>
    <message>
        <source>nem két yyyymmdd;yyyymmdd dátum, az első nem a második utáni</source>
        <translation>nicht zwei Daten yyyymmdd;yyyymmdd, das erste nicht nach dem zweiten</translation>
    </message>
    <message>
        <source>nem hívójel</source>
        <translation>kein Rufzeichen</translation>
    </message>
    <message>
        <source>nem 6 karakteres lokátor</source>
        <translation>kein 6-stelliger Locator</translation>
    </message>
    <message>
        <source>nem a formátum egyik sávneve</source>
        <translation>kein Bandname des Formats</translation>
    </message>
    <message>
        <source>nem egész számok a kulcs ;-vel tagolt alakjában</source>
        <translation>keine ganzen Zahlen in der ;-Form des Schlüssels</translation>
    </message>
    <message>
        <source>nem hívójel;lokátor;távolság</source>
        <translation>nicht Rufzeichen;Locator;Entfernung</translation>
    </message>
    <message>
        <source>nincs [Remarks] sor a QSO rekordok előtt</source>
        <translation>keine Zeile [Remarks] vor den QSO-Zeilen</translation>
    </message>
    <message>
        <source>nincs [QSORecords;N] sor</source>
        <translation>keine Zeile [QSORecords;N]</translation>
    </message>
    <message>
        <source>nem az utána következő QSO rekordok száma</source>
        <translation>nicht die Zahl der folgenden QSO-Zeilen</translation>
    </message>
    <message>
        <source>egy QSO rekord pontosan 15 mezőből áll</source>
        <translation>eine QSO-Zeile braucht genau 15 Felder</translation>
    </message>
    <message>
        <source>nem TDate-en belüli yymmdd dátum</source>
        <translation>kein Datum yymmdd innerhalb von TDate</translation>
    </message>
    <message>
        <source>nem hhmm idő</source>
        <translation>keine Zeit hhmm</translation>
    </message>
    <message>
        <source>nem 0-9 közötti módkód</source>
        <translation>kein Betriebsartcode 0-9</translation>
    </message>
    <message>
        <source>nem egész szám</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>se nem N, se nem üres</source>
        <translation>weder N noch leer</translation>
    </message>
    <message>
        <source>se nem D, se nem üres</source>
        <translation>weder D noch leer</translation>
    </message>
    <message>
        <source>nincs [END;...] sor a végén</source>
        <translation>keine Zeile [END;...] am Ende</translation>
    </message>
    <message>
        <source>szöveg az [END;...] sor után</source>
        <translation>Text nach der Zeile [END;...]</translation>
    </message>
    <message>
        <source>a sor nem CR LF-fel végződik</source>
        <translation>die Zeile endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>7 bites ASCII-n kívüli karakter</source>
        <translation>Zeichen außerhalb von 7-Bit-ASCII</translation>
    </message>
    <message>
        <source>nem RS(T) riport, mint 59, 599 vagy 59s</source>
        <translation>kein RS(T)-Rapport wie 59, 599 oder 59s</translation>
    </message>
    <message>
        <source>eltér a QSO rekordoktól</source>
        <translation>widerspricht den QSO-Zeilen</translation>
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
        <translation>Loggen</translation>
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
        <translation>Import anhalten</translation>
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
</context>
<context>
    <name>vardex::gui::StationDialog</name>
    <message>
        <source>Az új nyelv a program következő indításakor lép életbe.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Vardex.</translation>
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
</TS>
