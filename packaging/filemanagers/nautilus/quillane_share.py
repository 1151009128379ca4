"""GNOME Files: "Send with Quillane" in the menu of selected files, which starts quillane-share with them.

nautilus-python loads this from /usr/share/nautilus-python/extensions/. It only starts the program: none of
the app runs inside the file manager, and building the menu reads nothing but the selection it is given.
"""

import os

import gi
from gi.repository import Gio, GLib, GObject, Nautilus

# Past this many bytes of names, the selection goes through a pipe: a command line holds about 2 MiB with the
# environment (ARG_MAX), and 30,000 files in a deep folder pass that.
LONGEST_COMMAND_LINE = 128 * 1024

# The desktop entry that starts quillane-share, whose name and icon the desktop shows while it starts.
SHARE_ENTRY = "com.quillane.Quillane.Share.desktop"

ENGLISH = ("Send with Quillane", "Send the selected files securely and get a link to share")
# The item's label and tip in the languages the app speaks, as its desktop entries word them.
TRANSLATIONS = {
    "de": ('Mit Quillane senden', 'Die ausgewählten Dateien sicher senden und einen Link zum Teilen erhalten'),
    "es": ('Enviar con Quillane', 'Enviar los archivos seleccionados de forma segura y obtener un enlace para compartir'),
    "fr": ('Envoyer avec Quillane', 'Envoyer les fichiers sélectionnés en toute sécurité et obtenir un lien à partager'),
    "it": ('Invia con Quillane', 'Invia i file selezionati in modo sicuro e ottieni un link da condividere'),
    "ja": ('Quillane で送信', '選択したファイルを安全に送信し、共有用のリンクを取得'),
    "nl": ('Versturen met Quillane', 'Verstuur de geselecteerde bestanden veilig en krijg een link om te delen'),
    "pl": ('Wyślij przez Quillane', 'Bezpieczne wysłanie zaznaczonych plików i uzyskanie odnośnika do udostępnienia'),
    "pt_BR": ('Enviar com Quillane', 'Envie os arquivos selecionados com segurança e obtenha um link para compartilhar'),
    "zh_CN": ('使用 Quillane 发送', '安全发送所选文件并获取分享链接'),
    "ar": ('أرسل عبر Quillane', 'أرسل الملفات المحددة بأمان واحصل على وصلة لمشاركتها'),
    "he": ('שליחה באמצעות Quillane', 'שליחת הקבצים הנבחרים באופן מאובטח וקבלת קישור לשיתוף'),
    "ru": ('Отправить через Quillane', 'Безопасная отправка выбранных файлов и получение ссылки для общего доступа'),
    "uk": ('Надіслати через Quillane', 'Безпечне надсилання вибраних файлів і отримання посилання для поширення'),
    "cs": ('Odeslat přes Quillane', 'Bezpečně odeslat vybrané soubory a získat odkaz ke sdílení'),
    "tr": ('Quillane ile gönder', 'Seçili dosyaları güvenle gönder ve paylaşmak için bir bağlantı al'),
    "ko": ('Quillane으로 보내기', '선택한 파일을 안전하게 보내고 공유할 링크를 받습니다'),
    "zh_TW": ('使用 Quillane 傳送', '安全傳送所選檔案並取得分享連結'),
}


def words():
    """The label and tip in the user's language: the first of the desktop's languages that has them (English
    and C stop the search, as they do for the desktop's own texts)."""
    for name in GLib.get_language_names():
        language = name.split(".")[0].split("@")[0]
        if language == "C" or language.startswith("en"):
            break
        if language in TRANSLATIONS:
            return TRANSLATIONS[language]
    return ENGLISH


