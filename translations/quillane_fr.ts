<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Lancez «&#x202f;%1 --help&#x202f;» pour voir les options.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>option inconnue «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>Le trousseau qui conserve la clé API est verrouillé&#xa0;: déverrouillez-le (il suffit de rouvrir la session) ou définissez QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Le trousseau n’a pas répondu à temps&#xa0;: réessayez ou définissez QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Aucun trousseau n’est en cours d’exécution pour conserver la clé API&#xa0;: définissez QUILLANE_API_KEY, ou démarrez-en un (GNOME Keyring ou KWallet) et saisissez la clé une fois dans la fenêtre de Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>La clé API du trousseau n’a pas pu être lue&#xa0;: saisissez-la de nouveau dans la fenêtre de Quillane ou définissez QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Aucune clé API&#xa0;: saisissez-la une fois dans la fenêtre de Quillane ou définissez QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>L’adresse du serveur n’est pas une adresse web valide&#xa0;: ajoutez-y https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days attend un nombre entier de jours, pas «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Envoie des fichiers de façon sécurisée et affiche le lien sécurisé.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation&#xa0;</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Arguments&#xa0;</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options&#xa0;</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Afficher la version et quitter</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Destinataires e-mail, séparés par des virgules</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Nombre de jours avant l’expiration du transfert (%1 par défaut&#x202f;; 0 ou moins&#xa0;: aucune expiration)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Adresse du service (par défaut&#xa0;: le serveur de la fenêtre, sinon %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Un objet pour le transfert</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Demander deux fois un mot de passe de téléchargement dans le terminal</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Lire le mot de passe de téléchargement sur la première ligne de FILE (- pour l’entrée standard&#x202f;; un tube convient)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>N’afficher aucune progression</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Afficher un objet JSON au lieu du lien&#xa0;: url, files (name, size, chunks), bytes_uploaded, bytes_held&#x202f;; en cas d’échec, error et exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Les fichiers à envoyer</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Indiquez --password ou --password-file, pas les deux.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Le mot de passe est vide.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Le mot de passe n’est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Impossible d’écrire le lien sur la sortie standard.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Le mot de passe dépasse 64&#xa0;Kio.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password demande le mot de passe dans un terminal, et il n’y en a pas&#xa0;: utilisez --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Mot de passe de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Confirmez&#xa0;: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Impossible de lire le mot de passe depuis le terminal&#xa0;: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Les deux mots de passe sont différents.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Impossible de lire le mot de passe depuis l’entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Impossible de lire le mot de passe depuis «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Le mot de passe contient un caractère de contrôle, impossible à saisir pour télécharger les fichiers.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>L’envoi a été interrompu une fois le transfert demandé&#xa0;: le transfert a peut-être été créé, mais son lien n’a pas été reçu.</translation>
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
        <translation>Utilisation&#xa0;: quillane-share [FILE]...
Ouvre la fenêtre de Quillane avec les fichiers prêts à être envoyés, comme s’ils y avaient été déposés.
Vérifiez la clé, les destinataires, le mot de passe et l’expiration, puis appuyez sur le bouton comme
d’habitude.

Chaque FILE est un chemin ou une adresse file://, tels que les gestionnaires de fichiers les transmettent.
Les dossiers, les fichiers absents ou illisibles et les autres adresses sont ignorés, et la fenêtre le signale.

Options&#xa0;:
  -h, --help          Afficher cette aide et quitter
  --version           Afficher la version et quitter
  --files0-from=FILE  Aussi les fichiers listés dans FILE, chacun suivi d’un NUL (- pour l’entrée standard)
  --                  Traiter chaque argument qui suit comme un fichier
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Impossible de lire les fichiers à envoyer depuis «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from attend un fichier (- pour l’entrée standard).</translation>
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
        <translation>Le lien est écrit sur la sortie standard, la progression sur la sortie d’erreur standard&#xa0;: dans un
terminal, une ligne redessinée sur place&#xa0;; ailleurs (fichier, tube, TERM=dumb), une ligne par fichier et
par étape&#xa0;; rien avec --quiet.

La clé API provient de la variable d’environnement QUILLANE_API_KEY si elle est définie et non vide, sinon
de l’entrée du trousseau que conserve la fenêtre de Quillane. Aucune option ne prend la clé.

