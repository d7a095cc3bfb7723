<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Bandplan</name>
    <message>
        <source>CW</source>
        <translation>CW</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Baken</source>
        <translation>Beacons</translation>
    </message>
    <message>
        <source>alle Betriebsarten</source>
        <translation>all modes</translation>
    </message>
    <message>
        <source>Satellit</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>4 durch „;“ getrennte Felder erwartet, %1 gefunden</source>
        <translation>4 fields separated by “;” expected, %1 found</translation>
    </message>
    <message>
        <source>„%1“ bis „%2“ ist kein Bereich in Hz</source>
        <translation>“%1” to “%2” is no range in Hz</translation>
    </message>
    <message>
        <source>kein Bandname aus 1 bis 20 druckbaren Bytes</source>
        <translation>no band name of 1 to 20 printable bytes</translation>
    </message>
    <message>
        <source>unbekannte Art „%1“</source>
        <translation>unknown kind “%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 nicht gelesen (%2); der eingebaute Bandplan gilt</source>
        <translation>%1 not read (%2); the built-in band plan applies</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>außerhalb des Amateurbands</source>
        <translation>outside the amateur band</translation>
    </message>
</context>
<context>
    <name>GeneratorEinstellung</name>
    <message>
        <source>Anderer Takt</source>
        <translation>Another clock</translation>
    </message>
    <message>
        <source>&amp;Referenztakt (Hz):</source>
        <translation>&amp;Reference clock (Hz):</translation>
    </message>
    <message>
        <source>&amp;Höchste VFO-Frequenz (Hz):</source>
        <translation>&amp;Highest VFO frequency (Hz):</translation>
    </message>
    <message>
        <source>&amp;Zwischenfrequenz (Hz):</source>
        <translation>&amp;Intermediate frequency (Hz):</translation>
    </message>
    <message>
        <source>Referenztakt</source>
        <translation>Reference clock</translation>
    </message>
    <message>
        <source>Höchste VFO-Frequenz</source>
        <translation>Highest VFO frequency</translation>
    </message>
    <message>
        <source>Zwischenfrequenz</source>
        <translation>Intermediate frequency</translation>
    </message>
    <message>
        <source>Voreinstellung %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine ganze Zahl von -2147483648 bis 2147483647 (oder hexadezimal mit $ oder 0x).</source>
        <translation>%1: &quot;%2&quot; is not a whole number from -2147483648 to 2147483647 (or hexadecimal with $ or 0x).</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>&amp;Baustein:</source>
        <translation>&amp;Chip:</translation>
    </message>
    <message>
        <source>Bänder</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Voreinstellung (Hz)</source>
        <translation>Preset (Hz)</translation>
    </message>
    <message>
        <source>ZF addieren</source>
        <translation>Add IF</translation>
    </message>
    <message>
        <source>OK sendet die Frequenz gleich mit den neuen Werten; Quitt speichert sie in vfo.cfg.</source>
        <translation>OK sends the frequency with the new values at once; Quit saves them in vfo.cfg.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GeraeteListe</name>
    <message>
        <source>Seriennr. %1</source>
        <translation>Serial no. %1</translation>
    </message>
</context>
<context>
    <name>GeraeteWahl</name>
    <message>
        <source>Gerät zuordnen</source>
        <translation>Assign device</translation>
    </message>
    <message>
        <source>Keine serielle Schnittstelle gefunden</source>
        <translation>No serial port found</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Gerät:</source>
        <translation>&amp;Device:</translation>
    </message>
    <message>
        <source>Gefundene Schnittstellen:</source>
        <translation>Ports found:</translation>
    </message>
    <message>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KatPort</name>
    <message>
        <source>vfo: CAT-Port auf %1 gibt es in vfo.exe noch nicht; weiter ohne ihn</source>
        <translation>vfo: vfo.exe has no CAT port on %1 yet; going on without it</translation>
    </message>
    <message>
        <source>vfo: CAT-Port %1 auf allen Netzen: jeder, der diesen Rechner erreicht, kann den VFO abstimmen (ohne Anmeldung)</source>
        <translation>vfo: CAT port %1 on every network: anyone who reaches this computer can tune the VFO (no log-in)</translation>
    </message>
    <message>
        <source>vfo: CAT-Port %1 nicht verfügbar (%2); weiter ohne ihn</source>
        <translation>vfo: CAT port %1 not available (%2); going on without it</translation>
    </message>
