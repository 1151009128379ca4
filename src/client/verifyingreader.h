// The upload pass's reader: the chunks to send read once more and hashed again, so what is sent is
// checked against what was hashed.
#pragma once

#include "client/chunkpipeline.h"

#include <vector>

namespace quillane {

// Reads the chunks at the given places, in their order, with their digests, hashed on several threads
// ahead of the caller as the hashing pass hashes them. A chunk comes back short when the file has become
// shorter since it was hashed; the caller compares.
class VerifyingReader : public ChunkPipeline {
public:
    VerifyingReader(PositionedReader& file, ChunkBuffers& buffers, std::vector<ChunkPlace> places)
        : ChunkPipeline(file, buffers, ChunkPlaces::given(std::move(places)), 0)
    {
    }
};

} // namespace quillane
