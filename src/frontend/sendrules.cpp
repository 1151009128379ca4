// The rules both front ends apply.
#include "frontend/sendrules.h"

#include "client/errors.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <new>

namespace quillane::frontend {
namespace {

constexpr std::size_t shortestKeyToHide = 4; // characters

// Characters, not bytes: UTF-8 continuation bytes start none.
std::size_t characters(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

bool showsNothing(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(), [](uint c) {
        const QChar::Category category = QChar::category(c);
        return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format;
    });
}

std::string withoutKey(std::string message, std::string_view key)
{
    if (characters(key) < shortestKeyToHide)
        return message;
    constexpr std::string_view mask = "\u2022\u2022\u2022\u2022";
    // On after the mask, which may itself be the key.
    for (std::size_t at = message.find(key); at != std::string::npos; at = message.find(key, at + mask.size()))
        message.replace(at, key.size(), mask);
    return message;
}

std::string messageOfCurrentError()
{
    try {
        throw;
    } catch (const QuillaneError& error) {
        return error.message();
    } catch (const std::bad_alloc&) {
        return "There was not enough memory to finish the send.";
    } catch (...) {
        return "Something unexpected went wrong. Try again.";
    }
}

} // namespace quillane::frontend
