<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>Der Schlüsselbund mit dem API-Schlüssel ist gesperrt: Entsperren Sie ihn (eine erneute Anmeldung tut das) oder setzen Sie QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Der Schlüsselbund hat nicht rechtzeitig geantwortet: Versuchen Sie es erneut oder setzen Sie QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Es läuft kein Schlüsselbund, der den API-Schlüssel aufbewahren kann: Setzen Sie QUILLANE_API_KEY oder starten Sie einen (GNOME Keyring oder KWallet) und geben Sie den Schlüssel einmal im Quillane-Fenster ein.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Der API-Schlüssel im Schlüsselbund konnte nicht gelesen werden: Geben Sie ihn im Quillane-Fenster erneut ein oder setzen Sie QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Kein API-Schlüssel: Geben Sie ihn einmal im Quillane-Fenster ein oder setzen Sie QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Die Serveradresse ist keine gültige Webadresse: Stellen Sie https:// voran (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days erwartet eine ganze Zahl von Tagen, nicht „%1“.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Sendet Dateien sicher und gibt den sicheren Link aus.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>E-Mail-Empfänger, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Tage bis zum Ablauf der Übertragung (Standard %1; 0 oder weniger: kein Ablauf)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Adresse des Dienstes (Standard: der Server des Fensters, sonst %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Ein Betreff für die Übertragung</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Im Terminal zweimal nach einem Download-Passwort fragen</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Download-Passwort aus der ersten Zeile von FILE lesen (- für die Standardeingabe; eine Pipe genügt)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Keinen Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Statt des Links ein JSON-Objekt ausgeben: url, files (name, size, chunks), bytes_uploaded, bytes_held; bei einem Fehler error und exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Die zu sendenden Dateien</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Geben Sie --password oder --password-file an, nicht beides.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Das Passwort ist leer.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Das Passwort ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Der Link konnte nicht in die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Das Passwort ist länger als 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password fragt im Terminal nach, aber es gibt keins: Verwenden Sie --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Download-Passwort: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Passwort wiederholen: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Das Passwort konnte nicht vom Terminal gelesen werden: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Das Passwort konnte nicht von der Standardeingabe gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Das Passwort konnte nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Das Passwort enthält ein Steuerzeichen, das beim Herunterladen der Dateien nicht eingegeben werden kann.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Das Senden wurde abgebrochen, nachdem die Übertragung angefordert war: Die Übertragung wurde möglicherweise erstellt, aber ihr Link kam nicht an.</translation>
    </message>
    <message>
        <source>Usage: quillane-share [FILE]...
Opens the Quillane window with the files ready to send, as if they had been dropped on it. Check the key,
the recipients, the password and the expiry, then press the button as usual.

Each FILE is a path or a file:// address, as file managers pass them. Folders, files that are not there or
cannot be read, and other addresses are left out, and the window says so.

Options:
  -h, --help          Show this help and exit
  --version           Show the version and exit
  --files0-from=FILE  Take the files named in FILE too, each name ended by a NUL byte (- for standard input)
  --                  Take every argument after it as a file
</source>
        <extracomment>quillane-share --help. Its first line stands alone; the command joins the lines of each paragraph and breaks them again for the terminal: keep the lines within about 110 columns (a Chinese or Japanese character takes two), the options in their column, the blank lines and the final line break.</extracomment>
        <translation>Aufruf: quillane-share [FILE]...
Öffnet das Quillane-Fenster mit den Dateien, bereit zum Senden, als wären sie darauf abgelegt worden.
Prüfen Sie Schlüssel, Empfänger, Passwort und Ablauf und klicken Sie dann wie gewohnt auf die Schaltfläche.

Jedes FILE ist ein Pfad oder eine file://-Adresse, wie Dateimanager sie übergeben. Ordner, Dateien, die es
nicht gibt oder die nicht lesbar sind, und andere Adressen werden ausgelassen; das Fenster weist darauf hin.

Optionen:
  -h, --help          Diese Hilfe anzeigen und beenden
  --version           Version anzeigen und beenden
  --files0-from=FILE  Auch die Dateien aus FILE, jede durch ein NUL-Byte beendet (- für die Standardeingabe)
  --                  Alle folgenden Argumente als Dateien nehmen
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Die zu sendenden Dateien konnten nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from braucht eine Datei (- für die Standardeingabe).</translation>
    </message>
    <message>
        <source>The link goes to standard output, progress to standard error: one line redrawn in place on a terminal,
a plain line per file and phase elsewhere (a file, a pipe, TERM=dumb), none with --quiet.

The API key comes from the environment variable QUILLANE_API_KEY when it is set and not empty, else from the
keychain entry that the Quillane window keeps. No option takes the key.

Exit codes:
  0    sent
  1    the service or the connection failed
  2    usage: an unknown option, no file given, a days value that is not a whole number, a bad server address,
       a password asked for that is empty, not UTF-8 or over 64 KiB
  3    a file could not be read, was not a regular file, or changed while it was being sent; or every file
       was empty (&quot;No files to send.&quot;)
  4    no API key (none stored, or the keychain locked, not answering or not running), or the key was refused
  130  interrupted (Ctrl-C, SIGTERM or SIGHUP); once the transfer request is out, a first stop waits
       for its link, which is then printed (exit 0)
