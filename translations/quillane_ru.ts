<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Запустите «%1 --help», чтобы увидеть список параметров.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>Связка ключей, в которой хранится ключ API, заблокирована: разблокируйте её (это происходит при повторном входе в систему) или задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Связка ключей не ответила вовремя: попробуйте ещё раз или задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Не запущено ни одной связки ключей, в которой можно хранить ключ API: задайте QUILLANE_API_KEY или запустите связку ключей (GNOME Keyring или KWallet) и один раз введите ключ в окне Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Не удалось прочитать ключ API из связки ключей: введите его ещё раз в окне Quillane или задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Нет ключа API: один раз введите его в окне Quillane или задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Адрес сервера не является допустимым веб-адресом: добавьте к нему https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days принимает целое число дней, а не «%1».</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Безопасно отправляет файлы и выводит защищённую ссылку.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Показать эту справку и выйти</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Показать версию и выйти</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Адреса электронной почты получателей, через запятую</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Число дней до истечения срока действия передачи (по умолчанию %1; 0 или меньше — бессрочно)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Адрес сервиса (по умолчанию — сервер, указанный в окне, иначе %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Тема передачи</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Дважды запросить в терминале пароль для скачивания</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Прочитать пароль для скачивания из первой строки FILE (- — стандартный ввод; подойдёт и канал)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Не показывать ход выполнения</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Вывести вместо ссылки один объект JSON: url, files (name, size, chunks), bytes_uploaded, bytes_held; при ошибке — error и exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Файлы для отправки</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Укажите --password или --password-file, но не оба.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Пароль пуст.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Пароль не является допустимым текстом в UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Не удалось записать ссылку в стандартный вывод.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Пароль длиннее 64 КиБ.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password запрашивает пароль в терминале, а терминала нет: используйте --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Пароль для скачивания: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Повторите пароль: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Не удалось прочитать пароль из терминала: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Не удалось прочитать пароль из стандартного ввода: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Не удалось прочитать пароль из «%1»: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Пароль содержит управляющий символ, который невозможно ввести при скачивании файлов.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Отправка остановлена после запроса передачи: передача, возможно, создана, но ссылка на неё не получена.</translation>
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
        <translation>Использование: quillane-share [FILE]...
Открывает окно Quillane с файлами, готовыми к отправке, как если бы их перетащили в него. Проверьте ключ,
получателей, пароль и срок действия, затем, как обычно, нажмите кнопку.

Каждый FILE — путь или адрес file://, как их передают файловые менеджеры. Папки, несуществующие или
недоступные для чтения файлы и прочие адреса пропускаются, и окно сообщает об этом.

Параметры:
  -h, --help          Показать эту справку и выйти
  --version           Показать версию и выйти
  --files0-from=FILE  Взять также файлы из FILE, каждое имя завершается байтом NUL (- — стандартный ввод)
  --                  Считать файлами все аргументы после него
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Не удалось прочитать список файлов для отправки из «%1»: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>Для --files0-from нужен файл (- — стандартный ввод).</translation>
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
        <translation>Ссылка выводится в стандартный вывод, ход выполнения — в стандартный поток ошибок: в терминале одна
обновляемая строка, иначе (файл, канал, TERM=dumb) по строке на каждый файл и этап; с --quiet ничего.

Ключ API берётся из переменной окружения QUILLANE_API_KEY, если она задана и не пуста, иначе из записи
в связке ключей, которую хранит окно Quillane. Ни один параметр не принимает ключ.

Коды выхода:
  0    отправлено
  1    ошибка сервиса или соединения
  2    ошибка вызова: неизвестный параметр, не указан файл, число дней не целое, неверный адрес сервера,
       запрошенный пароль пуст, не в UTF-8 или длиннее 64 КиБ
  3    файл не удалось прочитать, он не является обычным файлом или изменился во время отправки; либо все
       файлы пусты («Нет файлов для отправки.»)
  4    нет ключа API (он не сохранён, либо связка ключей заблокирована, не отвечает или не запущена), либо
       ключ отклонён
  130  прервано (Ctrl-C, SIGTERM или SIGHUP); если запрос передачи уже отправлен, первая остановка ждёт
       ссылку, которая затем выводится (код выхода 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>неизвестные параметры: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>не указан файл</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>параметр «%1» можно указать только один раз</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>неверная командная строка: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Отправка остановлена.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Нет файлов для отправки.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>Файл «%1» изменился во время отправки. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>«%1» не является обычным файлом.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Ошибка соединения с сервером: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Ошибка соединения с сервером: соединение закрылось до ответа сервера. Запрос не отправлен повторно, так как сервер мог уже его выполнить.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Не удалось инициализировать сетевую библиотеку.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>В сетевой библиотеке нет необходимой защиты: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Ключ API Quillane не принят. Проверьте его (Настройки → Доступ к API, «Settings → API access») и то, что ваш тариф включает доступ к API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>Ключ API содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Адрес сервера не является допустимым веб-адресом.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Нужен адрес сервера https://: ключ API никогда не передаётся без шифрования.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Сервер не вернул ссылку.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Произошла ошибка (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Сервер прислал неожиданно большой ответ.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 недоступен в OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Ошибка вычисления SHA-256 в OpenSSL.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Произошла ошибка. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Недостаточно памяти, чтобы завершить отправку.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Произошла непредвиденная ошибка. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Ошибка соединения с сервером: имя сервера не найдено.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Ошибка соединения с сервером: сервер недоступен.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Ошибка соединения с сервером: сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Ошибка соединения с сервером: сертификат сервера не является доверенным.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Ошибка соединения с сервером: не удалось установить защищённое соединение.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Ошибка соединения с сервером: соединение прервано.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Ошибка соединения с сервером: сервер не прислал ответа.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Чтение: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Загрузка: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Создание защищённой ссылки</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Чтение %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Загрузка %1/%2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТиБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПиБ</translation>
    </message>
    <message>
        <source>hashed %1 of %2</source>
        <extracomment>How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.</extracomment>
        <translation>хешировано %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>«%1» — не файл на этом компьютере.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>«%1» — папка: отправьте файлы из неё или её архив.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Введите ключ API Quillane (Настройки → Доступ к API, «Settings → API access»).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Сначала перетащите или выберите хотя бы один файл.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Перетащите файлы сюда  (или нажмите, чтобы выбрать)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 файл готов — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n файл готов — %1, …</numerusform>
            <numerusform>%n файла готовы — %1, …</numerusform>
            <numerusform>%n файлов готовы — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 файл — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n файл — %1, …</numerusform>
            <numerusform>%n файла — %1, …</numerusform>
            <numerusform>%n файлов — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Отправлено. Защищённая ссылка (также отправлена по почте):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Готово. Ваша защищённая ссылка:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Защищённая ссылка готова</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Выбрать файлы для отправки</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — безопасная отправка</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Перетащите файлы ниже или нажмите для выбора. Мы зашифруем их и дадим ссылку.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Ключ API Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Сервер (оставьте по умолчанию, если не указано иное)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Адреса эл. почты (необязательно — через запятую; пусто = только ссылка)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Пароль для скачивания (необязательно)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Срок (дней)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Загрузить и получить защищённую ссылку</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Защищённая ссылка</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>В буфер</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Файлы отправляют из меню файлового менеджера: «Отправить через Quillane».</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
