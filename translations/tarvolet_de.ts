<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Author</name>
    <message>
        <source>Tarvolet is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Please mail problems, suggestions and questions to the address shown above.

****************************************

DISCLAIMER
Tarvolet comes without warranty of any kind, and its authors are not liable for any damage arising from its use. The English text of the licence below is the binding one.</source>
        <translation>Tarvolet ist freie Software unter der MIT-Lizenz. Sie dürfen es verwenden, kopieren, ändern, mit anderem zusammenführen, veröffentlichen, verbreiten, unterlizenzieren und verkaufen, auch gebündelt mit anderen Produkten, sofern der Urheberrechtsvermerk und die Lizenz unten jeder Kopie beiliegen.

Bitte senden Sie Probleme, Vorschläge und Fragen an die oben angegebene Adresse.

****************************************

HAFTUNGSAUSSCHLUSS
Tarvolet wird ohne jede Gewährleistung bereitgestellt, und seine Autoren haften nicht für Schäden, die aus seiner Nutzung entstehen. Verbindlich ist der englische Text der Lizenz unten.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Illegal command line format. Format MUST be in the format of &lt;program name&gt; /c&lt;config file name&gt;</source>
        <translation>Ungültige Befehlszeile. Sie MUSS die Form &lt;Programmname&gt; /c&lt;Konfigurationsdatei&gt; haben</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for %2 (%3)</source>
        <translation>ungültiger Wert „%1“ für %2 (%3)</translation>
    </message>
    <message>
        <source>error, warning, information or confirmation</source>
        <translation>error, warning, information oder confirmation</translation>
    </message>
    <message>
        <source>words of YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL</source>
        <translation>Wörter aus YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, oder ALL</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 1440</source>
        <translation>ganze Minuten von 0 bis 1440</translation>
    </message>
    <message>
        <source>a clock time such as 14:30</source>
        <translation>eine Uhrzeit wie 14:30</translation>
    </message>
    <message>
        <source>whole seconds from 1 to 86400</source>
        <translation>ganze Sekunden von 1 bis 86400</translation>
    </message>
    <message>
        <source>show TEXT in a message box; ^ starts a new line</source>
        <translation>TEXT in einem Meldungsfenster zeigen; ^ beginnt eine neue Zeile</translation>
    </message>
    <message>
        <source>show the text of FILE (UTF-8; - for standard input) as it stands, ^ included; at most 65536 characters</source>
        <translation>den Text von FILE (UTF-8; - für die Standardeingabe) unverändert zeigen, ^ eingeschlossen; höchstens 65536 Zeichen</translation>
    </message>
    <message>
        <source>error, warning, information (default) or confirmation</source>
        <translation>error, warning, information (Vorgabe) oder confirmation</translation>
    </message>
    <message>
        <source>buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL for all, &quot;&quot; for none; default OK</source>
        <translation>Schaltflächen des Meldungsfensters, wie in einer .cfg-Datei: YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL für alle, &quot;&quot; für keine; Vorgabe OK</translation>
    </message>
    <message>
        <source>show the box after 0 to 1440 minutes</source>
        <translation>das Meldungsfenster nach 0 bis 1440 Minuten zeigen</translation>
    </message>
    <message>
        <source>show the box at a clock time of today, such as 14:30</source>
        <translation>das Meldungsfenster heute zu einer Uhrzeit wie 14:30 zeigen</translation>
    </message>
    <message>
        <source>the caption of the box instead of its kind&apos;s word</source>
        <translation>der Titel des Meldungsfensters statt des Worts seiner Art</translation>
    </message>
    <message>
        <source>close the box by itself after 1 to 86400 seconds, printing nothing; exit status 9</source>
        <translation>das Meldungsfenster nach 1 bis 86400 Sekunden von selbst schließen, ohne Ausgabe; Exit-Code 9</translation>
    </message>
    <message>
        <source>exit status 0 for YES, OK, RETRY and ALL, 1 for NO, CANCEL, ABORT, IGNORE and the close box</source>
        <translation>Exit-Code 0 für YES, OK, RETRY und ALL, 1 für NO, CANCEL, ABORT, IGNORE und das Schließfeld</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>--check cannot be used with other options</source>
        <translation>--check kann nicht mit anderen Optionen verwendet werden</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; is missing</source>
        <translation>Option „--text“ fehlt</translation>
    </message>
    <message>
        <source>--text and --text-file cannot be used together</source>
        <translation>--text und --text-file können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--in and --at cannot be used together</source>
        <translation>--in und --at können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option „%1“ nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>the text of %1 is longer than %2 characters</source>
        <translation>der Text von %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Usage: message-classic

