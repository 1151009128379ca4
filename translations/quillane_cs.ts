<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Přehled přepínačů vypíše příkaz „%1 --help“.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>neznámý přepínač „%1“</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>Klíčenka s klíčem API je zamčená: odemkněte ji (stačí se znovu přihlásit), nebo nastavte QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Klíčenka neodpověděla včas: zkuste to znovu, nebo nastavte QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Neběží žádná klíčenka, která by uchovala klíč API: nastavte QUILLANE_API_KEY, nebo nějakou spusťte (GNOME Keyring nebo KWallet) a jednou zadejte klíč v okně Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Klíč API v klíčence nelze přečíst: zadejte jej znovu v okně Quillane, nebo nastavte QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Chybí klíč API: jednou jej zadejte v okně Quillane, nebo nastavte QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Adresa serveru není platná webová adresa: doplňte na její začátek https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days očekává celý počet dní, ne „%1“.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Bezpečně odešle soubory a vypíše zabezpečený odkaz.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumenty</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Přepínače</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Vypíše tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Vypíše verzi a skončí</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Příjemci e-mailu, oddělení čárkami</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Počet dní do vypršení přenosu (výchozí %1; 0 nebo méně: bez vypršení)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Adresa služby (výchozí: server zadaný v okně, jinak %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Předmět přenosu</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Dvakrát se v terminálu zeptá na heslo ke stažení</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Heslo ke stažení vezme z prvního řádku souboru FILE (- je standardní vstup; stačí i roura)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Nezobrazuje průběh</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Místo odkazu vypíše jeden objekt JSON: url, files (name, size, chunks), bytes_uploaded, bytes_held; při selhání error a exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Soubory k odeslání</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Zadejte --password, nebo --password-file, ne obojí.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Heslo je prázdné.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Heslo není platné UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Odkaz nelze zapsat na standardní výstup.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Heslo je delší než 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password se ptá v terminálu, ale žádný tu není: použijte --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Heslo ke stažení: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Znovu: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Heslo nelze přečíst z terminálu: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Hesla se neshodují.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Heslo nelze přečíst ze standardního vstupu: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Heslo nelze přečíst z „%1“: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Heslo obsahuje řídicí znak, který při stahování souborů nelze napsat.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Odesílání bylo zastaveno až po vyžádání přenosu: přenos mohl vzniknout, ale jeho odkaz nepřišel.</translation>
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
        <translation>Použití: quillane-share [FILE]...
Otevře okno Quillane se soubory připravenými k odeslání, jako by na něj byly přetaženy. Zkontrolujte klíč,
příjemce, heslo a platnost a pak jako obvykle stiskněte tlačítko.

Každý FILE je cesta nebo adresa file://, jak je předávají správci souborů. Složky, soubory, které neexistují
nebo je nelze přečíst, a jiné adresy se vynechají a okno na to upozorní.

Přepínače:
  -h, --help          Vypíše tuto nápovědu a skončí
  --version           Vypíše verzi a skončí
  --files0-from=FILE  Vezme i soubory uvedené ve FILE, každý název zakončený bajtem NUL (- je std. vstup)
  --                  Všechny další argumenty bere jako soubory
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Soubory k odeslání nelze přečíst z „%1“: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from vyžaduje soubor (- je standardní vstup).</translation>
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
        <translation>Odkaz jde na standardní výstup, průběh na standardní chybový výstup: v terminálu jeden řádek překreslovaný
na místě, jinde (soubor, roura, TERM=dumb) prostý řádek pro každý soubor a fázi, s --quiet nic.

Klíč API se vezme z proměnné prostředí QUILLANE_API_KEY, je-li nastavená a neprázdná, jinak z položky
klíčenky, kterou uchovává okno Quillane. Klíč nepřebírá žádný přepínač.

Návratové kódy:
  0    odesláno
  1    selhala služba nebo spojení
  2    chybné použití: neznámý přepínač, nezadaný soubor, počet dní, který není celé číslo, chybná adresa
       serveru, vyžádané heslo, které je prázdné, není v UTF-8 nebo je delší než 64 KiB
  3    soubor nešel přečíst, nebyl obyčejným souborem nebo se během odesílání změnil; nebo byly všechny
       soubory prázdné („Žádné soubory k odeslání.“)
  4    chybí klíč API (žádný není uložen, nebo je klíčenka zamčená, neodpovídá či neběží), nebo byl klíč
       odmítnut
  130  přerušeno (Ctrl+C, SIGTERM nebo SIGHUP); jakmile je požadavek na přenos odeslán, první zastavení
       počká na jeho odkaz, který se pak vypíše (návratový kód 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>neznámé přepínače: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>nebyl zadán žádný soubor</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>přepínač „%1“ vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>přepínač „%1“ lze zadat jen jednou</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>neplatný příkazový řádek: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Odesílání bylo zastaveno.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Žádné soubory k odeslání.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>Soubor „%1“ se během odesílání změnil. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Nelze otevřít „%1“: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Nelze přečíst „%1“: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>„%1“ není obyčejný soubor.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Spojení se serverem selhalo: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Spojení se serverem selhalo: bylo ukončeno dřív, než server odpověděl. Požadavek nebyl odeslán znovu, protože jej server už mohl provést.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Síťovou knihovnu se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>Síťové knihovně chybí potřebná ochrana: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Váš klíč API Quillane nebyl přijat. Zkontrolujte jej (Nastavení → Přístup k API, „Settings → API access“) a také to, zda váš tarif zahrnuje API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>Klíč API obsahuje nepovolené znaky.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Adresa serveru není platná webová adresa.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Použijte adresu serveru s https://: klíč API se nikdy neposílá nezašifrovaný.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Server nevrátil odkaz.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Něco se pokazilo (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Server poslal nečekaně velkou odpověď.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>OpenSSL neposkytuje SHA-256.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Výpočet SHA-256 v OpenSSL selhal.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Něco se pokazilo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>K dokončení odesílání nebylo dost paměti.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Došlo k neočekávané chybě. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Spojení se serverem selhalo: název serveru nebyl nalezen.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Spojení se serverem selhalo: server není dostupný.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Spojení se serverem selhalo: server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Spojení se serverem selhalo: certifikátu serveru se nedůvěřuje.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Spojení se serverem selhalo: zabezpečené spojení nelze navázat.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Spojení se serverem selhalo: spojení bylo přerušeno.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Spojení se serverem selhalo: server neposlal žádnou odpověď.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Čte se %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Nahrává se %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Vytváří se zabezpečený odkaz</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Čtení %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Nahrávání %1/%2</translation>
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
        <translation>zahašováno %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>zbývá %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>„%1“ není soubor v tomto počítači.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>„%1“ neexistuje.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>„%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>„%1“ je složka: odešlete soubory, které obsahuje, nebo její archiv.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Zadejte svůj klíč API Quillane (ve webové aplikaci Nastavení → Přístup k API, „Settings → API access“).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Nejprve přetáhněte nebo vyberte alespoň jeden soubor.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Přetáhněte soubory sem  (nebo klikněte a vyberte)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 soubor připraven – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n soubor připraven – %1, …</numerusform>
            <numerusform>%n soubory připraveny – %1, …</numerusform>
            <numerusform>%n souborů připraveno – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 soubor – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n soubor – %1, …</numerusform>
            <numerusform>%n soubory – %1, …</numerusform>
            <numerusform>%n souborů – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Odesláno. Zabezpečený odkaz (poslán i e-mailem):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Hotovo. Váš zabezpečený odkaz:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Váš zabezpečený odkaz je připraven</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Odesílání selhalo</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Vyberte soubory k odeslání</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane – zabezpečené odesílání</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Přetáhněte soubory níže nebo klikněte. Zašifrujeme je a dáme vám zabezpečený odkaz.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Váš klíč API Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Server (ponechte výchozí, nemáte-li jiný pokyn)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>E-mail pro (volitelné – oddělte čárkami; prázdné = jen odkaz)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Heslo ke stažení (volitelné)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Platnost (dny)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Nahrát a získat zabezpečený odkaz</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Průběh nahrávání</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Zabezpečený odkaz</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Soubory se odesílají položkou „Odeslat přes Quillane“ v nabídce správce souborů.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
