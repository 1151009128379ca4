// The plain HTML pages behind a transfer's link.
#include "devserver/pages.h"

#include <cstdio>
#include <ctime>

namespace quillane::devserver {
namespace {

std::string page(std::string_view title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + htmlEscaped(title) +
           "</title></head>\n<body>\n<h1>" + htmlEscaped(title) + "</h1>\n" + body + "</body></html>\n";
}

std::string utcTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[32] = {};
    if (!::gmtime_r(&time, &parts) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts) == 0)
        return "?";
    return text;
}

} // namespace

std::string htmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string transferPage(const Transfer& transfer)
{
    std::string body;
    if (!transfer.subject.empty())
        body += "<p>" + htmlEscaped(transfer.subject) + "</p>\n";
    body += "<ul>\n";
    for (std::size_t i = 0; i < transfer.files.size(); ++i) {
        const TransferFile& file = transfer.files[i];
        body += "<li><a href=\"/t/" + transfer.token + "/" + std::to_string(i) + "\">" + htmlEscaped(file.name) +
                "</a> (" + std::to_string(file.size) + " bytes)</li>\n";
    }
    body += "</ul>\n";
    if (transfer.expiresAt)
        body += "<p>Available until " + utcTime(*transfer.expiresAt) + ".</p>\n";
    return page("Files sent to you", body);
}

std::string passwordPage(const Transfer& transfer, bool wrongPassword)
{
    std::string body;
    if (wrongPassword)
        body += "<p>That password is not right.</p>\n";
    body += "<form method=\"post\" action=\"/t/" + transfer.token +
            "\">\n<label>Password <input type=\"password\" name=\"password\" autofocus></label>\n"
            "<button type=\"submit\">Open</button>\n</form>\n";
    return page("This transfer is protected by a password", body);
}

std::string messagePage(std::string_view title, std::string_view text)
{
    return page(title, "<p>" + htmlEscaped(text) + "</p>\n");
}

std::string attachmentDisposition(std::string_view name)
{
    // The last path component alone: a sender's name holds no folders for a browser to follow.
    const std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos)
        name.remove_prefix(separator + 1);
    std::string file(name);
    if (file.empty() || file == "." || file == "..")
        file = "download";
    for (char& c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '_';
    }
    // A plain ASCII form for every browser; the exact name beside it, percent-encoded (RFC 6266,
    // RFC 5987), only where the plain one had to differ.
    std::string plain;
    std::string encoded;
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) // one stand-in for each character, not for each byte
            plain += (byte < 0x7F && c != '"' && c != '\\') ? c : '_';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            encoded += hex;
        }
    }
    std::string disposition = "attachment; filename=\"" + plain + "\"";
    if (plain != file)
        disposition += "; filename*=UTF-8''" + encoded;
    return disposition;
}

} // namespace quillane::devserver
