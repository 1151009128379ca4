<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>オプションを確認するには「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>API キーを保管しているキーリングがロックされています。ロックを解除する（ログインし直すと解除されます）か、QUILLANE_API_KEY を設定してください。</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>キーリングが時間内に応答しませんでした。もう一度試すか、QUILLANE_API_KEY を設定してください。</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>API キーを保管するキーリングが実行されていません。QUILLANE_API_KEY を設定するか、キーリング（GNOME Keyring または KWallet）を起動して Quillane のウィンドウでキーを一度入力してください。</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>キーリング内の API キーを読み取れませんでした。Quillane のウィンドウでもう一度入力するか、QUILLANE_API_KEY を設定してください。</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>API キーがありません。Quillane のウィンドウで一度入力するか、QUILLANE_API_KEY を設定してください。</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>サーバーアドレスが有効な Web アドレスではありません。先頭に https:// を付けてください（https://%1）。</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days には日数を整数で指定してください（「%1」は指定できません）。</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>ファイルを安全に送信し、安全なリンクを出力します。</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>メールの宛先（カンマ区切り）</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>転送の有効期限までの日数（既定値 %1。0 以下で期限なし）</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>サービスのアドレス（既定：ウィンドウのサーバー、なければ %1）</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>転送の件名</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>端末でダウンロード用パスワードを 2 回尋ねる</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>ダウンロード用パスワードを FILE の 1 行目から読む（- は標準入力。パイプも可）</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>進行状況を表示しない</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>リンクの代わりに JSON オブジェクトを 1 つ出力する：url、files（name、size、chunks）、bytes_uploaded、bytes_held。失敗時は error と exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>送信するファイル</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>--password と --password-file のどちらか一方だけを指定してください。</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>パスワードが空です。</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>パスワードが有効な UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>リンクを標準出力に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>パスワードが 64 KiB を超えています。</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password は端末で入力を求めますが、端末がありません。--password-file を使用してください。</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>ダウンロード用パスワード：</translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>もう一度：</translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>端末からパスワードを読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>2 つのパスワードが一致しません。</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>標準入力からパスワードを読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>「%1」からパスワードを読み取れませんでした：%2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>パスワードに制御文字が含まれています。ファイルのダウンロード時に入力できません。</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>転送を要求した後で送信を中止しました。転送は作成された可能性がありますが、そのリンクは受け取っていません。</translation>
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
        <translation>使い方: quillane-share [FILE]...
送信するファイルを入れた状態で Quillane のウィンドウを開きます（ドロップしたときと同じです）。
キー、宛先、パスワード、有効期限を確認してから、いつもどおりボタンを押してください。

各 FILE は、ファイルマネージャーが渡すとおりのパスまたは file:// アドレスです。フォルダー、
存在しないファイルや読み取れないファイル、その他のアドレスは除外され、ウィンドウにその旨が表示されます。

オプション:
  -h, --help          このヘルプを表示して終了
  --version           バージョンを表示して終了
  --files0-from=FILE  FILE に並ぶファイルも送信対象にする（各名前は NUL バイトで終わる。- は標準入力）
  --                  以降の引数をすべてファイルとして扱う
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>「%1」から送信するファイルを読み取れませんでした：%2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from にはファイルを指定してください（- は標準入力）。</translation>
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
        <translation>リンクは標準出力に、進行状況は標準エラー出力に表示されます（端末ではその場で書き換わる 1 行、
それ以外（ファイル、パイプ、TERM=dumb）ではファイルと段階ごとに 1 行。--quiet では表示しません）。

API キーは、環境変数 QUILLANE_API_KEY が設定されていて空でなければそこから、そうでなければ
Quillane のウィンドウが保管しているキーリングの項目から取得します。キーを指定するオプションは
ありません。