Codes de sortie&#xa0;:
  0    envoyé
  1    le service ou la connexion a échoué
  2    utilisation incorrecte&#xa0;: option inconnue, aucun fichier indiqué, nombre de jours qui n’est pas un
       entier, adresse de serveur incorrecte, mot de passe demandé vide, pas en UTF-8 ou de plus de 64&#xa0;Kio
  3    un fichier n’a pas pu être lu, n’était pas un fichier ordinaire ou a été modifié pendant l’envoi&#x202f;; ou
       tous les fichiers étaient vides («&#x202f;Aucun fichier à envoyer.&#x202f;»)
  4    aucune clé API (aucune enregistrée, ou trousseau verrouillé, qui ne répond pas ou non démarré), ou la
       clé a été refusée
  130  interrompu (Ctrl+C, SIGTERM ou SIGHUP)&#x202f;; une fois la demande de transfert partie, un premier arrêt
       attend son lien, qui est alors affiché (code 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>options inconnues&#xa0;: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>l’option «&#x202f;%1&#x202f;» attend une valeur</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>l’option «&#x202f;%1&#x202f;» ne peut être indiquée qu’une fois</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>utilisation incorrecte&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>L’envoi a été interrompu.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Aucun fichier à envoyer.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>«&#x202f;%1&#x202f;» a été modifié pendant l’envoi. Réessayez.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Impossible d’ouvrir «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Impossible de lire «&#x202f;%1&#x202f;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>La connexion au serveur a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>La connexion au serveur a échoué&#xa0;: elle s’est fermée avant que le serveur réponde. La requête n’a pas été renvoyée, car le serveur l’a peut-être déjà exécutée.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>La bibliothèque réseau n’a pas pu être initialisée.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>Il manque à la bibliothèque réseau une protection nécessaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Votre clé API Quillane n’a pas été acceptée. Vérifiez-la (Paramètres → Accès à l’API, «&#x202f;Settings → API access&#x202f;») et assurez-vous que votre abonnement inclut l’API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>La clé API contient des caractères non autorisés.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>L’adresse du serveur n’est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Utilisez une adresse https://&#xa0;: la clé API n’est jamais envoyée en clair.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Le serveur n’a pas renvoyé de lien.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Une erreur s’est produite (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Le serveur a envoyé une réponse anormalement volumineuse.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 n’est pas disponible dans OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Le calcul SHA-256 a échoué dans OpenSSL.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Une erreur s’est produite. Réessayez.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Mémoire insuffisante pour terminer l’envoi.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Une erreur inattendue s’est produite. Réessayez.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: le nom du serveur est introuvable.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: le serveur est injoignable.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: le serveur a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: le certificat du serveur n’est pas approuvé.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: aucune connexion sécurisée n’a pu être établie.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: la connexion a été interrompue.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>La connexion au serveur a échoué&#xa0;: le serveur n’a envoyé aucune réponse.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Création du lien sécurisé</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Lecture %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Envoi %1/%2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1&#xa0;o</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1&#xa0;Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1&#xa0;Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1&#xa0;Pio</translation>
    </message>
    <message>
        <source>hashed %1 of %2</source>
        <extracomment>How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.</extracomment>
        <translation>%1 sur %2 hachés</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>reste %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un fichier sur cet ordinateur.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>«&#x202f;%1&#x202f;» est introuvable.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Impossible de lire «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>«&#x202f;%1&#x202f;» est un dossier&#xa0;: envoyez son contenu ou une archive.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Saisissez votre clé API Quillane (dans l’application web&#xa0;: Paramètres → Accès à l’API, «&#x202f;Settings → API access&#x202f;»).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Déposez ou choisissez d’abord au moins un fichier.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Déposez des fichiers ici  (ou cliquez pour choisir)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 fichier prêt – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n fichier prêt – %1, …</numerusform>
            <numerusform>%n fichiers prêts – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 fichier – %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n fichier – %1, …</numerusform>
            <numerusform>%n fichiers – %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Envoyé. Lien sécurisé (également envoyé par e-mail)&#xa0;:</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Terminé. Votre lien sécurisé&#xa0;:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Votre lien sécurisé est prêt</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>L’envoi a échoué</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Choisir les fichiers à envoyer</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane – envoi sécurisé</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Glissez des fichiers ci-dessous ou cliquez. Nous les chiffrons et créons un lien sécurisé.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Votre clé API Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Serveur (laissez la valeur par défaut, sauf indication contraire)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Envoyer par e-mail à (facultatif – séparés par des virgules&#x202f;; vide = lien seul)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Mot de passe de téléchargement (facultatif)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Expiration (jours)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Envoyer et obtenir un lien sécurisé</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progression de l’envoi</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Lien sécurisé</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Envoyez les fichiers par «&#x202f;Envoyer avec Quillane&#x202f;» dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
