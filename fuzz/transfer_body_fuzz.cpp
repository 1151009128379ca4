// Fuzzes the transfer body writer against the JSON library: for any names and options, the text
// written straight from the manifests, piece by piece, must be the bytes the library writes
// for the same object.
#include "client/service/transferbody.h"
#include "librarybody.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Manifest = quillane::QuillaneClient::FileManifest;

// Splits the input at NUL bytes: the pieces become file names and the three options.
std::vector<std::string> pieces(std::string_view input)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t at; (at = input.find('\0', start)) != std::string_view::npos; start = at + 1)
        result.emplace_back(input.substr(start, at - start));
    result.emplace_back(input.substr(start));
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first eight bytes, when there are that many, give the size and the expiry.
    std::int64_t number = 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() >= sizeof number) {
        std::memcpy(&number, input.data(), sizeof number);
        input.remove_prefix(sizeof number);
    }
    std::vector<std::string> texts = pieces(input);
    while (texts.size() < 4)
        texts.emplace_back();
    const std::string subject = texts.back();
    texts.pop_back();
    const std::string password = texts.back();
    texts.pop_back();
    const std::string recipients = texts.back();
    texts.pop_back();

    static const char* const types[] = {"application/pdf", "image/png", "application/octet-stream", "text/csv"};
    std::vector<Manifest> files;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::vector<std::string> chunks;
        for (std::size_t k = 0; k < i % 3; ++k)
            chunks.emplace_back(64, "0123456789abcdef"[(i + k) % 16]);
        files.emplace_back(texts[i], types[i % 4], number, std::move(chunks));
    }
    // As it goes out: in pieces of a size the input picks.
    const std::string expected = quillane::test::libraryBody(files, recipients, password, subject, number);
    quillane::TransferBodySource source(files, {recipients, password, subject, number});
    std::string sent;
    std::string piece(1 + static_cast<std::size_t>(static_cast<std::uint64_t>(number) % 97), '\0');
    while (const std::size_t got = source.read(std::as_writable_bytes(std::span(piece.data(), piece.size()))))
        sent.append(piece.data(), got);
    if (source.size() != expected.size() || sent != expected)
        std::abort();
    return 0;
}
