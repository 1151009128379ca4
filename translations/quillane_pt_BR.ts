<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Run “%1 --help” for the options.</source>
        <translation>Execute “%1 --help” para ver as opções.</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>The keychain that keeps the API key is locked: unlock it (logging in again does), or set QUILLANE_API_KEY.</source>
        <translation>O chaveiro que guarda a chave de API está bloqueado: desbloqueie-o (entrar novamente na sessão faz isso) ou defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The keychain did not answer in time: try again, or set QUILLANE_API_KEY.</source>
        <translation>O chaveiro não respondeu a tempo: tente novamente ou defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No keychain is running to keep the API key: set QUILLANE_API_KEY, or start one (GNOME Keyring or KWallet) and enter the key once in the Quillane window.</source>
        <translation>Nenhum chaveiro está em execução para guardar a chave de API: defina QUILLANE_API_KEY ou inicie um (GNOME Keyring ou KWallet) e digite a chave uma vez na janela do Quillane.</translation>
    </message>
    <message>
        <source>The API key in the keychain could not be read: enter it again in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Não foi possível ler a chave de API do chaveiro: digite-a novamente na janela do Quillane ou defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>No API key: enter it once in the Quillane window, or set QUILLANE_API_KEY.</source>
        <translation>Nenhuma chave de API: digite-a uma vez na janela do Quillane ou defina QUILLANE_API_KEY.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address: add https:// to it (https://%1).</source>
        <translation>O endereço do servidor não é um endereço web válido: adicione https:// (https://%1).</translation>
    </message>
    <message>
        <source>--days takes a whole number of days, not “%1”.</source>
        <translation>--days aceita um número inteiro de dias, não “%1”.</translation>
    </message>
    <message>
        <source>Sends files securely and prints the secure link.</source>
        <translation>Envia arquivos com segurança e exibe o link seguro.</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Mostrar a versão e sair</translation>
    </message>
    <message>
        <source>E-mail recipients, separated by commas</source>
        <translation>Destinatários de e-mail, separados por vírgulas</translation>
    </message>
    <message>
        <source>Days until the transfer expires (default %1; 0 or less: no expiry)</source>
        <translation>Dias até a transferência expirar (padrão %1; 0 ou menos: sem expiração)</translation>
    </message>
    <message>
        <source>The service&apos;s address (default: the window&apos;s server, else %1)</source>
        <translation>Endereço do serviço (padrão: o servidor da janela; senão, %1)</translation>
    </message>
    <message>
        <source>A subject for the transfer</source>
        <translation>Um assunto para a transferência</translation>
    </message>
    <message>
        <source>Ask for a download password on the terminal, twice</source>
        <translation>Pedir uma senha para download no terminal, duas vezes</translation>
    </message>
    <message>
        <source>Take the download password from the first line of FILE (- for standard input; a pipe will do)</source>
        <translation>Ler a senha para download da primeira linha de FILE (- para a entrada padrão; um pipe serve)</translation>
    </message>
    <message>
        <source>Show no progress</source>
        <translation>Não mostrar o progresso</translation>
    </message>
    <message>
        <source>Print one JSON object instead of the link: url, files (name, size, chunks), bytes_uploaded, bytes_held; on a failure, error and exit_code</source>
        <extracomment>url, files, name, size, chunks, bytes_uploaded, bytes_held, error and exit_code are the JSON keys.</extracomment>
        <translation>Exibir um objeto JSON em vez do link: url, files (name, size, chunks), bytes_uploaded, bytes_held; em caso de falha, error e exit_code</translation>
    </message>
    <message>
        <source>The files to send</source>
        <translation>Os arquivos a enviar</translation>
    </message>
    <message>
        <source>Give --password or --password-file, not both.</source>
        <translation>Use --password ou --password-file, não ambos.</translation>
    </message>
    <message>
        <source>The password is empty.</source>
        <translation>A senha está vazia.</translation>
    </message>
    <message>
        <source>The password is not valid UTF-8.</source>
        <translation>A senha não está em UTF-8 válido.</translation>
    </message>
    <message>
        <source>Could not write the link to standard output.</source>
        <translation>Não foi possível escrever o link na saída padrão.</translation>
    </message>
    <message>
        <source>The password is longer than 64 KiB.</source>
        <translation>A senha tem mais de 64 KiB.</translation>
    </message>
    <message>
        <source>--password asks on a terminal, and there is none: use --password-file.</source>
        <translation>--password pede a senha em um terminal, e não há nenhum: use --password-file.</translation>
    </message>
    <message>
        <source>Download password: </source>
        <extracomment>The prompt, after which the password is typed on the same line.</extracomment>
        <translation>Senha para download: </translation>
    </message>
    <message>
        <source>Again: </source>
        <extracomment>The second prompt, to confirm the password.</extracomment>
        <translation>Repita: </translation>
    </message>
    <message>
        <source>Could not read the password from the terminal: %1</source>
        <translation>Não foi possível ler a senha do terminal: %1</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>As duas senhas não coincidem.</translation>
    </message>
    <message>
        <source>Could not read the password from standard input: %1</source>
        <translation>Não foi possível ler a senha da entrada padrão: %1</translation>
    </message>
    <message>
        <source>Could not read the password from “%1”: %2</source>
        <translation>Não foi possível ler a senha de “%1”: %2</translation>
    </message>
    <message>
        <source>The password holds a control character, which cannot be typed to download the files.</source>
        <translation>A senha contém um caractere de controle, que não pode ser digitado para baixar os arquivos.</translation>
    </message>
    <message>
        <source>The send was stopped once the transfer was requested: the transfer may have been created, but its link was not received.</source>
        <translation>O envio foi interrompido depois que a transferência foi solicitada: a transferência pode ter sido criada, mas o link dela não foi recebido.</translation>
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
Abre a janela do Quillane com os arquivos prontos para envio, como se tivessem sido soltos nela. Confira
a chave, os destinatários, a senha e a expiração e pressione o botão como de costume.

