"""The file managers' "Send with Quillane": each integration file read by the parser its file manager uses,
and what it starts for a selection. A stub quillane-share on PATH records the arguments it was started with.

Run by CTest with the system's python3 (the one nautilus-python embeds); the arguments name the folder of
the integration files and the Open-With desktop entry.
"""

import importlib.util
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import Gio, GLib, GObject, Nautilus  # noqa: E402

INTEGRATIONS = pathlib.Path(sys.argv[1])
OPEN_WITH_ENTRY = pathlib.Path(sys.argv[2])
APP_ID = "com.quillane.Quillane"
LABEL = "Send with Quillane"


class RecordingProgram:
    """quillane-share as a stub on PATH: it waits until it is let go, then writes its arguments and the launch
    token it was given. Another process takes over one by its folder."""

    def __init__(self, folder=None):
        self.folder = pathlib.Path(folder or tempfile.mkdtemp())
        self.record = self.folder / "arguments"
        self.release = self.folder / "release"
        stub = self.folder / "bin" / "quillane-share"
        self.path = f"{stub.parent}:{os.environ['PATH']}"
        if folder:
            return
        stub.parent.mkdir()
        stub.write_text(
            "#!/bin/sh\n"
            f"for _ in $(seq 200); do [ -e '{self.release}' ] && break; sleep 0.1; done\n"
            f"[ \"$1\" != --files0-from=- ] || cat > '{self.record}.input'\n"
            f"printf '%s' \"${{DESKTOP_STARTUP_ID-(unset)}}\" > '{self.record}.token'\n"
            f"printf '%s\\0' \"$@\" > '{self.record}.part' && mv '{self.record}.part' '{self.record}'\n"
        )
        stub.chmod(0o755)

    def started(self):
        """The arguments of the one start, once it has ended; None when there was none within 20 s. The main
        loop runs meanwhile, as the file manager's does."""
        self.release.touch()
        for _ in range(200):
            if self.record.exists():
                return self.record.read_bytes().decode().split("\0")[:-1]
            while GLib.MainContext.default().iteration(False):
                pass
            time.sleep(0.1)
        return None

    def standard_input(self):
        """What the one start read from its standard input when it was asked to, else None."""
        stdin = self.record.with_name(self.record.name + ".input")
        return stdin.read_bytes() if stdin.exists() else None

    def launch_token(self):
        """The DESKTOP_STARTUP_ID the one start was given, "(unset)" for none."""
        return self.record.with_name(self.record.name + ".token").read_text()

    def remove(self):
        self.release.touch()
        shutil.rmtree(self.folder)


class SelectedFile(GObject.GObject, Nautilus.FileInfo):
    """A file as GNOME Files hands it to a menu provider."""

    def __init__(self, location, directory=False):
        super().__init__()
        self._location = location
        self._directory = directory

    def do_get_location(self):
        return self._location

    def do_get_uri(self):
        return self._location.get_uri()

    def do_get_uri_scheme(self):
        return self._location.get_uri_scheme()

    def do_get_name(self):
        return self._location.get_basename()

    def do_is_directory(self):
        return self._directory


def load_menu_provider():
    """The extension as nautilus-python loads it: the module from its file, then each menu provider in it."""
    path = INTEGRATIONS / "nautilus" / "quillane_share.py"
    found = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    providers = [
        value
        for value in vars(module).values()
        if isinstance(value, type) and issubclass(value, Nautilus.MenuProvider) and value.__module__ == module.__name__
    ]
    assert len(providers) == 1, providers
    return providers[0]()


def key_file(path):
    keys = GLib.KeyFile()
    keys.load_from_file(str(path), GLib.KeyFileFlags.NONE)
    return keys


class Fixture(unittest.TestCase):
    def setUp(self):
        self.program = RecordingProgram()
        self.addCleanup(self.program.remove)
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.report = self.folder / "Quarterly report.pdf"
        self.notes = self.folder / "ünï cødé #1.txt"
        self.photos = self.folder / "Photos"
        self.report.write_bytes(b"%PDF-1.4")
        self.notes.write_text("notes")
        self.photos.mkdir()


