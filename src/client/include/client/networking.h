// Process-wide start-up of the transfer client's networking.
#pragma once

namespace quillane {

// Once per process, before any thread starts: initialises libcurl and ignores SIGPIPE, which a peer
// that closes its end would otherwise raise inside a TLS write and end the process. A client made
// without it calls it itself, which is safe only while no other thread runs.
void initializeNetworking();

} // namespace quillane
