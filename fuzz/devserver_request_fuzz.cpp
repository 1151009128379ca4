// Fuzzes the devserver's checks of what a sender controls: the bodies of the chunk check and the
// transfer call, chunk digests in paths, and the names and types that end up in headers and pages.
#include "devserver/chunkstore.h"
#include "devserver/digest.h"
#include "devserver/pages.h"
#include "devserver/protocol.h"
#include "devserver/requestlog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace quillane::devserver;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A store holding the chunks that the seed corpus names, in a folder removed at exit.
struct Store {
    Store()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillane-fuzz-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr);
        root = pattern;
        chunks = std::make_unique<ChunkStore>(root);
        for (const std::string_view bytes : {"chunk of ten", "hello", ""}) {
            Sha256 hash;
            hash.update(bytes.data(), bytes.size());
            ChunkUpload upload(*chunks, hash.finishHex());
            upload.append(bytes.data(), bytes.size());
            upload.finish();
        }
    }
    ~Store()
    {
        chunks.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    std::unique_ptr<ChunkStore> chunks;
};

bool printableAscii(std::string_view text)
{
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Store store;
    if (size == 0)
        return 0;
    // The first byte picks what the rest is.
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        try {
            const std::vector<std::string> digests = parseCheckRequest(input);
            check(digests.size() <= maxCheckDigests);
            for (const std::string& digest : digests)
                check(isDigest(digest));
            checkAnswer(digests);
        } catch (const BadRequest&) {
        }
        break;
    case 1:
        try {
            const Transfer transfer = parseTransferRequest(input, *store.chunks, 1700000000, 86400);
            check(!transfer.files.empty());
            for (const TransferFile& file : transfer.files) {
                check(!file.name.empty() && isMediaType(file.mime) && file.size >= 0);
                for (const std::string& digest : file.chunks)
                    check(store.chunks->has(digest));
                check(attachmentDisposition(file.name).find_first_of("\r\n") == std::string::npos);
            }
            transferPage(transfer);
        } catch (const BadRequest&) {
        }
        break;
    default: {
        // A chunk path as it arrives: only a digest becomes a file name, and only below the store.
        if (isDigest(input)) {
            const std::filesystem::path path = store.chunks->chunkPath(input);
            check(path.filename() == input && path.parent_path().parent_path() == store.root / "chunks");
        } else {
            bool refused = false;
            try {
                store.chunks->chunkPath(input);
            } catch (const std::invalid_argument&) {
                refused = true;
            }
            check(refused && !store.chunks->has(input));
        }
        check(printableAscii(printable(input)));
        check(attachmentDisposition(input).find_first_of("\r\n/\\") == std::string::npos);
        if (isMediaType(input))
            check(input.find_first_of("\r\n;, ") == std::string_view::npos);
        const std::string escaped = htmlEscaped(input);
        check(escaped.find_first_of("<>\"") == std::string::npos);
        break;
    }
    }
    return 0;
}
