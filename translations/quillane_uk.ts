<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Запустіть «%1 --help», щоб переглянути список параметрів.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>В’язку ключів, у якій зберігається ключ API, заблоковано: розблокуйте її (це відбувається під час повторного входу в систему) або задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>В’язка ключів не відповіла вчасно: спробуйте ще раз або задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Не запущено жодної в’язки ключів, у якій можна зберігати ключ API: задайте QUILLANE_API_KEY або запустіть в’язку ключів (GNOME Keyring чи KWallet) і один раз введіть ключ у вікні Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Не вдалося прочитати ключ API з в’язки ключів: введіть його ще раз у вікні Quillane або задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Немає ключа API: введіть його один раз у вікні Quillane або задайте QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Адреса сервера не є коректною вебадресою: додайте до неї https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days приймає цілу кількість днів, а не «%1».</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Безпечно надсилає файли й виводить захищене посилання.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Аргументи</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Показати версію й вийти</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Адреси електронної пошти отримувачів, через кому</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Кількість днів до завершення строку дії передавання (типово %1; 0 або менше — безстроково)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Адреса сервісу (типово — сервер, указаний у вікні, інакше %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Тема передавання</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Двічі запитати в терміналі пароль для завантаження</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Прочитати пароль для завантаження з першого рядка FILE (- — стандартний вхід; підійде й канал)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Не показувати поступ</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Вивести замість посилання один об’єкт JSON: url, files (name, size, chunks), bytes_uploaded, bytes_held; у разі помилки — error і exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Файли для надсилання</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Вкажіть --password або --password-file, але не обидва.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Пароль порожній.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Пароль не є коректним текстом у UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Не вдалося записати посилання у стандартний вихід.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Пароль довший за 64 КіБ.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password запитує пароль у терміналі, а термінала немає: скористайтеся --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Пароль для завантаження: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Повторіть пароль: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Не вдалося прочитати пароль із термінала: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Не вдалося прочитати пароль зі стандартного входу: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Не вдалося прочитати пароль із «%1»: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Пароль містить керівний символ, який неможливо ввести під час завантаження файлів.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Надсилання зупинено після запиту передавання: передавання, можливо, створено, але посилання на нього не отримано.</translation>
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
        <translation>Використання: quillane-share [FILE]...
Відкриває вікно Quillane з файлами, готовими до надсилання, ніби їх перетягнули на нього. Перевірте ключ,
отримувачів, пароль і строк дії, а тоді, як завжди, натисніть кнопку.

Кожен FILE — це шлях або адреса file://, як їх передають файлові менеджери. Теки, файли, яких немає або які
не вдається прочитати, та інші адреси пропускаються, і вікно про це повідомляє.

Параметри:
  -h, --help          Показати цю довідку й вийти
  --version           Показати версію й вийти
  --files0-from=FILE  Узяти також файли з FILE, кожна назва завершується байтом NUL (- — стандартний вхід)
  --                  Вважати файлами всі аргументи після нього
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Не вдалося прочитати список файлів для надсилання з «%1»: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>Для --files0-from потрібен файл (- — стандартний вхід).</translation>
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
        <translation>Посилання виводиться у стандартний вихід, поступ — у стандартний потік помилок: у терміналі один рядок,
що оновлюється на місці, інакше (файл, канал, TERM=dumb) рядок на кожен файл і етап; з --quiet нічого.

Ключ API береться зі змінної середовища QUILLANE_API_KEY, якщо її задано й вона не порожня, інакше із запису
у в’язці ключів, який зберігає вікно Quillane. Жоден параметр не приймає ключ.

Коди виходу:
  0    надіслано
  1    помилка сервісу або з’єднання
  2    помилка виклику: невідомий параметр, не вказано файл, кількість днів не є цілим числом, неправильна
       адреса сервера, запитаний пароль порожній, не в UTF-8 або довший за 64 КіБ
  3    файл не вдалося прочитати, він не є звичайним файлом або змінився під час надсилання; або всі файли
       порожні («Немає файлів для надсилання.»)
  4    немає ключа API (його не збережено, або в’язку ключів заблоковано, вона не відповідає чи не запущена),
       або ключ відхилено
  130  перервано (Ctrl-C, SIGTERM або SIGHUP); якщо запит передавання вже надіслано, перша зупинка чекає
       на посилання, яке потім виводиться (код виходу 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>невідомі параметри: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>не вказано файл</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>параметр «%1» потребує значення</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>параметр «%1» можна вказати лише один раз</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>неправильний командний рядок: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Надсилання зупинено.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Немає файлів для надсилання.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>Файл «%1» змінився під час надсилання. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Не вдалося відкрити «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Не вдалося прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>«%1» не є звичайним файлом.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Помилка з’єднання із сервером: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Помилка з’єднання із сервером: з’єднання закрилося до відповіді сервера. Запит не надіслано повторно, бо сервер міг уже його виконати.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Не вдалося ініціалізувати мережеву бібліотеку.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>У мережевій бібліотеці немає потрібного захисту: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Ключ API Quillane не прийнято. Перевірте його (Налаштування → Доступ до API, «Settings → API access») і те, чи входить доступ до API у ваш тариф.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>Ключ API містить неприпустимі символи.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Адреса сервера не є коректною вебадресою.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Потрібна адреса https://: ключ API ніколи не надсилається без шифрування.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Сервер не повернув посилання.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Сталася помилка (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Сервер надіслав неочікувано велику відповідь.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>SHA-256 недоступний в OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>Помилка обчислення SHA-256 в OpenSSL.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Сталася помилка. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Забракло пам’яті, щоб завершити надсилання.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Сталася неочікувана помилка. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Помилка з’єднання із сервером: назву сервера не знайдено.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Помилка з’єднання із сервером: сервер недоступний.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Помилка з’єднання із сервером: сервер не відповів вчасно.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Помилка з’єднання із сервером: сертифікат сервера не є довіреним.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Помилка з’єднання із сервером: не вдалося встановити захищене з’єднання.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Помилка з’єднання із сервером: з’єднання перервано.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Помилка з’єднання із сервером: сервер не надіслав відповіді.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Читання: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Вивантаження: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Створення захищеного посилання</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Читання %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Вивантаження %1/%2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КіБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГіБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТіБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПіБ</translation>
    </message>
    <message>
        <source>hashed %1 of %2</source>
        <extracomment>How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.</extracomment>
        <translation>хешовано %1 з %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>лишилося %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>«%1» — не файл на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>Не вдалося знайти «%1».</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Не вдається прочитати «%1».</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>«%1» — тека: надішліть файли з неї або її архів.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Введіть ключ API (Налаштування → Доступ до API, «Settings → API access»).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Спочатку перетягніть або виберіть хоча б один файл.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Перетягніть файли сюди  (або клацніть, щоб вибрати)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 файл готовий — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n файл готовий — %1, …</numerusform>
            <numerusform>%n файли готові — %1, …</numerusform>
            <numerusform>%n файлів готові — %1, …</numerusform>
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
            <numerusform>%n файли — %1, …</numerusform>
            <numerusform>%n файлів — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Надіслано. Захищене посилання (надіслано й поштою):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Готово. Ваше захищене посилання:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Захищене посилання готове</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Не вдалося надіслати</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Вибрати файли для надсилання</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — безпечне надсилання</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Перетягніть файли нижче або клацніть для вибору. Ми зашифруємо їх і дамо посилання.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Ключ API Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Сервер (лишіть типовий, якщо не сказано інше)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Адреси ел. пошти (необов’язково — через кому; порожньо = лише посилання)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Пароль для завантаження (необов’язково)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Строк (днів)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Вивантажити й отримати захищене посилання</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Поступ вивантаження</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Захищене посилання</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Файли надсилають з меню файлового менеджера: «Надіслати через Quillane».</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
