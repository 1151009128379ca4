// What a recipient's browser is told: the download's file name, whatever name the sender announced.
#include "devserver/pages.h"

#include <gtest/gtest.h>

namespace quillane::test {
namespace {

TEST(Download, OffersAPlainFileNameAndTheExactOneOnlyWhereItIsNotPlainAscii)
{
    const struct {
        std::string announced;
        std::string disposition;
    } cases[] = {
        {"report.pdf", "attachment; filename=\"report.pdf\""},
        {"two words.txt", "attachment; filename=\"two words.txt\""},
        // No folders, ever: a browser that kept them could write outside its download folder.
        {"../../.bashrc", "attachment; filename=\".bashrc\""},
        {"C:\\Users\\ann\\notes.txt", "attachment; filename=\"notes.txt\""},
        {"folder/", "attachment; filename=\"download\""},
        {"..", "attachment; filename=\"download\""},
        {"caf\u00E9.txt", "attachment; filename=\"caf_.txt\"; filename*=UTF-8''caf%C3%A9.txt"},
        {"say \"hi\".txt", "attachment; filename=\"say _hi_.txt\"; filename*=UTF-8''say%20%22hi%22.txt"},
        {"line\nbreak.txt", "attachment; filename=\"line_break.txt\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devserver::attachmentDisposition(c.announced), c.disposition) << c.announced;
}

} // namespace
} // namespace quillane::test
