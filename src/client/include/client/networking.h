// Process-wide start-up of the transfer client's networking.
#pragma once

namespace quillane {

// Once per process: loads and initialises libcurl and ignores SIGPIPE, which a peer that closes its end
// would otherwise raise inside a TLS write and end the process. A client calls it itself when it is made,
// from any thread, so a program that starts without networking (the window) pays for it at its first send.
// Throws TransportError when libcurl cannot be loaded.
void initializeNetworking();

} // namespace quillane
