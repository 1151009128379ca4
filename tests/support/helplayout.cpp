// Help laid out for a terminal, against its text as written.
#include "support/helplayout.h"

#include <algorithm>
#include <cwchar>
#include <fstream>
#include <locale.h>
#include <sstream>
#include <stdexcept>

namespace quillane::test {
namespace {

std::u32string decoded(const std::string& utf8)
{
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text += c;
        i += length;
    }
    return text;
}

std::string encoded(const std::u32string& text)
{
    std::string utf8;
    for (const char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The C library's own widths (wcwidth), in a UTF-8 locale of this thread's only.
class Widths {
public:
    Widths() : m_utf8(::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
    {
        if (!m_utf8)
            throw std::runtime_error("no C.UTF-8 locale");
        m_before = ::uselocale(m_utf8);
    }
    ~Widths()
    {
        ::uselocale(m_before);
        ::freelocale(m_utf8);
    }
    Widths(const Widths&) = delete;
    Widths& operator=(const Widths&) = delete;

    static int of(char32_t c) { return std::max(::wcwidth(static_cast<wchar_t>(c)), 1); }
    static int of(const std::u32string& text)
    {
        int columns = 0;
        for (const char32_t c : text)
            columns += of(c);
        return columns;
    }

private:
    locale_t m_utf8;
    locale_t m_before;
};

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\n';
}

// Korean: wide, but with spaces between its words.
bool isHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

bool isWrittenWithSpaces(char32_t c)
{
    return Widths::of(c) == 1 || isHangul(c);
}

// A character of a word that Japanese writes without a break: katakana, ideographs.
bool isTermCharacter(char32_t c)
{
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// A text's characters without its white space, and what stood before each: nothing, a space, or a line break.
// A break between two Japanese or Chinese characters of a text as written joins them, as a paragraph's lines are
// joined.
struct Stripped {
    std::u32string characters;
    std::u32string before;
};

Stripped stripped(const std::u32string& text, bool writtenLines)
{
    Stripped result;
    char32_t gap = 0;
    for (const char32_t c : text) {
        if (isSpace(c)) {
            gap = gap == U'\n' ? gap : c;
            continue;
        }
        if (writtenLines && gap == U'\n')
            gap =
                !result.characters.empty() && !isWrittenWithSpaces(result.characters.back()) && !isWrittenWithSpaces(c)
                    ? 0
                    : U' ';
        result.characters += c;
        result.before += gap;
        gap = 0;
    }
    return result;
}

std::string unescaped(const std::string& xml)
{
    std::string text;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] != '&') {
            text += xml[i];
            continue;
        }
        const std::size_t end = xml.find(';', i);
        if (end == std::string::npos) {
            text += xml.substr(i);
            break;
        }
        const std::string entity = xml.substr(i + 1, end - i - 1);
        if (entity.starts_with("#x"))
            text += encoded(std::u32string(1, static_cast<char32_t>(std::stoul(entity.substr(2), nullptr, 16))));
        else
            text += entity == "lt"     ? "<"
                    : entity == "gt"   ? ">"
                    : entity == "apos" ? "'"
                    : entity == "quot" ? "\""
                                       : "&";
        i = end;
    }
    return text;
}

std::string between(const std::string& text, const std::string& open, const std::string& close)
{
    const std::size_t start = text.find(open);
    if (start == std::string::npos)
        return {};
    const std::size_t from = text.find('>', start) + 1;
    return text.substr(from, text.find(close, from) - from);
}

} // namespace

std::string writtenText(const std::string& language, const std::string& englishStart)
{
    std::ifstream in(std::string(QUILLANE_TRANSLATIONS_DIR) + "/quillane_" + (language.empty() ? "de" : language) +
                     ".ts");
    std::stringstream file;
    file << in.rdbuf();
    const std::string ts = file.str();
    for (std::size_t at = ts.find("<message"); at != std::string::npos; at = ts.find("<message", at + 1)) {
        const std::string message = ts.substr(at, ts.find("</message>", at) - at);
        const std::string source = unescaped(between(message, "<source", "</source>"));
        if (source.starts_with(englishStart))
            return language.empty() ? source : unescaped(between(message, "<translation", "</translation>"));
    }
    throw std::runtime_error("no text starting with " + englishStart + " for " + language);
}

std::string layoutFaults(const std::string& help, const std::string& written, int width)
{
    const Widths widths;
    std::string faults;
    const auto fault = [&](const std::string& what) { faults += what + "\n"; };
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (const int columns = Widths::of(decoded(line)); columns > width)
            fault(std::to_string(columns) + " columns: " + line);
    }

    const Stripped text = stripped(decoded(written), true);
    const Stripped wholeHelp = stripped(decoded(help), false);
    const std::size_t start = wholeHelp.characters.find(text.characters.substr(0, 16));
    if (start == std::u32string::npos) {
        fault("the help does not hold the text as written");
        return faults;
    }
    const Stripped shown{wholeHelp.characters.substr(start), wholeHelp.before.substr(start)};
    if (shown.characters != text.characters) {
        std::size_t first = 0;
        while (first < shown.characters.size() && first < text.characters.size() &&
               shown.characters[first] == text.characters[first])
            ++first;
        fault("the text differs from its translation after \"" +
              encoded(text.characters.substr(first > 20 ? first - 20 : 0, 20)) + "\"");
        return faults;
    }
    for (std::size_t k = 1; k < shown.characters.size(); ++k) {
        const char32_t a = shown.characters[k - 1], b = shown.characters[k];
        const std::string where = encoded(shown.characters.substr(k > 12 ? k - 12 : 0, k > 12 ? 12 : k)) + "|" +
                                  encoded(shown.characters.substr(k, 12));
        if (text.before[k] == U' ') {
            if (shown.before[k] == 0)
                fault("words run together: " + where);
        } else if (shown.before[k] == U' ') {
            fault("a space that is not in the text: " + where);
        } else if (shown.before[k] == U'\n') {
            if (isWrittenWithSpaces(a) && isWrittenWithSpaces(b))
                fault("a line ends inside a word: " + where);
            if (isTermCharacter(a) && isTermCharacter(b))
                fault("a line ends inside a term: " + where);
        }
    }
    return faults;
}

} // namespace quillane::test
