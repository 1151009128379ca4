// The plain HTML pages a recipient sees behind a transfer's link.
#pragma once

#include "devserver/transferstore.h"

#include <string>
#include <string_view>

namespace quillane::devserver {

std::string htmlEscaped(std::string_view text);

// The files with their sizes and download links.
std::string transferPage(const Transfer& transfer);
// Asks for the transfer's password; wrongPassword adds a line saying the last try was wrong.
std::string passwordPage(const Transfer& transfer, bool wrongPassword);
std::string messagePage(std::string_view title, std::string_view text);

// A Content-Disposition value that offers name as the download's file name: its last path component
// (folders dropped), control characters shown as "_", whatever other bytes it holds.
std::string attachmentDisposition(std::string_view name);

} // namespace quillane::devserver
