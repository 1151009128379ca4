// quillane-bench-send: one send through the client's public interface, one process per send, for the benchmark.
//
//   QUILLANE_API_KEY=KEY quillane-bench-send [--idle] SERVER FILE... | --list LISTFILE
//
// Prints the link. --list reads the paths from a file, one a line, for sends of more files than a
// command line holds. --idle does everything but the send (networking started, paths read, client
// made), so its peak memory is the base that a send's growth is measured from.
#include "client/errors.h"
#include "client/networking.h"
#include "client/quillaneclient.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "Usage: QUILLANE_API_KEY=KEY quillane-bench-send [--idle] SERVER FILE... | --list LISTFILE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool idle = false;
    if (!args.empty() && args.front() == "--idle") {
        idle = true;
        args.erase(args.begin());
    }
    const char* key = std::getenv("QUILLANE_API_KEY");
    if (args.empty() || !key || !*key)
        return usage();

    std::vector<std::string> paths;
    if (args.size() == 3 && args[1] == "--list") {
        std::ifstream list(args[2]);
        if (!list) {
            std::fprintf(stderr, "quillane-bench-send: cannot read %s\n", args[2].c_str());
            return 2;
        }
        for (std::string line; std::getline(list, line);) {
            if (!line.empty())
                paths.push_back(line);
        }
    } else {
        paths.assign(args.begin() + 1, args.end());
    }

    try {
        quillane::initializeNetworking();
        quillane::QuillaneClient client(args.front(), key);
        if (idle)
            return 0;
        const std::string link =
            client.uploadAndCreate(paths, "", "", "", 0, [](const quillane::QuillaneClient::Report&) {});
        std::printf("%s\n", link.c_str());
        return 0;
    } catch (const quillane::QuillaneError& error) {
        std::fprintf(stderr, "quillane-bench-send: %s\n", error.message().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillane-bench-send: %s\n", error.what());
        return 1;
    }
}
