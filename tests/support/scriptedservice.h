// A scripted service for a LoopbackServer that answers like the real one, with routes a test can replace.
#pragma once

#include "support/loopbackserver.h"

#include <set>
#include <string>

namespace quillane::test {

// Holds the digests in held and answers a check with the asked digests it holds; stores nothing on
// upload; creates every transfer with link. Unknown routes get 404.
struct ScriptedService {
    std::set<std::string> held;
    std::string link = "https://quillane.example/t/0123456789abcdef";
    LoopbackServer::Handler onCheck;
    LoopbackServer::Handler onPut;
    LoopbackServer::Handler onTransfer;

    ScriptedResponse answer(const RecordedRequest& request) const;
    // The asked digests that are in held.
    ScriptedResponse answerCheck(const RecordedRequest& request) const;
};

} // namespace quillane::test
