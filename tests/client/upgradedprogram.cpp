// Replaces its own file as a package upgrade does, a new copy renamed over it, and only then starts the
// network, as a window left open across the upgrade does at its next send: prints "started", or why not.
#include "client/errors.h"
#include "client/networking.h"

#include <cstdio>
#include <filesystem>

int main()
{
    namespace fs = std::filesystem;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path fresh = self.string() + ".new";
    fs::copy_file(self, fresh);
    fs::rename(fresh, self);
    try {
        quillane::initializeNetworking();
    } catch (const quillane::QuillaneError& error) {
        std::printf("%s\n", error.message().c_str());
        return 1;
    }
    std::printf("started\n");
    return 0;
}
