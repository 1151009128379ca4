// Reading ahead: chunks, their digests, fingerprints and read errors reach the caller in file order, whichever
// thread read them.
#include "client/errors.h"
#include "client/pipeline/filereader.h"
#include "client/pipeline/hashingpass.h"
#include "client/pipeline/sha256.h"
#include "client/pipeline/verifyingreader.h"
#include "client/quillaneclient.h"
#include "support/tempdir.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace quillane::test {
namespace {

constexpr std::size_t chunk = 1000; // small chunks keep the files small

// A file in memory whose reads fail once they would reach failAt.
class MemoryFile : public PositionedReader {
public:
    explicit MemoryFile(std::string content, std::int64_t failAt = -1) : m_content(std::move(content)), m_failAt(failAt)
    {
    }

    std::size_t readAt(std::int64_t offset, std::span<std::byte> into) override
    {
        if (m_failAt >= 0 && offset + static_cast<std::int64_t>(into.size()) > m_failAt)
            throw FileError(ErrorKind::CannotRead, {"disk.img", "Input/output error"});
        if (offset >= static_cast<std::int64_t>(m_content.size()))
            return 0;
        const std::size_t length = std::min(into.size(), m_content.size() - static_cast<std::size_t>(offset));
        std::memcpy(into.data(), m_content.data() + offset, length);
        return length;
    }

private:
    std::string m_content;
    std::int64_t m_failAt;
};

std::string patterned(std::size_t size)
{
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return content;
}

const Fingerprinter fingerprinter(7);

Fingerprint fingerprintOf(std::string_view bytes)
{
    return fingerprinter.of(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

Digest digestOf(std::string_view bytes)
{
    Sha256 sha256;
    return sha256.digest(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

std::string text(std::span<const std::byte> bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(ChunkBuffers, StartOnAPageBoundary)
{
    // Odd sizes too: the kernel's copy out of the page cache slows down fourfold when they do not.
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (const std::size_t size : {std::size_t(1), std::size_t(4097), std::size_t(6 * 1024 * 1024)}) {
        ChunkBuffers buffers(size);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffers[i].data()) % pageSize, 0u) << size << " bytes, " << i;
            EXPECT_EQ(buffers[i].size(), size);
        }
    }
}

// Each compiled form of XXH3 that this CPU can run, forced in turn.
std::vector<Fingerprinter::Build> buildsHere()
{
    std::vector<Fingerprinter::Build> builds{Fingerprinter::Build::Baseline};
    if (Fingerprinter::fastestBuild() != Fingerprinter::Build::Baseline)
        builds.push_back(Fingerprinter::fastestBuild());
    return builds;
}

TEST(Fingerprints, TellApartChunksThatDifferAnywhereInEveryBuild)
{
    // A whole chunk: a fingerprint of part of it would let a change elsewhere go up unnoticed.
    const auto size = static_cast<std::size_t>(QuillaneClient::chunkSize);
    const std::string content = patterned(size);
    const auto bytesOf = [](std::string_view text) { return std::as_bytes(std::span(text.data(), text.size())); };
    // Whichever build of XXH3 runs, the published hash under the seed.
    const XXH128_hash_t published = XXH3_128bits_withSeed(content.data(), content.size(), 7);
    for (const Fingerprinter::Build build : buildsHere()) {
        SCOPED_TRACE(build == Fingerprinter::Build::Baseline ? "baseline build" : "AVX2 build");
        const Fingerprinter seven(7, build);
        const Fingerprint original = seven.of(bytesOf(content));
        EXPECT_EQ(original, (Fingerprint{published.low64, published.high64}));
        EXPECT_EQ(seven.of(bytesOf(std::string(content))), original) << "the same bytes, the same fingerprint";
        for (const std::size_t at : {std::size_t(0), std::size_t(1), size / 2, size - 1}) {
            std::string changed = content;
            changed[at] = static_cast<char>(changed[at] ^ 1);
            EXPECT_NE(seven.of(bytesOf(changed)), original) << "a bit flipped at " << at;
        }
        EXPECT_NE(seven.of(bytesOf(content).first(size - 1)), original) << "one byte shorter";
        // Piece by piece, as the hashing pass takes it.
        Fingerprinter::Running running(seven);
        running.begin();
        for (std::size_t at = 0; at < size; at += 100'000)
            running.update(bytesOf(std::string_view(content).substr(at, 100'000)));
        EXPECT_EQ(running.finish(), original);
        EXPECT_NE(Fingerprinter(8, build).of(bytesOf(content)), original) << "another seed";
        EXPECT_NE(Fingerprinter(build).of(bytesOf(content)), Fingerprinter(build).of(bytesOf(content)))
            << "every fingerprinter draws a seed of its own";
    }
}

TEST(Fingerprints, EveryBuildAgreesAtXxh3sBoundariesWholeAndPieceByPiece)
{
    // XXH3 takes another path past 0, 3, 8, 16, 128 and 240 bytes; beyond that it works in stripes of 64
    // bytes and blocks of 1 KiB, and, piece by piece, through a buffer of 256 bytes: each side of each.
    const auto chunkBytes = static_cast<std::size_t>(QuillaneClient::chunkSize);
    const std::vector<std::size_t> sizes = {
        0, 1, 3, 4, 8, 9, 16, 17, 128, 129, 240, 241, 255, 256, 257, 1023, 1024, 1025, chunkBytes - 1, chunkBytes};
    // Pieces a byte at a time, around a stripe and the buffer, as the passes hand them over (256 KiB), and
    // in pieces of changing sizes, so that they end at many places in a stripe.
    const std::vector<std::vector<std::size_t>> splits = {
        {1}, {63}, {64}, {65}, {256}, {257}, {256 * 1024}, {1, 7, 63, 65, 129, 241, 255, 257, 1025}};
    const std::string content = patterned(chunkBytes);
    const auto inPieces = [&](Fingerprinter::Running& running, std::size_t size,
                              const std::vector<std::size_t>& split) {
        running.begin();
        for (std::size_t at = 0, i = 0; at < size; ++i) {
            const std::size_t length = std::min(split[i % split.size()], size - at);
            running.update(std::as_bytes(std::span(content.data() + at, length)));
            at += length;
        }
        return running.finish();
    };
    // The seed 0 has a path of its own (XXH3's default secret); any other makes a secret from the seed.
    for (const std::uint64_t seed : {std::uint64_t(0), std::uint64_t(0x9E3779B97F4A7C15)}) {
        for (const std::size_t size : sizes) {
            const XXH128_hash_t published = XXH3_128bits_withSeed(content.data(), size, seed);
            const Fingerprint expected{published.low64, published.high64};
            for (const Fingerprinter::Build build : buildsHere()) {
                SCOPED_TRACE(std::string(build == Fingerprinter::Build::Baseline ? "baseline" : "AVX2") + " build, " +
                             std::to_string(size) + " bytes, seed " + std::to_string(seed));
                const Fingerprinter seeded(seed, build);
                EXPECT_EQ(seeded.of(std::as_bytes(std::span(content.data(), size))), expected);
                Fingerprinter::Running running(seeded);
                for (const std::vector<std::size_t>& split : splits)
                    EXPECT_EQ(inPieces(running, size, split), expected)
                        << "pieces of " << split.front() << (split.size() > 1 ? " and others" : "");
            }
        }
    }
}

TEST(Fingerprints, TheFastestBuildIsTheOneTheCpuRunsBest)
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    EXPECT_EQ(Fingerprinter::fastestBuild() == Fingerprinter::Build::Avx2, __builtin_cpu_supports("avx2") != 0);
#else
    EXPECT_EQ(Fingerprinter::fastestBuild(), Fingerprinter::Build::Baseline);
#endif
}

TEST(ChunkReader, ReadsEveryChunkToTheEndWithItsDigest)
{
    // At and around one chunk no helper thread runs; beyond it one does.
    for (const std::size_t size : {std::size_t(0), std::size_t(1), chunk - 1, chunk, chunk + 1, 3 * chunk + 500}) {
        SCOPED_TRACE(std::to_string(size) + " bytes");
        const std::string content = patterned(size);
        MemoryFile file(content);
        ChunkBuffers buffers(chunk);
        HashingPass reader(file, buffers, fingerprinter, static_cast<std::int64_t>(size));

        std::size_t offset = 0;
        while (const auto got = reader.next()) {
            const std::string expected = content.substr(offset, chunk);
            EXPECT_EQ(got->place.offset, static_cast<std::int64_t>(offset));
            EXPECT_EQ(got->place.length, expected.size());
            EXPECT_EQ(text(got->bytes), expected);
            EXPECT_EQ(got->digest, digestOf(expected));
            EXPECT_EQ(got->fingerprint, fingerprintOf(expected));
            offset += got->place.length;
        }
        EXPECT_EQ(offset, size);
        EXPECT_FALSE(reader.next()) << "nothing after the end";
    }
}

TEST(ChunkReader, ReadErrorReachesTheCallerAtItsChunk)
{
    const std::string content = patterned(4 * chunk);
    for (const std::int64_t failAt : {std::int64_t(10), static_cast<std::int64_t>(2 * chunk + 10)}) {
        for (const std::int64_t expectedSize : {std::int64_t(chunk), static_cast<std::int64_t>(content.size())}) {
            SCOPED_TRACE("failing at " + std::to_string(failAt) + ", sized " + std::to_string(expectedSize));
            MemoryFile file(content, failAt);
            ChunkBuffers buffers(chunk);
            HashingPass reader(file, buffers, fingerprinter, expectedSize);
            const std::size_t intact = static_cast<std::size_t>(failAt) / chunk;
            for (std::size_t i = 0; i < intact; ++i) {
                const auto got = reader.next();
                ASSERT_TRUE(got);
                EXPECT_EQ(text(got->bytes), content.substr(i * chunk, chunk));
            }
            try {
                reader.next();
                ADD_FAILURE() << "the read error was lost";
            } catch (const FileError& error) {
                EXPECT_STREQ(error.what(), "Could not read \u201Cdisk.img\u201D: Input/output error");
            }
        }
    }
}

TEST(ChunkReader, ReadsGivenPlacesInTheirOrderAndShortWhereTheFileEnds)
{
    const std::string content = patterned(3 * chunk + 200);
    MemoryFile file(content);
    ChunkBuffers buffers(chunk);
    const std::vector<ChunkPlace> places = {{2 * chunk, chunk}, {0, chunk}, {3 * chunk, chunk}, {5 * chunk, chunk}};
    VerifyingReader reader(file, buffers, fingerprinter, places);

    const std::vector<std::string> expected = {content.substr(2 * chunk, chunk), content.substr(0, chunk),
                                               content.substr(3 * chunk), ""};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto got = reader.next();
        ASSERT_TRUE(got) << i;
        EXPECT_EQ(got->place.offset, places[i].offset);
        EXPECT_EQ(got->place.length, expected[i].size()) << "short where the file has become shorter";
        EXPECT_EQ(text(got->bytes), expected[i]);
        EXPECT_EQ(got->fingerprint, fingerprintOf(expected[i]));
    }
    EXPECT_FALSE(reader.next());
}

// A file of a single chunk whose one given place comes back short, or empty, once the file has shrunk: read
// on the caller's thread, with the fingerprint of what was read.
TEST(ChunkReader, ReadsOneGivenPlaceShortWhereTheFileEnds)
{
    const std::string content = patterned(chunk / 2);
    MemoryFile file(content);
    ChunkBuffers buffers(chunk);
    for (const std::int64_t offset : {std::int64_t(0), static_cast<std::int64_t>(chunk)}) {
        SCOPED_TRACE(offset);
        VerifyingReader reader(file, buffers, fingerprinter, {{offset, chunk}});
        const std::string expected = offset == 0 ? content : "";
        const auto got = reader.next();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->place.length, expected.size());
        EXPECT_EQ(text(got->bytes), expected);
        EXPECT_EQ(got->fingerprint, fingerprintOf(expected));
        EXPECT_FALSE(reader.next());
    }
}

// Records the threads that read it.
class ThreadRecordingFile : public MemoryFile {
public:
    using MemoryFile::MemoryFile;
    std::size_t readAt(std::int64_t offset, std::span<std::byte> into) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_readers.insert(std::this_thread::get_id());
        }
        return MemoryFile::readAt(offset, into);
    }
    std::set<std::thread::id> readers() const
    {
        const std::lock_guard lock(m_mutex);
        return m_readers;
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::thread::id> m_readers;
};

// More than one chunk is read ahead on helper threads while the caller takes the one before; a single chunk
// has nothing to overlap and is read where it is asked for.
TEST(ChunkReader, MoreThanOneChunkIsReadOnHelperThreadsAndOneOnTheCallers)
{
    const std::string content = patterned(3 * chunk / 2);
    const struct {
        const char* name;
        std::function<std::unique_ptr<ChunkPipeline>(PositionedReader&, ChunkBuffers&)> pass;
        bool onTheCaller;
    } cases[] = {
        {"a chunk and a half, hashed",
         [&](PositionedReader& file, ChunkBuffers& buffers) {
             return std::make_unique<HashingPass>(file, buffers, fingerprinter, std::int64_t(content.size()));
         },
         false},
        {"one chunk, hashed",
         [](PositionedReader& file, ChunkBuffers& buffers) {
             return std::make_unique<HashingPass>(file, buffers, fingerprinter, std::int64_t(chunk));
         },
         true},
        {"two places, verified",
         [](PositionedReader& file, ChunkBuffers& buffers) {
             return std::make_unique<VerifyingReader>(file, buffers, fingerprinter,
                                                      std::vector<ChunkPlace>{{0, chunk}, {chunk, chunk / 2}});
         },
         false},
        {"one place, verified",
         [](PositionedReader& file, ChunkBuffers& buffers) {
             return std::make_unique<VerifyingReader>(file, buffers, fingerprinter,
                                                      std::vector<ChunkPlace>{{0, chunk}});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThreadRecordingFile file(content);
        ChunkBuffers buffers(chunk, 2);
        const auto pass = c.pass(file, buffers);
        while (pass->next()) {
        }
        const std::set<std::thread::id> readers = file.readers();
        ASSERT_FALSE(readers.empty());
        if (c.onTheCaller)
            EXPECT_EQ(readers, std::set<std::thread::id>{std::this_thread::get_id()});
        else
            EXPECT_FALSE(readers.contains(std::this_thread::get_id()));
    }
}

TEST(ChunkReader, StopsWhenLeftEarly)
{
    const std::string content = patterned(50 * chunk);
    MemoryFile file(content);
    ChunkBuffers buffers(chunk);
    {
        HashingPass reader(file, buffers, fingerprinter, static_cast<std::int64_t>(content.size()));
        ASSERT_TRUE(reader.next());
    } // joins its helper, which must not be waiting for a caller that is gone
    SUCCEED();
}

// Real files in real chunks, hashed by several threads at once: digests, places and their order must
// be those of one thread hashing the file chunk after chunk.
struct PoolCase {
    const char* name;
    std::int64_t size;
    std::size_t hashers;
};

void PrintTo(const PoolCase& row, std::ostream* out)
{
    *out << row.name;
}

class ChunkPool : public testing::TestWithParam<PoolCase> {};

TEST_P(ChunkPool, DigestsComeInFileOrderAsOneThreadHashesThem)
{
    constexpr auto realChunk = static_cast<std::size_t>(QuillaneClient::chunkSize);
    const PoolCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.writePattern("file.bin", c.size, 7);
    const std::string content = readFile(path);

    std::vector<Digest> expected;
    std::vector<Fingerprint> expectedFingerprints;
    Sha256 reference;
    for (std::size_t offset = 0; offset < content.size(); offset += realChunk) {
        const std::string_view piece = std::string_view(content).substr(offset, realChunk);
        expected.push_back(reference.digest(std::as_bytes(std::span(piece.data(), piece.size()))));
        expectedFingerprints.push_back(fingerprintOf(piece));
    }

    FileReader file(path, "file.bin");
    ChunkBuffers buffers(realChunk, c.hashers);
    HashingPass reader(file, buffers, fingerprinter, c.size);
    std::vector<Digest> digests;
    std::vector<Fingerprint> fingerprints;
    while (const auto got = reader.next()) {
        EXPECT_EQ(got->place.offset, static_cast<std::int64_t>(digests.size() * realChunk));
        EXPECT_EQ(got->place.length, std::min<std::size_t>(realChunk, content.size() - got->place.offset));
        digests.push_back(got->digest);
        fingerprints.push_back(got->fingerprint);
    }
    EXPECT_EQ(digests, expected);
    EXPECT_EQ(fingerprints, expectedFingerprints);
}

constexpr std::int64_t mib6 = QuillaneClient::chunkSize;
INSTANTIATE_TEST_SUITE_P(Sizes, ChunkPool,
                         testing::Values(PoolCase{"Empty", 0, 4}, PoolCase{"OneByte", 1, 4},
                                         PoolCase{"JustUnderAChunk", mib6 - 1, 4}, PoolCase{"OneChunk", mib6, 4},
                                         PoolCase{"JustOverAChunk", mib6 + 1, 4},
                                         PoolCase{"SevenChunksAndABit", 7 * mib6 + 3, 4},
                                         PoolCase{"SevenChunksAndABitOneHasher", 7 * mib6 + 3, 1},
                                         PoolCase{"SevenChunksAndABitThreeHashers", 7 * mib6 + 3, 3}),
                         [](const testing::TestParamInfo<PoolCase>& row) { return row.param.name; });

// The failing reader again, with each number of hashing threads: a read error reaches the caller at
// its own chunk, after every intact chunk before it, however far ahead the threads have got.
class ChunkPoolErrors : public testing::TestWithParam<std::size_t> {};

TEST_P(ChunkPoolErrors, ReadErrorComesAfterTheIntactChunks)
{
    const std::string content = patterned(20 * chunk);
    for (const std::int64_t failAt : {std::int64_t(10), static_cast<std::int64_t>(9 * chunk + 10)}) {
        SCOPED_TRACE("failing at " + std::to_string(failAt));
        MemoryFile file(content, failAt);
        ChunkBuffers buffers(chunk, GetParam());
        HashingPass reader(file, buffers, fingerprinter, static_cast<std::int64_t>(content.size()));
        for (std::size_t i = 0; i < static_cast<std::size_t>(failAt) / chunk; ++i) {
            const auto got = reader.next();
            ASSERT_TRUE(got);
            EXPECT_EQ(got->digest, digestOf(content.substr(i * chunk, chunk))) << i;
        }
        EXPECT_THROW(reader.next(), FileError);
        EXPECT_FALSE(reader.next()) << "nothing after the error";
    }
}

INSTANTIATE_TEST_SUITE_P(Hashers, ChunkPoolErrors, testing::Values(1, 2, 4),
                         [](const testing::TestParamInfo<std::size_t>& row) {
                             return std::to_string(row.param) + "Hashers";
                         });

} // namespace
} // namespace quillane::test
