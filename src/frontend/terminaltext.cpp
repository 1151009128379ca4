// Text for a terminal.
#include "frontend/terminaltext.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quillane::frontend {
namespace {

// However narrow the terminal, a line keeps this many columns for its words: fewer would leave most words alone
// on a line of their own, and the terminal wraps what is wider anyway.
constexpr int narrowestLine = 20;

// The code point that starts at text[at], and the one that ends just before it.
char32_t codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at + 1]);
    return c.unicode();
}

char32_t codePointBefore(QStringView text, qsizetype at)
{
    const QChar c = text[at - 1];
    if (c.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], c);
    return c.unicode();
}

qsizetype lengthOf(char32_t c)
{
    return QChar::requiresSurrogates(c) ? 2 : 1;
}

bool isWide(char32_t c)
{
    return terminalColumns(c) == 2;
}

bool isHiragana(char32_t c)
{
    return c >= 0x3041 && c <= 0x309F;
}

// Katakana and its prolonged sound mark, but not the middle dot (・), which separates words.
bool isKatakana(char32_t c)
{
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

bool isIdeograph(char32_t c)
{
    return c == 0x3005 /* 々 */ || QChar::script(c) == QChar::Script_Han;
}

// Korean is wide on a terminal but puts spaces between its words, as Latin scripts do.
bool isHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

bool isWrittenWithSpaces(char32_t c)
{
    return !isWide(c) || isHangul(c);
}

// What a line break would split.
enum class Break {
    // Nothing: at a space, after punctuation, where kana give way to an ideograph or katakana, beside a Latin word.
    Nothing,
    // The kana that end a word from it (読|み, 指定|して), a number from its counter (1 行).
    Word,
    // A run of ideographs and katakana, a term in Japanese and a word or more in Chinese (不正なサーバーアドレス,
    // 链接), or a Latin or Korean word, as after its hyphen or slash: only where nothing else fits.
    Term,
};

// A break inside a word costs as many columns of a shorter line: it is taken where the break between words would
// leave more than that empty.
constexpr int wordBreakCost = 16;

// The break after line (without its trailing spaces), before after; spaced when spaces came between them.
Break breakBetween(QStringView line, bool spaced, char32_t after)
{
    const char32_t before = codePointBefore(line, line.size());
    if (spaced) {
        // A number or a sign of one or two characters belongs with the wide text after it: 1 行, - は標準入力.
        qsizetype token = 0;
        while (token < line.size() && !line[line.size() - 1 - token].isSpace() &&
               !isWide(codePointBefore(line, line.size() - token)))
            ++token;
        return token <= 2 && isWide(after) ? Break::Word : Break::Nothing;
    }
    if (isWrittenWithSpaces(before) && isWrittenWithSpaces(after))
        return Break::Term;
    const auto isTerm = [](char32_t c) { return isKatakana(c) || isIdeograph(c); };
    if (isTerm(before) && isTerm(after))
        return Break::Term;
    if ((isTerm(before) || isHiragana(before)) && isHiragana(after))
        return Break::Word;
    return Break::Nothing;
}

QStringView withoutTrailingSpaces(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.first(end);
}

// Where the line that starts at start ends: after the break that fits width columns and splits least, a break
// inside a word weighed against the room a break between words would leave empty; a term is split only where
// nothing else fits, and a word wider than the line is cut as it fills the line (after one character at least).
qsizetype lineEnd(const QString& text, qsizetype start, int width)
{
    const QStringView view(text);
    std::optional<qsizetype> best, lastResort;
    int bestCost = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(start);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        if (!breaks.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity))
            continue;
        const QStringView line = withoutTrailingSpaces(view.sliced(start, at - start));
        const int columns = terminalColumns(line);
        if (columns > width)
            break;
        if (line.isEmpty())
            continue;
        const Break kind = breakBetween(line, line.size() < at - start, codePointAt(view, at));
        if (kind == Break::Term) {
            lastResort = at;
            continue;
        }
        const int cost = (width - columns) + (kind == Break::Word ? wordBreakCost : 0);
        if (!best || cost <= bestCost) {
            best = at;
            bestCost = cost;
        }
    }
    if (best)
        return *best;
    if (lastResort)
        return *lastResort;
    qsizetype end = start + lengthOf(codePointAt(view, start));
    for (int used = terminalColumns(codePointAt(view, start)); end < text.size();) {
        const char32_t next = codePointAt(view, end);
        used += terminalColumns(next);
        if (used > width)
            break;
        end += lengthOf(next);
    }
    return end;
}

