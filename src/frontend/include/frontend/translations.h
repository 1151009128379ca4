// The user's language: the translations both front ends install, and the contexts their texts are
// translated in.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace quillane::frontend {

// The contexts of the texts, as Qt Linguist groups them. A text that both front ends show is in the
// same context in both, so it is translated once.
struct Window {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
struct Progress {
    Q_DECLARE_TR_FUNCTIONS(Progress)
};
struct Failure {
    Q_DECLARE_TR_FUNCTIONS(Failure)
};
struct Command {
    Q_DECLARE_TR_FUNCTIONS(Command)
};

// Where the texts are shown. A window shows Qt's own texts too (the file chooser's, the standard
// buttons'); a terminal shows the texts in the locale's character set, so they are translated only where
// that is UTF-8: elsewhere the command writes plain ASCII, and so its English.
enum class Shown { InWindow, OnTerminal };

// Installs on the application the translation into the first of the locale's UI languages (from
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has one. The C locale shows the texts as they are written,
// and so does English where it comes first. Replaces what an earlier call installed. Returns the
// language installed ("de", "pt_BR"), or an empty string when none was. Call on the main thread, once
// the application object exists.
QString installTranslations(Shown shown, const QLocale& locale = QLocale::system());

// True while a translation is installed: the texts are said in a language other than the English they are
// written in. Where none is, a library's own words (CLI11's, libcurl's), which are English, are shown as they
// came: they say more than a sentence of ours would, the host and port it tried, say.
bool translationInstalled();

// Whether the language installed last is written right to left (Arabic, Hebrew).
bool writtenRightToLeft();

// Outside text set inside a sentence (a file's name, the system's reason), in an isolate of its own (U+2068 to
// U+2069) where a window's language is written right to left, so that its digits and Latin letters keep their
// order: "2027 budget.csv" reads "budget.csv 2027" in a bare Arabic or Hebrew sentence. As it is elsewhere: a
// left-to-right window's texts stay as they are written, and a terminal would show the marks as "?".
QString isolated(const QString& text);

// True where text written to the terminal reaches it as it is, in UTF-8: where the character set of the locale
// that the environment names (LC_ALL, LC_CTYPE, LANG) is UTF-8. Any thread, before or after the application
// object exists.
bool terminalTakesUtf8();

} // namespace quillane::frontend
