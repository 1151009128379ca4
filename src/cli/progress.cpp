// The progress line of quillane-send.
#include "cli/progress.h"

#include "frontend/terminaltext.h"
#include "frontend/translations.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace quillane::cli {
namespace {

constexpr auto redrawInterval = std::chrono::milliseconds(100);
// The rate is taken over the upload reports of this last stretch of time, so it follows changes.
constexpr auto rateWindow = std::chrono::seconds(5);
constexpr int barWidth = 20;

// The line's words: the user's language's, or the English ones they are translated from.
class Words {
public:
    explicit Words(LineWords words) : m_english(words == LineWords::English) {}
    // source: a text marked in the Progress context.
    QString operator()(const char* source) const
    {
        return m_english ? QString::fromUtf8(source) : QCoreApplication::translate("Progress", source);
    }

private:
    bool m_english;
};

// The code point that starts at text[i] (a byte of invalid UTF-8 as itself), and how many bytes it takes.
std::pair<char32_t, std::size_t> codePointAt(const std::string& text, std::size_t i)
{
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    if (length == 1 || i + length > text.size())
        return {byte, 1};
    char32_t c = byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return {c, length};
}

std::size_t columns(const std::string& text)
{
    std::size_t total = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = codePointAt(text, i);
        total += static_cast<std::size_t>(frontend::terminalColumns(c));
        i += length;
    }
    return total;
}

// The text cut to at most width columns, with "…" where it was cut; never in the middle of a character.
std::string fitted(const std::string& text, std::size_t width)
{
    if (columns(text) <= width)
        return text;
    if (width == 0)
        return std::string();
    std::string cut;
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = codePointAt(text, i);
        used += static_cast<std::size_t>(frontend::terminalColumns(c));
        if (used > width - 1)
            break;
        cut += text.substr(i, length);
        i += length;
    }
    return cut + "\u2026";
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The line's words: in the user's language, or in English where the redrawn line is (see Words).
QString percentWords(int percent, const Words& words)
{
    // Three columns wide, so the line does not jump as the number grows.
    return words(QT_TRANSLATE_NOOP("Progress", "%1%")).arg(percent, 3);
}

QString sizeWords(std::int64_t bytes, const Words& words)
{
    if (bytes < 1024)
        return words(QT_TRANSLATE_NOOP("Progress", "%1 B")).arg(bytes);
    static const char* const units[] = {
        QT_TRANSLATE_NOOP("Progress", "%1 KiB"), QT_TRANSLATE_NOOP("Progress", "%1 MiB"),
        QT_TRANSLATE_NOOP("Progress", "%1 GiB"), QT_TRANSLATE_NOOP("Progress", "%1 TiB"),
        QT_TRANSLATE_NOOP("Progress", "%1 PiB"),
    };
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(units)) {
        value /= 1024.0;
        ++unit;
    }
    // In the locale's own digits and decimal separator ("10,0" in German), as the C library writes them.
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", value);
    return words(units[unit]).arg(QString::fromLocal8Bit(number));
}

// "Reading 2/5", "Uploading 2/5": the phase and the file's place among the files.
QString phaseWords(const ProgressState& state, const Words& words)
{
    const QString place = QString::number(state.fileNumber), count = QString::number(state.fileCount);
    //: Heads the progress line while a file is read and hashed: its place among the files, "2/5".
    return state.phase == ProgressState::Phase::Reading
               ? words(QT_TRANSLATE_NOOP("Progress", "Reading %1/%2")).arg(place, count)
               : words(QT_TRANSLATE_NOOP("Progress", "Uploading %1/%2")).arg(place, count);
}

QString creatingWords(const Words& words)
{
    return words(QT_TRANSLATE_NOOP("Progress", "Creating secure link"));
}

QString amountWords(bool hashing, const std::string& done, const std::string& total, const Words& words)
{
    const QString first = QString::fromStdString(done), second = QString::fromStdString(total);
    //: How much of the file read so far has had its chunks hashed: two sizes, such as 3.0 MiB and 10.0 MiB.
    return hashing ? words(QT_TRANSLATE_NOOP("Progress", "hashed %1 of %2")).arg(first, second)
                   : words(QT_TRANSLATE_NOOP("Progress", "%1 of %2")).arg(first, second);
}

QString paceWords(const std::string& rate, const std::string& left, const Words& words)
{
    //: The upload rate: %1 is a size, such as 1.2 MiB.
    return words(QT_TRANSLATE_NOOP("Progress", "%1/s")).arg(QString::fromStdString(rate)) + QStringLiteral("  ") +
           //: The time left, such as 1:23 or 1:02:03.
           words(QT_TRANSLATE_NOOP("Progress", "%1 left")).arg(QString::fromStdString(left));
}

std::string percentOf(std::int64_t done, std::int64_t total, const Words& words)
{
    double percent = total > 0 ? static_cast<double>(done) * 100.0 / static_cast<double>(total) : 0.0;
    percent = std::clamp(percent, 0.0, 100.0);
    return utf8(percentWords(static_cast<int>(percent), words));
}

