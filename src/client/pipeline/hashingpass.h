// The hashing pass: a whole file read in chunks, each chunk hashed on one of several threads.
#pragma once

#include "client/pipeline/chunkpipeline.h"

namespace quillane {

// Reads a file's chunks from its start to its end, each buffers.chunkSize() long but the last, and hands
// them over in file order with their digests and fingerprints.
class HashingPass : public ChunkPipeline {
public:
    HashingPass(PositionedReader& file, ChunkBuffers& buffers, const Fingerprinter& fingerprinter,
                std::int64_t expectedSize)
        : ChunkPipeline(file, buffers, fingerprinter, ChunkPlaces::wholeFile(buffers.chunkSize()), expectedSize,
                        Digests::Computed)
    {
    }
};

} // namespace quillane
