<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Seçenekleri görmek için “%1 --help” komutunu çalıştırın.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>bilinmeyen seçenek “%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>API anahtarını saklayan anahtarlık kilitli: kilidini açın (yeniden oturum açmak da açar) ya da QUILLANE_API_KEY değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>Anahtarlık zamanında yanıt vermedi: yeniden deneyin ya da QUILLANE_API_KEY değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>API anahtarını saklayacak çalışan bir anahtarlık yok: QUILLANE_API_KEY değişkenini ayarlayın ya da bir anahtarlık başlatın (GNOME Keyring veya KWallet) ve anahtarı Quillane penceresine bir kez girin.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Anahtarlıktaki API anahtarı okunamadı: anahtarı Quillane penceresine yeniden girin ya da QUILLANE_API_KEY değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>API anahtarı yok: anahtarı Quillane penceresine bir kez girin ya da QUILLANE_API_KEY değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>Sunucu adresi geçerli bir web adresi değil: başına https:// ekleyin (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days gün sayısını tam sayı olarak bekler, “%1” değil.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Dosyaları güvenle gönderir ve güvenli bağlantıyı yazdırır.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argümanlar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Sürümü göster ve çık</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>E-posta alıcıları, virgülle ayrılmış</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Aktarımın süresi dolana kadarki gün sayısı (öntanımlı %1; 0 veya daha az: süresiz)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Hizmetin adresi (öntanımlı: penceredeki sunucu, o yoksa %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Aktarım için bir konu</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Uçbirimde iki kez indirme parolası sor</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>İndirme parolasını FILE dosyasının ilk satırından al (standart girdi için -; boru da olur)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>İlerlemeyi gösterme</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Bağlantı yerine tek bir JSON nesnesi yazdır: url, files (name, size, chunks), bytes_uploaded, bytes_held; hata durumunda error ve exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Gönderilecek dosyalar</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>--password veya --password-file verin, ikisini birden değil.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>Parola boş.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>Parola geçerli bir UTF-8 metni değil.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Bağlantı standart çıktıya yazılamadı.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>Parola 64 KiB&apos;den uzun.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password parolayı uçbirimde sorar, ancak uçbirim yok: --password-file kullanın.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>İndirme parolası: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Yeniden: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Parola uçbirimden okunamadı: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Parola standart girdiden okunamadı: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Parola “%1” dosyasından okunamadı: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>Parola bir denetim karakteri içeriyor; bu karakter dosyalar indirilirken yazılamaz.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>Gönderim, aktarım istendikten sonra durduruldu: aktarım oluşturulmuş olabilir, ancak bağlantısı alınamadı.</translation>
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
        <translation>Kullanım: quillane-share [FILE]...
Quillane penceresini, dosyalar üzerine bırakılmış gibi, gönderilmeye hazır dosyalarla açar. Anahtarı,
alıcıları, parolayı ve geçerlilik süresini kontrol edin, ardından her zamanki gibi düğmeye basın.

Her FILE, dosya yöneticilerinin ilettiği biçimde bir yol ya da file:// adresidir. Klasörler, var olmayan ya
da okunamayan dosyalar ve diğer adresler dışarıda bırakılır; pencere bunu belirtir.

Seçenekler:
  -h, --help          Bu yardımı göster ve çık
  --version           Sürümü göster ve çık
  --files0-from=FILE  FILE içinde adı geçen dosyaları da al, her ad NUL baytıyla biter (standart girdi: -)
  --                  Ardından gelen her argümanı dosya olarak al
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Gönderilecek dosyalar “%1” dosyasından okunamadı: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from bir dosya gerektirir (standart girdi için -).</translation>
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
        <translation>Bağlantı standart çıktıya, ilerleme standart hataya yazılır: uçbirimde yerinde yenilenen tek satır,
başka yerlerde (dosya, boru, TERM=dumb) her dosya ve aşama için düz bir satır, --quiet ile hiçbiri.

API anahtarı, ayarlanmış ve boş değilse QUILLANE_API_KEY ortam değişkeninden, değilse Quillane
penceresinin sakladığı anahtarlık kaydından alınır. Anahtarı hiçbir seçenek almaz.