std::string bar(std::int64_t done, std::int64_t total, int width)
{
    const double fraction =
        total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 0.0;
    const auto cells = static_cast<std::size_t>(std::max(width, 0));
    const auto filled = std::min(static_cast<std::size_t>(fraction * static_cast<double>(cells)), cells);
    std::string text(cells + 2, '.');
    text.front() = '[';
    text.back() = ']';
    text.replace(1, filled, filled, '#');
    return text;
}

} // namespace

std::string humanBytes(std::int64_t bytes, LineWords words)
{
    return utf8(sizeWords(bytes, Words(words)));
}

std::string humanDuration(std::chrono::seconds duration)
{
    const long long total = std::max<long long>(0, duration.count());
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", total / 60, total % 60);
    return text;
}

std::string printable(const std::string& text)
{
    // Bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) turn the
    // text around on the terminal: "invoice\u202Egnp.exe" reads as "invoiceexe.png".
    const auto bidirectional = [](std::string_view at) {
        const auto byte = [&](std::size_t i) { return i < at.size() ? static_cast<unsigned char>(at[i]) : 0; };
        if (byte(0) == 0xD8 && byte(1) == 0x9C)
            return std::size_t(2);
        const bool marks = byte(0) == 0xE2 && byte(1) == 0x80 &&
                           (byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xAA && byte(2) <= 0xAE));
        const bool isolates = byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
        return marks || isolates ? std::size_t(3) : std::size_t(0);
    };
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        std::size_t control = 0;
        if (byte < 0x20 || byte == 0x7F)
            control = 1;
        else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) // C1 controls are escapes to a terminal too
            control = 2;
        else
            control = bidirectional(std::string_view(text).substr(i));
        if (control > 0) {
            shown += '?';
            i += control;
        } else {
            shown += text[i++];
        }
    }
    return shown;
}

std::string progressLine(const ProgressState& state, int width, LineWords lineWords)
{
    using Phase = ProgressState::Phase;
    const Words words(lineWords);
    const auto bytesOf = [lineWords](std::int64_t bytes) { return humanBytes(bytes, lineWords); };
    std::string head;
    std::string tail;
    if (state.phase == Phase::CreatingLink) {
        head = utf8(creatingWords(words));
        tail = " " + bar(state.total, state.total, barWidth) + " " + percentOf(state.total, state.total, words) + "  " +
               bytesOf(state.total);
        return fitted(head + tail, static_cast<std::size_t>(std::max(width - 1, 0)));
    }
    head = utf8(phaseWords(state, words)) + " ";
    // While a file is hashed the whole send does not move: the percent is that of the file's hashing.
    const bool hashing = state.phase == Phase::Reading;
    const std::string percent =
        hashing ? percentOf(state.hashed, state.fileSize, words) : percentOf(state.done, state.total, words);
    const std::string bytes = utf8(hashing ? amountWords(true, bytesOf(state.hashed), bytesOf(state.fileSize), words)
                                           : amountWords(false, bytesOf(state.done), bytesOf(state.total), words));
    std::string pace;
    if (!hashing && state.rate && *state.rate > 0) {
        const auto left = static_cast<long long>(
            static_cast<double>(std::max<std::int64_t>(0, state.total - state.done)) / *state.rate);
        pace = "  " + utf8(paceWords(bytesOf(static_cast<std::int64_t>(*state.rate)),
                                     humanDuration(std::chrono::seconds(left)), words));
    }
    // The last column stays free: writing into it makes some terminals wrap the line. What gives way
    // when the line is too long, in turn: the file name, the bar, the byte counts; then the line's end.
    const auto room = static_cast<std::size_t>(std::max(width - 1, 0));
    const std::string name = printable(state.name);
    const std::string withBar = " " + bar(state.done, state.total, barWidth) + " " + percent;
    for (const std::string& shorter :
         {withBar + "  " + bytes + pace, " " + percent + "  " + bytes + pace, " " + percent + pace}) {
        const std::size_t fixed = columns(head) + columns(shorter);
        if (fixed <= room)
            return head + fitted(name, room - fixed) + shorter;
    }
    return fitted(head + percent + pace, room);
}

std::string inLocaleCharset(const std::string& text)
{
    if (frontend::terminalTakesUtf8())
        return text;
    static const std::pair<std::string_view, std::string_view> spelledOut[] = {
        {"\u201C", "\""}, {"\u201D", "\""}, {"\u201E", "\""},  {"\u00AB", "\""}, {"\u00BB", "\""}, {"\u300C", "\""},
        {"\u300D", "\""}, {"\u300E", "\""}, {"\u300F", "\""},  {"\u2018", "'"},  {"\u2019", "'"},  {"\u201A", "'"},
        {"\u2039", "'"},  {"\u203A", "'"},  {"\u2026", "..."}, {"\u2192", "->"}, {"\u2022", "*"},  {"\u2013", "-"},
        {"\u2014", "-"},  {"\u00A0", " "},  {"\u202F", " "},   {"\u2009", " "},
    };
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = std::string_view(text).substr(i);
        const auto known = std::find_if(std::begin(spelledOut), std::end(spelledOut),
                                        [&](const auto& pair) { return rest.starts_with(pair.first); });
        if (known != std::end(spelledOut)) {
            ascii += known->second;
            i += known->first.size();
        } else if (static_cast<unsigned char>(text[i]) < 0x80) {
            ascii += text[i++];
        } else {
            // One "?" for each character: its continuation bytes go with it.
            ascii += '?';
            for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i) {
            }
        }
    }
    return ascii;
}