</context>
<context>
    <name>Kern</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequenz in Hz eingeben!</source>
        <translation>Enter the frequency in Hz!</translation>
    </message>
    <message>
        <source>Zwischenfrequenz</source>
        <translation>Intermediate frequency</translation>
    </message>
    <message>
        <source>Zwischenfrequenz in Hz eingeben!</source>
        <translation>Enter the intermediate frequency in Hz!</translation>
    </message>
    <message>
        <source>&amp;ZF = %1 Hz</source>
        <translation>&amp;IF = %1 Hz</translation>
    </message>
    <message>
        <source>Kein Port gewählt</source>
        <translation>No port chosen</translation>
    </message>
    <message>
        <source>COM%1 (%2) ist offen</source>
        <translation>COM%1 (%2) is open</translation>
    </message>
    <message>
        <source>COM %1 / %2 ab dem nächsten Start</source>
        <translation>COM %1 / %2 from the next start</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>COM%1 (%2) ist nicht offen: %3</source>
        <translation>COM%1 (%2) is not open: %3</translation>
    </message>
    <message>
        <source>kein solches Gerät</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>keine Berechtigung (den Benutzer in die Gruppe &quot;dialout&quot; aufnehmen, dann neu anmelden)</source>
        <translation>no permission (add the user to the group &quot;dialout&quot;, then log in again)</translation>
    </message>
    <message>
        <source>von einem anderen Programm belegt</source>
        <translation>held by another program</translation>
    </message>
    <message>
        <source>keine serielle Schnittstelle</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>antwortet nicht mehr; wird wieder geöffnet, sobald das Gerät zurück ist</source>
        <translation>stopped answering; opened again as soon as the device is back</translation>
    </message>
    <message>
        <source>lässt sich nicht öffnen</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Ungültige numerische Eingabe</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>vfo.cfg wurde beim Start nicht vollständig gelesen und wird nicht überschrieben: %1</source>
        <translation>vfo.cfg was not read completely at start and is not overwritten: %1</translation>
    </message>
    <message>
        <source>Zeile länger als 64 KiB</source>
        <translation>line longer than 64 KiB</translation>
    </message>
    <message>
        <source>Datei größer als 1 MiB</source>
        <translation>file larger than 1 MiB</translation>
    </message>
    <message>
        <source>kein solches Gerät; wird geöffnet, sobald es angesteckt ist</source>
        <translation>no such device; opened as soon as it is plugged in</translation>
    </message>
    <message>
        <source>%1 ließ sich nicht vollständig lesen und wird nicht überschrieben: %2</source>
        <translation>%1 could not be read completely and is not overwritten: %2</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Frequenz zu groß! Diese Frequenz liegt über dem Maximumwert</source>
        <translation>Frequency too high! This frequency is above the maximum</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>keine Schnittstelle von Windows (COM1 bis COM256)</source>
        <translation>no port of Windows (COM1 to COM256)</translation>
    </message>
</context>
<context>
    <name>Kommandozeile</name>
    <message>
        <source>vfo: %1 (alle Optionen: vfo --help)</source>
        <translation>vfo: %1 (all options: vfo --help)</translation>
    </message>
    <message>
        <source>Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.
Die Einstellungen stehen in &quot;vfo.cfg&quot; im aktuellen Ordner.</source>
        <translation>Tunes a home-built DDS VFO over the serial port.
