// The rules both front ends, the window and quillane-send, apply to a send and to what they say of it.
#pragma once

#include "client/quillaneclient.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

class QuillaneError;

namespace frontend {

// Days a transfer stays when none is given (the window: when its field holds no whole number).
inline constexpr std::int64_t defaultExpiryDays = 14;

// A days value as a whole number, as both front ends read it: white space and line breaks around it are
// dropped, then an optional single "+" or "-" and ASCII digits only, within the signed 64-bit range.
// Anything else is none; what that means is each front end's own: the window sends defaultExpiryDays,
// the command refuses it. Zero and negative values are passed on; the client decides what they mean.
std::optional<std::int64_t> wholeDays(const QString& text);

// What a failed send shows when its message would show nothing: a service may send a blank message,
// and a failed send must still say that it failed.
QString blankFailure();

// True when text would show nothing: only white space, control and format characters, or none at all.
bool showsNothing(const QString& text);

// The message with every occurrence of the API key replaced by "••••": a server may quote the token it
// refused, and neither a status line nor a terminal is a place for it. Format characters (U+200B, U+2060…)
// inside an occurrence are hidden with it. A key of fewer than four characters is left, as it could not be
// told apart from ordinary words.
std::string withoutKey(std::string message, std::string_view key);

// A failure's message as both front ends show it: cut after 300 characters with "…", so that a service
// cannot fill a screen or a terminal. Give it the message with the key already hidden: a cut through a key
// would leave its first part for no mask to find.
QString cutLongMessage(const QString& message);

// The error's sentence in the user's language: its kind's wording as translated, with its arguments. The
// words of a Verbatim error, such as the service's own message, as they came.
QString sentenceOf(const QuillaneError& error);

// The sentence for the exception being handled; call it inside a catch. The client's own errors carry a
// sentence written for the user; anything else (a library's or the standard library's) carries text meant
// for programmers, such as a type name, and is replaced.
QString sentenceOfCurrentError();

// A progress report of the client in the user's language, made from its phase and its file's name
// ("Reading report.pdf", "Uploading report.pdf", "Creating secure link" in English).
QString reportInLanguage(const QuillaneClient::Report& report);

// The line that follows a usage error of a program: where its options are told.
QString runForHelp(const char* program);

} // namespace frontend
} // namespace quillane