class SendWithQuillane(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, *arguments):
        # nautilus-python 4 passes the selected files alone; before it, the window came first.
        files = arguments[-1]
        # A folder cannot be sent: offered for a selection that holds a file. Folders among files go along,
        # and the window says what it left out.
        if all(file.is_directory() for file in files):
            return []
        # A path where there is one (also for a remote folder that GVfs mounts); else the URI, which the
        # window names as not a file on this computer.
        items = [file.get_location().get_path() or file.get_uri() for file in files]
        label, tip = words()
        item = Nautilus.MenuItem(name="Quillane::SendWith", label=label, tip=tip, icon="com.quillane.Quillane")
        item.connect("activate", self._send, items)
        return [item]

    # The names still being written to the programs started.
    _writing = set()

    @classmethod
    def _send(cls, _item, items):
        names = [os.fsencode(item) for item in items]
        # A command line holds text: a name that is not UTF-8 goes through the pipe, as its bytes.
        if sum(len(name) + 1 for name in names) <= LONGEST_COMMAND_LINE and all(_utf8(name) for name in names):
            launch(["quillane-share", "--", *items])
            return
        # The names, each ended by a NUL, written from the main loop: the file manager never waits for the
        # program to take them.
        read_end, write_end = os.pipe()
        try:
            started = launch(["quillane-share", "--files0-from=-"], read_end)
        finally:
            os.close(read_end)
        if not started:
            os.close(write_end)
            return
        os.set_blocking(write_end, False)
        pipe = Gio.UnixOutputStream.new(write_end, True)
        names = Gio.MemoryInputStream.new_from_bytes(GLib.Bytes.new(b"".join(name + b"\0" for name in names)))
        cls._writing.add(pipe)
        flags = Gio.OutputStreamSpliceFlags.CLOSE_SOURCE | Gio.OutputStreamSpliceFlags.CLOSE_TARGET
        pipe.splice_async(names, flags, GLib.PRIORITY_DEFAULT, None, cls._written)

    @classmethod
    def _written(cls, pipe, result):
        try:
            pipe.splice_finish(result)
        except GLib.Error:
            pass  # the window, once up, says what it has; a program that ended early has said why
        cls._writing.discard(pipe)


def _utf8(name):
    try:
        name.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def launch(argv, standard_input=-1):
    """Starts argv as the desktop starts the Share entry: with the display's launch context, which makes the
    token (DESKTOP_STARTUP_ID) that lets the window come to the front on Wayland and ends the launch feedback
    on X11. A plain spawn passes none. The entry's own Exec takes paths (%F) only, so the program runs with
    argv instead: URIs without a path and the pipe go through as the program takes them. False when it could
    not be started."""
    keys = GLib.KeyFile()
    try:
        # Its name, icon and translations for the launch feedback. (PyGObject raises TypeError for an entry
        # that is not installed, and for an Exec whose program is not on PATH.)
        keys.load_from_file(Gio.DesktopAppInfo.new(SHARE_ENTRY).get_filename(), GLib.KeyFileFlags.KEEP_TRANSLATIONS)
    except (TypeError, GLib.Error):
        keys.set_string("Desktop Entry", "Type", "Application")
        keys.set_string("Desktop Entry", "Name", ENGLISH[0])
        keys.set_string("Desktop Entry", "Icon", "com.quillane.Quillane")
    # GIO splits Exec as a shell would, once each "%" field code is expanded: "%%" is a "%".
    keys.set_string("Desktop Entry", "Exec", " ".join(GLib.shell_quote(a).replace("%", "%%") for a in argv))
    keys.set_boolean("Desktop Entry", "StartupNotify", True)
    try:
        program = Gio.DesktopAppInfo.new_from_keyfile(keys)
        # Not waited for; GLib reaps it.
        return program.launch_uris_as_manager_with_fds(
            [], launch_context(), GLib.SpawnFlags.SEARCH_PATH, None, None, None, None, standard_input, -1, -1)
    except (TypeError, GLib.Error):
        return False


def launch_context():
    """The display's launch context; None where there is none to ask (no display, or no GDK for python)."""
    try:
        gi.require_version("Gdk", "4.0")
    except ValueError:
        pass  # GNOME Files before 43 runs on GTK 3, whose GDK has the same call; or GDK's bindings are missing
    try:
        from gi.repository import Gdk
    except ImportError:
        return None
    display = Gdk.Display.get_default()
    return display.get_app_launch_context() if display else None