Opens the window to compose a message; other arguments are ignored.

  -h, --help       show this help and exit
  -V, --version    show the version and exit
</source>
        <translation>Aufruf: message-classic

Öffnet das Fenster, in dem Sie eine Meldung verfassen; andere Argumente werden
übergangen.

  -h, --help       diese Hilfe zeigen und beenden
  -V, --version    die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 10080</source>
        <translation>ganze Minuten von 0 bis 10080</translation>
    </message>
    <message>
        <source>a process id from --list, or all</source>
        <translation>eine Prozessnummer aus --list oder all</translation>
    </message>
    <message>
        <source>--all-sessions must be the first option</source>
        <translation>--all-sessions muss die erste Option sein</translation>
    </message>
    <message>
        <source>show the box at most once for this user: a run of the same message after it shows nothing, exit status 0</source>
        <translation>das Meldungsfenster diesem Benutzer höchstens einmal zeigen: ein späterer Aufruf derselben Meldung zeigt nichts, Exit-Code 0</translation>
    </message>
    <message>
        <source>show nothing when the box would appear more than MINS minutes (0 to 10080) after its moment (the machine slept, the clock jumped)</source>
        <translation>nichts zeigen, wenn das Meldungsfenster mehr als MINS Minuten (0 bis 10080) nach seinem Zeitpunkt erschiene (der Rechner schlief, die Uhr sprang)</translation>
    </message>
    <message>
        <source>list your messages that wait or show: process id, when due, kind, and the file or the text&apos;s first line</source>
        <translation>Ihre wartenden oder gezeigten Meldungen auflisten: Prozessnummer, Fälligkeit, Art und die Datei oder die erste Zeile des Textes</translation>
    </message>
    <message>
        <source>end the waiting message of process ID from --list, or all of them; a cancelled run ends with exit status 10</source>
        <translation>die wartende Meldung des Prozesses ID aus --list beenden, oder alle; ein abgebrochener Aufruf endet mit Exit-Code 10</translation>
    </message>
    <message>
        <source>first, before a /c or direct form: show the box in every active graphical session as its user (root only); one line per session: user, session, display, outcome; before --list or --cancel: every logged-in user&apos;s messages</source>
        <translation>als Erstes, vor /c oder der direkten Form: das Meldungsfenster in jeder aktiven grafischen Sitzung als deren Benutzer zeigen (nur root); eine Zeile je Sitzung: Benutzer, Sitzung, Anzeige, Ergebnis; vor --list oder --cancel: die Meldungen aller angemeldeten Benutzer</translation>
    </message>
    <message>
        <source>%1 cannot be used with other options</source>
        <translation>%1 kann nicht mit anderen Optionen verwendet werden</translation>
    </message>
    <message>
        <source>--all-sessions must be run as root</source>
        <translation>--all-sessions muss als root aufgerufen werden</translation>
    </message>
    <message>
        <source>logind does not answer: %1</source>
        <translation>logind antwortet nicht: %1</translation>
    </message>
    <message>
        <source>no active graphical session was found</source>
        <translation>es wurde keine aktive grafische Sitzung gefunden</translation>
    </message>
    <message>
        <source>--all-sessions needs logind, which this system does not have</source>
        <translation>--all-sessions braucht logind, das dieses System nicht hat</translation>
    </message>
    <message>
        <source>no waiting message of process %1</source>
        <translation>keine wartende Meldung des Prozesses %1</translation>
    </message>
    <message>
        <source>process %1 is not a waiting message of this user: left alone</source>
        <translation>Prozess %1 ist keine wartende Meldung dieses Benutzers: nicht angetastet</translation>
    </message>
    <message>
        <source>process %1 did not end within %2 seconds</source>
        <translation>Prozess %1 hat sich nicht binnen %2 Sekunden beendet</translation>
    </message>
    <message>
        <source>--all-sessions needs a direct form, /c&lt;config file&gt;, --list or --cancel after it</source>
        <translation>--all-sessions braucht danach die direkte Form, /c&lt;Konfigurationsdatei&gt;, --list oder --cancel</translation>
    </message>
    <message>
        <source>cannot look for waiting messages: %1</source>
        <translation>wartende Meldungen können nicht gesucht werden: %1</translation>
    </message>
    <message>
        <source>cannot look for waiting messages of %1: %2</source>
        <translation>wartende Meldungen von %1 können nicht gesucht werden: %2</translation>
    </message>
    <message>
        <source>a local date and time in one argument, such as --until &apos;2027-01-31 18:00&apos;</source>
        <translation>ein lokales Datum mit Uhrzeit in einem Argument, etwa --until &apos;2027-01-31 18:00&apos;</translation>
    </message>
    <message>
        <source>show nothing after this local time, in one argument, such as &apos;2027-01-31 18:00&apos;</source>
        <translation>nach dieser lokalen Zeit nichts zeigen, in einem Argument, etwa &apos;2027-01-31 18:00&apos;</translation>
    </message>
    <message>
        <source>read a .cfg file as /c would, show nothing, and print when its box would show, and a warning for each value read otherwise than probably meant; exit status as /c would end, or 12 for warnings alone</source>
        <translation>eine .cfg-Datei wie /c lesen, nichts zeigen und ausgeben, wann ihr Meldungsfenster erschiene, und eine Warnung für jeden Wert, der vermutlich anders gemeint ist, als er gelesen wird; Exit-Code wie bei /c, oder 12 allein für Warnungen</translation>
    </message>
    <message>
        <source>with --check or --list: print one JSON object per line instead, for scripts; the same exit status</source>
        <translation>mit --check oder --list: stattdessen ein JSON-Objekt je Zeile ausgeben, für Skripte; derselbe Exit-Code</translation>
    </message>
    <message>
        <source>--json works only with %1</source>
        <translation>--json geht nur mit %1</translation>
    </message>
    <message>
        <source>Usage: message [/c&lt;config file&gt;]
       message --text TEXT | --text-file FILE [--type TYPE] [--buttons WORDS]
               [--in MINUTES | --at TIME] [--title TEXT] [--timeout SECONDS]
               [--question] [--once] [--until &apos;DATE TIME&apos;] [--max-late MINS]
       message --check FILE [--json]
       message --list [--json] | --cancel ID|all
       message --all-sessions /c&lt;config file&gt; | --text TEXT ...