終了コード:
  0    送信完了
  1    サービスまたは接続の失敗
  2    使い方の誤り：不明なオプション、ファイルの指定なし、整数でない日数、不正なサーバー
       アドレス、求めたパスワードが空・UTF-8 以外・64 KiB 超
  3    ファイルを読み取れない、通常のファイルでない、または送信中に変更された。あるいは
       すべてのファイルが空だった（「送信するファイルがありません。」）
  4    API キーがない（保存されていない、またはキーリングがロック中・応答なし・未起動）、
       またはキーが拒否された
  130  中断（Ctrl+C、SIGTERM または SIGHUP）。転送リクエストの送信後は、最初の停止で
       リンクを待ち、そのリンクを出力します（終了コード 0）
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>不明なオプション：%1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>オプション「%1」は 1 回しか指定できません</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>使い方の誤り：%1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>送信を中止しました。</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>送信するファイルがありません。</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>送信中に「%1」が変更されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>「%1」を開けませんでした：%2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>「%1」を読み取れませんでした：%2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>サーバーへの接続に失敗しました：%1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>サーバーへの接続に失敗しました。サーバーが応答する前に接続が閉じられました。サーバーがすでに処理した可能性があるため、リクエストは再送信していません。</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>ネットワークライブラリを初期化できませんでした。</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>ネットワークライブラリに必要な保護機能がありません：%1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Quillane の API キーが受け付けられませんでした。キー（「設定」→「API アクセス」、「Settings → API access」）と、ご利用のプランに API が含まれているかを確認してください。</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>API キーに使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>サーバーアドレスが有効な Web アドレスではありません。</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>https:// のサーバーアドレスを使用してください。API キーは必ず暗号化して送信します。</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>サーバーからリンクが返されませんでした。</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>問題が発生しました（HTTP %1）。</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>サーバーから予想外に大きな応答が送られてきました。</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>OpenSSL で SHA-256 を利用できません。</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>OpenSSL での SHA-256 の計算に失敗しました。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>メモリが不足したため、送信を完了できませんでした。</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>予期しない問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>サーバーへの接続に失敗しました。サーバー名が見つかりません。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>サーバーへの接続に失敗しました。サーバーに接続できません。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>サーバーへの接続に失敗しました。サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>サーバーへの接続に失敗しました。サーバーの証明書が信頼されていません。</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>サーバーへの接続に失敗しました。安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>サーバーへの接続に失敗しました。接続が途中で切断されました。</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>サーバーへの接続に失敗しました。サーバーから応答がありませんでした。</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>読み込み中：%1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>アップロード中：%1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>安全なリンクを作成中</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>読み込み中 %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>アップロード中 %1/%2</translation>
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
        <translation>ハッシュ計算 %1 / %2</translation>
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
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>「%1」はこのコンピューター上のファイルではありません。</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>「%1」を読み取れません。</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>「%1」はフォルダーです。中のファイルか、フォルダーのアーカイブを送信してください。</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Quillane の API キーを入力してください（Web アプリの「設定」→「API アクセス」、「Settings → API access」）。</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>先にファイルを 1 つ以上ドロップするか選択してください。</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>ここにファイルをドロップ  （またはクリックして選択）</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 個のファイルの準備完了：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n 個のファイルの準備完了：%1 ほか</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 個のファイル：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n 個のファイル：%1 ほか</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>送信しました。安全なリンク（メールでも送信済み）：</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>完了しました。安全なリンク：</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>安全なリンクの準備ができました</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>送信に失敗しました</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>送信するファイルを選択</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — 安全な送信</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>下にファイルをドラッグするか、クリックして選んでください。暗号化して安全なリンクを発行します。</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Quillane の API キー</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>サーバー（特に指示がなければ既定のままにしてください）</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>メールの宛先（任意。カンマ区切り。空欄ならリンクのみ）</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>ダウンロード用パスワード（任意）</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>有効期限（日）</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>アップロードして安全なリンクを取得</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>アップロードの進行状況</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>安全なリンク</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>ファイルはファイルマネージャーのメニューの「Quillane で送信」で送ります。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
