<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>옵션을 보려면 “%1 --help”를 실행하십시오.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>알 수 없는 옵션 “%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>API 키를 보관하는 키 모음이 잠겨 있습니다. 잠금을 해제하거나(다시 로그인하면 해제됩니다) QUILLANE_API_KEY를 설정하십시오.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>키 모음이 제때 응답하지 않았습니다. 다시 시도하거나 QUILLANE_API_KEY를 설정하십시오.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>API 키를 보관할 키 모음이 실행 중이 아닙니다. QUILLANE_API_KEY를 설정하거나, 키 모음(GNOME Keyring 또는 KWallet)을 시작하고 Quillane 창에서 키를 한 번 입력하십시오.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>키 모음에 있는 API 키를 읽을 수 없습니다. Quillane 창에서 키를 다시 입력하거나 QUILLANE_API_KEY를 설정하십시오.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>API 키가 없습니다. Quillane 창에서 키를 한 번 입력하거나 QUILLANE_API_KEY를 설정하십시오.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>서버 주소가 올바른 웹 주소가 아닙니다. 앞에 https://를 붙이십시오(https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days에는 “%1” 대신 일수를 정수로 지정하십시오.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>파일을 안전하게 보내고 보안 링크를 출력합니다.</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>사용법</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>인수</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>이 도움말을 표시하고 끝냅니다</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>버전을 표시하고 끝냅니다</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>받는 사람 전자메일 주소(쉼표로 구분)</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>전송이 만료될 때까지의 일수(기본값 %1, 0 이하: 만료 없음)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>서비스 주소(기본값: 창에 설정된 서버, 없으면 %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>전송의 제목</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>터미널에서 다운로드 암호를 두 번 묻습니다</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>FILE의 첫 줄에서 다운로드 암호를 읽습니다(표준 입력은 -, 파이프도 가능)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>진행 상황을 표시하지 않습니다</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>링크 대신 JSON 객체 하나를 출력합니다: url, files(name, size, chunks), bytes_uploaded, bytes_held, 실패하면 error와 exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>보낼 파일</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>--password와 --password-file 중 하나만 지정하십시오.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>암호가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>암호가 올바른 UTF-8이 아닙니다.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>링크를 표준 출력에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>암호가 64 KiB보다 깁니다.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password는 터미널에서 암호를 묻는데 터미널이 없습니다. --password-file을 사용하십시오.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>다운로드 암호: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>다시 입력: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>터미널에서 암호를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>두 암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>표준 입력에서 암호를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>“%1”에서 암호를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>암호에 제어 문자가 있어 파일을 다운로드할 때 입력할 수 없습니다.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>전송을 요청한 뒤에 보내기가 중지되었습니다. 전송이 만들어졌을 수 있지만 그 링크는 받지 못했습니다.</translation>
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
        <translation>사용법: quillane-share [FILE]...
보낼 파일을 넣은 채로 Quillane 창을 엽니다(창에 끌어다 놓은 것과 같습니다). 키, 받는 사람,
암호, 만료 기간을 확인한 다음 평소처럼 버튼을 누르십시오.

각 FILE은 파일 관리자가 넘겨주는 형태의 경로 또는 file:// 주소입니다. 폴더, 없거나 읽을 수
없는 파일, 그 밖의 주소는 제외되며 창에 그 사실이 표시됩니다.

옵션:
  -h, --help          이 도움말을 표시하고 끝냅니다
  --version           버전을 표시하고 끝냅니다
  --files0-from=FILE  FILE에 나열된 파일도 보냅니다(각 이름은 NUL 바이트로 끝남, 표준 입력은 -)
  --                  이후의 모든 인수를 파일로 취급합니다
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>“%1”에서 보낼 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from에는 파일이 필요합니다(표준 입력은 -).</translation>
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
        <translation>링크는 표준 출력으로, 진행 상황은 표준 오류로 나갑니다. 터미널에서는 제자리에서 다시 그리는
한 줄로, 그 밖의 경우(파일, 파이프, TERM=dumb)에는 파일과 단계마다 한 줄씩 출력하며, --quiet이면
출력하지 않습니다.

API 키는 환경 변수 QUILLANE_API_KEY가 설정되어 있고 비어 있지 않으면 거기에서, 그렇지 않으면
Quillane 창이 보관하는 키 모음 항목에서 가져옵니다. 키를 받는 옵션은 없습니다.

