// What quillane-send shows on standard error while it sends: one line redrawn on a terminal, plain lines elsewhere.
#pragma once

#include "client/quillaneclient.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quillane::cli {

// The words of the line: the user's language's, or the English they are translated from. A terminal that does not
// reorder text shows Arabic and Hebrew backwards, and one that does would move the bar, the name and the counts
// about as their directions say: in a right-to-left language the redrawn line is written left to right, in English.
enum class LineWords { Translated, English };

// "512 B", "10.0 MiB", "1.2 GiB".
std::string humanBytes(std::int64_t bytes, LineWords words = LineWords::Translated);
// "0:07", "12:34", "1:02:03".
std::string humanDuration(std::chrono::seconds duration);
// The text with every control character (a file name may hold a line break or an escape), C0, DEL or
// C1, and every bidirectional control shown as "?".
std::string printable(const std::string& text);
// The UTF-8 text as the locale's character set can show it: as it is in a UTF-8 locale; else in ASCII,
// quotation marks of every language, ellipses, arrows and narrow spaces spelled out ("\"", "...", "->",
// " ") and any other character shown as "?".
// Call setlocale(LC_CTYPE, "") first: the locale is looked at once, on the first call.
std::string inLocaleCharset(const std::string& text);

// The state of a send as the progress line shows it.
struct ProgressState {
    using Phase = QuillaneClient::Phase;
    Phase phase = Phase::Reading;
    std::string name;
    int fileNumber = 0; // 1-based
    int fileCount = 0;
    std::int64_t done = 0;   // bytes of the whole send uploaded or found held
    std::int64_t total = 0;  // bytes of the whole send
    std::int64_t hashed = 0; // of the current file, during Reading
    std::int64_t fileSize = 0;
    std::optional<double> rate; // upload bytes a second, once known
};

// One line that fits width columns (a wide East Asian character takes two): phase, name and place, bar,
// percent of the whole send, bytes, and while uploading the rate and the time left.
std::string progressLine(const ProgressState& state, int width, LineWords words = LineWords::Translated);

// Whether the transfer request goes out once this report returns. From then on the transfer may exist
// whatever the command does: a stop waits for its link.
bool transferRequestFollows(const QuillaneClient::Report& report);

// Turns the client's reports into what the user sees. Reports and the hashing observer are fed in on the
// sending thread; on a terminal a thread of its own redraws the line at most ten times a second, so a
// fast send costs no terminal writes and a slow one still shows its latest state.
class ProgressDisplay {
public:
    enum class Mode { Silent, Lines, Terminal };

    // out is standard error; fileSizes, those of the files to send, in order, as far as they are known.
    ProgressDisplay(Mode mode, std::FILE* out, std::vector<std::int64_t> fileSizes);
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // uploaded: the bytes of the send uploaded so far, held chunks not counted, which the rate is made of.
    void report(const QuillaneClient::Report& report, std::int64_t uploaded);
    void hashing(const std::string& name, std::int64_t hashed, std::int64_t size);
    // Stops redrawing and clears the line, so what follows starts on a clean line. Safe to call twice.
    void finish();

private:
    void changed(bool newPhase);
    void redrawLoop();
    void draw(const ProgressState& state);
    int width() const;

    const Mode m_mode;
    std::FILE* const m_out;
    const LineWords m_lineWords; // of the redrawn line; the plain lines are in the user's language
    std::mutex m_mutex;
    std::condition_variable m_wake;
    const std::vector<std::int64_t> m_fileSizes;
    ProgressState m_state;
    bool m_dirty = false;
    bool m_finished = false;
    bool m_drawn = false;
    // (time, bytes uploaded) of the recent upload reports, for the rate.
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::int64_t>> m_samples;
    std::thread m_redraw;
};

} // namespace quillane::cli
