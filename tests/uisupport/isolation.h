// A private settings world for a widget test process: its own D-Bus session, keyring and XDG folders.
#pragma once

namespace quillane::test {

// The folder that holds this process's private XDG folders, or null when the process does not run
// isolated yet.
const char* isolatedHome();

// Runs this program again, with the same arguments, inside its own D-Bus session with a fresh
// unlocked keyring and fresh XDG folders. Returns only on failure (with a status to exit with).
int runIsolated(char** argv);

} // namespace quillane::test
