// The devserver's chunk store: only whole, verified chunks are ever stored, under their digest.
#include "devserver/chunkstore.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

using devserver::ChunkStore;
using devserver::ChunkUpload;

std::string bytesOf(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    return bytes;
}

TEST(ChunkStore, AChunkLargerThanTheWriteBlocksIsStoredWhole)
{
    TempDir folder;
    ChunkStore store(folder.path());
    // Several 1 MiB blocks and a partial one, fed in the small pieces the network delivers.
    const std::string bytes = bytesOf((3 << 20) + 12345);
    const std::string digest = sha256sumOf(folder.write("source", bytes));
    {
        ChunkUpload upload(store, digest);
        for (std::size_t at = 0; at < bytes.size(); at += 4096)
            upload.append(bytes.data() + at, std::min<std::size_t>(4096, bytes.size() - at));
        EXPECT_EQ(upload.finish(), ChunkUpload::Result::Stored);
    }
    EXPECT_EQ(readFile(store.chunkPath(digest)), bytes);
    EXPECT_EQ(store.chunkSize(digest), static_cast<std::int64_t>(bytes.size()));

    ChunkUpload again(store, digest);
    again.append(bytes.data(), bytes.size());
    EXPECT_EQ(again.finish(), ChunkUpload::Result::AlreadyHeld);
}

TEST(ChunkStore, AnUnfinishedOrWrongUploadLeavesNothing)
{
    TempDir folder;
    ChunkStore store(folder.path());
    const std::string bytes = bytesOf(5 << 20);
    const std::string digest = sha256sumOf(folder.write("source", bytes));
    {
        ChunkUpload broken(store, digest);
        broken.append(bytes.data(), bytes.size() / 2); // the connection went here
    }
    {
        ChunkUpload wrong(store, digest);
        wrong.append(bytes.data(), bytes.size() - 1);
        wrong.append("?", 1);
        EXPECT_EQ(wrong.finish(), ChunkUpload::Result::Mismatch);
    }
    EXPECT_FALSE(store.has(digest));
    EXPECT_TRUE(std::filesystem::is_empty(store.tempFolder()));
}

TEST(ChunkStore, WhatAnEarlierRunLeftHalfWrittenIsRemovedAtStart)
{
    TempDir folder;
    const std::string leftover = folder.write("tmp/0123.partial", "half a chunk");
    ChunkStore store(folder.path());
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST(ChunkStore, OnlyDigestsBecomePaths)
{
    TempDir folder;
    ChunkStore store(folder.path());
    const std::string digest(64, 'a');
    EXPECT_EQ(store.chunkPath(digest), folder.path() / "chunks" / "aa" / digest);
    for (const std::string& bad :
         {std::string(), std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'A'), "../" + std::string(61, 'a'),
          std::string(62, 'a') + "/.", std::string(63, 'a') + '\0'}) {
        EXPECT_THROW(store.chunkPath(bad), std::invalid_argument) << bad;
        EXPECT_FALSE(store.has(bad));
    }
}

} // namespace
} // namespace quillane::test
