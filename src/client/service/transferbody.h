// The transfer request's JSON text, written straight from the manifests.
#pragma once

#include "client/quillaneclient.h"
#include "client/service/httpsession.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillane {

// What a transfer is created with besides its files, as the caller gave it: empty texts and an expiry of
// 0 or less mean none, and are left out of the request.
struct TransferOptions {
    std::string recipients;
    std::string password;
    std::string subject;
    std::int64_t expiryDays = 0;
};

// Compact JSON, byte for byte what a JSON library writes for the same object: keys in sorted order,
// the options only when set (expiry only when above 0), '"', '\\' and control characters escaped,
// and each invalid UTF-8 sequence of a name (Linux file names are bytes) replaced by U+FFFD. Made a
// file at a time as it is read, with no document tree: a send of 50,000 files would otherwise hold
// its whole body (about 150 bytes a file) beside the manifests it is made from. The files must outlive
// the source; the options are its own.
class TransferBodySource final : public BodySource {
public:
    TransferBodySource(const std::vector<QuillaneClient::FileManifest>& files, TransferOptions options);

    std::size_t size() const override { return m_size; }
    std::size_t read(std::span<std::byte> into) override;

private:
    // Makes the next piece: the opening, one file, or the closing; false after the closing.
    bool makePiece();

    const std::vector<QuillaneClient::FileManifest>& m_files;
    const TransferOptions m_options;
    std::size_t m_size = 0;
    std::size_t m_nextFile = 0;
    bool m_opened = false;
    bool m_closed = false;
    std::string m_piece;
    std::size_t m_pieceRead = 0;
};

} // namespace quillane
