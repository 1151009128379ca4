// Start-up protection of what a Quillane process holds in memory, the API key above all.
#pragma once

namespace quillane {

// Call first thing in main(), before the key is read. Keeps the process from being written to a core
// dump (and, as a side effect on Linux, from being attached to by a debugger of the same user), unless
// QUILLANE_ALLOW_CORE_DUMPS=1 is in the environment, which keeps dumps for debugging a crash.
void protectProcessMemory();

} // namespace quillane