Without arguments, opens the window to compose a message.

  /c&lt;config file&gt;    show the message saved in a .cfg file, without the window
</source>
        <translation>Aufruf: message [/c&lt;Konfigurationsdatei&gt;]
        message --text TEXT | --text-file FILE [--type TYPE]
                [--buttons WORDS] [--in MINUTES | --at TIME] [--title TEXT]
                [--timeout SECONDS] [--question] [--once]
                [--until &apos;DATE TIME&apos;] [--max-late MINS]
        message --check FILE [--json]
        message --list [--json] | --cancel ID|all
        message --all-sessions /c&lt;Konfigurationsdatei&gt; | --text TEXT ...

Ohne Argumente öffnet sich das Fenster, in dem Sie eine Meldung verfassen.

  /c&lt;Datei&gt;          die in einer .cfg-Datei gespeicherte Meldung ohne das
                     Fenster zeigen
</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Display message right away</source>
        <translation>Meldung sofort anzeigen</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
</context>
<context>
    <name>ConfigCheck</name>
    <message>
        <source>the box shows at once</source>
        <translation>das Meldungsfenster erscheint sofort</translation>
    </message>
    <message>
        <source>the box shows at every run</source>
        <translation>das Meldungsfenster erscheint bei jedem Aufruf</translation>
    </message>
    <message>
        <source>%1=%2 is not TRUE or FALSE: read as FALSE, %3</source>
        <translation>%1=%2 ist weder TRUE noch FALSE: gelesen als FALSE, %3</translation>
    </message>
    <message>
        <source>no buttons</source>
        <translation>keine Schaltflächen</translation>
    </message>
    <message>
        <source>the buttons %1</source>
        <translation>die Schaltflächen %1</translation>
    </message>
    <message>
        <source>Buttons=%1: button words count only in capitals, not as %2: read as %3</source>
        <translation>Buttons=%1: Schaltflächenwörter zählen nur in Großbuchstaben, nicht als %2: gelesen als %3</translation>
    </message>
    <message>
        <source>Buttons=%1: %2 is no button word (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL alone): read as %3</source>
        <translation>Buttons=%1: %2 ist kein Schaltflächenwort (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, oder ALL allein): gelesen als %3</translation>
    </message>
    <message>
        <source>Time=%1 is less than 0 minutes: read as 0, the box shows at once</source>
        <translation>Time=%1 ist weniger als 0 Minuten: gelesen als 0, das Meldungsfenster erscheint sofort</translation>
    </message>
    <message>
        <source>Time=%1 is more than %2 minutes: read as %2, the box shows %2 minutes after the start</source>
        <translation>Time=%1 ist mehr als %2 Minuten: gelesen als %2, das Meldungsfenster erscheint %2 Minuten nach dem Start</translation>
    </message>
    <message>
        <source>%1=%2 is no key of [%3]: ignored; the keys are %4</source>
        <translation>%1=%2 ist kein Schlüssel von [%3]: übergangen; die Schlüssel sind %4</translation>
    </message>
    <message>
        <source>%1=%2 is given again: ignored, the first %3=%4 counts</source>
        <translation>%1=%2 steht noch einmal da: übergangen, es gilt das erste %3=%4</translation>
    </message>
    <message>
        <source>%1 is given again: its lines are ignored, the first %1 counts</source>
        <translation>%1 steht noch einmal da: seine Zeilen werden übergangen, es gilt der erste Abschnitt %1</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>File %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Type Of message is incorrect. Never modify the config file manually!</source>
        <translation>Die Art der Meldung ist ungültig. Ändern Sie die Konfigurationsdatei nie von Hand!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid timeout (0 to %2 seconds)</source>
        <translation>„%1“ ist keine gültige Zeitspanne (0 bis %2 Sekunden)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a message config file (not a regular file, or larger than 1 MiB)</source>
        <translation>%1 ist keine Meldungs-Konfigurationsdatei (keine reguläre Datei oder größer als 1 MiB)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>: a message config file may not be larger than 1 MiB</source>
        <translation>: eine Meldungs-Konfigurationsdatei darf nicht größer als 1 MiB sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time (YYYY-MM-DD HH:MM)</source>
        <translation>„%1“ ist kein gültiges Datum mit Uhrzeit (JJJJ-MM-TT HH:MM)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of minutes (0 to %2)</source>
        <translation>„%1“ ist keine gültige Zahl von Minuten (0 bis %2)</translation>
    </message>