</source>
        <extracomment>The end of quillane-send --help. The command joins the lines of each paragraph and of each exit code and breaks them again for the terminal: keep the lines within about 110 columns (a Chinese or Japanese character takes two), the exit codes in their column, their further lines where their text starts, the blank lines and the final line break.</extracomment>
        <translation>Der Link geht auf die Standardausgabe, der Fortschritt auf die Standardfehlerausgabe: im Terminal eine
Zeile, die sich erneuert, sonst (Datei, Pipe, TERM=dumb) eine Zeile je Datei und Schritt; mit --quiet keiner.

Der API-Schlüssel kommt aus der Umgebungsvariablen QUILLANE_API_KEY, wenn sie gesetzt und nicht leer ist,
sonst aus dem Schlüsselbund-Eintrag, den das Quillane-Fenster anlegt. Keine Option nimmt den Schlüssel an.

Exit-Codes:
  0    gesendet
  1    der Dienst oder die Verbindung ist fehlgeschlagen
  2    falscher Aufruf: eine unbekannte Option, keine Datei angegeben, eine Zahl von Tagen, die keine ganze
       Zahl ist, eine ungültige Serveradresse, ein angefordertes Passwort, das leer, kein UTF-8 oder über
       64 KiB ist
  3    eine Datei konnte nicht gelesen werden, war keine reguläre Datei oder wurde während des Sendens
       geändert; oder alle Dateien waren leer („Keine Dateien zum Senden.“)
  4    kein API-Schlüssel (keiner gespeichert oder der Schlüsselbund gesperrt, antwortet nicht oder läuft
       nicht) oder der Schlüssel wurde abgelehnt
  130  unterbrochen (Strg+C, SIGTERM oder SIGHUP); sobald die Übertragungsanfrage unterwegs ist, wartet ein
       erster Abbruch auf ihren Link, der dann ausgegeben wird (Exit-Code 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>unbekannte Optionen: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>Option „%1“ darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>falscher Aufruf: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Das Senden wurde abgebrochen.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Keine Dateien zum Senden.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>„%1“ wurde während des Sendens geändert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>„%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Sie wurde geschlossen, bevor der Server geantwortet hat. Die Anfrage wurde nicht erneut gesendet, da der Server sie möglicherweise bereits ausgeführt hat.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Die Netzwerkbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>Der Netzwerkbibliothek fehlt eine nötige Schutzfunktion: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Ihr Quillane-API-Schlüssel wurde nicht akzeptiert. Prüfen Sie ihn (Einstellungen → API-Zugriff, „Settings → API access“) und ob Ihr Tarif die API umfasst.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>Der API-Schlüssel enthält unzulässige Zeichen.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Die Serveradresse ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Verwenden Sie https://: Der API-Schlüssel wird nie unverschlüsselt gesendet.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Der Server hat keinen Link zurückgegeben.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Ein Fehler ist aufgetreten (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Der Server hat eine unerwartet große Antwort gesendet.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 ist in OpenSSL nicht verfügbar.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Die SHA-256-Berechnung in OpenSSL ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Ein Fehler ist aufgetreten. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Es war nicht genug Arbeitsspeicher vorhanden, um das Senden abzuschließen.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Der Name des Servers wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Es konnte keine sichere Verbindung hergestellt werden.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Die Verbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: Der Server hat keine Antwort gesendet.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Lesen: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Hochladen: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Sicherer Link wird erstellt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Lesen %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Hochladen %1/%2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>hashed %1 of %2</source>
        <extracomment>How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.</extracomment>
        <translation>%1 von %2 gehasht</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>„%1“ ist keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>„%1“ ist ein Ordner: Senden Sie die Dateien darin oder ein Archiv davon.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Geben Sie Ihren Quillane-API-Schlüssel ein (in der Web-App: Einstellungen → API-Zugriff, „Settings → API access“).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Legen Sie zuerst mindestens eine Datei ab oder wählen Sie eine aus.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Dateien hier ablegen  (oder zum Auswählen klicken)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 Datei bereit – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Datei bereit – %1, …</numerusform>
            <numerusform>%n Dateien bereit – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 Datei – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Datei – %1, …</numerusform>
            <numerusform>%n Dateien – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Gesendet. Sicherer Link (auch per E-Mail verschickt):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Fertig. Ihr sicherer Link:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Ihr sicherer Link ist bereit</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Dateien zum Senden auswählen</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane – sicher senden</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Dateien unten ablegen oder klicken. Wir verschlüsseln und liefern einen sicheren Link.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Ihr Quillane-API-Schlüssel</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Server (Standard beibehalten, sofern nicht anders angegeben)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>E-Mail an (optional – durch Kommas getrennt; leer = nur Link)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Download-Passwort (optional)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Ablauf (Tage)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Hochladen &amp; sicheren Link erhalten</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Upload-Fortschritt</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Sicherer Link</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Dateien senden Sie über „Mit Quillane senden“ im Menü der Dateiverwaltung.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