종료 코드:
  0    보냄
  1    서비스 또는 연결 실패
  2    사용법 오류: 알 수 없는 옵션, 파일 지정 없음, 정수가 아닌 일수, 잘못된 서버 주소,
       요청한 암호가 비어 있거나 UTF-8이 아니거나 64 KiB를 넘음
  3    파일을 읽을 수 없거나, 일반 파일이 아니거나, 보내는 중에 바뀜. 또는 모든 파일이
       비어 있음(“보낼 파일이 없습니다.”)
  4    API 키 없음(저장된 키가 없거나 키 모음이 잠겨 있거나 응답하지 않거나 실행 중이
       아님), 또는 키가 거부됨
  130  중단됨(Ctrl+C, SIGTERM 또는 SIGHUP). 전송 요청을 보낸 뒤에는 첫 번째 중지가
       링크를 기다렸다가 출력합니다(종료 코드 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>알 수 없는 옵션: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>파일을 지정하지 않았습니다</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>“%1” 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>“%1” 옵션은 한 번만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>잘못된 명령줄: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>보내기가 중지되었습니다.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>보낼 파일이 없습니다.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>“%1” 파일이 보내는 중에 바뀌었습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>“%1” 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>“%1” 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>“%1” 항목은 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>서버에 연결하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>서버 연결에 실패했습니다. 서버가 응답하기 전에 연결이 끊어졌습니다. 서버가 이미 요청을 처리했을 수 있으므로 요청을 다시 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>네트워크 라이브러리를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>네트워크 라이브러리에 필요한 보호 기능이 없습니다: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Quillane API 키가 승인되지 않았습니다. 키(설정 → API 액세스, “Settings → API access”)를 확인하고, 요금제에 API가 포함되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>API 키에 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>서버 주소가 올바른 웹 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>https:// 서버 주소를 사용하십시오. API 키는 암호화되지 않은 채로 전송되는 일이 없습니다.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>서버가 링크를 돌려주지 않았습니다.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>문제가 발생했습니다(HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>서버가 예상보다 큰 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>OpenSSL에서 SHA-256을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>OpenSSL에서 SHA-256 계산에 실패했습니다.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>메모리가 부족하여 보내기를 마칠 수 없었습니다.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>예기치 않은 문제가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>서버에 연결하지 못했습니다: 서버 이름을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>서버에 연결하지 못했습니다: 서버에 접속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>서버에 연결하지 못했습니다: 서버 응답 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>서버에 연결하지 못했습니다: 서버 인증서를 신뢰할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>서버에 연결하지 못했습니다: 보안 연결을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>서버에 연결하지 못했습니다: 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>서버에 연결하지 못했습니다: 서버가 응답을 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>읽는 중: %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>업로드 중: %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>보안 링크를 만드는 중</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>읽는 중 %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>업로드 중 %1/%2</translation>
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
        <translation>해시 계산 %1 / %2</translation>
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
        <translation>%1 남음</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address as given, such as an https:// or smb:// one.</extracomment>
        <translation>“%1” 주소는 이 컴퓨터에 있는 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>“%1” 항목을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>“%1” 항목을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>“%1” 항목은 폴더입니다. 폴더 안의 파일이나 폴더를 압축한 파일을 보내십시오.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Quillane API 키를 입력하십시오(웹 앱의 설정 → API 액세스, “Settings → API access”).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>먼저 파일을 하나 이상 놓거나 선택하십시오.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>여기에 파일 놓기  (또는 클릭하여 선택)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>파일 1개 준비됨 — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>파일 %n개 준비됨 — %1 외</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>파일 1개 — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>파일 %n개 — %1 외</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>보냈습니다. 보안 링크(전자메일로도 보냄):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>완료되었습니다. 보안 링크:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>보안 링크가 준비되었습니다</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>보내기에 실패했습니다</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>보낼 파일 선택</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — 안전하게 보내기</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>파일을 아래로 끌어다 놓거나 클릭하여 선택하십시오. 암호화한 뒤 보안 링크를 드립니다.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Quillane API 키</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>서버(별도 안내가 없으면 기본값 유지)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>받는 사람 전자메일(선택 사항 — 쉼표로 구분, 비워 두면 링크만)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>다운로드 암호(선택 사항)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>만료(일)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>업로드하고 보안 링크 받기</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>업로드 진행률</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>보안 링크</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>복사</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>파일은 파일 관리자 메뉴의 “Quillane으로 보내기”로 보냅니다.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
