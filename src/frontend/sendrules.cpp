// The rules both front ends apply.
#include "frontend/sendrules.h"

#include "client/errors.h"
#include "frontend/translations.h"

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
    return QString::fromStdString(filledIn(wording.toStdString(), error.arguments()));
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
        return Progress::tr("Reading %1").arg(text.mid(reading.size()));
    if (text.startsWith(uploading))
        //: The window's status line while a file's chunks go up; %1 is its name.
        return Progress::tr("Uploading %1").arg(text.mid(uploading.size()));
    if (text == creating)
        return Progress::tr("Creating secure link");
    return text;
}

QString runForHelp(const char* program)
{
    return Command::tr("Run “%1 --help” for the options.").arg(QString::fromUtf8(program));
}

} // namespace quillane::frontend
