"""GNOME Files: "Send with Quillane" in the menu of selected files, which starts quillane-share with them.

nautilus-python loads this from /usr/share/nautilus-python/extensions/. It only starts the program: none of
the app runs inside the file manager, and building the menu reads nothing but the selection it is given.
"""

from gi.repository import GLib, GObject, Nautilus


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
        item = Nautilus.MenuItem(
            name="Quillane::SendWith",
            label="Send with Quillane",
            tip="Send the selected files securely and get a link to share",
            icon="com.quillane.Quillane",
        )
        item.connect("activate", self._send, items)
        return [item]

    @staticmethod
    def _send(_item, items):
        # Not waited for; GLib reaps it.
        GLib.spawn_async(["quillane-share", "--", *items], flags=GLib.SpawnFlags.SEARCH_PATH)
