<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Voer “%1 --help” uit voor de opties.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>onbekende optie “%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>De sleutelbos met de API-sleutel is vergrendeld: ontgrendel hem (opnieuw aanmelden doet dat) of stel QUILLANE_API_KEY in.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>De sleutelbos antwoordde niet op tijd: probeer het opnieuw of stel QUILLANE_API_KEY in.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Er draait geen sleutelbos om de API-sleutel te bewaren: stel QUILLANE_API_KEY in, of start er een (GNOME Keyring of KWallet) en voer de sleutel één keer in het Quillane-venster in.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>De API-sleutel in de sleutelbos kon niet worden gelezen: voer hem opnieuw in het Quillane-venster in of stel QUILLANE_API_KEY in.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Geen API-sleutel: voer hem één keer in het Quillane-venster in of stel QUILLANE_API_KEY in.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Het serveradres is geen geldig webadres: zet er https:// voor (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days verwacht een geheel aantal dagen, niet “%1”.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Verstuurt bestanden veilig en toont de veilige link.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumenten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>E-mailontvangers, gescheiden door komma’s</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Dagen tot de overdracht verloopt (standaard %1; 0 of minder: verloopt niet)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Adres van de dienst (standaard: de server van het venster, anders %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Een onderwerp voor de overdracht</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Twee keer om een downloadwachtwoord vragen in de terminal</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Het downloadwachtwoord uit de eerste regel van FILE halen (- voor standaardinvoer; een pipe kan ook)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Geen voortgang tonen</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Eén JSON-object tonen in plaats van de link: url, files (name, size, chunks), bytes_uploaded, bytes_held; bij een fout error en exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>De te versturen bestanden</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Geef --password of --password-file op, niet allebei.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Het wachtwoord is leeg.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Het wachtwoord is geen geldige UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Kan de link niet naar standaarduitvoer schrijven.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Het wachtwoord is langer dan 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password vraagt erom in een terminal, en die is er niet: gebruik --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Downloadwachtwoord: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Nogmaals: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Kan het wachtwoord niet lezen van de terminal: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Kan het wachtwoord niet lezen van standaardinvoer: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Kan het wachtwoord niet lezen uit “%1”: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Het wachtwoord bevat een stuurteken, dat niet kan worden getypt om de bestanden te downloaden.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Het versturen is gestopt nadat de overdracht was aangevraagd: de overdracht is mogelijk aangemaakt, maar de link ervan is niet ontvangen.</translation>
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
        <translation>Gebruik: quillane-share [FILE]...
Opent het Quillane-venster met de bestanden klaar om te versturen, alsof ze erop zijn gesleept. Controleer
de sleutel, de ontvangers, het wachtwoord en de vervaldatum, en druk zoals gewoonlijk op de knop.

Elke FILE is een pad of een file://-adres, zoals bestandsbeheerders ze doorgeven. Mappen, bestanden die er
niet zijn of niet te lezen zijn en andere adressen worden weggelaten, en het venster meldt dat.

Opties:
  -h, --help          Deze hulp tonen en afsluiten
  --version           Versie tonen en afsluiten
  --files0-from=FILE  Ook de bestanden uit FILE, elk afgesloten met een NUL-byte (- voor standaardinvoer)
  --                  Elk volgend argument als bestand behandelen
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Kan de te versturen bestanden niet lezen uit “%1”: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from heeft een bestand nodig (- voor standaardinvoer).</translation>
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
        <translation>De link gaat naar standaarduitvoer, de voortgang naar standaardfoutuitvoer: in een terminal één regel
die steeds wordt bijgewerkt, elders (bestand, pipe, TERM=dumb) een regel per bestand en fase; niets
met --quiet.

De API-sleutel komt uit de omgevingsvariabele QUILLANE_API_KEY als die is ingesteld en niet leeg is,
anders uit het item in de sleutelbos dat het Quillane-venster bijhoudt. Geen optie neemt de sleutel aan.

