<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>شغّل ”%1 --help“ لعرض الخيارات.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>خيار غير معروف ”%1“</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>حلقة المفاتيح التي تحفظ مفتاح API مقفلة: افتح قفلها (يحدث ذلك عند الولوج مجددًا)، أو اضبط QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>لم تُجب حلقة المفاتيح في الوقت المناسب: أعِد المحاولة، أو اضبط QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>لا تعمل أي حلقة مفاتيح لحفظ مفتاح API: اضبط QUILLANE_API_KEY، أو شغّل واحدة (GNOME Keyring أو KWallet) وأدخل المفتاح مرة واحدة في نافذة Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>تعذّرت قراءة مفتاح API من حلقة المفاتيح: أدخله مجددًا في نافذة Quillane، أو اضبط QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>لا يوجد مفتاح API: أدخله مرة واحدة في نافذة Quillane، أو اضبط QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>عنوان الخادوم ليس عنوان وِب صالحًا: اكتبه مع البادئة (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>يقبل الخيار --days عددًا صحيحًا من الأيام، لا ”%1“.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>يرسل الملفات بأمان ويطبع الوصلة الآمنة.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>اعرض هذه المساعدة واخرج</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>اعرض الإصدارة واخرج</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>عناوين بريد المستلمين، مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>عدد الأيام حتى تنتهي صلاحية النقل (المبدئي %1؛ 0 أو أقل: دون انتهاء)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>عنوان الخدمة (المبدئي: خادوم النافذة، وإلا %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>موضوع للنقل</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>اطلب كلمة سر التنزيل في الطرفية، مرتين</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>خذ كلمة سر التنزيل من السطر الأول في FILE (- للدخل القياسي؛ ويصلح الأنبوب أيضًا)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>لا تعرض التقدم</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>اطبع كائن JSON واحدًا بدل الوصلة: url، files (name، size، chunks)، bytes_uploaded، bytes_held؛ وعند الفشل error وexit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>الملفات المراد إرسالها</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>حدّد --password أو --password-file، لا كليهما.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>كلمة السر فارغة.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>كلمة السر ليست نصًا صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>تعذّرت كتابة الوصلة في الخرج القياسي.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>كلمة السر أطول من 64 ك.بايت.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>يطلب الخيار --password كلمة السر في طرفية، ولا توجد طرفية: استخدم --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>كلمة سر التنزيل: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>أكّد كلمة السر: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>تعذّرت قراءة كلمة السر من الطرفية: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>كلمتا السر مختلفتان.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>تعذّرت قراءة كلمة السر من الدخل القياسي: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>تعذّرت قراءة كلمة السر من ”%1“: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>تحتوي كلمة السر على محرف تحكّم لا يمكن كتابته لتنزيل الملفات.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>أُوقف الإرسال بعد طلب النقل: ربما أُنشئ النقل، لكن وصلته لم تصل.</translation>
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
        <translation>الاستخدام: quillane-share [FILE]...
يفتح نافذة Quillane والملفات جاهزة للإرسال، كأنها أُفلتت عليها. تحقّق من المفتاح والمستلمين وكلمة السر
ومدة الصلاحية، ثم اضغط الزر كالمعتاد.

كل FILE مسار أو عنوان URL من نوع file، كما تمررها مديرات الملفات. تُستبعد المجلدات، والملفات غير الموجودة
أو التي تتعذّر قراءتها، والعناوين الأخرى، وتذكر النافذة ذلك.

الخيارات:
  -h, --help          اعرض هذه المساعدة واخرج
  --version           اعرض الإصدارة واخرج
  --files0-from=FILE  خذ أيضًا الملفات المسماة في FILE، وينتهي كل اسم ببايت NUL (- للدخل القياسي)
  --                  اعتبر كل معامل بعده ملفًا
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>تعذّرت قراءة الملفات المراد إرسالها من ”%1“: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>يحتاج الخيار --files0-from إلى ملف (- للدخل القياسي).</translation>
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
        <translation>تُكتب الوصلة في الخرج القياسي، والتقدم في الخطأ القياسي: سطر واحد يُعاد رسمه في مكانه على الطرفية،
وفي غيرها (ملف، أنبوب، TERM=dumb) سطر لكل ملف ومرحلة، ولا شيء مع --quiet.

يُؤخذ مفتاح API من متغير البيئة QUILLANE_API_KEY إذا كان مضبوطًا وغير فارغ، وإلا فمن مدخلة حلقة المفاتيح
التي تحفظها نافذة Quillane. لا يأخذ أي خيار المفتاح.

رموز الخروج:
  0    أُرسل
  1    فشلت الخدمة أو الاتصال
  2    استخدام خاطئ: خيار غير معروف، أو لم يُحدَّد ملف، أو عدد أيام ليس عددًا صحيحًا، أو عنوان خادوم سيئ،
       أو كلمة سر مطلوبة فارغة أو ليست UTF-8 أو أطول من 64 ك.بايت
  3    تعذّرت قراءة ملف، أو لم يكن ملفًا عاديًا، أو تغيّر أثناء إرساله؛ أو كانت كل الملفات فارغة
       (”لا ملفات لإرسالها.“)
  4    لا مفتاح API (لم يُحفظ أي مفتاح، أو حلقة المفاتيح مقفلة أو لا تجيب أو لا تعمل)، أو رُفض المفتاح
  130  قوطع (Ctrl-C أو SIGTERM أو SIGHUP)؛ بعد خروج طلب النقل، ينتظر أول إيقاف وصلته، ثم تُطبع
       (رمز الخروج 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>خيارات غير معروفة: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>لم يُحدَّد أي ملف</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>الخيار ”%1“ يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>لا يُقبل الخيار ”%1“ إلا مرة واحدة</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>سطر أوامر غير صالح: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>أُوقف الإرسال.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>لا ملفات لإرسالها.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>تغيّر ”%1“ أثناء إرساله. أعِد المحاولة.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>تعذّر فتح ”%1“: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>تعذّرت قراءة ”%1“: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>”%1“ ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>فشل الاتصال بالخادوم: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>فشل الاتصال بالخادوم: أُغلق قبل أن يجيب الخادوم. لم يُعَد إرسال الطلب، فربما نفّذه الخادوم بالفعل.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>تعذّرت تهيئة مكتبة الشبكة.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>تفتقر مكتبة الشبكة إلى وسيلة حماية لازمة: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>لم يُقبل مفتاح API الخاص بـQuillane. تحقّق منه (الإعدادات ← الوصول إلى API، ”Settings → API access“) ومن أن خطتك تتضمن API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>يحتوي مفتاح API على محارف غير مسموح بها.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>عنوان الخادوم ليس عنوان وِب صالحًا.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>استخدم عنوان HTTPS للخادوم: لا يُرسَل مفتاح API دون تشفير أبدًا.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>لم يُرجع الخادوم وصلة.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>حدث خطأ (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>أرسل الخادوم ردًا كبيرًا على نحو غير متوقع.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>خوارزمية SHA-256 غير متاحة في OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>فشل حساب SHA-256 في OpenSSL.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>حدث خطأ. أعِد المحاولة.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>لم تكفِ الذاكرة لإتمام الإرسال.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>حدث خطأ غير متوقع. أعِد المحاولة.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>فشل الاتصال بالخادوم: تعذّر العثور على اسم الخادوم.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>فشل الاتصال بالخادوم: تعذّر الوصول إلى الخادوم.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>فشل الاتصال بالخادوم: تأخر الخادوم في الرد.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>فشل الاتصال بالخادوم: شهادة الخادوم غير موثوقة.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>فشل الاتصال بالخادوم: تعذّر إنشاء اتصال آمن.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>فشل الاتصال بالخادوم: انقطع الاتصال.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>فشل الاتصال بالخادوم: لم يرسل الخادوم أي رد.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>جارٍ رفع %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>جارٍ إنشاء وصلة آمنة</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>قراءة %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>رفع %1/%2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 ك.بايت</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 م.بايت</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ج.بايت</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ت.بايت</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ب.بايت</translation>
    </message>
    <message>
        <source>hashed %1 of %2</source>
        <extracomment>How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.</extracomment>
        <translation>لُبِّد %1 من %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>بقي %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>أظهر</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>”%1“ ليس ملفًا على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>لم يُعثر على ”%1“.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>تتعذّر قراءة ”%1“.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>”%1“ مجلد: أرسل الملفات التي فيه، أو أرشيفًا له.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>أدخل مفتاح API الخاص بـQuillane (الإعدادات ← الوصول إلى API، ”Settings → API access“).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>أفلت ملفًا واحدًا على الأقل أو اختره أولًا.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>أفلت الملفات هنا  (أو انقر للاختيار)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>ملف واحد جاهز — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n ملف جاهز — %1، …</numerusform>
            <numerusform>%n ملف جاهز — %1، …</numerusform>
            <numerusform>%n ملفان جاهزان — %1، …</numerusform>
            <numerusform>%n ملفات جاهزة — %1، …</numerusform>
            <numerusform>%n ملفًا جاهزًا — %1، …</numerusform>
            <numerusform>%n ملف جاهز — %1، …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>ملف واحد — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n ملف — %1، …</numerusform>
            <numerusform>%n ملف — %1، …</numerusform>
            <numerusform>%n ملفان — %1، …</numerusform>
            <numerusform>%n ملفات — %1، …</numerusform>
            <numerusform>%n ملفًا — %1، …</numerusform>
            <numerusform>%n ملف — %1، …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>أُرسل. الوصلة الآمنة (أُرسلت بالبريد أيضًا):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>تم. وصلتك الآمنة:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>وصلتك الآمنة جاهزة</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>فشل الإرسال</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>اختر ملفات لإرسالها</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — إرسال آمن</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>اسحب الملفات إلى الأسفل، أو انقر للاختيار. نشفّرها ونعطيك وصلة آمنة.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>مفتاح API الخاص بـQuillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>الخادوم (اتركه على المبدئي ما لم يُطلب غير ذلك)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>أرسل بالبريد إلى (اختياري — افصل بفواصل؛ فارغ = الوصلة فقط)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>كلمة سر التنزيل (اختيارية)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>الصلاحية (أيام)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>ارفع واحصل على وصلة آمنة</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>تقدّم الرفع</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>الوصلة الآمنة</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>تُرسَل الملفات عبر ”أرسل عبر Quillane“ في قائمة مدير الملفات.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