The settings are kept in &quot;vfo.cfg&quot; in the current folder.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and ends.</translation>
    </message>
    <message>
        <source>COM N führt für diesen Lauf zu PFAD (N von 1 bis 4), ohne es zu speichern; mehrfach möglich.</source>
        <translation>COM N leads to PATH for this run (N from 1 to 4), without storing it; may be repeated.</translation>
    </message>
    <message>
        <source>N=PFAD</source>
        <translation>N=PATH</translation>
    </message>
    <message>
        <source>Zeigt die gefundenen seriellen Schnittstellen und endet.</source>
        <translation>Shows the serial ports found and ends.</translation>
    </message>
    <message>
        <source>Nimmt Befehle von Stationsprogrammen an (rigctld-Protokoll von Hamlib, &quot;NET rigctl&quot;); ohne Wert auf 127.0.0.1:4532. Das Protokoll kennt keine Anmeldung.</source>
        <translation>Takes commands from station software (Hamlib&apos;s rigctld protocol, &quot;NET rigctl&quot;); without a value on 127.0.0.1:4532. The protocol has no log-in.</translation>
    </message>
    <message>
        <source>[adresse:]port</source>
        <translation>[address:]port</translation>
    </message>
    <message>
        <source>Sprache dieses Laufs: de (Deutsch, die Vorgabe) oder en (English).</source>
        <translation>Language of this run: de (Deutsch, the default) or en (English).</translation>
    </message>
    <message>
        <source>unerwartetes Argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--language &quot;%1&quot;: erwartet de oder en</source>
        <translation>--language &quot;%1&quot;: expected de or en</translation>
    </message>
    <message>
        <source>--com &quot;%1&quot;: erwartet N=PFAD mit N von 1 bis 4</source>
        <translation>--com &quot;%1&quot;: expected N=PATH with N from 1 to 4</translation>
    </message>
    <message>
        <source>COMx[:bit/s]</source>
        <translation>COMx[:bit/s]</translation>
    </message>
    <message>
        <source>pfad[:bit/s]</source>
        <translation>path[:bit/s]</translation>
    </message>
    <message>
        <source>Antwortet auf diesem seriellen Gerät wie ein Kenwood TS-2000 (CAT), für Stationsprogramme mit COM-Port; 4800 bis 115200 bit/s, ohne Angabe 9600.</source>
        <translation>Answers as a Kenwood TS-2000 (CAT) on this serial device, for station software on a COM port; 4800 to 115200 bit/s, 9600 if not given.</translation>
    </message>
    <message>
        <source>Antwortet auf diesem TCP-Port wie ein Kenwood TS-2000 (CAT); ohne Adresse auf 127.0.0.1. Das Protokoll kennt keine Anmeldung.</source>
        <translation>Answers as a Kenwood TS-2000 (CAT) on this TCP port; on 127.0.0.1 without an address. The protocol has no log-in.</translation>
    </message>
    <message>
        <source>ungültiges Gerät &quot;%1&quot; für --cat (GERÄT oder GERÄT:BIT/S, 4800 bis 115200)</source>
        <translation>invalid device &quot;%1&quot; for --cat (DEVICE or DEVICE:BIT/S, 4800 to 115200)</translation>
    </message>
    <message>
        <source>ungültige Adresse &quot;%1&quot; für --cat-tcp (PORT, ADRESSE:PORT oder [IPv6]:PORT)</source>
        <translation>invalid address &quot;%1&quot; for --cat-tcp (PORT, ADDRESS:PORT or [IPv6]:PORT)</translation>
    </message>
    <message>
        <source>ungültige Adresse &quot;%1&quot; für --rigctld (PORT, ADRESSE:PORT oder [IPv6]:PORT)</source>
        <translation>invalid address &quot;%1&quot; for --rigctld (PORT, ADDRESS:PORT or [IPv6]:PORT)</translation>
    </message>
    <message>
        <source>COM N führt für diesen Lauf zu COMx (N von 1 bis 4, x von 1 bis 256), ohne es zu speichern; mehrfach möglich.</source>
        <translation>COM N leads to COMx for this run (N from 1 to 4, x from 1 to 256), without storing it; may be repeated.</translation>
    </message>
    <message>
        <source>N=COMx</source>
        <translation>N=COMx</translation>
    </message>
    <message>
        <source>--com &quot;%1&quot;: erwartet N=COMx mit N von 1 bis 4</source>
        <translation>--com &quot;%1&quot;: expected N=COMx with N from 1 to 4</translation>
    </message>
    <message>
        <source>--com &quot;%1&quot;: keine Schnittstelle von Windows (COM1 bis COM256 oder \\.\COMx)</source>
        <translation>--com &quot;%1&quot;: not a Windows port (COM1 to COM256 or \\.\COMx)</translation>
    </message>
    <message>
        <source>--com &quot;%1&quot;: kein Gerät, das sich zuordnen lässt</source>
        <translation>--com &quot;%1&quot;: not a device that can be assigned</translation>
    </message>
    <message>
        <source>[Optionen]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Aufruf: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>unerwarteter Wert nach &quot;%1&quot;</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Wert fehlt nach &quot;%1&quot;</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unbekannte Option &quot;%1&quot;</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unbekannte Optionen: %1</source>
        <translation>Unknown options: %1.</translation>
    </message>
