<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Esegui «%1 --help» per vedere le opzioni.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>Il portachiavi che conserva la chiave API è bloccato: sbloccalo (basta accedere di nuovo) o imposta QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Il portachiavi non ha risposto in tempo: riprova o imposta QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Nessun portachiavi in esecuzione per conservare la chiave API: imposta QUILLANE_API_KEY, oppure avviane uno (GNOME Keyring o KWallet) e inserisci la chiave una volta nella finestra di Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Impossibile leggere la chiave API nel portachiavi: inseriscila di nuovo nella finestra di Quillane o imposta QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Nessuna chiave API: inseriscila una volta nella finestra di Quillane o imposta QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>L’indirizzo del server non è un indirizzo web valido: aggiungi https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days richiede un numero intero di giorni, non «%1».</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Invia file in modo sicuro e stampa il link sicuro.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Mostra questo aiuto ed esci</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Mostra la versione ed esci</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Destinatari email, separati da virgole</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Giorni alla scadenza del trasferimento (predefinito %1; 0 o meno: nessuna scadenza)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Indirizzo del servizio (predefinito: il server della finestra, altrimenti %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Un oggetto per il trasferimento</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Chiedi una password per il download nel terminale, due volte</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Leggi la password per il download dalla prima riga di FILE (- per lo standard input; va bene anche una pipe)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Non mostrare l’avanzamento</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Stampa un oggetto JSON invece del link: url, files (name, size, chunks), bytes_uploaded, bytes_held; in caso di errore, error ed exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>I file da inviare</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Indica --password o --password-file, non entrambi.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>La password è vuota.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>La password non è in UTF-8 valido.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Impossibile scrivere il link sullo standard output.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>La password supera i 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password chiede la password in un terminale, ma non ce n’è uno: usa --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Password per il download: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Ripeti: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Impossibile leggere la password dal terminale: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Le due password non coincidono.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Impossibile leggere la password dallo standard input: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Impossibile leggere la password da «%1»: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>La password contiene un carattere di controllo, che non si può digitare per scaricare i file.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>L’invio è stato interrotto dopo la richiesta del trasferimento: il trasferimento potrebbe essere stato creato, ma il suo link non è stato ricevuto.</translation>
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
        <translation>Uso: quillane-share [FILE]...
Apre la finestra di Quillane con i file pronti da inviare, come se vi fossero stati rilasciati. Controlla
la chiave, i destinatari, la password e la scadenza, poi premi il pulsante come al solito.

Ogni FILE è un percorso o un indirizzo file://, come li passano i gestori di file. Cartelle, file che non
esistono o non si possono leggere e altri indirizzi vengono esclusi, e la finestra lo segnala.

Opzioni:
  -h, --help          Mostra questo aiuto ed esci
  --version           Mostra la versione ed esci
  --files0-from=FILE  Anche i file elencati in FILE, ognuno chiuso da un byte NUL (- per lo standard input)
  --                  Tratta ogni argomento successivo come un file
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Impossibile leggere i file da inviare da «%1»: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from richiede un file (- per lo standard input).</translation>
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
        <translation>Il link va sullo standard output, l’avanzamento sullo standard error: in un terminale una riga che si
aggiorna sul posto, altrimenti (file, pipe, TERM=dumb) una riga per file e fase; niente con --quiet.

La chiave API viene dalla variabile d’ambiente QUILLANE_API_KEY se è impostata e non vuota, altrimenti
dalla voce del portachiavi conservata dalla finestra di Quillane. Nessuna opzione accetta la chiave.

Codici di uscita:
  0    inviato
  1    errore del servizio o della connessione
  2    uso: un’opzione sconosciuta, nessun file indicato, un numero di giorni non intero, un indirizzo del
       server non valido, una password richiesta vuota, non in UTF-8 o oltre 64 KiB
  3    non è stato possibile leggere un file, non era un file regolare o è cambiato durante l’invio; oppure
       tutti i file erano vuoti («Nessun file da inviare.»)
  4    nessuna chiave API (nessuna salvata, o portachiavi bloccato, che non risponde o non in esecuzione),
       oppure la chiave è stata rifiutata
  130  interrotto (Ctrl+C, SIGTERM o SIGHUP); quando la richiesta di trasferimento è partita, un primo
       arresto attende il suo link, che viene poi stampato (uscita 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>opzioni sconosciute: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>nessun file indicato</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>l’opzione «%1» può essere indicata una sola volta</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>uso non corretto: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>L’invio è stato interrotto.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Nessun file da inviare.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>«%1» è stato modificato durante l’invio. Riprova.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>«%1» non è un file regolare.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>La connessione al server non è riuscita: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>La connessione al server non è riuscita: si è chiusa prima che il server rispondesse. La richiesta non è stata inviata di nuovo, perché il server potrebbe averla già eseguita.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Impossibile avviare la libreria di rete.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>Alla libreria di rete manca una protezione necessaria: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>La tua chiave API Quillane non è stata accettata. Controllala (Impostazioni → Accesso API, «Settings → API access») e verifica che il tuo piano includa l’API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>La chiave API contiene caratteri non consentiti.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>L’indirizzo del server non è un indirizzo web valido.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Usa un indirizzo https://: la chiave API non viene mai inviata in chiaro.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Il server non ha restituito alcun link.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Qualcosa è andato storto (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Il server ha inviato una risposta insolitamente grande.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 non è disponibile in OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Il calcolo SHA-256 in OpenSSL non è riuscito.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Qualcosa è andato storto. Riprova.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Memoria insufficiente per completare l’invio.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Si è verificato un errore imprevisto. Riprova.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>La connessione al server non è riuscita: il nome del server non è stato trovato.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>La connessione al server non è riuscita: il server non è raggiungibile.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>La connessione al server non è riuscita: il server ha impiegato troppo tempo a rispondere.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>La connessione al server non è riuscita: il certificato del server non è attendibile.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>La connessione al server non è riuscita: non è stato possibile stabilire una connessione sicura.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>La connessione al server non è riuscita: la connessione si è interrotta.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>La connessione al server non è riuscita: il server non ha inviato alcuna risposta.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Creazione del link sicuro</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Lettura %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Caricamento %1/%2</translation>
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
        <translation>hash calcolato: %1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>mancano %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>«%1» non è un file su questo computer.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>«%1» non è stato trovato.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>«%1» è una cartella: invia i file che contiene o un suo archivio.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Inserisci la tua chiave API Quillane (nell’app web: Impostazioni → Accesso API, «Settings → API access»).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Prima rilascia o scegli almeno un file.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Rilascia i file qui  (o fai clic per sceglierli)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 file pronto – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n file pronto – %1, …</numerusform>
            <numerusform>%n file pronti – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 file – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n file – %1, …</numerusform>
            <numerusform>%n file – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Inviato. Link sicuro (inviato anche per email):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Fatto. Ecco il tuo link sicuro:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Il tuo link sicuro è pronto</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Scegli i file da inviare</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane – invio sicuro</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Trascina i file qui sotto o fai clic per sceglierli. Li cifriamo e ti diamo un link sicuro.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>La tua chiave API Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Server (lascia il predefinito salvo diversa indicazione)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Invia email a (facoltativo – separati da virgole; vuoto = solo link)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Password per il download (facoltativa)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Scadenza (giorni)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Carica e ottieni un link sicuro</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Avanzamento del caricamento</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Link sicuro</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>I file si inviano con «Invia con Quillane» nel menu del gestore di file.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
