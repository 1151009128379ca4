<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>執行「%1 --help」以查看選項。</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>保存 API 金鑰的鑰匙圈已鎖定：請將其解鎖（重新登入即可），或設定 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>鑰匙圈未及時回應：請再試一次，或設定 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>沒有執行中的鑰匙圈可保存 API 金鑰：請設定 QUILLANE_API_KEY，或啟動一個鑰匙圈（GNOME Keyring 或 KWallet），並在 Quillane 視窗中輸入一次金鑰。</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>無法讀取鑰匙圈中的 API 金鑰：請在 Quillane 視窗中重新輸入，或設定 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>沒有 API 金鑰：請在 Quillane 視窗中輸入一次，或設定 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>伺服器位址不是有效的網址：請在前面加上 https://（https://%1）。</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days 需要整數的天數，而不是「%1」。</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>安全地傳送檔案並輸出安全連結。</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>用法</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>引數</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>顯示此說明並離開</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>顯示版本並離開</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>電子郵件收件者，以逗號分隔</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>傳輸到期前的天數（預設 %1；0 或更小：永不到期）</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>服務的位址（預設：視窗中的伺服器，否則為 %1）</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>傳輸的主旨</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>在終端機中詢問下載密碼（輸入兩次）</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>從 FILE 的第一行讀取下載密碼（- 表示標準輸入；也可以是管道）</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>不顯示進度</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>輸出一個 JSON 物件而非連結：url、files（name、size、chunks）、bytes_uploaded、bytes_held；失敗時為 error 與 exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>要傳送的檔案</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>請指定 --password 或 --password-file，不要同時指定。</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>密碼是空的。</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>密碼不是有效的 UTF-8 文字。</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>無法將連結寫入標準輸出。</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>密碼超過 64 KiB。</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password 需要在終端機中輸入，但目前沒有終端機：請使用 --password-file。</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>下載密碼：</translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>再輸入一次：</translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>無法從終端機讀取密碼：%1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>無法從標準輸入讀取密碼：%1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>無法從「%1」讀取密碼：%2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>密碼含有控制字元，下載檔案時無法輸入。</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>傳送在要求傳輸之後被停止：傳輸可能已經建立，但沒有收到它的連結。</translation>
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
        <translation>用法: quillane-share [FILE]...
開啟 Quillane 視窗並預先放入這些檔案，如同將它們拖放到視窗上一樣。請檢查金鑰、收件者、
密碼與有效期限，然後照常按下按鈕。

每個 FILE 是一個路徑或 file:// 位址，與檔案管理員傳遞的形式相同。資料夾、不存在或無法讀取的
檔案與其他位址會被略過，視窗會說明這一點。

選項:
  -h, --help          顯示此說明並離開
  --version           顯示版本並離開
  --files0-from=FILE  一併傳送 FILE 中列出的檔案（每個名稱以 NUL 位元組結尾；- 表示標準輸入）
  --                  將其後的所有引數都視為檔案
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>無法從「%1」讀取要傳送的檔案：%2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from 需要一個檔案（- 表示標準輸入）。</translation>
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
        <translation>連結輸出到標準輸出，進度輸出到標準錯誤：在終端機上為原地重繪的一行；其他情況（檔案、
管道、TERM=dumb）每個檔案與階段各一行；使用 --quiet 時不輸出。

如果設定了環境變數 QUILLANE_API_KEY 且不是空的，就從中取得 API 金鑰；否則從 Quillane
視窗保存的鑰匙圈項目中取得。沒有任何選項接受金鑰。

結束代碼:
  0    已傳送
  1    服務或連線失敗
  2    用法錯誤：未知的選項、未指定檔案、天數不是整數、伺服器位址無效、要求輸入的密碼是空的、
       不是 UTF-8 或超過 64 KiB
  3    檔案無法讀取、不是一般檔案，或在傳送過程中被變更；或所有檔案都是空的
       （「沒有要傳送的檔案。」）
  4    沒有 API 金鑰（未儲存，或鑰匙圈已鎖定、沒有回應或未執行），或金鑰被拒絕
  130  已中斷（Ctrl+C、SIGTERM 或 SIGHUP）；傳輸請求送出後，第一次停止會等待它的連結，
       連結隨後會被輸出（結束代碼 0）
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>未知的選項：%1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>未指定檔案</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>選項「%1」需要一個值</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>選項「%1」只能指定一次</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>無效的命令列：%1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>傳送已停止。</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>沒有要傳送的檔案。</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>「%1」在傳送過程中被變更，請再試一次。</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>無法讀取「%1」：%2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>「%1」不是一般檔案。</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>連線到伺服器失敗：%1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>連線到伺服器失敗：伺服器回應前連線已關閉。由於伺服器可能已執行該請求，因此沒有重新傳送。</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>無法啟動網路函式庫。</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>網路函式庫缺少必要的安全防護：%1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>您的 Quillane API 金鑰未被接受。請檢查金鑰（「設定 → API 存取」，「Settings → API access」），並確認您的方案包含 API。</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>API 金鑰含有不允許的字元。</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>伺服器位址不是有效的網址。</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>請使用 https:// 伺服器位址：API 金鑰絕不會以未加密的方式傳送。</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>伺服器沒有傳回連結。</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>發生問題（HTTP %1）。</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>伺服器傳回了異常龐大的回應。</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>OpenSSL 未提供 SHA-256。</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>OpenSSL 中的 SHA-256 計算失敗。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>發生問題，請再試一次。</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>記憶體不足，無法完成傳送。</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>發生未預期的錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>連線到伺服器失敗：找不到伺服器名稱。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>連線到伺服器失敗：無法連上伺服器。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>連線到伺服器失敗：伺服器回應逾時。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>連線到伺服器失敗：伺服器的憑證不受信任。</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>連線到伺服器失敗：無法建立安全連線。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>連線到伺服器失敗：連線已中斷。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>連線到伺服器失敗：伺服器沒有回應。</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>正在讀取：%1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>正在上傳：%1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>正在建立安全連結</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>正在讀取 %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>正在上傳 %1/%2</translation>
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
        <translation>已計算雜湊 %1 / %2</translation>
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
        <translation>剩餘 %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>「%1」不是這部電腦上的檔案。</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>無法讀取「%1」。</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>「%1」是資料夾：請傳送其中的檔案，或將它壓縮後傳送。</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>請輸入您的 Quillane API 金鑰（位於網頁版的「設定 → API 存取」，「Settings → API access」）。</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>請先拖放或選擇至少一個檔案。</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>將檔案拖放到這裡  （或按一下來選擇）</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>已備妥 1 個檔案：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>已備妥 %n 個檔案：%1 等</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 個檔案：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n 個檔案：%1 等</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>已傳送。安全連結（也已透過電子郵件寄出）：</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>完成。您的安全連結：</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>您的安全連結已就緒</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>傳送失敗</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>選擇要傳送的檔案</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — 安全傳送</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>將檔案拖曳到下方，或按一下來選擇。我們會加密檔案並提供您安全連結。</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>您的 Quillane API 金鑰</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>伺服器（除非另有指示，否則請保留預設值）</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>寄送電子郵件給（選填，以逗號分隔；留空 = 僅產生連結）</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>下載密碼（選填）</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>有效期限（天）</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>上傳並取得安全連結</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>上傳進度</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>安全連結</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>複製</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>請使用檔案管理員選單中的「使用 Quillane 傳送」來傳送檔案。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
