// The transfer request's JSON text, measured first and then made a piece at a time as it is read.
#include "client/service/transferbody.h"

#include "client/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace quillane {
namespace {

// Counts what a Writer would append.
struct Measure {
    std::size_t size = 0;
    void put(char) { ++size; }
    void put(std::string_view text) { size += text.size(); }
};

struct Writer {
    std::string& out;
    void put(char c) { out.push_back(c); }
    void put(std::string_view text) { out.append(text); }
};

// The UTF-8 decoder of Bjoern Hoehrmann, the one whose rejections decide where U+FFFD goes.
constexpr std::uint8_t utf8Accept = 0;
constexpr std::uint8_t utf8Reject = 1;
constexpr std::array<std::uint8_t, 400> utf8Table = {
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, // 00..1F
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, // 20..3F
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, // 40..5F
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, // 60..7F
    1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,
    9,   9,   9,   9,   9,   9,   9,   9,   9,   9,   9,   9,   9,   9,   9,   9, // 80..9F
    7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,
    7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7,   7, // A0..BF
    8,   8,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,
    2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   // C0..DF
    0xA, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x4, 0x3, 0x3, // E0..EF
    0xB, 0x6, 0x6, 0x6, 0x5, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, // F0..FF
    0x0, 0x1, 0x2, 0x3, 0x5, 0x8, 0x7, 0x1, 0x1, 0x1, 0x4, 0x6, 0x1, 0x1, 0x1, 0x1, // s0..s0
    1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,
    1,   0,   1,   1,   1,   1,   1,   0,   1,   0,   1,   1,   1,   1,   1,   1, // s1..s2
    1,   2,   1,   1,   1,   1,   1,   2,   1,   2,   1,   1,   1,   1,   1,   1,
    1,   1,   1,   1,   1,   1,   1,   2,   1,   1,   1,   1,   1,   1,   1,   1, // s3..s4
    1,   2,   1,   1,   1,   1,   1,   1,   1,   2,   1,   1,   1,   1,   1,   1,
    1,   1,   1,   1,   1,   1,   1,   3,   1,   3,   1,   1,   1,   1,   1,   1, // s5..s6
    1,   3,   1,   1,   1,   1,   1,   3,   1,   3,   1,   1,   1,   1,   1,   1,
    1,   3,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1, // s7..s8
};

constexpr std::string_view replacement = "\xEF\xBF\xBD";

template <typename Sink> void putString(Sink& sink, std::string_view text)
{
    sink.put('"');
    std::uint8_t state = utf8Accept;
    std::size_t start = 0; // where the sequence being decoded began
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        state = utf8Table[256u + state * 16u + utf8Table[byte]];
        if (state == utf8Accept) {
            if (i > start) {
                sink.put(text.substr(start, i + 1 - start)); // a whole multi-byte character
            } else {
                switch (byte) {
                case '\b':
                    sink.put("\\b");
                    break;
                case '\t':
                    sink.put("\\t");
                    break;
                case '\n':
                    sink.put("\\n");
                    break;
                case '\f':
                    sink.put("\\f");
                    break;
                case '\r':
                    sink.put("\\r");
                    break;
                case '"':
                    sink.put("\\\"");
                    break;
                case '\\':
                    sink.put("\\\\");
                    break;
                default:
                    if (byte <= 0x1F) {
                        char escaped[] = {'\\', 'u', '0', '0', 0, 0};
                        quillane::text::writeHex(std::span(&byte, 1), escaped + 4);
                        sink.put(std::string_view(escaped, sizeof escaped));
                    } else {
                        sink.put(static_cast<char>(byte));
                    }
                }
            }
            start = i + 1;
        } else if (state == utf8Reject) {
            sink.put(replacement);
            // A byte that broke a sequence begun before it may start a character of its own.
            if (i > start)
                --i;
            state = utf8Accept;
            start = i + 1;
        }
    }
    if (state != utf8Accept)
        sink.put(replacement); // cut off in the middle of a character
    sink.put('"');
}

template <typename Sink> void putNumber(Sink& sink, std::int64_t value)
{
    sink.put(std::to_string(value));
}

template <typename Sink> void putFile(Sink& sink, const QuillaneClient::FileManifest& file)
{
    sink.put("{\"chunks\":[");
    bool first = true;
    for (const Digest& digest : file.digests()) {
        if (!first)
            sink.put(',');
        first = false;
        std::array<char, 2 * std::tuple_size_v<Digest> + 2> hex;
        hex.front() = hex.back() = '"';
        text::writeHex(digest, hex.data() + 1);
        sink.put(std::string_view(hex.data(), hex.size()));
    }
    sink.put("],\"mime\":");
    putString(sink, file.mime());
    sink.put(",\"name\":");
    putString(sink, file.name());
    sink.put(",\"size\":");
    putNumber(sink, file.size());
    sink.put('}');
}

// The body is its opening, each file (after a comma but the first), and its closing.
template <typename Sink> void putOpening(Sink& sink, std::int64_t expiryDays)
{
    sink.put('{');
    if (expiryDays > 0) {
        sink.put("\"expiry_days\":");
        putNumber(sink, expiryDays);
        sink.put(',');
    }
    sink.put("\"files\":[");
}

template <typename Sink> void putClosing(Sink& sink, const TransferOptions& options)
{
    sink.put(']');
    const std::pair<const char*, const std::string*> texts[] = {
        {"password", &options.password}, {"recipients", &options.recipients}, {"subject", &options.subject}};
    for (const auto& [key, value] : texts) {
        if (value->empty())
            continue;
        sink.put(",\"");
        sink.put(key);
        sink.put("\":");
        putString(sink, *value);
    }
    sink.put('}');
}

template <typename Sink>
void putBody(Sink& sink, const std::vector<QuillaneClient::FileManifest>& files, const TransferOptions& options)
{
    putOpening(sink, options.expiryDays);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            sink.put(',');
        putFile(sink, files[i]);
    }
    putClosing(sink, options);
}

} // namespace

TransferBodySource::TransferBodySource(const std::vector<QuillaneClient::FileManifest>& files, TransferOptions options)
    : m_files(files), m_options(std::move(options))
{
    Measure measure;
    putBody(measure, m_files, m_options);
    m_size = measure.size;
}

bool TransferBodySource::makePiece()
{
    m_piece.clear();
    m_pieceRead = 0;
    Writer writer{m_piece};
    if (!m_opened) {
        putOpening(writer, m_options.expiryDays);
        m_opened = true;
    } else if (m_nextFile < m_files.size()) {
        if (m_nextFile > 0)
            writer.put(',');
        putFile(writer, m_files[m_nextFile++]);
    } else if (!m_closed) {
        putClosing(writer, m_options);
        m_closed = true;
    } else {
        return false;
    }
    return true;
}

std::size_t TransferBodySource::read(std::span<std::byte> into)
{
    std::size_t filled = 0;
    while (filled < into.size()) {
        if (m_pieceRead == m_piece.size() && !makePiece())
            break;
        const std::size_t bytes = std::min(into.size() - filled, m_piece.size() - m_pieceRead);
        std::memcpy(into.data() + filled, m_piece.data() + m_pieceRead, bytes);
        m_pieceRead += bytes;
        filled += bytes;
    }
    return filled;
}

} // namespace quillane