// Two lines of one paragraph as one: with nothing between them where both sides are Japanese or Chinese, which
// write no space between words, else with a space.
QString joined(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    const bool wideJoin =
        !isWrittenWithSpaces(codePointBefore(first, first.size())) && !isWrittenWithSpaces(codePointAt(second, 0));
    return wideJoin ? QString(first + second) : QString(first + QLatin1Char(' ') + second);
}

qsizetype leadingSpaces(const QString& line)
{
    qsizetype count = 0;
    while (count < line.size() && line[count] == QLatin1Char(' '))
        ++count;
    return count;
}

// A paragraph, or an indented entry, of the help as written.
struct Entry {
    QString head;    // what comes before its text on its first line: the indent, and an entry's name ("  0    ")
    int hanging = 0; // the column its text starts at, where its continuation lines start too
    QString words;
};

Entry entryStartingWith(const QString& line)
{
    const qsizetype indent = leadingSpaces(line);
    qsizetype textStart = indent;
    // An indented line whose name is followed by two spaces or more: its text starts after them.
    if (indent > 0) {
        if (const qsizetype gap = line.indexOf(QLatin1String("  "), indent); gap > 0)
            textStart = leadingSpaces(line.mid(gap)) + gap;
    }
    const QString head = line.left(textStart);
    return {head, terminalColumns(head), line.mid(textStart).trimmed()};
}

void layOut(const Entry& entry, int width, QStringList& into)
{
    const QStringList lines = brokenFromColumn(entry.words, entry.hanging, width).split(u'\n');
    into.append(entry.head + lines.first());
    for (const QString& line : lines.sliced(1))
        into.append(QString(entry.hanging, QLatin1Char(' ')) + line);
}

} // namespace

int terminalColumns(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
                      (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int terminalColumns(QStringView text)
{
    int columns = 0;
    for (qsizetype at = 0; at < text.size();) {
        const char32_t c = codePointAt(text, at);
        columns += terminalColumns(c);
        at += lengthOf(c);
    }
    return columns;
}

int terminalWidth(int fd)
{
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

QString brokenIntoLines(const QString& paragraph, int width)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < paragraph.size()) {
        const qsizetype end = terminalColumns(QStringView(paragraph).sliced(start)) <= width
                                  ? paragraph.size()
                                  : lineEnd(paragraph, start, width);
        lines.append(withoutTrailingSpaces(QStringView(paragraph).sliced(start, end - start)).toString());
        start = end;
        while (start < paragraph.size() && paragraph[start].isSpace())
            ++start;
    }
    return lines.join(u'\n');
}

QString brokenFromColumn(const QString& paragraph, int column, int width)
{
    return brokenIntoLines(paragraph, std::max(width - column, narrowestLine));
}

QString laidOutHelp(const QString& help, int width)
{
    QStringList lines = help.split(u'\n');
    const bool endsLine = help.endsWith(u'\n');
    if (endsLine)
        lines.removeLast();
    QStringList laidOut;
    std::optional<Entry> entry;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            if (entry)
                layOut(*entry, width, laidOut);
            entry.reset();
            laidOut.append(QString());
        } else if (entry && leadingSpaces(line) == entry->hanging) {
            entry->words = joined(entry->words, line.trimmed());
        } else {
            if (entry)
                layOut(*entry, width, laidOut);
            entry = entryStartingWith(line);
        }
    }
    if (entry)
        layOut(*entry, width, laidOut);
    return laidOut.join(u'\n') + (endsLine ? QStringLiteral("\n") : QString());
}

} // namespace quillane::frontend