Cada FILE é um caminho ou um endereço file://, como os gerenciadores de arquivos os passam. Pastas, arquivos
que não existem ou não podem ser lidos e outros endereços são deixados de fora, e a janela avisa.

Opções:
  -h, --help          Mostrar esta ajuda e sair
  --version           Mostrar a versão e sair
  --files0-from=FILE  Também os arquivos de FILE, cada um terminado por um byte NUL (- para a entrada padrão)
  --                  Tratar todos os argumentos seguintes como arquivos
</translation>
    </message>
    <message>
        <source>Could not read the files to send from “%1”: %2</source>
        <translation>Não foi possível ler os arquivos a enviar de “%1”: %2</translation>
    </message>
    <message>
        <source>--files0-from needs a file (- for standard input).</source>
        <translation>--files0-from precisa de um arquivo (- para a entrada padrão).</translation>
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
        <translation>O link vai para a saída padrão e o progresso para a saída de erro padrão: em um terminal, uma linha
redesenhada no lugar; nos demais casos (arquivo, pipe, TERM=dumb), uma linha por arquivo e etapa; nada com
--quiet.

A chave de API vem da variável de ambiente QUILLANE_API_KEY quando ela está definida e não vazia; senão,
da entrada do chaveiro mantida pela janela do Quillane. Nenhuma opção recebe a chave.

Códigos de saída:
  0    enviado
  1    o serviço ou a conexão falhou
  2    uso: uma opção desconhecida, nenhum arquivo informado, um número de dias que não é inteiro, um
       endereço de servidor inválido, uma senha pedida que está vazia, não está em UTF-8 ou passa de 64 KiB
  3    um arquivo não pôde ser lido, não era um arquivo comum ou foi alterado durante o envio; ou todos os
       arquivos estavam vazios (“Nenhum arquivo para enviar.”)
  4    nenhuma chave de API (nenhuma guardada, ou o chaveiro bloqueado, sem resposta ou não em execução),
       ou a chave foi recusada
  130  interrompido (Ctrl+C, SIGTERM ou SIGHUP); depois que a solicitação de transferência sai, uma
       primeira parada espera pelo link, que então é exibido (saída 0)