Çıkış kodları:
  0    gönderildi
  1    hizmet ya da ağ bağlantısı başarısız oldu
  2    kullanım hatası: bilinmeyen bir seçenek, verilmemiş dosya, tam sayı olmayan bir gün değeri, hatalı
       bir sunucu adresi, istenen parolanın boş, UTF-8 dışı ya da 64 KiB&apos;den uzun olması
  3    bir dosya okunamadı, normal bir dosya değildi ya da gönderilirken değişti; ya da tüm dosyalar
       boştu (“Gönderilecek dosya yok.”)
  4    API anahtarı yok (kaydedilmemiş ya da anahtarlık kilitli, yanıt vermiyor veya çalışmıyor) ya da
       anahtar reddedildi
  130  kesildi (Ctrl+C, SIGTERM ya da SIGHUP); aktarım isteği gönderildikten sonra ilk durdurma
       bağlantıyı bekler, ardından onu yazdırır (çıkış kodu 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>bilinmeyen seçenekler: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>dosya belirtilmedi</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>“%1” seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>“%1” seçeneği yalnızca bir kez verilebilir</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>geçersiz komut satırı: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>Gönderim durduruldu.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Gönderilecek dosya yok.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>“%1” gönderilirken değişti. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>“%1” açılamadı: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>“%1” okunamadı: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>“%1” normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>Sunucuyla bağlantı kurulamadı: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>Sunucuyla bağlantı başarısız oldu: bağlantı, sunucu yanıt vermeden kapandı. Sunucu isteği zaten yerine getirmiş olabileceğinden istek yeniden gönderilmedi.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Ağ kitaplığı başlatılamadı.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>Ağ kitaplığında gerekli bir güvenlik önlemi eksik: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Quillane API anahtarınız kabul edilmedi. Anahtarı (Ayarlar → API erişimi, “Settings → API access”) ve planınızın API&apos;yi içerip içermediğini kontrol edin.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>API anahtarı izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>Sunucu adresi geçerli bir web adresi değil.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>https:// adresi kullanın: API anahtarı asla şifrelenmeden gönderilmez.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>Sunucu bir bağlantı döndürmedi.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Bir şeyler ters gitti (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>Sunucu beklenmedik ölçüde büyük bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>OpenSSL&apos;de SHA-256 kullanılamıyor.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>OpenSSL&apos;de SHA-256 hesaplaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Bir şeyler ters gitti. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Gönderimi tamamlamak için yeterli bellek yoktu.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Beklenmedik bir hata oluştu. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: sunucunun adı bulunamadı.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: sunucuya ulaşılamadı.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: sunucu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: sunucunun sertifikasına güvenilmiyor.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: güvenli bağlantı kurulamadı.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: bağlantı kesildi.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>Sunucuyla bağlantı kurulamadı: sunucu yanıt göndermedi.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Okunuyor: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Yükleniyor: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Güvenli bağlantı oluşturuluyor</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Okunuyor %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Yükleniyor %1/%2</translation>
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
        <translation>sağlaması alınan %1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The upload rate: %1 is a size, such as 1.2 MiB.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left, such as 1:23 or 1:02:03.</extracomment>
        <translation>%1 kaldı</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>“%1” bu bilgisayardaki bir dosya değil.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>“%1” bulunamadı.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>“%1” okunamıyor.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>“%1” bir klasör: içindeki dosyaları ya da klasörün bir arşivini gönderin.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Quillane API anahtarınızı girin (web uygulamasında Ayarlar → API erişimi, “Settings → API access”).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Önce en az bir dosya bırakın ya da seçin.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Dosyaları buraya bırakın  (ya da seçmek için tıklayın)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 dosya hazır — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n dosya hazır — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 dosya — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n dosya — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Gönderildi. Güvenli bağlantı (e-postayla da gönderildi):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Tamamlandı. Güvenli bağlantınız:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Güvenli bağlantınız hazır</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Gönderim başarısız oldu</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Gönderilecek dosyaları seçin</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — güvenli gönderim</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Dosyaları aşağı sürükleyin ya da tıklayıp seçin. Şifreleyip size güvenli bir bağlantı veririz.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Quillane API anahtarınız</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Sunucu (aksi belirtilmedikçe öntanımlı değeri bırakın)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>E-posta alıcıları (isteğe bağlı — virgülle ayırın; boş = yalnızca bağlantı)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>İndirme parolası (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Geçerlilik (gün)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Yükle ve güvenli bağlantı al</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Yükleme ilerlemesi</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Güvenli bağlantı</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Dosyalar, dosya yöneticisinin menüsündeki “Quillane ile gönder” ögesiyle gönderilir.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