</context>
<context>
    <name>RigctlServer</name>
    <message>
        <source>vfo: Steuerport %1 auf allen Netzen: jeder, der diesen Rechner erreicht, kann den VFO abstimmen (ohne Anmeldung)</source>
        <translation>vfo: control port %1 on every network: anyone who reaches this computer can tune the VFO (no log-in)</translation>
    </message>
</context>
<context>
    <name>Skalenrad</name>
    <message>
        <source>Mausrad: über einer Ziffer ändert jede Raste diese Stelle, sonst einen Schritt</source>
        <translation>Mouse wheel: over a digit each notch changes that place, elsewhere one step</translation>
    </message>
</context>
<context>
    <name>Speicher</name>
    <message>
        <source>„%1“ ist keine Frequenz von 1 bis 2147483647 Hz</source>
        <translation>“%1” is no frequency from 1 to 2147483647 Hz</translation>
    </message>
    <message>
        <source>keine Frequenz und kein Name durch „;“ getrennt</source>
        <translation>no frequency and name separated by “;”</translation>
    </message>
    <message>
        <source>Anführungszeichen nicht geschlossen</source>
        <translation>quotation mark not closed</translation>
    </message>
    <message>
        <source>%1 Felder erwartet, %2 gefunden</source>
        <translation>%1 fields expected, %2 found</translation>
    </message>
    <message>
        <source>%1 ließ sich nicht lesen: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1. %2: %3 weitere Speicher nicht übernommen.</source>
        <translation>%1. %2: %3 more memories not taken.</translation>
    </message>
    <message>
        <source>… und %1 weitere übersprungene Zeilen</source>
        <translation>… and %1 more lines skipped</translation>
    </message>
    <message>
        <source>Die Speicherdatei hat ihre Grenze von 1 MiB erreicht</source>
        <translation>The memory file has reached its limit of 1 MiB</translation>
    </message>
    <message>
        <source>kein gültiges UTF-8</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>3 oder 4 durch „;“ getrennte Felder erwartet, %1 gefunden</source>
        <translation>3 or 4 fields separated by “;” expected, %1 found</translation>
    </message>
    <message>
        <source>unbekanntes Band „%1“</source>
        <translation>unknown band “%1”</translation>
    </message>
    <message>
        <source>kein Name</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>länger als %1 Bytes</source>
        <translation>longer than %1 bytes</translation>
    </message>
    <message>
        <source>„;“ trennt die Felder und kann nicht Teil des Textes sein</source>
        <translation>“;” separates the fields and cannot be part of the text</translation>
    </message>
    <message>
        <source>Steuerzeichen im Text</source>
        <translation>control character in the text</translation>
    </message>
    <message>
        <source>Die Notiz lässt sich nicht speichern: %1</source>
        <translation>The note cannot be stored: %1</translation>
    </message>
    <message>
        <source>Der Name lässt sich nicht speichern: %1</source>
        <translation>The name cannot be stored: %1</translation>
    </message>
    <message>
        <source>%1 nicht gelesen (%2)</source>
        <translation>%1 not read (%2)</translation>
    </message>
    <message>
        <source>%1: %2 übersprungen (bleibt in der Datei)</source>
        <translation>%1: %2 skipped (stays in the file)</translation>
    </message>
    <message>
        <source>Speicherliste</source>
        <translation>Memory list</translation>
    </message>
    <message>
        <source>&amp;Abrufen</source>
        <translation>&amp;Recall</translation>
    </message>
    <message>
        <source>&amp;Umbenennen ...</source>
        <translation>Re&amp;name ...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Store as</translation>
    </message>
    <message>
        <source>Name für die Skalenfrequenz:</source>
        <translation>Name for the dial frequency:</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Diesen Speicher löschen?