class NautilusExtension(Fixture):
    def test_the_menu_item_starts_quillane_share_with_the_selection(self):
        os.environ["PATH"] = self.program.path
        provider = load_menu_provider()
        local = lambda path, directory=False: SelectedFile(Gio.File.new_for_path(str(path)), directory)
        trashed = SelectedFile(Gio.File.new_for_uri("trash:///old.txt"))
        cases = [
            ("files and a folder", [local(self.report), local(self.notes), local(self.photos, True)],
             ["--", str(self.report), str(self.notes), str(self.photos)]),
            ("a file with no path", [trashed, local(self.report)], ["--", "trash:///old.txt", str(self.report)]),
            ("only a folder", [local(self.photos, True)], None),
            ("nothing", [], None),
        ]
        for name, selection, expected in cases:
            with self.subTest(name):
                items = provider.get_file_items(selection)
                if expected is None:
                    self.assertEqual(items, [])
                    continue
                self.assertEqual(len(items), 1)
                item = items[0]
                self.assertEqual(item.props.label, LABEL)
                self.assertEqual(item.props.icon, APP_ID)
                self.program.record.unlink(missing_ok=True)
                self.program.release.unlink(missing_ok=True)
                # Returns while the program still runs: the file manager never waits for it.
                item.activate()
                self.assertFalse(self.program.record.exists())
                self.assertEqual(self.program.started(), expected)


    def test_a_selection_too_large_for_a_command_line_goes_through_a_pipe(self):
        os.environ["PATH"] = self.program.path
        provider = load_menu_provider()
        # 30,000 paths of 70 bytes, 2.1 MB: past what a command line holds with its environment.
        folder = self.folder / ("d" * 40)
        paths = [str(folder / f"file {i:06}.txt") for i in range(30000)]
        self.assertEqual(len(paths[0].encode()), len(paths[-1].encode()))
        selection = [SelectedFile(Gio.File.new_for_path(path)) for path in paths]
        item = provider.get_file_items(selection)[0]
        item.activate()
        self.assertEqual(self.program.started(), ["--files0-from=-"])
        self.assertEqual(self.program.standard_input(), b"".join(p.encode() + b"\0" for p in paths))

    def test_a_name_that_is_not_utf8_goes_through_the_pipe_as_its_bytes(self):
        os.environ["PATH"] = self.program.path
        provider = load_menu_provider()
        name = bytes(self.folder) + b"/caf\xe9.txt"
        item = provider.get_file_items([SelectedFile(Gio.File.new_for_path(os.fsdecode(name)))])[0]
        item.activate()
        self.assertEqual(self.program.started(), ["--files0-from=-"])
        self.assertEqual(self.program.standard_input(), name + b"\0")

    def test_the_menu_item_speaks_the_desktops_language(self):
        provider = load_menu_provider()
        selection = [SelectedFile(Gio.File.new_for_path(str(self.report)))]
        cases = [
            ("de", "Mit Quillane senden"),
            ("pt_BR", "Enviar com Quillane"),
            ("sv:ja", "Quillane \u3067\u9001\u4FE1"),
            ("ar_EG", "\u0623\u0631\u0633\u0644 \u0639\u0628\u0631 Quillane"),
            ("uk", "\u041D\u0430\u0434\u0456\u0441\u043B\u0430\u0442\u0438 \u0447\u0435\u0440\u0435\u0437 Quillane"),
            ("en_GB:de", LABEL),
            ("", LABEL),
        ]
        # And each language the Share entry is named in, by the same name: the table is kept by hand.
        entry = GLib.KeyFile()
        entry.load_from_file(str(OPEN_WITH_ENTRY), GLib.KeyFileFlags.KEEP_TRANSLATIONS)
        for key in entry.get_keys("Desktop Entry")[0]:
            if key.startswith("Name["):
                language = key[len("Name["):-1]
                cases.append((language, entry.get_locale_string("Desktop Entry", "Name", language)))
        self.addCleanup(os.environ.update, {"LANGUAGE": os.environ.get("LANGUAGE", "")})
        for language, label in cases:
            with self.subTest(language):
                os.environ["LANGUAGE"] = language
                self.assertEqual(provider.get_file_items(selection)[0].props.label, label)


