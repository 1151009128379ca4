<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Uruchom „%1 --help”, aby zobaczyć opcje.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>Baza kluczy przechowująca klucz API jest zablokowana: odblokuj ją (robi to ponowne zalogowanie) lub ustaw QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Baza kluczy nie odpowiedziała na czas: spróbuj ponownie lub ustaw QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Nie działa żadna baza kluczy, która mogłaby przechować klucz API: ustaw QUILLANE_API_KEY albo uruchom ją (GNOME Keyring lub KWallet) i wpisz klucz raz w oknie Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Nie udało się odczytać klucza API z bazy kluczy: wpisz go ponownie w oknie Quillane lub ustaw QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Brak klucza API: wpisz go raz w oknie Quillane lub ustaw QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Adres serwera nie jest prawidłowym adresem internetowym: dodaj https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days przyjmuje całkowitą liczbę dni, a nie „%1”.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Wysyła pliki bezpiecznie i wypisuje bezpieczny link.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Użycie</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumenty</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Wyświetl tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Wyświetl wersję i zakończ</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Odbiorcy e-mail, oddzieleni przecinkami</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Liczba dni do wygaśnięcia transferu (domyślnie %1; 0 lub mniej: bez wygasania)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Adres usługi (domyślnie: serwer z okna, w przeciwnym razie %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Temat transferu</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Zapytaj w terminalu o hasło do pobrania, dwukrotnie</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Odczytaj hasło do pobrania z pierwszego wiersza FILE (- oznacza standardowe wejście; może to być potok)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Nie pokazuj postępu</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Wypisz jeden obiekt JSON zamiast linku: url, files (name, size, chunks), bytes_uploaded, bytes_held; w razie błędu error i exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Pliki do wysłania</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Podaj --password albo --password-file, nie oba naraz.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Hasło jest puste.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Hasło nie jest poprawnym tekstem UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Nie można zapisać linku na standardowe wyjście.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Hasło jest dłuższe niż 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password pyta o hasło w terminalu, a żadnego nie ma: użyj --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Hasło do pobrania: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Ponownie: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Nie można odczytać hasła z terminala: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Podane hasła się różnią.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Nie można odczytać hasła ze standardowego wejścia: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Nie można odczytać hasła z „%1”: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Hasło zawiera znak sterujący, którego nie da się wpisać przy pobieraniu plików.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Wysyłanie zostało przerwane po zleceniu transferu: transfer mógł zostać utworzony, ale jego link nie dotarł.</translation>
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
        <translation>Użycie: quillane-share [FILE]...
Otwiera okno Quillane z plikami gotowymi do wysłania, tak jakby zostały na nie upuszczone. Sprawdź klucz,
odbiorców, hasło i termin ważności, a potem jak zwykle naciśnij przycisk.

Każdy FILE to ścieżka lub adres file://, tak jak przekazują je menedżery plików. Katalogi, nieistniejące
lub nieczytelne pliki i inne adresy są pomijane, a okno o tym informuje.

Opcje:
  -h, --help          Wyświetl tę pomoc i zakończ
  --version           Wyświetl wersję i zakończ
  --files0-from=FILE  Także pliki wymienione w FILE, każdy zakończony bajtem NUL (- to standardowe wejście)
  --                  Traktuj każdy kolejny argument jako plik
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Nie można odczytać plików do wysłania z „%1”: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from wymaga pliku (- to standardowe wejście).</translation>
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
        <translation>Link trafia na standardowe wyjście, a postęp na standardowe wyjście błędów: w terminalu jeden wiersz
odświeżany w miejscu, gdzie indziej (plik, potok, TERM=dumb) wiersz na plik i etap; z --quiet nic.

Klucz API pochodzi ze zmiennej środowiskowej QUILLANE_API_KEY, jeśli jest ustawiona i niepusta, a jeśli
nie – z wpisu w bazie kluczy, który przechowuje okno Quillane. Żadna opcja nie przyjmuje klucza.

Kody wyjścia:
  0    wysłano
  1    błąd usługi lub połączenia
  2    błąd użycia: nieznana opcja, brak pliku, liczba dni niebędąca liczbą całkowitą, błędny adres
       serwera, żądane hasło puste, niebędące poprawnym UTF-8 lub dłuższe niż 64 KiB
  3    nie udało się odczytać pliku, nie był to zwykły plik lub zmienił się podczas wysyłania; albo
       wszystkie pliki były puste („Brak plików do wysłania.”)
  4    brak klucza API (żaden nie jest zapisany albo baza kluczy jest zablokowana, nie odpowiada lub
       nie działa) lub klucz został odrzucony
  130  przerwano (Ctrl+C, SIGTERM lub SIGHUP); gdy żądanie transferu zostało już wysłane, pierwsze
       zatrzymanie czeka na jego link, który zostaje wtedy wypisany (kod 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>nieznane opcje: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>opcję „%1” można podać tylko raz</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>błąd użycia: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Wysyłanie zostało przerwane.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Brak plików do wysłania.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>Plik „%1” zmienił się podczas wysyłania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>„%1” nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Połączenie z serwerem nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Połączenie z serwerem nie powiodło się: zostało zamknięte, zanim serwer odpowiedział. Żądanie nie zostało wysłane ponownie, ponieważ serwer mógł je już wykonać.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Nie udało się uruchomić biblioteki sieciowej.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>Bibliotece sieciowej brakuje wymaganego zabezpieczenia: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Klucz API Quillane nie został zaakceptowany. Sprawdź, czy jest poprawny (Ustawienia → Dostęp do API, „Settings → API access”) i czy plan obejmuje dostęp do API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>Klucz API zawiera niedozwolone znaki.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Adres serwera nie jest prawidłowym adresem internetowym.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Użyj adresu https:// dla serwera: klucz API nigdy nie jest wysyłany bez szyfrowania.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Serwer nie zwrócił linku.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Coś poszło nie tak (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Serwer przesłał nieoczekiwanie dużą odpowiedź.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>Algorytm SHA-256 nie jest dostępny w OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Obliczanie SHA-256 w OpenSSL nie powiodło się.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Coś poszło nie tak. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Zabrakło pamięci, aby dokończyć wysyłanie.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Wystąpił nieoczekiwany błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: nie znaleziono nazwy serwera.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: serwer jest nieosiągalny.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: serwer zbyt długo nie odpowiadał.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: certyfikat serwera nie jest zaufany.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: nie udało się nawiązać bezpiecznego połączenia.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Połączenie z serwerem nie powiodło się: serwer nie wysłał żadnej odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Przesyłanie %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Tworzenie bezpiecznego linku</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Odczytywanie %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Przesyłanie %1/%2</translation>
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
        <translation>haszowanie: %1 z %2</translation>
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
        <translation>pozostało %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>„%1” nie jest plikiem na tym komputerze.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>Nie znaleziono „%1”.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Nie można odczytać „%1”.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>„%1” jest katalogiem: wyślij znajdujące się w nim pliki albo jego archiwum.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Wpisz klucz API Quillane (w aplikacji internetowej: Ustawienia → Dostęp do API, „Settings → API access”).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Najpierw upuść lub wybierz co najmniej jeden plik.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Upuść pliki tutaj  (lub kliknij, aby wybrać)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 plik gotowy – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n plik gotowy – %1, …</numerusform>
            <numerusform>%n pliki gotowe – %1, …</numerusform>
            <numerusform>%n plików gotowych – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 plik – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n plik – %1, …</numerusform>
            <numerusform>%n pliki – %1, …</numerusform>
            <numerusform>%n plików – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Wysłano. Bezpieczny link (wysłany też e-mailem):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Gotowe. Twój bezpieczny link:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Twój bezpieczny link jest gotowy</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Wybierz pliki do wysłania</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane – bezpieczne wysyłanie</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Przeciągnij pliki poniżej lub kliknij, aby wybrać. Szyfrujemy je i dajemy bezpieczny link.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Klucz API Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Serwer (pozostaw domyślny, chyba że zalecono inaczej)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Wyślij e-mailem do (opcjonalnie – adresy oddzielone przecinkami; puste = tylko link)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Hasło do pobrania (opcjonalnie)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Ważność (dni)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Prześlij i uzyskaj bezpieczny link</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Bezpieczny link</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Pliki wysyła się przez „Wyślij przez Quillane” w menu menedżera plików.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