%1</source>
        <translation>Delete this memory?

%1</translation>
    </message>
    <message>
        <source>Speicher löschen</source>
        <translation>Delete memory</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Details einblenden...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Details ausblenden...</source>
        <translation>Hide Details...</translation>
    </message>
    <message>
        <source>… und 1 weitere übersprungene Zeile</source>
        <translation>… and 1 more line skipped</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 Speicher übernommen</source>
        <translation>1 memory taken</translation>
    </message>
    <message>
        <source>%1 Speicher übernommen</source>
        <translation>%1 memories taken</translation>
    </message>
    <message>
        <source>1 Zeile übersprungen</source>
        <translation>1 line skipped</translation>
    </message>
    <message>
        <source>%1 Zeilen übersprungen</source>
        <translation>%1 lines skipped</translation>
    </message>
</context>
<context>
    <name>Steuerport</name>
    <message>
        <source>keine gültige Adresse</source>
        <translation>not a valid address</translation>
    </message>
    <message>
        <source>vfo: rigctld-Port %1 nicht verfügbar (%2); weiter ohne ihn</source>
        <translation>vfo: rigctld port %1 not available (%2); going on without it</translation>
    </message>
    <message>
        <source>Aus: nichts lauscht.</source>
        <translation>Off: nothing listens.</translation>
    </message>
    <message>
        <source>Kann nicht auf %1 lauschen: %2.</source>
        <translation>Cannot listen on %1: %2.</translation>
    </message>
    <message>
        <source>Lauscht auf %1; verbundene Programme: %2.</source>
        <translation>Listening on %1; programs connected: %2.</translation>
    </message>
    <message>
        <source>The bound address is already in use</source>
        <translation>The bound address is already in use</translation>
    </message>
    <message>
        <source>Another socket is already listening on the same port</source>
        <translation>Another socket is already listening on the same port</translation>
    </message>
    <message>
        <source>The address is protected</source>
        <translation>The address is protected</translation>
    </message>
    <message>
        <source>The address is not available</source>
        <translation>The address is not available</translation>
    </message>
    <message>
        <source>Unsupported socket operation</source>
        <translation>Unsupported socket operation</translation>
    </message>
    <message>
        <source>Protocol type not supported</source>
        <translation>Protocol type not supported</translation>
    </message>
    <message>
        <source>Out of resources</source>
        <translation>Out of resources</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>SteuerportDialog</name>
    <message>
        <source>Steuerport (rigctld)</source>
        <translation>Control port (rigctld)</translation>
    </message>
    <message>
        <source>Steuerport &amp;einschalten</source>
        <translation>&amp;Switch the control port on</translation>
    </message>
    <message>
        <source>Stationsprogramme wie WSJT-X, fldigi oder gpredict stimmen den VFO dann über Hamlibs &quot;NET rigctl&quot; (Modell 2) ab. Die Einstellung gilt sofort und bei jedem weiteren Start.</source>
        <translation>Station software such as WSJT-X, fldigi or gpredict then tunes the VFO through Hamlib&apos;s &quot;NET rigctl&quot; (model 2). The setting applies at once and at every later start.</translation>
    </message>
    <message>
        <source>Nur dieser Rechner (127.0.0.1)</source>
        <translation>This computer only (127.0.0.1)</translation>
    </message>
    <message>
        <source>Alle Netze (0.0.0.0)</source>
        <translation>Every network (0.0.0.0)</translation>
    </message>
    <message>
        <source>Achtung: Jeder, der diesen Rechner über ein Netz erreicht, kann den VFO dann abstimmen. Das Protokoll kennt keine Anmeldung.</source>
        <translation>Warning: anyone who reaches this computer over a network can then tune the VFO. The protocol has no log-in.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Adresse:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Zustand:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Der Port ist eine Zahl von 1 bis 65535.</source>
        <translation>The port is a number from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>&amp;Frequenzeingabe</source>
        <translation>&amp;Frequency entry</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Quitt</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Zwischenfrequenz</source>
        <translation>&amp;IF</translation>
    </message>
    <message>
        <source>ZF-&amp;Wert einrechnen</source>
        <translation>Apply IF &amp;value</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Frequenz</source>
        <translation>&amp;Frequency</translation>
    </message>
    <message>
        <source>&amp;Schrittweite</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Steuerport (rigctld) ...</source>
        <translation>Control port (rigctld) ...</translation>
    </message>
    <message>
        <source>Gerät zuordnen ...</source>
        <translation>Assign device ...</translation>
    </message>
    <message>
        <source>Referenztakt kalibrieren ...</source>
        <translation>Calibrate reference clock ...</translation>
    </message>
    <message>
        <source>Sprache: Deutsch</source>
        <translation>Language: Deutsch</translation>
    </message>
    <message>
        <source>Sprache: English</source>
        <translation>Language: English</translation>
    </message>
    <message>
        <source>Über vfo ...</source>
        <translation>About vfo ...</translation>
    </message>
    <message>
        <source>Speichern unter ...</source>
        <translation>Store as ...</translation>
    </message>
    <message>
        <source>Speicherliste ...</source>
        <translation>Memory list ...</translation>
    </message>
    <message>
        <source>Importieren ...</source>
        <translation>Import ...</translation>
    </message>
    <message>
        <source>Port und Baudrate sofort übernehmen</source>
        <translation>Apply port and speed at once</translation>
    </message>
    <message>
        <source>Bandplan anzeigen</source>
        <translation>Show band plan</translation>
    </message>
    <message>
        <source>S&amp;peicher</source>
        <translation>&amp;Memories</translation>
    </message>
    <message>
        <source>Generator ...</source>
        <translation>Generator ...</translation>
    </message>
