// The upload pass's reader: the chunks to send read once more and fingerprinted again, so what is sent is
// checked against what was hashed.
#pragma once

#include "client/pipeline/chunkpipeline.h"

#include <vector>

namespace quillane {

// Reads the chunks at the given places, in their order, with their fingerprints, each read and taken by
// one of several threads ahead of the caller. No digest: the fingerprint the hashing pass took of the same bytes tells whether
// they are still those bytes, for a small part of SHA-256's cost. A chunk comes back short when the file
// has become shorter since it was hashed; the caller compares.
class VerifyingReader : public ChunkPipeline {
public:
    VerifyingReader(PositionedReader& file, ChunkBuffers& buffers, const Fingerprinter& fingerprinter,
                    std::vector<ChunkPlace> places)
        : ChunkPipeline(file, buffers, fingerprinter, ChunkPlaces::given(std::move(places)), 0, Digests::Skipped)
    {
    }
};

} // namespace quillane