class LaunchToken(Fixture):
    """On the desktop GNOME Files runs on, the program started gets the token that lets its window come to the
    front (on Wayland, where Qt takes it for XDG_ACTIVATION_TOKEN) and ends the launch feedback (on X11). Here
    an X server of the test's own: GDK's launch context for it makes the token as startup notification's id."""

    def setUp(self):
        super().setUp()
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24",
                                        "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.kill)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            self.display = ":" + answer.readline().strip()
        self.assertNotEqual(self.display, ":", "Xvfb did not start")

    def test_every_start_gets_the_displays_token(self):
        data = self.folder / "data"
        (data / "applications").mkdir(parents=True)
        shutil.copy(OPEN_WITH_ENTRY, data / "applications")
        many = [str(self.folder / ("d" * 40) / f"file {i:06}.txt") for i in range(30000)]
        cases = [
            ("files", [str(self.report), str(self.notes)], ["--", str(self.report), str(self.notes)], None),
            ("a file with no path", ["trash:///old.txt", str(self.report)],
             ["--", "trash:///old.txt", str(self.report)], None),
            ("a selection through the pipe", many, ["--files0-from=-"], b"".join(p.encode() + b"\0" for p in many)),
        ]
        for name, selection, expected, standard_input in cases:
            for entry_installed in (True, False):
                with self.subTest(name, entry_installed=entry_installed):
                    program = RecordingProgram()
                    self.addCleanup(program.remove)
                    environment = dict(os.environ, PATH=program.path, DISPLAY=self.display,
                                       XDG_DATA_DIRS=str(data if entry_installed else self.folder / "none"),
                                       XDG_DATA_HOME=str(self.folder / "home"))
                    environment.pop("DESKTOP_STARTUP_ID", None)
                    # In a process of its own, as GNOME Files has it: the display open, and GIO reads the
                    # desktop folders once.
                    subprocess.run([sys.executable, __file__, str(INTEGRATIONS), str(OPEN_WITH_ENTRY),
                                    "--activate-on-the-display", str(program.folder)],
                                   input="\0".join(selection).encode(), env=environment, check=True, timeout=60)
                    self.assertEqual(program.started(), expected)
                    self.assertEqual(program.standard_input(), standard_input)
                    token = program.launch_token()
                    self.assertNotIn(token, ("(unset)", ""), "started with no token")
                    self.assertIn("_TIME", token, "not the display's startup id")


def activate_on_the_display(folder, selection):
    """LaunchToken's process: the menu item for the selection (on standard input, each name ended by a NUL)
    activated on the display GNOME Files has opened, and the main loop run until the program started has
    said what it got."""
    gi.require_version("Gtk", "4.0")
    from gi.repository import Gtk

    Gtk.init()
    files = [SelectedFile(Gio.File.new_for_uri(item) if "://" in item else Gio.File.new_for_path(item))
             for item in selection]
    load_menu_provider().get_file_items(files)[0].activate()
    assert RecordingProgram(folder).started() is not None, "nothing was started"


class NemoAction(unittest.TestCase):
    def test_keys(self):
        keys = key_file(INTEGRATIONS / "nemo" / f"{APP_ID}.Share.nemo_action")
        group = "Nemo Action"
        self.assertEqual(keys.get_string(group, "Name"), LABEL)
        self.assertEqual(keys.get_string(group, "Icon-Name"), APP_ID)
        ok, argv = GLib.shell_parse_argv(keys.get_string(group, "Exec"))
        self.assertEqual(argv, ["quillane-share", "--", "%F"], "paths, not URIs, after the end of options")
        self.assertEqual(keys.get_string(group, "Selection"), "notnone")
        self.assertEqual(keys.get_string_list(group, "Extensions"), ["nodirs"])
        self.assertEqual(keys.get_string_list(group, "Dependencies"), ["quillane-share"])
        present = keys.get_keys(group)[0]
        self.assertFalse("Active" in present and not keys.get_boolean(group, "Active"))
        self.assertNotIn("Quote", present, "Nemo passes each path as one argument without quotes")


class DolphinServiceMenu(unittest.TestCase):
    def test_keys(self):
        keys = key_file(INTEGRATIONS / "dolphin" / f"{APP_ID}.Share.desktop")
        entry = "Desktop Entry"
        # KIO takes application/octet-stream as every file that is not a folder.
        self.assertEqual(keys.get_string_list(entry, "MimeType"), ["application/octet-stream"])
        actions = keys.get_string_list(entry, "Actions")
        self.assertEqual(len(actions), 1)
        action = f"Desktop Action {actions[0]}"
        self.assertEqual(keys.get_string(action, "Name"), LABEL)
        self.assertEqual(keys.get_string(action, "Icon"), APP_ID)
        ok, argv = GLib.shell_parse_argv(keys.get_string(action, "Exec"))
        self.assertEqual(argv, ["quillane-share", "--", "%F"])