</context>
<context>
    <name>ConfigFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Der Pfad existiert nicht.
Bitte prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>no usable display: cannot open X display %1</source>
        <translation>keine nutzbare Anzeige: X-Display %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no usable display: XDG_RUNTIME_DIR is not set, which holds Wayland display %1</source>
        <translation>keine nutzbare Anzeige: XDG_RUNTIME_DIR ist nicht gesetzt, dort liegt das Wayland-Display %1</translation>
    </message>
    <message>
        <source>no usable display: cannot connect to Wayland display %1</source>
        <translation>keine nutzbare Anzeige: keine Verbindung zum Wayland-Display %1</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; is not installed</source>
        <translation>keine nutzbare Anzeige: das Qt-Plattform-Plugin „%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>keine Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>no usable display: QT_QPA_PLATFORM names no platform</source>
        <translation>keine nutzbare Anzeige: QT_QPA_PLATFORM nennt keine Plattform</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; cannot show a window</source>
        <translation>keine nutzbare Anzeige: das Qt-Plattform-Plugin „%1“ kann kein Fenster zeigen</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>We also make custom versions of Tarvolet for organisations with needs of their own. Write to the address above and tell us what you have in mind.</source>
        <translation>Für Organisationen mit eigenen Anforderungen fertigen wir auch angepasste Versionen von Tarvolet. Schreiben Sie an die obige Adresse, was Ihnen vorschwebt.</translation>
    </message>
    <message>
        <source>Visit our web site for news about Tarvolet and for our other free programs.</source>
        <translation>Neuigkeiten zu Tarvolet und unsere anderen kostenlosen Programme finden Sie auf unserer Website.</translation>
    </message>
    <message>
        <source>Thank you for using Tarvolet Lite, the free edition of Tarvolet. Our other edition, Tarvolet Classic, composes one-line messages in its window only, without .cfg files. Visit our web site to learn more, or send your ideas to:</source>
        <translation>Danke, dass Sie Tarvolet Lite verwenden, die kostenlose Ausgabe von Tarvolet. Unsere andere Ausgabe, Tarvolet Classic, verfasst einzeilige Meldungen nur in ihrem Fenster, ohne .cfg-Dateien. Mehr dazu auf unserer Website, oder senden Sie Ihre Ideen an:</translation>
    </message>
    <message>
        <source>Network administrators: our other edition, Tarvolet Classic, reads no .cfg file, so login scripts use Tarvolet Lite. Both are on our web site; see Help | About Tarvolet.</source>
        <translation>Netzwerkadministratoren: Unsere andere Ausgabe, Tarvolet Classic, liest keine .cfg-Datei; Anmeldeskripte verwenden daher Tarvolet Lite. Beide finden Sie auf unserer Website; siehe Hilfe | Über Tarvolet.</translation>
    </message>
    <message>
        <source>%1, MIT licence</source>
        <translation>%1, MIT-Lizenz</translation>
    </message>
    <message>
        <source>Tarvolet Lite is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Tarvolet Lite comes without warranty of any kind, and its authors are not liable for any damage arising from its use.

