// The rules both front ends apply.
#include "frontend/sendrules.h"

#include "client/errors.h"
#include "frontend/translations.h"
#include "frontend/utf8.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <new>
#include <vector>

namespace quillane::frontend {
namespace {

constexpr std::size_t shortestKeyToHide = 4; // characters

// Characters, not bytes: UTF-8 continuation bytes start none.
std::size_t characters(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isFormatCharacter(char32_t c)
{
    return QChar::category(static_cast<uint>(c)) == QChar::Other_Format;
}

// The text's bytes without its format characters, and for each byte kept the place it came from.
struct Visible {
    std::string text;
    std::vector<std::size_t> origin;
};

Visible visiblePart(std::string_view utf8)
{
    Visible visible;
    visible.text.reserve(utf8.size());
    visible.origin.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(utf8, at);
        // A byte that starts no sequence stands for itself, so that no text is lost.
        const std::size_t length = sequence.length > 0 ? sequence.length : 1;
        if (sequence.length == 0 || !isFormatCharacter(sequence.codePoint)) {
            for (std::size_t k = at; k < at + length; ++k) {
                visible.text += utf8[k];
                visible.origin.push_back(k);
            }
        }
        at += length;
    }
    return visible;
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
    // Compared without format characters on either side: U+200B inside the key, say, shows as nothing and
    // would otherwise let a service show the key.
    const std::string visibleKey = visiblePart(key).text;
    if (characters(visibleKey) < shortestKeyToHide)
        return message;
    constexpr std::string_view mask = "\u2022\u2022\u2022\u2022";
    const Visible visible = visiblePart(message);
    std::string shown;
    std::size_t copied = 0;
    // Found in the message as it came, so the mask, which may itself be the key, is never looked into.
    for (std::size_t at = visible.text.find(visibleKey); at != std::string::npos;
         at = visible.text.find(visibleKey, at + visibleKey.size())) {
        const std::size_t from = visible.origin[at];
        const std::size_t to = visible.origin[at + visibleKey.size() - 1] + 1;
        shown.append(message, copied, from - copied);
        shown += mask;
        copied = to;
    }
    if (copied == 0)
        return message;
    shown.append(message, copied);
    return shown;
}

QString cutLongMessage(const QString& message)
{
    constexpr qsizetype longest = 300; // characters
    const QList<uint> characters = message.toUcs4();
    if (characters.size() <= longest)
        return message;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), longest) + QChar(0x2026);
}

QString blankFailure()
{
    return Failure::tr("Something went wrong. Try again.");
}

QString sentenceOf(const QuillaneError& error)
{
    if (error.kind() == ErrorKind::Verbatim)
        return QString::fromStdString(error.message());
    // The client's wordings are in the context its own file marks them with.
    const QString wording = QCoreApplication::translate("Failure", wordingOf(error.kind()));
    std::vector<std::string> arguments;
    for (const std::string& argument : error.arguments())
        arguments.push_back(isolated(QString::fromStdString(argument)).toStdString());
    return QString::fromStdString(filledIn(wording.toStdString(), arguments));
}

QString sentenceOfCurrentError()
{
    try {
        throw;
    } catch (const QuillaneError& error) {
        return sentenceOf(error);
    } catch (const std::bad_alloc&) {
        return Failure::tr("There was not enough memory to finish the send.");
    } catch (...) {
        return Failure::tr("Something unexpected went wrong. Try again.");
    }
}

QString reportInLanguage(const QString& text)
{
    // The client reports in English: the phase's words, then the file's name.
    const QLatin1String reading("Reading "), uploading("Uploading "), creating("Creating secure link");
    if (text.startsWith(reading))
        //: The window's status line while a file is read and hashed; %1 is its name, which a long line cuts.
        return Progress::tr("Reading %1").arg(isolated(text.mid(reading.size())));
    if (text.startsWith(uploading))
        //: The window's status line while a file's chunks go up; %1 is its name.
        return Progress::tr("Uploading %1").arg(isolated(text.mid(uploading.size())));
    if (text == creating)
        return Progress::tr("Creating secure link");
    return text;
}

QString runForHelp(const char* program)
{
    return Command::tr("Run “%1 --help” for the options.").arg(QString::fromUtf8(program));
}

} // namespace quillane::frontend
