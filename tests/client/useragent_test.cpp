// The client as a later release builds it, with another version number: what the service sees of it
// stays the same.
#include "client/service/servicecalls.h"
#include "settings/version.h"
#include "support/loopbackserver.h"
#include "support/scriptedservice.h"

#include <gtest/gtest.h>
#include <string_view>

namespace quillane::test {
namespace {

TEST(UserAgent, StaysTheSameWhenTheVersionChanges)
{
    ASSERT_NE(std::string_view(version), "1.0.0") << "this build is to carry another version";
    ScriptedService service;
    LoopbackServer server([&](const RecordedRequest& request) { return service.answer(request); });

    ServiceCalls(server.baseUrl(), "qk_live_1").checkChunks({std::string(64, 'a')});

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().header("User-Agent"), "QuillaneMac/1.0.0");
}

} // namespace
} // namespace quillane::test