The English text of the licence below is the binding one.</source>
        <translation>Tarvolet Lite ist freie Software unter der MIT-Lizenz. Sie dürfen es verwenden, kopieren, ändern, mit anderem zusammenführen, veröffentlichen, verbreiten, unterlizenzieren und verkaufen, auch gebündelt mit anderen Produkten, sofern der Urheberrechtsvermerk und die Lizenz unten jeder Kopie beiliegen.

Tarvolet Lite wird ohne jede Gewährleistung bereitgestellt, und seine Autoren haften nicht für Schäden, die aus seiner Nutzung entstehen.

Verbindlich ist der englische Text der Lizenz unten.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Fällig um %1</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>%1: the run is neither listed nor kept from running twice</source>
        <translation>%1: der Lauf wird weder aufgelistet noch vor doppeltem Start geschützt</translation>
    </message>
    <message>
        <source>%1: the run is not listed</source>
        <translation>%1: der Lauf wird nicht aufgelistet</translation>
    </message>
    <message>
        <source>%1: the run is not kept from running twice</source>
        <translation>%1: der Lauf wird nicht vor doppeltem Start geschützt</translation>
    </message>
    <message>
        <source>%1: the run keeps no Once record</source>
        <translation>%1: der Lauf legt keinen Once-Eintrag an</translation>
    </message>
    <message>
        <source>the Once record cannot be made in %1: %2</source>
        <translation>der Once-Eintrag kann in %1 nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 ist für andere Benutzer offen</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>classic::TfrmAbout</name>
    <message>
        <source>About Tarvolet</source>
        <translation>Über Tarvolet</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Goto my Home Page</source>
        <translation>Zu meiner Homepage</translation>
    </message>
    <message>
        <source>Terms of use and disclaimer</source>
        <translation>Nutzungsbedingungen und Haftungsausschluss</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>classic::TfrmMain</name>
    <message>
        <source>&amp;Message Text:</source>
        <translation>&amp;Meldungstext:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Eine Textmeldung anzeigen</translation>
    </message>
    <message>
        <source>( ^ = new line )</source>
        <translation>( ^ = neue Zeile )</translation>
    </message>
    <message>
        <source>Text to display in the message (use ^ to indicate a new line)</source>
        <translation>Text der Meldung (^ beginnt eine neue Zeile)</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Art der Meldung</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>&amp;Fehlermeldung</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Meldung als Fehler anzeigen</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Warnmel&amp;dung</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Meldung als Warnung anzeigen</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Informations&amp;meldung</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Meldung als Information anzeigen</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Bestäti&amp;gungsmeldung</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Meldung als Frage anzeigen</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Bild der Fehlermeldung</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>Fehlersymbol</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Bild der Warnmeldung</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>Warnsymbol</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Bild der Informationsmeldung</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>Informationssymbol</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Bild der Bestätigungsmeldung</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>Bestätigungssymbol</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Verzögerung bis zur Anzeige</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minuten bis zur Anzeige:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Wann (in Minuten) die Meldung erscheint</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 Minuten</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>Minuten bis zur Anzeige</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Meldung anzeigen um:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Meldung zur angegebenen Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Meldung anzeigen um</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Schaltflächen ausblenden</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Keine Schaltflächen in der Meldung anzeigen</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Schaltflächen anzeigen:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Schaltflächen der Meldung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Schaltfläche „Ja“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Schaltfläche „Nein“ anzeigen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Schaltfläche „OK“ anzeigen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Schaltfläche „Abbrechen“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Schaltfläche „Hilfe“ anzeigen</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Schaltfläche „Alle“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Schaltfläche „Wiederholen“ anzeigen</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Schaltfläche „Beenden“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Schaltfläche „Ignorieren“ anzeigen</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>ALLE Schaltflächen</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>ALLE möglichen Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Gewählte Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Meldungsfenster in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>Einstellungen verwerfen und Tarvolet schließen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Üb&amp;er</translation>
    </message>
    <message>
        <source>About Tarvolet</source>
        <translation>Über Tarvolet</translation>
    </message>
