// The rules both front ends apply.
#include "frontend/sendrules.h"

#include "client/errors.h"
#include "frontend/translations.h"
#include "frontend/utf8.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <charconv>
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

// The common ways a connection fails, in the user's language; empty for the others, which only the network
// library's own words tell.
QString connectionSentence(ConnectionProblem problem)
{
    switch (problem) {
    case ConnectionProblem::HostNotFound:
        //: In place of the network library's English words, in every language but English: the server's name
        //: was not found (DNS).
        return Failure::tr("The connection to the server failed: the server's name could not be found.");
    case ConnectionProblem::CannotConnect:
        //: In place of the network library's English words: nothing took the connection at the server's address
        //: and port (refused, unreachable).
        return Failure::tr("The connection to the server failed: the server could not be reached.");
    case ConnectionProblem::TimedOut:
        //: In place of the network library's English words: the time allowed for connecting or answering ran out.
        return Failure::tr("The connection to the server failed: the server took too long to answer.");
    case ConnectionProblem::CertificateNotTrusted:
        //: In place of the network library's English words: the server's TLS certificate could not be verified.
        return Failure::tr("The connection to the server failed: the server's certificate is not trusted.");
    case ConnectionProblem::SecureConnectionFailed:
        //: In place of the network library's English words: the TLS handshake failed.
        return Failure::tr("The connection to the server failed: no secure connection could be made.");
    case ConnectionProblem::ConnectionBroken:
        //: In place of the network library's English words: the connection was reset, or sending or receiving
        //: failed midway.
        return Failure::tr("The connection to the server failed: the connection was broken off.");
    case ConnectionProblem::NothingReceived:
        //: In place of the network library's English words: the server closed the connection without a byte of
        //: answer.
        return Failure::tr("The connection to the server failed: the server sent no answer.");
    case ConnectionProblem::Other:
        break;
    }
    return {};
}

} // namespace

std::optional<std::int64_t> wholeDays(const QString& text)
{
    // QString::trimmed() drops exactly the Unicode white space and line breaks (QChar::isSpace).
    const QString trimmed = text.trimmed();
    qsizetype digitsFrom = 0;
    if (trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')))
        digitsFrom = 1;
    if (trimmed.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i) {
        // Only ASCII digits: QChar::isDigit would also take the digits of other scripts.
        if (trimmed[i] < QLatin1Char('0') || trimmed[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    // from_chars takes a "-" but not a "+", and reports a value out of range instead of wrapping it.
    const QByteArray number = trimmed.mid(trimmed.startsWith(QLatin1Char('+')) ? 1 : 0).toLatin1();
    std::int64_t days = 0;
    const auto [end, error] = std::from_chars(number.constData(), number.constData() + number.size(), days);
    if (error != std::errc() || end != number.constData() + number.size())
        return std::nullopt;
    return days;
}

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
    // The network library describes a failure in English: another language says the common ones its own way.
    if (const auto* transport = dynamic_cast<const TransportError*>(&error); transport && translationInstalled()) {
        if (const QString sentence = connectionSentence(transport->problem()); !sentence.isEmpty())
            return sentence;
    }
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

QString reportInLanguage(const QuillaneClient::Report& report)
{
    using Phase = QuillaneClient::Phase;
    const QString name = QString::fromStdString(report.fileName);
    switch (report.phase) {
    case Phase::Reading:
        //: The window's status line while a file is read and hashed; %1 is its name, which a long line cuts.
        return Progress::tr("Reading %1").arg(isolated(name));
    case Phase::Uploading:
        //: The window's status line while a file's chunks go up; %1 is its name.
        return Progress::tr("Uploading %1").arg(isolated(name));
    case Phase::CreatingLink:
        return Progress::tr("Creating secure link");
    }
    return QString::fromStdString(report.text);
}

QString runForHelp(const char* program)
{
    return Command::tr("Run “%1 --help” for the options.").arg(QString::fromUtf8(program));
}

} // namespace quillane::frontend
