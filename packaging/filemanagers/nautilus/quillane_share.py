"""GNOME Files: "Send with Quillane" in the menu of selected files, which starts quillane-share with them.

nautilus-python loads this from /usr/share/nautilus-python/extensions/. It only starts the program: none of
the app runs inside the file manager, and building the menu reads nothing but the selection it is given.
"""

import os

from gi.repository import Gio, GLib, GObject, Nautilus

# Past this many bytes of names, the selection goes through a pipe: a command line holds about 2 MiB with the
# environment (ARG_MAX), and 30,000 files in a deep folder pass that.
LONGEST_COMMAND_LINE = 128 * 1024

ENGLISH = ("Send with Quillane", "Send the selected files securely and get a link to share")
# The item's label and tip in the languages the app speaks, as its desktop entries word them.
TRANSLATIONS = {
    "de": ('Mit Quillane senden', 'Die ausgewählten Dateien sicher senden und einen Link zum Teilen erhalten'),
    "es": ('Enviar con Quillane', 'Enviar los archivos seleccionados de forma segura y obtener un enlace para compartir'),
    "fr": ('Envoyer avec Quillane', 'Envoyer les fichiers sélectionnés en toute sécurité et obtenir un lien à partager'),
    "it": ('Invia con Quillane', 'Invia i file selezionati in modo sicuro e ottieni un link da condividere'),
    "ja": ('Quillane で送信', '選択したファイルを安全に送信し、共有用のリンクを取得'),
    "nl": ('Versturen met Quillane', 'Verstuur de geselecteerde bestanden veilig en krijg een link om te delen'),
    "pl": ('Wyślij przez Quillane', 'Wyślij zaznaczone pliki bezpiecznie i uzyskaj link do udostępnienia'),
    "pt_BR": ('Enviar com Quillane', 'Envie os arquivos selecionados com segurança e obtenha um link para compartilhar'),
    "zh_CN": ('使用 Quillane 发送', '安全发送所选文件并获取分享链接'),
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

    # The programs started whose names are still being written to them.
    _writing = set()

    @classmethod
    def _send(cls, _item, items):
        names = [os.fsencode(item) for item in items]
        if sum(len(name) + 1 for name in names) <= LONGEST_COMMAND_LINE:
            # Not waited for; GLib reaps it.
            GLib.spawn_async(["quillane-share", "--", *items], flags=GLib.SpawnFlags.SEARCH_PATH)
            return
        # The names, each ended by a NUL, written from the main loop: the file manager never waits for the
        # program to take them.
        program = Gio.Subprocess.new(["quillane-share", "--files0-from=-"], Gio.SubprocessFlags.STDIN_PIPE)
        cls._writing.add(program)
        data = GLib.Bytes.new(b"".join(name + b"\0" for name in names))
        program.communicate_async(data, None, cls._written)

    @classmethod
    def _written(cls, program, result):
        try:
            program.communicate_finish(result)
        except GLib.Error:
            pass  # the window, once up, says what it has; a program that ended early has said why
        cls._writing.discard(program)
