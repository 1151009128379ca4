// Text for a terminal: the columns it takes, and help laid out for the terminal's width.
#pragma once

#include <QString>

namespace quillane::frontend {

// The columns a terminal gives the character: two for the wide characters of East Asian scripts (CJK
// ideographs, kana, Hangul, full-width forms), one for any other.
int terminalColumns(char32_t c);
int terminalColumns(QStringView text);

// The columns of the terminal at fd, or 80 where fd is no terminal (a file, a pipe).
int terminalWidth(int fd);

// One paragraph in lines of at most width columns, joined by "\n" and not indented (CLI11 indents an option's
// description itself). Lines break between words; Japanese and Chinese between characters too, but not inside a
// run of katakana (サーバーアドレス), nor, where any other break fits, inside a run of ideographs or before the kana
// that end a word. Only a word wider than the line is cut.
QString brokenIntoLines(const QString& paragraph, int width);

// A paragraph whose lines start at column on a terminal of width columns, broken as brokenIntoLines does for
// the columns left, but never for fewer than twenty: the terminal wraps what is wider, and no word is cut.
QString brokenFromColumn(const QString& paragraph, int column, int width);

// Help as its translation writes it, its lines broken for about 110 columns, laid out again for width columns.
// The lines of a paragraph are joined (with nothing between two wide characters, as Japanese and Chinese write)
// and broken anew. An indented entry ("  0    sent", "  -h, --help    Show…") keeps its continuation lines at the
// column its text starts at, where they were written too. Blank lines and the final line break stay.
QString laidOutHelp(const QString& help, int width);

} // namespace quillane::frontend