Afsluitcodes:
  0    verstuurd
  1    de dienst of de verbinding is mislukt
  2    gebruik: een onbekende optie, geen bestand opgegeven, een aantal dagen dat geen geheel getal is, een
       ongeldig serveradres, een gevraagd wachtwoord dat leeg is, geen UTF-8 of groter dan 64 KiB
  3    een bestand kon niet worden gelezen, was geen gewoon bestand of is tijdens het versturen gewijzigd;
       of alle bestanden waren leeg (“Geen bestanden om te versturen.”)
  4    geen API-sleutel (niets opgeslagen, of de sleutelbos vergrendeld, reageert niet of draait niet), of
       de sleutel is geweigerd
  130  onderbroken (Ctrl+C, SIGTERM of SIGHUP); zodra het overdrachtsverzoek verstuurd is, wacht een eerste
       stop op de link, die dan wordt getoond (afsluitcode 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>onbekende opties: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>geen bestand opgegeven</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>optie “%1” heeft een waarde nodig</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>optie “%1” mag maar één keer worden opgegeven</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>onjuist gebruik: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Het versturen is gestopt.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Geen bestanden om te versturen.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>“%1” is gewijzigd tijdens het versturen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Kan “%1” niet openen: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Kan “%1” niet lezen: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>“%1” is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>De verbinding met de server is mislukt: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>De verbinding met de server is mislukt: die werd verbroken voordat de server antwoordde. Het verzoek is niet opnieuw verstuurd, omdat de server het misschien al heeft uitgevoerd.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>De netwerkbibliotheek kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>De netwerkbibliotheek mist een vereiste beveiliging: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Uw Quillane-API-sleutel is niet geaccepteerd. Controleer hem (Instellingen → API-toegang, “Settings → API access”) en of uw abonnement de API omvat.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>De API-sleutel bevat tekens die niet zijn toegestaan.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Het serveradres is geen geldig webadres.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Gebruik een https://-serveradres: de API-sleutel wordt nooit onversleuteld verstuurd.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>De server heeft geen link teruggegeven.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Er ging iets mis (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>De server stuurde een onverwacht groot antwoord.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 is niet beschikbaar in OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>De SHA-256-berekening in OpenSSL is mislukt.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Er ging iets mis. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Er was niet genoeg geheugen om het versturen af te ronden.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Er ging onverwacht iets mis. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>De verbinding met de server is mislukt: de naam van de server is niet gevonden.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>De verbinding met de server is mislukt: de server is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>De verbinding met de server is mislukt: de server deed er te lang over om te antwoorden.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>De verbinding met de server is mislukt: het certificaat van de server wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>De verbinding met de server is mislukt: er kon geen beveiligde verbinding worden gemaakt.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>De verbinding met de server is mislukt: de verbinding werd onderbroken.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>De verbinding met de server is mislukt: de server gaf geen antwoord.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Lezen: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Uploaden: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Veilige link wordt aangemaakt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Lezen %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Uploaden %1/%2</translation>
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
        <translation>%1 van %2 gehasht</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>nog %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>“%1” is geen bestand op deze computer.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>“%1” is niet gevonden.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>“%1” kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>“%1” is een map: verstuur de bestanden erin, of een archief ervan.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Voer uw Quillane-API-sleutel in (in de webapp: Instellingen → API-toegang, “Settings → API access”).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Sleep of kies eerst minstens één bestand.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Sleep bestanden hierheen  (of klik om te kiezen)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 bestand klaar – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n bestand klaar – %1, …</numerusform>
            <numerusform>%n bestanden klaar – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 bestand – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n bestand – %1, …</numerusform>
            <numerusform>%n bestanden – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Verstuurd. Veilige link (ook gemaild):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Klaar. Uw veilige link:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Uw veilige link staat klaar</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Versturen mislukt</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Kies bestanden om te versturen</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane – veilig versturen</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Sleep bestanden hieronder of klik. We versleutelen ze en geven u een veilige link.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Uw Quillane-API-sleutel</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Server (laat de standaard staan, tenzij anders aangegeven)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>E-mailen naar (optioneel – kommagescheiden; leeg = alleen link)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Downloadwachtwoord (optioneel)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Verloopt (dagen)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Uploaden en veilige link krijgen</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Uploadvoortgang</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Veilige link</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Bestanden verstuurt u met “Versturen met Quillane” in de bestandsbeheerder.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