</context>
<context>
    <name>TaktKalibrierung</name>
    <message>
        <source>Referenztakt kalibrieren</source>
        <translation>Calibrate reference clock</translation>
    </message>
    <message>
        <source>&amp;Frequenzzähler am VFO-Ausgang</source>
        <translation>&amp;Frequency counter on the VFO output</translation>
    </message>
    <message>
        <source>&amp;Schwebungsnull mit einem Sender bekannter Frequenz</source>
        <translation>&amp;Zero-beat with a station of known frequency</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alter Takt:</source>
        <translation>Old clock:</translation>
    </message>
    <message>
        <source>Neuer Takt:</source>
        <translation>New clock:</translation>
    </message>
    <message>
        <source>Änderung:</source>
        <translation>Change:</translation>
    </message>
    <message>
        <source>Den Zähler an den VFO-Ausgang anschließen. Der VFO soll jetzt %1 abgeben; was der Zähler anzeigt, hier eingeben.</source>
        <translation>Connect the counter to the VFO output. The VFO should now put out %1; enter what the counter shows.</translation>
    </message>
    <message>
        <source>&amp;Gezählt (Hz):</source>
        <translation>&amp;Counted (Hz):</translation>
    </message>
    <message>
        <source>Die Skala so stellen, dass der Sender auf Schwebungsnull liegt (jetzt %1, VFO %2), dann die Frequenz des Senders eingeben.</source>
        <translation>Tune the dial until the station beats to zero (now %1, VFO %2), then enter the station&apos;s frequency.</translation>
    </message>
    <message>
        <source>S&amp;ender (Hz):</source>
        <translation>S&amp;tation (Hz):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Frequenz in Hz (Ziffern, höchstens drei Nachkommastellen).</source>
        <translation>&quot;%1&quot; is no frequency in Hz (digits, at most three decimals).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Frequenz in ganzen Hz.</source>
        <translation>&quot;%1&quot; is no frequency in whole Hz.</translation>
    </message>
    <message>
        <source>Die VFO-Frequenz ist 0 Hz oder kleiner; daran lässt sich nichts messen.</source>
        <translation>The VFO frequency is 0 Hz or less; nothing can be measured there.</translation>
    </message>
    <message>
        <source>Das ändert den Takt um mehr als %1 ppm: eher ein Tippfehler als ein Oszillator. Die Eingabe prüfen.</source>
        <translation>That changes the clock by more than %1 ppm: a typing error rather than an oscillator. Check the entry.</translation>
    </message>
    <message>
        <source>Der neue Takt läge außerhalb von 1 bis 2147483647 Hz.</source>
        <translation>The new clock would lie outside 1 to 2147483647 Hz.</translation>
    </message>
    <message>
        <source>%1 (%2 ppm)</source>
        <translation>%1 (%2 ppm)</translation>
    </message>
    <message>
        <source>Der Takt wird auf 1 Hz gerundet; bei 30 MHz liegt die erzeugte Frequenz dadurch höchstens %1 Hz daneben.</source>
        <translation>The clock is rounded to 1 Hz; at 30 MHz that puts the generated frequency at most %1 Hz off.</translation>
    </message>
    <message>
        <source>Für diesen Sender müsste der VFO mehr als 2147483647 Hz abgeben; so hoch lässt er sich nicht abstimmen.</source>
        <translation>For this station the VFO would have to put out more than 2147483647 Hz; it cannot be tuned that high.</translation>
    </message>
    <message>
        <source>Die Abstimmung hat sich geändert (Skala jetzt %1, VFO %2); die Eingabe galt der Frequenz davor. Neu messen und eingeben.</source>
        <translation>The tuning has changed (dial now %1, VFO %2); the entry was for the frequency before. Measure again and enter it.</translation>
    </message>
