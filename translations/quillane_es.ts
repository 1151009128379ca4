<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Ejecute «%1 --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>El llavero que guarda la clave de API está bloqueado: desbloquéelo (volver a iniciar sesión lo hace) o defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>El llavero no respondió a tiempo: inténtelo de nuevo o defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>No hay ningún llavero en ejecución que guarde la clave de API: defina QUILLANE_API_KEY, o inicie uno (GNOME Keyring o KWallet) e introduzca la clave una vez en la ventana de Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>No se pudo leer la clave de API del llavero: vuelva a introducirla en la ventana de Quillane o defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>No hay clave de API: introdúzcala una vez en la ventana de Quillane o defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>La dirección del servidor no es una dirección web válida: añádale https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days requiere un número entero de días, no «%1».</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Envía archivos de forma segura y muestra el enlace seguro.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Mostrar la versión y salir</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Destinatarios de correo, separados por comas</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Días hasta que caduque la transferencia (%1 por defecto; 0 o menos: sin caducidad)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Dirección del servicio (por defecto: el servidor de la ventana o, si no, %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Un asunto para la transferencia</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Pedir una contraseña de descarga en el terminal, dos veces</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Tomar la contraseña de descarga de la primera línea de FILE (- para la entrada estándar; sirve una tubería)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>No mostrar el progreso</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Mostrar un objeto JSON en lugar del enlace: url, files (name, size, chunks), bytes_uploaded, bytes_held; si falla, error y exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Los archivos que se enviarán</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Indique --password o --password-file, no ambos.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>La contraseña está vacía.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>La contraseña no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>No se pudo escribir el enlace en la salida estándar.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>La contraseña supera los 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password pide la contraseña en un terminal y no hay ninguno: use --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Contraseña de descarga: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Repítala: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>No se pudo leer la contraseña desde el terminal: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>No se pudo leer la contraseña de la entrada estándar: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>No se pudo leer la contraseña de «%1»: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>La contraseña contiene un carácter de control, que no se puede escribir para descargar los archivos.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Se detuvo el envío cuando ya se había pedido la transferencia: puede que la transferencia se haya creado, pero no se recibió su enlace.</translation>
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
Abre la ventana de Quillane con los archivos listos para enviar, como si se hubieran soltado en ella.
Revise la clave, los destinatarios, la contraseña y la caducidad, y pulse el botón como siempre.

Cada FILE es una ruta o una dirección file://, tal como las pasan los gestores de archivos. Las carpetas,
los archivos que no existen o no se pueden leer y otras direcciones se omiten, y la ventana lo indica.

Opciones:
  -h, --help          Mostrar esta ayuda y salir
  --version           Mostrar la versión y salir
  --files0-from=FILE  También los archivos de FILE, cada uno terminado en NUL (- para la entrada estándar)
  --                  Tomar todos los argumentos siguientes como archivos
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>No se pudieron leer los archivos que enviar de «%1»: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from necesita un archivo (- para la entrada estándar).</translation>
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
        <translation>El enlace va a la salida estándar y el progreso, a la salida de error estándar: en un terminal, una línea
que se redibuja; si no (archivo, tubería, TERM=dumb), una línea por archivo y fase; nada con --quiet.

La clave de API se toma de la variable de entorno QUILLANE_API_KEY si está definida y no está vacía; si no,
de la entrada del llavero que guarda la ventana de Quillane. Ninguna opción recibe la clave.

Códigos de salida:
  0    enviado
  1    falló el servicio o la conexión
  2    uso: una opción desconocida, ningún archivo indicado, un número de días que no es entero, una
       dirección de servidor incorrecta, una contraseña pedida que está vacía, no es UTF-8 o supera 64 KiB
  3    un archivo no se pudo leer, no era un archivo normal o cambió mientras se enviaba; o todos los
       archivos estaban vacíos («No hay archivos para enviar.»)
  4    no hay clave de API (ninguna guardada, o el llavero está bloqueado, no responde o no se está
       ejecutando), o se rechazó la clave
  130  interrumpido (Ctrl+C, SIGTERM o SIGHUP); una vez enviada la solicitud de transferencia, una primera
       detención espera a su enlace, que entonces se muestra (salida 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>opciones desconocidas: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>la opción «%1» solo puede indicarse una vez</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>uso incorrecto: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Se detuvo el envío.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>No hay archivos para enviar.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>«%1» cambió mientras se enviaba. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>«%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Falló la conexión con el servidor: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Falló la conexión con el servidor: se cerró antes de que el servidor respondiera. La solicitud no se volvió a enviar, porque es posible que el servidor ya la haya procesado.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>No se pudo iniciar la biblioteca de red.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>A la biblioteca de red le falta una protección necesaria: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>No se aceptó su clave de API de Quillane. Compruébela (Configuración → Acceso a la API, «Settings → API access») y que su plan incluya la API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>La clave de API contiene caracteres no permitidos.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>La dirección del servidor no es una dirección web válida.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Use una dirección https:// para el servidor: la clave de API nunca se envía sin cifrar.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>El servidor no devolvió ningún enlace.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Algo salió mal (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>El servidor envió una respuesta inesperadamente grande.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 no está disponible en OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Falló el cálculo de SHA-256 en OpenSSL.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo salió mal. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>No había memoria suficiente para completar el envío.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Ocurrió un error inesperado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Falló la conexión con el servidor: no se encontró el nombre del servidor.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Falló la conexión con el servidor: no se pudo contactar con el servidor.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Falló la conexión con el servidor: el servidor tardó demasiado en responder.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Falló la conexión con el servidor: el certificado del servidor no es de confianza.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Falló la conexión con el servidor: no se pudo establecer una conexión segura.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Falló la conexión con el servidor: la conexión se interrumpió.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Falló la conexión con el servidor: el servidor no envió ninguna respuesta.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Subiendo %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Creando enlace seguro</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Leyendo %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Subiendo %1/%2</translation>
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
        <translation>hash calculado: %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>«%1» no es un archivo de este equipo.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>No se encontró «%1».</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>«%1» es una carpeta: envíe su contenido o un archivo comprimido.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Introduzca su clave de API de Quillane (en la aplicación web: Configuración → Acceso a la API, «Settings → API access»).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Primero suelte o elija al menos un archivo.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Suelte archivos aquí  (o haga clic para elegir)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 archivo listo — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n archivo listo — %1, …</numerusform>
            <numerusform>%n archivos listos — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 archivo — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n archivo — %1, …</numerusform>
            <numerusform>%n archivos — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Enviado. Enlace seguro (también enviado por correo):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Listo. Su enlace seguro:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Su enlace seguro está listo</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>No se pudo enviar</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Elegir archivos para enviar</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — envío seguro</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Arrastre archivos abajo o haga clic y elija. Los ciframos y le damos un enlace seguro.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Su clave de API de Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Servidor (deje el predeterminado salvo que le indiquen otro)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Enviar por correo a (opcional — separados por comas; en blanco = solo enlace)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Contraseña de descarga (opcional)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Caduca (días)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Subir y obtener enlace seguro</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progreso de la subida</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Enlace seguro</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Los archivos se envían con «Enviar con Quillane» en el menú del gestor de archivos.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
