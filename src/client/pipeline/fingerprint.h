// A fast fingerprint of a chunk's bytes, taken as the chunk is hashed, to tell whether bytes read again
// for the upload are still the bytes hashed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace quillane {

using Fingerprint = std::array<std::uint64_t, 2>;

// XXH3's 128-bit hash under a seed drawn at random for each instance. It is over twenty times faster than
// SHA-256, so checking a chunk read again costs a few per cent of hashing it again, and two different
// chunks share a fingerprint with a chance of 2^-128. XXH3 is not a cryptographic hash: the seed, never
// shown, makes it harder to prepare a file that changes without changing its fingerprint, not impossible.
// It guards against a file changing between the passes, not against its owner; the service hashes what
// it receives itself. Stateless once made: any number of threads may use one at once.
class Fingerprinter {
public:
    // Which compiled form of XXH3 computes it; each gives the same values. AVX2 runs only where the CPU has it.
    enum class Build { Baseline, Avx2 };
    // The fastest this CPU runs: AVX2 where the CPU has it and the program was built with it.
    static Build fastestBuild();

    explicit Fingerprinter(Build build = fastestBuild());
    explicit Fingerprinter(std::uint64_t seed, Build build = fastestBuild()) : m_seed(seed), m_build(build) {}

    Fingerprint of(std::span<const std::byte> bytes) const;

    // The same fingerprint taken piece by piece: beside SHA-256, each piece is fingerprinted while the
    // digest's pass over it has left it in the CPU's cache. One per thread; reusable.
    class Running {
    public:
        explicit Running(const Fingerprinter& fingerprinter);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

        void begin();
        void update(std::span<const std::byte> bytes);
        Fingerprint finish();

    private:
        struct State;
        std::uint64_t m_seed;
        [[maybe_unused]] Build m_build; // read only where the AVX2 build is compiled in
        std::unique_ptr<State> m_state;
    };

private:
    std::uint64_t m_seed;
    [[maybe_unused]] Build m_build; // read only where the AVX2 build is compiled in
};

} // namespace quillane
