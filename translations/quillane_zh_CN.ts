<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>运行“%1 --help”查看选项。</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>保存 API 密钥的密钥环已锁定：请将其解锁（重新登录即可），或设置 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>密钥环未及时响应：请重试，或设置 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>没有正在运行的密钥环来保存 API 密钥：请设置 QUILLANE_API_KEY，或启动一个密钥环（GNOME Keyring 或 KWallet），然后在 Quillane 窗口中输入一次密钥。</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>无法读取密钥环中的 API 密钥：请在 Quillane 窗口中重新输入，或设置 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>没有 API 密钥：请在 Quillane 窗口中输入一次，或设置 QUILLANE_API_KEY。</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>服务器地址不是有效的网址：请在前面加上 https://（https://%1）。</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days 需要整数天数，而不是“%1”。</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>安全地发送文件并输出安全链接。</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>用法</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>电子邮件收件人，以逗号分隔</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>传输过期前的天数（默认 %1；0 或以下：永不过期）</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>服务地址（默认：窗口中的服务器，否则为 %1）</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>传输的主题</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>在终端中询问下载密码（输入两次）</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>从 FILE 的第一行读取下载密码（- 表示标准输入；也可以是管道）</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>不显示进度</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>输出一个 JSON 对象而不是链接：url、files（name、size、chunks）、bytes_uploaded、bytes_held；失败时为 error 和 exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>要发送的文件</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>请指定 --password 或 --password-file，不要同时指定。</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>密码为空。</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>密码不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>无法将链接写入标准输出。</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>密码超过 64 KiB。</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password 需要在终端中输入，但当前没有终端：请使用 --password-file。</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>下载密码：</translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>再次输入：</translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>无法从终端读取密码：%1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>无法从标准输入读取密码：%1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>无法从“%1”读取密码：%2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>密码包含控制字符，下载文件时无法输入。</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>发送在请求传输之后停止：传输可能已创建，但未收到其链接。</translation>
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
打开 Quillane 窗口并预先放入这些文件，如同将它们拖放到窗口上一样。请检查密钥、收件人、
密码和有效期，然后照常按下按钮。

每个 FILE 是一个路径或 file:// 地址，与文件管理器传递的形式相同。文件夹、不存在或无法读取的文件和
其他地址会被略过，窗口会提示这一点。

选项:
  -h, --help          显示此帮助并退出
  --version           显示版本并退出
  --files0-from=FILE  同时发送 FILE 中列出的文件（每个名称以 NUL 字节结尾；- 表示标准输入）
  --                  将其后的所有参数都视为文件
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>无法从“%1”读取要发送的文件：%2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from 需要一个文件（- 表示标准输入）。</translation>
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
        <translation>链接输出到标准输出，进度输出到标准错误：在终端上为原地刷新的一行；其他情况（文件、管道、TERM=dumb）
每个文件和阶段各一行；使用 --quiet 时不输出。

如果设置了环境变量 QUILLANE_API_KEY 且不为空，则从中获取 API 密钥；否则从 Quillane
窗口保存的密钥环条目中获取。没有任何选项接受密钥。

退出码:
  0    已发送
  1    服务或连接失败
  2    用法错误：未知选项、未指定文件、天数不是整数、服务器地址无效、要求输入的密码为空、
       不是 UTF-8 或超过 64 KiB
  3    文件无法读取、不是常规文件，或在发送过程中被更改；或所有文件均为空
       （“没有要发送的文件。”）
  4    没有 API 密钥（未保存，或密钥环已锁定、无响应或未运行），或密钥被拒绝
  130  已中断（Ctrl+C、SIGTERM 或 SIGHUP）；传输请求发出后，第一次停止会等待其链接，
       链接随后会被输出（退出码 0）
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>未指定文件</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>选项“%1”只能指定一次</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>用法错误：%1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>发送已停止。</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>没有要发送的文件。</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>“%1”在发送过程中发生了更改，请重试。</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>“%1”不是常规文件。</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>连接服务器失败：%1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>连接服务器失败：服务器应答前连接已关闭。由于服务器可能已执行该请求，因此未重新发送。</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>无法启动网络库。</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>网络库缺少必要的安全保护：%1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>您的 Quillane API 密钥未被接受。请检查密钥（“设置 → API 访问”，“Settings → API access”），并确认您的套餐包含 API。</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>API 密钥包含不允许的字符。</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>服务器地址不是有效的网址。</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>请使用 https:// 服务器地址：API 密钥绝不会以未加密的方式发送。</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>服务器未返回链接。</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>发生错误（HTTP %1）。</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>服务器返回的响应意外过大。</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>OpenSSL 不提供 SHA-256。</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>OpenSSL 中的 SHA-256 计算失败。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>发生错误，请重试。</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>内存不足，无法完成发送。</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>发生意外错误，请重试。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>连接服务器失败：找不到服务器名称。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>连接服务器失败：无法访问服务器。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>连接服务器失败：服务器应答超时。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>连接服务器失败：服务器证书不受信任。</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>连接服务器失败：无法建立安全连接。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>连接服务器失败：连接中断。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>连接服务器失败：服务器未作任何应答。</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>正在读取：%1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>正在上传：%1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>正在创建安全链接</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>正在读取 %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>正在上传 %1/%2</translation>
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
        <translation>已计算哈希 %1 / %2</translation>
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
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>“%1”不是此计算机上的文件。</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>“%1”是文件夹：请发送其中的文件，或将其打包后发送。</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>请输入您的 Quillane API 密钥（位于网页版的“设置 → API 访问”，“Settings → API access”）。</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>请先拖入或选择至少一个文件。</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>将文件拖放到这里  （或点击选择）</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>已准备 1 个文件：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>已准备 %n 个文件：%1 等</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 个文件：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n 个文件：%1 等</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>已发送。安全链接（已同时通过邮件发送）：</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>完成。您的安全链接：</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>您的安全链接已就绪</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>发送失败</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>选择要发送的文件</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — 安全发送</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>将文件拖到下方，或点击选择。我们会加密文件并为您生成安全链接。</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>您的 Quillane API 密钥</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>服务器（如无特别说明，请保留默认值）</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>发送邮件至（可选，用逗号分隔；留空 = 仅生成链接）</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>下载密码（可选）</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>有效期（天）</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>上传并获取安全链接</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>上传进度</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>安全链接</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>请在文件管理器菜单中使用“使用 Quillane 发送”来发送文件。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