ProgressDisplay::ProgressDisplay(Mode mode, std::FILE* out, std::vector<std::int64_t> fileSizes)
    : m_mode(mode), m_out(out),
      m_lineWords(mode == Mode::Terminal && frontend::writtenRightToLeft() ? LineWords::English
                                                                           : LineWords::Translated),
      m_fileSizes(std::move(fileSizes))
{
    m_state.fileCount = static_cast<int>(m_fileSizes.size());
    if (m_mode == Mode::Terminal)
        m_redraw = std::thread([this] { redrawLoop(); });
}

ProgressDisplay::~ProgressDisplay()
{
    finish();
}

bool transferRequestFollows(const QuillaneClient::Report& report)
{
    return report.phase == QuillaneClient::Phase::CreatingLink;
}

void ProgressDisplay::report(const QuillaneClient::Report& report, std::int64_t uploaded)
{
    using Phase = ProgressState::Phase;
    std::lock_guard lock(m_mutex);
    const Phase before = m_state.phase;
    const int fileBefore = m_state.fileNumber;
    m_state.phase = report.phase;
    m_state.done = report.done;
    m_state.total = report.total;
    if (report.phase != Phase::CreatingLink) {
        m_state.name = report.fileName;
        m_state.fileNumber = static_cast<int>(report.fileIndex) + 1;
    }
    if (report.phase == Phase::Reading) {
        m_state.hashed = 0;
        // Until the hashing pass tells it, the size the file had when the send began.
        m_state.fileSize = report.fileIndex < m_fileSizes.size() ? m_fileSizes[report.fileIndex] : 0;
    } else if (report.phase == Phase::Uploading) {
        // Chunks the service held go by in no time: only what went over the network makes the rate.
        const auto now = std::chrono::steady_clock::now();
        m_samples.emplace_back(now, uploaded);
        while (m_samples.size() > 2 && now - m_samples.front().first > rateWindow)
            m_samples.pop_front();
        const auto span = std::chrono::duration<double>(now - m_samples.front().first).count();
        if (m_samples.size() >= 2 && span > 0)
            m_state.rate = static_cast<double>(uploaded - m_samples.front().second) / span;
    }
    changed(m_state.phase != before || m_state.fileNumber != fileBefore);
}

void ProgressDisplay::hashing(const std::string& name, std::int64_t hashed, std::int64_t size)
{
    std::lock_guard lock(m_mutex);
    if (m_state.phase != ProgressState::Phase::Reading || name != m_state.name)
        return;
    m_state.hashed = hashed;
    m_state.fileSize = size;
    changed(false);
}

void ProgressDisplay::changed(bool newPhase)
{
    if (m_mode == Mode::Lines && newPhase) {
        std::string line;
        const Words words(LineWords::Translated);
        if (m_state.phase == ProgressState::Phase::CreatingLink)
            line = utf8(creatingWords(words));
        else
            line = utf8(phaseWords(m_state, words)) + " " + printable(m_state.name);
        std::fprintf(m_out, "%s\n", inLocaleCharset(line).c_str());
        std::fflush(m_out);
    } else if (m_mode == Mode::Terminal) {
        m_dirty = true;
        m_wake.notify_all();
    }
}

void ProgressDisplay::finish()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_finished)
            return;
        m_finished = true;
    }
    m_wake.notify_all();
    if (m_redraw.joinable())
        m_redraw.join();
    if (m_mode == Mode::Terminal && m_drawn) {
        std::fputs("\r\033[K", m_out);
        std::fflush(m_out);
    }
}

void ProgressDisplay::redrawLoop()
{
    std::unique_lock lock(m_mutex);
    std::optional<std::chrono::steady_clock::time_point> last;
    for (;;) {
        m_wake.wait(lock, [this] { return m_dirty || m_finished; });
        if (m_finished)
            return;
        if (last && m_wake.wait_until(lock, *last + redrawInterval, [this] { return m_finished; }))
            return;
        const ProgressState state = m_state;
        m_dirty = false;
        last = std::chrono::steady_clock::now();
        lock.unlock();
        draw(state);
        lock.lock();
    }
}

void ProgressDisplay::draw(const ProgressState& state)
{
    const std::string line = inLocaleCharset(progressLine(state, width(), m_lineWords));
    std::fprintf(m_out, "\r\033[K%s", line.c_str());
    std::fflush(m_out);
    m_drawn = true;
}

int ProgressDisplay::width() const
{
    return frontend::terminalWidth(::fileno(m_out));
}

} // namespace quillane::cli