</context>
<context>
    <name>lite::TfrmAbout</name>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>Über Tarvolet Lite</translation>
    </message>
    <message>
        <source>Support email</source>
        <translation>Support-E-Mail</translation>
    </message>
    <message>
        <source>Company website</source>
        <translation>Website des Herstellers</translation>
    </message>
    <message>
        <source>Suggestion email</source>
        <translation>E-Mail für Vorschläge</translation>
    </message>
    <message>
        <source>Visit company website</source>
        <translation>Website des Herstellers besuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Software Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Haftungsausschluss</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCFGFile</name>
    <message>
        <source>How to use .CFG file?</source>
        <translation>Wie verwende ich eine .CFG-Datei?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Login Script</source>
        <translation>Anmeldeskript</translation>
    </message>
    <message>
        <source>Tarvolet Lite is supported in both Novell and NT login scripts.</source>
        <translation>Tarvolet Lite läuft in Novell- und NT-Anmeldeskripten.</translation>
    </message>
    <message>
        <source>1. Create and configure your message</source>
        <translation>1. Erstellen und gestalten Sie Ihre Meldung</translation>
    </message>
    <message>
        <source>2. Click on the &lt;Save&gt; button</source>
        <translation>2. Klicken Sie auf &lt;Speichern&gt;</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a shared network drive</source>
        <translation>3. Speichern Sie die .CFG-Datei auf einem freigegebenen Netzlaufwerk</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to a shared network drive</source>
        <translation>4. Kopieren Sie message.exe auf ein freigegebenes Netzlaufwerk</translation>
    </message>
    <message>
        <source>5. Add the following to the users login script:</source>
        <translation>5. Fügen Sie dem Anmeldeskript der Benutzer hinzu:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>(Novell users add a # as the first character)</source>
        <translation>(unter Novell ein # als erstes Zeichen voranstellen)</translation>
    </message>
    <message>
        <source>Windows Startup</source>
        <translation>Windows-Start</translation>
    </message>
    <message>
        <source>If you would like to display a message during the startup of Windows, follow these instructions:</source>
        <translation>Um beim Start von Windows eine Meldung anzuzeigen, gehen Sie so vor:</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a location on the hard drive</source>
        <translation>3. Speichern Sie die .CFG-Datei auf der Festplatte</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to the same location</source>
        <translation>4. Kopieren Sie message.exe an denselben Ort</translation>
    </message>
    <message>
        <source>5. Create a shortcut to message.exe</source>
        <translation>5. Legen Sie eine Verknüpfung zu message.exe an</translation>
    </message>
    <message>
        <source>6. Right-click on that shortcut and choose properties</source>
        <translation>6. Rechtsklick auf die Verknüpfung, dann Eigenschaften</translation>
    </message>
    <message>
        <source>7. In the Target section, add /cmsg.cfg</source>
        <translation>7. Ergänzen Sie im Feld Ziel /cmsg.cfg</translation>
    </message>
    <message>
        <source>8. Click &lt;OK&gt; to save the changes made</source>
        <translation>8. Klicken Sie auf &lt;OK&gt;, um die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>9. Right-click on the Start Menu and choose Open</source>
        <translation>9. Rechtsklick auf das Startmenü, dann Öffnen</translation>
    </message>
    <message>
        <source>10. Navigate through Programs | StartUp</source>
        <translation>10. Wechseln Sie zu Programme | Autostart</translation>
    </message>
    <message>
        <source>11. Copy your newly modified shortcut into this StartUp folder</source>
        <translation>11. Kopieren Sie die geänderte Verknüpfung in den Ordner Autostart</translation>
    </message>
    <message>
        <source>&lt;Load&gt; Button</source>
        <translation>Schaltfläche &lt;Laden&gt;</translation>
    </message>
    <message>
        <source>Using the &lt;Load&gt; button within this program is the easiest way to load a message.</source>
        <translation>Am einfachsten laden Sie eine Meldung mit der Schaltfläche &lt;Laden&gt; dieses Programms.</translation>
    </message>
    <message>
        <source>4. Click on the &lt;Load&gt; button</source>
        <translation>4. Klicken Sie auf &lt;Laden&gt;</translation>
    </message>
    <message>
        <source>5. Select the .CFG file you saved previously</source>
        <translation>5. Wählen Sie die zuvor gespeicherte .CFG-Datei</translation>
    </message>
    <message>
        <source>6. Now your message is loaded and you can click &lt;OK&gt; to launch it</source>
        <translation>6. Die Meldung ist geladen; mit &lt;OK&gt; starten Sie sie</translation>
    </message>
    <message>
        <source>To show a message on a Linux desktop, save it with &lt;Save&gt; to a full path, such as /srv/shared/msg.cfg, then run it in one of these ways:</source>
        <translation>Speichern Sie die Meldung mit &lt;Speichern&gt; unter einem vollständigen Pfad wie /srv/shared/msg.cfg und starten Sie sie so:</translation>
    </message>
    <message>
        <source>At login, for all users: an entry in /etc/xdg/autostart/ with</source>
        <translation>Bei der Anmeldung, für alle Benutzer: ein Eintrag in /etc/xdg/autostart/ mit</translation>
    </message>
    <message>
        <source>Or the session&apos;s login script, such as ~/.xprofile:</source>
        <translation>Oder das Anmeldeskript der Sitzung, etwa ~/.xprofile:</translation>
    </message>
    <message>
        <source>A systemd user unit (~/.config/systemd/user/msg.service):</source>
        <translation>Eine systemd-Benutzer-Unit (~/.config/systemd/user/msg.service):</translation>
    </message>
    <message>
        <source>Exit codes a script can test:</source>
        <translation>Exit-Codes, die ein Skript prüfen kann:</translation>
    </message>
    <message>
        <source>0 shown and closed, 2 command line not understood,</source>
        <translation>0 gezeigt und geschlossen, 2 Befehlszeile unverständlich,</translation>
    </message>
    <message>
        <source>3 no such file, 4 bad Type, 5 bad Time, 6 no display,</source>
        <translation>3 Datei fehlt, 4 falscher Type, 5 falsche Time, 6 keine Anzeige,</translation>
    </message>
    <message>
        <source>7 file not readable, 8 no message file</source>
        <translation>7 Datei nicht lesbar, 8 keine Meldungsdatei</translation>
    </message>
    <message>
        <source>Things to remember:</source>
        <translation>Bitte beachten:</translation>
    </message>
    <message>
        <source>* There is a space between message.exe and /c</source>
        <translation>* Zwischen message.exe und /c steht ein Leerzeichen</translation>
    </message>
    <message>
        <source>* It is probably best to use UNC with network drives</source>
        <translation>* Für Netzlaufwerke verwenden Sie am besten UNC-Pfade</translation>
    </message>
    <message>
        <source>* If any of the paths contain LFN, they should be wrapped within &quot; &quot;</source>
        <translation>* Enthält ein Pfad lange Dateinamen, setzen Sie ihn in &quot; &quot;</translation>
    </message>
    <message>
        <source>A .cfg file may also hold Title, Timeout, Once, Until and MaxLate; see man message.</source>
        <translation>Eine .cfg-Datei kann auch Title, Timeout, Once, Until und MaxLate enthalten; siehe man message.</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCopyright</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>lite::TfrmMain</name>
    <message>
        <source>Message Text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>&amp;Meldungstext:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Eine Textmeldung anzeigen</translation>
    </message>
    <message>
        <source>( Enter = new line )</source>
        <translation>( Eingabe = neue Zeile )</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Art der Meldung</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Meldung als Fehler anzeigen</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>Warnmeldung</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Meldung als Warnung anzeigen</translation>
    </message>
    <message>
        <source>Informational Message</source>
        <translation>Informationsmeldung</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Meldung als Information anzeigen</translation>
    </message>
    <message>
        <source>Confirmation Message</source>
        <translation>Bestätigungsmeldung</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Meldung als Frage anzeigen</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Bild der Fehlermeldung</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>Fehlersymbol</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Bild der Warnmeldung</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>Warnsymbol</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Bild der Informationsmeldung</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>Informationssymbol</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Bild der Bestätigungsmeldung</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>Bestätigungssymbol</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Schaltflächen ausblenden</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>Keine Schaltflächen in der Meldung anzeigen</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Schaltflächen anzeigen:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Schaltflächen der Meldung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Schaltfläche „Ja“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Schaltfläche „Nein“ anzeigen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Schaltfläche „OK“ anzeigen</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Schaltfläche „Abbrechen“ anzeigen</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Schaltfläche „Hilfe“ anzeigen</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Schaltfläche „Alle“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Schaltfläche „Wiederholen“ anzeigen</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Schaltfläche „Beenden“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Schaltfläche „Ignorieren“ anzeigen</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>ALLE Schaltflächen</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>ALLE möglichen Schaltflächen anzeigen</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Verzögerung bis zur Anzeige</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minuten bis zur Anzeige:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Wann (in Minuten) die Meldung erscheint</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>Minuten bis zur Anzeige</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 Minuten</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Meldung zur angegebenen Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Meldung anzeigen um</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Meldung anzeigen um:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Gewählte Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>Einstellungen verwerfen und Tarvolet schließen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Üb&amp;er</translation>
    </message>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>Über Tarvolet Lite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Meldungsfenster in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Loa&amp;d...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Load config file</source>
        <translation>Konfigurationsdatei laden</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save config file for command line use</source>
        <translation>Konfigurationsdatei für die Befehlszeile speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load Config File...</source>
        <translation>Konfigurationsdatei &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save Config File...</source>
        <translation>Konfigurationsdatei &amp;speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;How to use .CFG File...</source>
        <translation>&amp;Wie verwende ich eine .CFG-Datei?...</translation>
    </message>
    <message>
        <source>&amp;About Tarvolet...</source>
        <translation>Ü&amp;ber Tarvolet...</translation>
    </message>
    <message>
        <source>Load Tarvolet Config File</source>
        <translation>Tarvolet-Konfigurationsdatei laden</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>Konfigurationsdateien (*.cfg)</translation>
    </message>
    <message>
        <source>Save Tarvolet Config File</source>
        <translation>Tarvolet-Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Message Config File (*.cfg)</source>
        <translation>Meldungs-Konfigurationsdatei (*.cfg)</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>widgets::CountdownLabel</name>
    <message>
        <source>Closes in 1 second</source>
        <translation>Schließt sich in 1 Sekunde</translation>
    </message>
    <message>
        <source>Closes in %1 seconds</source>
        <translation>Schließt sich in %1 Sekunden</translation>
    </message>
    <message>
        <source>Closes in %1:%2</source>
        <translation>Schließt sich in %1:%2</translation>
    </message>
    <message>
        <source>Closes in %1:%2:%3</source>
        <translation>Schließt sich in %1:%2:%3</translation>
    </message>
</context>
</TS>