</context>
<context>
    <name>Ueber</name>
    <message>
        <source>Über vfo</source>
        <translation>About vfo</translation>
    </message>
    <message>
        <source>Über &amp;Qt ...</source>
        <translation>About &amp;Qt ...</translation>
    </message>
    <message>
        <source>Erstellt mit Qt %1, läuft mit Qt %2.</source>
        <translation>Built with Qt %1, running on Qt %2.</translation>
    </message>
    <message>
        <source>Stimmt einen selbstgebauten DDS-VFO über die serielle Schnittstelle ab.</source>
        <translation>Tunes a home-built DDS VFO over the serial port.</translation>
    </message>
    <message>
        <source>Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later). Sie kommt ohne jede Gewährleistung.</source>
        <translation>Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.</translation>
    </message>
</context>
<context>
    <name>Vorlieben</name>
    <message>
        <source>Die Einstellung ließ sich nicht speichern: %1</source>
        <translation>The setting could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>Zuordnung</name>
    <message>
        <source>vfo: %1 nicht gelesen (%2); ohne gespeicherte Zuordnung</source>
        <translation>vfo: %1 not read (%2); going on without the stored assignment</translation>
    </message>
    <message>
        <source>Die Zuordnung ließ sich nicht speichern: %1</source>
        <translation>The assignment could not be saved: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine serielle Schnittstelle (COM1 bis COM256)</source>
        <translation>&quot;%1&quot; is no serial port (COM1 to COM256)</translation>
    </message>
    <message>
        <source>Kein Gerät angegeben</source>
        <translation>No device given</translation>
    </message>
    <message>
        <source>vfo: %1: %2=„%3“ ist keine Schnittstelle; COM%4 bleibt geschlossen</source>
        <translation>vfo: %1: %2=“%3” is no port; COM%4 stays closed</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vfo: keine Anzeige gefunden: aus einer Desktop-Sitzung starten oder QT_QPA_PLATFORM setzen</source>
        <translation>vfo: no display found: start it from a desktop session or set QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>vfo: %1 nicht gelesen (%2); ohne gespeicherte Einstellungen</source>
        <translation>vfo: %1 not read (%2); going on without the stored settings</translation>
    </message>
</context>
</TS>
