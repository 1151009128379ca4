// Prints how many hashing threads a send here would start, for the test that runs it under taskset.
#include "client/pipeline/chunk.h"

#include <cstdio>

int main()
{
    std::printf("%zu\n", quillane::ChunkBuffers::defaultHashers());
    return 0;
}