class ShareEntry(Fixture):
    """The program's own entry as GIO reads it: GNOME Files launches through it, no desktop opens files with it."""

    def test_opens_no_type_of_file_and_starts_quillane_share_with_the_paths(self):
        data = self.folder / "data"
        (data / "applications").mkdir(parents=True)
        shutil.copy(OPEN_WITH_ENTRY, data / "applications")
        shutil.copy(OPEN_WITH_ENTRY.with_name(f"{APP_ID}.desktop"), data / "applications")
        # What the package's trigger does once the entries are installed.
        subprocess.run(["update-desktop-database", str(data / "applications")], check=True)
        environment = dict(os.environ, PATH=self.program.path, XDG_DATA_DIRS=str(data),
                           XDG_DATA_HOME=str(self.folder / "home"), XDG_CONFIG_HOME=str(self.folder / "config"))
        # In a process of its own: GIO reads the desktop folders once.
        script = f"""
import sys
from gi.repository import Gio, GLib
entry = Gio.DesktopAppInfo.new({OPEN_WITH_ENTRY.name!r})
assert entry is not None, "GIO does not take the entry"
assert entry.get_name() == {LABEL!r}, entry.get_name()
assert entry.get_icon().to_string() == {APP_ID!r}, entry.get_icon().to_string()
assert entry.get_nodisplay(), "it is no launcher of its own"
# Opening a file (a double click, xdg-open) must never be one key away from uploading it: neither entry is
# offered to open any type, let alone as its default.
for kind in ("application/octet-stream", "text/plain", "image/png", "application/pdf"):
    default = Gio.AppInfo.get_default_for_type(kind, False)
    assert default is None, kind + " opens with " + default.get_id()
    offered = [app.get_id() for app in Gio.AppInfo.get_all_for_type(kind)]
    assert offered == [], kind + " is offered to " + repr(offered)
entry.launch([Gio.File.new_for_path(path) for path in sys.argv[1:]], None)
"""
        subprocess.run([sys.executable, "-c", script, str(self.report), str(self.notes)], env=environment,
                       check=True)
        self.assertEqual(self.program.started(), [str(self.report), str(self.notes)])


class ThunarSendTo(Fixture):
    """Thunar's Send To menu lists the desktop entries in its sendto folder and starts them as GIO does."""

    def test_keys_and_it_starts_quillane_share_with_the_paths(self):
        path = INTEGRATIONS / "thunar" / f"{APP_ID}.Share.desktop"
        keys = key_file(path)
        entry = "Desktop Entry"
        self.assertEqual(keys.get_string(entry, "Type"), "Application")
        self.assertEqual(keys.get_string(entry, "Name"), LABEL)
        self.assertEqual(keys.get_string(entry, "Icon"), APP_ID)
        self.assertTrue(keys.get_boolean(entry, "NoDisplay"), "no launcher of its own")
        self.assertNotIn("MimeType", keys.get_keys(entry)[0], "an opener of no type")
        ok, argv = GLib.shell_parse_argv(keys.get_string(entry, "Exec"))
        self.assertEqual(argv, ["quillane-share", "--", "%F"], "paths, not URIs, after the end of options")
        environment = dict(os.environ, PATH=self.program.path)
        script = f"""
import sys
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename({str(path)!r})
assert entry is not None, "GIO does not take the entry"
entry.launch([Gio.File.new_for_path(path) for path in sys.argv[1:]], None)
"""
        subprocess.run([sys.executable, "-c", script, str(self.report), str(self.notes)], env=environment,
                       check=True)
        self.assertEqual(self.program.started(), ["--", str(self.report), str(self.notes)])


class FileManagerAction(unittest.TestCase):
    """PCManFM-Qt's (and Caja's) menu actions, in the key-file format these file managers share."""

    def test_keys(self):
        keys = key_file(INTEGRATIONS / "pcmanfm" / f"{APP_ID}.Share.desktop")
        entry = "Desktop Entry"
        self.assertEqual(keys.get_string(entry, "Type"), "Action")
        self.assertEqual(keys.get_string(entry, "Name"), LABEL)
        self.assertEqual(keys.get_string(entry, "Icon"), APP_ID)
        profiles = keys.get_string_list(entry, "Profiles")
        self.assertEqual(len(profiles), 1)
        profile = f"X-Action-Profile {profiles[0]}"
        ok, argv = GLib.shell_parse_argv(keys.get_string(profile, "Exec"))
        self.assertEqual(argv, ["quillane-share", "--", "%F"], "paths, not URIs, after the end of options")
        # Every regular file, and no selection with a folder in it, as in Nemo.
        self.assertEqual(keys.get_string_list(profile, "MimeTypes"), ["all/allfiles"])
        self.assertEqual(keys.get_string(profile, "SelectionCount"), ">0")


if __name__ == "__main__":
    if sys.argv[3:4] == ["--activate-on-the-display"]:
        activate_on_the_display(sys.argv[4], sys.stdin.buffer.read().decode().split("\0"))
    else:
        unittest.main(argv=sys.argv[:1], verbosity=2)