</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <extracomment>%1: the options as typed, each after a space.</extracomment>
        <translation>opções desconhecidas: %1</translation>
    </message>
    <message>
        <source>no file given</source>
        <extracomment>After &quot;quillane-send: &quot;, as &quot;unknown option “%1”&quot; is; no FILE was given.</extracomment>
        <translation>nenhum arquivo informado</translation>
    </message>
    <message>
        <source>option “%1” needs a value</source>
        <extracomment>%1: the option as typed (-d, --days).</extracomment>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>option “%1” may be given only once</source>
        <extracomment>%1: the option&apos;s long name (--days), given twice or more.</extracomment>
        <translation>a opção “%1” só pode ser informada uma vez</translation>
    </message>
    <message>
        <source>invalid command line: %1</source>
        <extracomment>%1: CLI11&apos;s own description of the mistake, in English.</extracomment>
        <translation>uso incorreto: %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The send was stopped.</source>
        <translation>O envio foi interrompido.</translation>
    </message>
    <message>
        <source>No files to send.</source>
        <translation>Nenhum arquivo para enviar.</translation>
    </message>
    <message>
        <source>“%1” changed while it was being sent. Try again.</source>
        <translation>“%1” foi alterado durante o envio. Tente novamente.</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2</source>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file.</source>
        <translation>“%1” não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1</source>
        <translation>A conexão com o servidor falhou: %1</translation>
    </message>
    <message>
        <source>The connection to the server failed: it closed before the server answered. The request was not sent again, since the server may already have carried it out.</source>
        <translation>A conexão com o servidor falhou: ela foi encerrada antes que o servidor respondesse. A solicitação não foi reenviada, pois o servidor pode já tê-la executado.</translation>
    </message>
    <message>
        <source>The network library could not be started.</source>
        <translation>Não foi possível iniciar a biblioteca de rede.</translation>
    </message>
    <message>
        <source>The network library lacks a needed safeguard: %1</source>
        <translation>A biblioteca de rede não tem uma proteção necessária: %1</translation>
    </message>
    <message>
        <source>Your Quillane API key was not accepted. Check it (Settings → API access) and that your plan includes the API.</source>
        <translation>Sua chave de API do Quillane não foi aceita. Verifique-a (Configurações → Acesso à API, “Settings → API access”) e se o seu plano inclui a API.</translation>
    </message>
    <message>
        <source>The API key contains characters that are not allowed.</source>
        <translation>A chave de API contém caracteres não permitidos.</translation>
    </message>
    <message>
        <source>The server address is not a valid web address.</source>
        <translation>O endereço do servidor não é um endereço web válido.</translation>
    </message>
    <message>
        <source>Use an https:// server address: the API key is never sent unencrypted.</source>
        <translation>Use um endereço https://: a chave de API nunca é enviada sem criptografia.</translation>
    </message>
    <message>
        <source>The server did not return a link.</source>
        <translation>O servidor não retornou um link.</translation>
    </message>
    <message>
        <source>Something went wrong (HTTP %1).</source>
        <translation>Algo deu errado (HTTP %1).</translation>
    </message>
    <message>
        <source>The server sent an unexpectedly large answer.</source>
        <translation>O servidor enviou uma resposta inesperadamente grande.</translation>
    </message>
    <message>
        <source>SHA-256 is not available from OpenSSL.</source>
        <translation>O SHA-256 não está disponível no OpenSSL.</translation>
    </message>
    <message>
        <source>SHA-256 computation failed in OpenSSL.</source>
        <translation>O cálculo do SHA-256 falhou no OpenSSL.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the send.</source>
        <translation>Não havia memória suficiente para concluir o envio.</translation>
    </message>
    <message>
        <source>Something unexpected went wrong. Try again.</source>
        <translation>Ocorreu um erro inesperado. Tente novamente.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s name could not be found.</source>
        <extracomment>In place of the network library&apos;s English words, in every language but English: the server&apos;s name was not found (DNS).</extracomment>
        <translation>A conexão com o servidor falhou: o nome do servidor não foi encontrado.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server could not be reached.</source>
        <extracomment>In place of the network library&apos;s English words: nothing took the connection at the server&apos;s address and port (refused, unreachable).</extracomment>
        <translation>A conexão com o servidor falhou: não foi possível alcançar o servidor.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server took too long to answer.</source>
        <extracomment>In place of the network library&apos;s English words: the time allowed for connecting or answering ran out.</extracomment>
        <translation>A conexão com o servidor falhou: o servidor demorou demais para responder.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server&apos;s certificate is not trusted.</source>
        <extracomment>In place of the network library&apos;s English words: the server&apos;s TLS certificate could not be verified.</extracomment>
        <translation>A conexão com o servidor falhou: o certificado do servidor não é confiável.</translation>
    </message>
    <message>
        <source>The connection to the server failed: no secure connection could be made.</source>
        <extracomment>In place of the network library&apos;s English words: the TLS handshake failed.</extracomment>
        <translation>A conexão com o servidor falhou: não foi possível estabelecer uma conexão segura.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the connection was broken off.</source>
        <extracomment>In place of the network library&apos;s English words: the connection was reset, or sending or receiving failed midway.</extracomment>
        <translation>A conexão com o servidor falhou: a conexão foi interrompida.</translation>
    </message>
    <message>
        <source>The connection to the server failed: the server sent no answer.</source>
        <extracomment>In place of the network library&apos;s English words: the server closed the connection without a byte of answer.</extracomment>
        <translation>A conexão com o servidor falhou: o servidor não enviou nenhuma resposta.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Reading %1</source>
        <extracomment>The window&apos;s status line while a file is read and hashed; %1 is its name, which a long line cuts.</extracomment>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <extracomment>The window&apos;s status line while a file&apos;s chunks go up; %1 is its name.</extracomment>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>Creating secure link</source>
        <translation>Criando link seguro</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Reading %1/%2</source>
        <extracomment>Heads the progress line while a file is read and hashed: its place among the files, &quot;2/5&quot;.</extracomment>
        <translation>Lendo %1/%2</translation>
    </message>
    <message>
        <source>Uploading %1/%2</source>
        <translation>Enviando %1/%2</translation>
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
        <translation>faltam %1</translation>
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
        <translation>“%1” não é um arquivo deste computador.</translation>
    </message>
    <message>
        <source>“%1” was not found.</source>
        <translation>“%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Não é possível ler “%1”.</translation>
    </message>
    <message>
        <source>“%1” is a folder: send the files in it, or an archive of it.</source>
        <translation>“%1” é uma pasta: envie o conteúdo dela ou um arquivo compactado.</translation>
    </message>
    <message>
        <source>Enter your Quillane API key (Settings → API access in the web app).</source>
        <extracomment>&quot;Settings → API access&quot;: the web app&apos;s menu and page where the key is made.</extracomment>
        <translation>Digite sua chave de API do Quillane (no aplicativo web: Configurações → Acesso à API, “Settings → API access”).</translation>
    </message>
    <message>
        <source>Drop or choose at least one file first.</source>
        <translation>Primeiro solte ou escolha pelo menos um arquivo.</translation>
    </message>
    <message>
        <source>Drop files here  (or click to choose)</source>
        <extracomment>Two spaces before the parenthesis, as in every language.</extracomment>
        <translation>Solte arquivos aqui  (ou clique para escolher)</translation>
    </message>
    <message>
        <source>1 file ready — %1</source>
        <extracomment>%1 is the file&apos;s name; a long one is cut at the end of the text.</extracomment>
        <translation>1 arquivo pronto — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files ready — %1, …</source>
        <extracomment>Two files or more (the one-file text is its own): %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n arquivo pronto — %1, …</numerusform>
            <numerusform>%n arquivos prontos — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file — %1</source>
        <translation>1 arquivo — %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files — %1, …</source>
        <extracomment>Two files or more: %n the number, %1 the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n arquivo — %1, …</numerusform>
            <numerusform>%n arquivos — %1, …</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sent. Secure link (also emailed):</source>
        <translation>Enviado. Link seguro (também enviado por e-mail):</translation>
    </message>
    <message>
        <source>Done. Your secure link:</source>
        <translation>Pronto. Seu link seguro:</translation>
    </message>
    <message>
        <source>Your secure link is ready</source>
        <translation>Seu link seguro está pronto</translation>
    </message>
    <message>
        <source>The send failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Choose files to send</source>
        <extracomment>What a screen reader calls the drop zone, a button that opens the file chooser.</extracomment>
        <translation>Escolher arquivos para enviar</translation>
    </message>
    <message>
        <source>Quillane — secure send</source>
        <translation>Quillane — envio seguro</translation>
    </message>
    <message>
        <source>Drag files below, or click to choose. We encrypt and give you a secure link.</source>
        <translation>Arraste arquivos abaixo ou clique. Nós criptografamos e geramos um link seguro.</translation>
    </message>
    <message>
        <source>Your Quillane API key</source>
        <translation>Sua chave de API do Quillane</translation>
    </message>
    <message>
        <source>Server (leave as default unless told otherwise)</source>
        <translation>Servidor (mantenha o padrão, salvo orientação em contrário)</translation>
    </message>
    <message>
        <source>Email to (optional — comma separated; blank = link only)</source>
        <translation>Enviar por e-mail para (opcional — separados por vírgula; em branco = só o link)</translation>
    </message>
    <message>
        <source>Download password (optional)</source>
        <extracomment>Shares its row with the days caption: at most about 420 pixels at 11 pixels.</extracomment>
        <translation>Senha para download (opcional)</translation>
    </message>
    <message>
        <source>Expires (days)</source>
        <extracomment>Caption of the field with the days until the link expires; 110 pixels wide at 11 pixels.</extracomment>
        <translation>Expiração (dias)</translation>
    </message>
    <message>
        <source>Upload &amp; get secure link</source>
        <extracomment>The &quot;&amp;&quot; is shown as it is: it marks no shortcut.</extracomment>
        <translation>Enviar e obter link seguro</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progresso do envio</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>Link seguro</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Copies the link; the button is 82 pixels wide.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Files are sent with “Send with Quillane” in the file manager&apos;s menu.</source>
        <extracomment>Shown when the window was started with files, which it does not take; the quoted name is the file managers&apos; menu entry (&quot;Send with Quillane&quot; as translated there).</extracomment>
        <translation>Envie arquivos com “Enviar com Quillane” no menu do gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sentences</comment>
        <extracomment>Two sentences one after the other on the status line: %1 those before, %2 the next. Japanese and Chinese put nothing between them (%1%2); languages that space their sentences keep the space.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
