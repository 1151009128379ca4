<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>יש להריץ „%1 --help” כדי לראות את האפשרויות.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>אפשרות לא מוכרת „%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>קבוצת המפתחות ששומרת את מפתח ה־API נעולה: יש לשחרר אותה (כניסה מחדש למערכת עושה זאת) או להגדיר את QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>קבוצת המפתחות לא ענתה בזמן: יש לנסות שוב או להגדיר את QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>אין קבוצת מפתחות פעילה לשמירת מפתח ה־API: יש להגדיר את QUILLANE_API_KEY, או להפעיל אחת (GNOME Keyring או KWallet) ולהזין את המפתח פעם אחת בחלון של Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>לא ניתן לקרוא את מפתח ה־API מקבוצת המפתחות: יש להזין אותו שוב בחלון של Quillane או להגדיר את QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>אין מפתח API: יש להזין אותו פעם אחת בחלון של Quillane או להגדיר את QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>כתובת השרת אינה כתובת אינטרנט תקינה: יש לכתוב אותה עם הקידומת (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>האפשרות --days מקבלת מספר שלם של ימים, לא „%1”.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>שולח קבצים באופן מאובטח ומדפיס את הקישור המאובטח.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>שימוש</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>ארגומנטים</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>הצגת עזרה זו ויציאה</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>הצגת הגרסה ויציאה</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>נמעני דוא״ל, מופרדים בפסיקים</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>מספר הימים עד שתוקף ההעברה יפוג (ברירת מחדל %1; 0 או פחות: ללא תפוגה)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>כתובת השירות (ברירת מחדל: השרת שבחלון, ואחרת %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>נושא להעברה</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>בקשת ססמת הורדה במסוף, פעמיים</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>קריאת ססמת ההורדה מהשורה הראשונה של FILE (- עבור הקלט התקני; גם צינור מתאים)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>לא להציג התקדמות</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>הדפסת אובייקט JSON אחד במקום הקישור: url, files (name, size, chunks), bytes_uploaded, bytes_held; בכישלון, error ו־exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>הקבצים לשליחה</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>יש לציין את --password או את --password-file, לא את שתיהן.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>הססמה ריקה.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>הססמה אינה טקסט UTF-8 תקין.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>לא ניתן לכתוב את הקישור לפלט התקני.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>הססמה ארוכה מ־64 קי״ב.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>האפשרות --password שואלת במסוף, ואין מסוף: יש להשתמש ב־--password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>ססמת הורדה: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>אימות הססמה: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>לא ניתן לקרוא את הססמה מהמסוף: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>הססמאות אינן תואמות.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>לא ניתן לקרוא את הססמה מהקלט התקני: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>לא ניתן לקרוא את הססמה מתוך „%1”: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>הססמה מכילה תו בקרה, שאי אפשר להקליד כדי להוריד את הקבצים.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>השליחה נעצרה אחרי שההעברה התבקשה: ייתכן שההעברה נוצרה, אך הקישור שלה לא התקבל.</translation>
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
        <translation>שימוש: quillane-share [FILE]...
פותח את חלון Quillane עם הקבצים מוכנים לשליחה, כאילו נגררו אליו. יש לבדוק את המפתח, את הנמענים, את הססמה
ואת התפוגה, ואז ללחוץ על הכפתור כרגיל.

כל FILE הוא נתיב או כתובת URL מסוג file, כפי שמנהלי קבצים מעבירים אותם. תיקיות, קבצים שאינם קיימים או שלא ניתן
לקרוא אותם וכתובות אחרות מושמטים, והחלון מודיע על כך.

אפשרויות:
  -h, --help          הצגת עזרה זו ויציאה
  --version           הצגת הגרסה ויציאה
  --files0-from=FILE  גם הקבצים ששמותיהם ב־FILE, כל שם מסתיים בבית NUL (- עבור הקלט התקני)
  --                  כל הארגומנטים שאחריו הם קבצים
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>לא ניתן לקרוא את הקבצים לשליחה מתוך „%1”: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>האפשרות --files0-from דורשת קובץ (- עבור הקלט התקני).</translation>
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
        <translation>הקישור נכתב לפלט התקני וההתקדמות לפלט השגיאות התקני: במסוף, שורה אחת שמתעדכנת במקומה; במקומות אחרים
(קובץ, צינור, TERM=dumb) שורה לכל קובץ ושלב; עם --quiet, כלום.

מפתח ה־API נלקח ממשתנה הסביבה QUILLANE_API_KEY כשהוא מוגדר ואינו ריק, ואחרת מהרשומה בקבוצת המפתחות
שחלון Quillane שומר. אף אפשרות אינה מקבלת את המפתח.

קודי יציאה:
  0    נשלח
  1    השירות או החיבור נכשלו
  2    שימוש שגוי: אפשרות לא מוכרת, לא צוין קובץ, מספר ימים שאינו שלם, כתובת שרת שגויה, ססמה שהתבקשה
       ריקה, אינה UTF-8 או ארוכה מ־64 קי״ב
  3    לא ניתן היה לקרוא קובץ, הוא לא היה קובץ רגיל או שהשתנה במהלך השליחה; או שכל הקבצים היו ריקים
       („אין קבצים לשליחה.”)
  4    אין מפתח API (לא נשמר, או שקבוצת המפתחות נעולה, אינה עונה או אינה פועלת), או שהמפתח נדחה
  130  הופסק (Ctrl-C, SIGTERM או SIGHUP); אחרי שבקשת ההעברה יצאה, עצירה ראשונה ממתינה לקישור שלה,
       שמודפס אז (קוד יציאה 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>אפשרויות לא מוכרות: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>לא צוין קובץ</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>האפשרות „%1” דורשת ערך</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>את האפשרות „%1” אפשר לציין פעם אחת בלבד</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>שורת פקודה לא תקינה: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>השליחה נעצרה.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>אין קבצים לשליחה.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>„%1” השתנה במהלך השליחה. יש לנסות שוב.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>לא ניתן לפתוח את „%1”: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>לא ניתן לקרוא את „%1”: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>„%1” אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>החיבור לשרת נכשל: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>החיבור לשרת נכשל: הוא נסגר לפני שהשרת ענה. הבקשה לא נשלחה שוב, כי ייתכן שהשרת כבר ביצע אותה.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>לא ניתן לאתחל את ספריית הרשת.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>בספריית הרשת חסר אמצעי הגנה נחוץ: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>מפתח ה־API של Quillane לא התקבל. יש לבדוק אותו (הגדרות ← גישה ל־API, „Settings → API access”) ולוודא שהמסלול שלך כולל את ה־API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>מפתח ה־API מכיל תווים אסורים.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>כתובת השרת אינה כתובת אינטרנט תקינה.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>יש להשתמש בכתובת HTTPS לשרת: מפתח ה־API לעולם אינו נשלח ללא הצפנה.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>השרת לא החזיר קישור.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>אירעה שגיאה (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>השרת שלח תשובה גדולה באופן בלתי צפוי.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>האלגוריתם SHA-256 אינו זמין ב־OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>חישוב SHA-256 ב־OpenSSL נכשל.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>אירעה שגיאה. יש לנסות שוב.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>לא היה די זיכרון כדי להשלים את השליחה.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>אירעה שגיאה בלתי צפויה. יש לנסות שוב.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>החיבור לשרת נכשל: שם השרת לא נמצא.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>החיבור לשרת נכשל: אין גישה לשרת.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>החיבור לשרת נכשל: השרת לא ענה בזמן.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>החיבור לשרת נכשל: האישור של השרת אינו מהימן.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>החיבור לשרת נכשל: לא ניתן ליצור חיבור מאובטח.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>החיבור לשרת נכשל: החיבור נותק.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>החיבור לשרת נכשל: השרת לא שלח תשובה.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>קריאה: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>העלאה: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>יצירת קישור מאובטח</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>קריאה %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>העלאה %1/%2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 קי״ב</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 מבי״ב</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 גיב״ב</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 טבי״ב</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 פבי״ב</translation>
    </message>
    <message>
        <source>hashed %1 of %2</source>
        <extracomment>How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.</extracomment>
        <translation>גובבו %1 מתוך %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 מתוך %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1 לשנייה</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>נותרו %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>„%1” אינו קובץ במחשב זה.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>„%1” לא נמצא.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>לא ניתן לקרוא את „%1”.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>„%1” היא תיקייה: יש לשלוח את הקבצים שבה, או ארכיון שלה.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>יש להזין את מפתח ה־API של Quillane (הגדרות ← גישה ל־API, „Settings → API access”).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>יש לגרור או לבחור לפחות קובץ אחד קודם.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>נא לגרור קבצים לכאן  (או ללחוץ כדי לבחור)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>קובץ אחד מוכן — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n קובץ מוכן — %1, …</numerusform>
            <numerusform>%n קבצים מוכנים — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>קובץ אחד — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n קובץ — %1, …</numerusform>
            <numerusform>%n קבצים — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>נשלח. קישור מאובטח (נשלח גם בדוא״ל):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>בוצע. הקישור המאובטח שלך:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>הקישור המאובטח מוכן</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>השליחה נכשלה</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>בחירת קבצים לשליחה</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — שליחה מאובטחת</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>יש לגרור קבצים למטה או ללחוץ כדי לבחור. אנו מצפינים ונותנים קישור מאובטח.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>מפתח ה־API של Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>שרת (להשאיר את ברירת המחדל אלא אם נאמר אחרת)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>שליחה בדוא״ל אל (רשות — מופרדים בפסיקים; ריק = קישור בלבד)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>ססמת הורדה (רשות)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>תפוגה (ימים)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>העלאה וקבלת קישור מאובטח</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>התקדמות ההעלאה</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>קישור מאובטח</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>קבצים נשלחים דרך „שליחה באמצעות Quillane” בתפריט של מנהל הקבצים.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
