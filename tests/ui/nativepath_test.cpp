// Paths kept as the system's bytes: every byte comes back, and what is shown of a stray byte is U+FFFD.
#include "ui/nativepath.h"

#include <gtest/gtest.h>
#include <string>

namespace quillane {
namespace {

TEST(NativePath, EveryByteComesBackAndStrayBytesShowAsReplacementCharacters)
{
    const struct {
        const char* name;
        std::string bytes;
        std::u16string shown;
    } cases[] = {
        {"ascii", "/tmp/report.pdf", u"/tmp/report.pdf"},
        {"utf-8 of two, three and four bytes", "/Zo\xC3\xAB \xE5\xA0\xB1 \xF0\x9F\x93\x84", u"/Zo\u00EB \u5831 \U0001F4C4"},
        {"ISO-8859-1", "/caf\xE9 men\xFC.txt", u"/caf\uFFFD men\uFFFD.txt"},
        {"the U+FFFD that a stray byte decodes to", "/nonutf\xEF\xBF\xBD.txt", u"/nonutf\uFFFD.txt"},
        {"a surrogate in UTF-8 form", "/a\xED\xB2\x80", u"/a\uFFFD\uFFFD\uFFFD"},
        {"an overlong slash", "/a\xC0\xAF", u"/a\uFFFD\uFFFD"},
        {"past U+10FFFF", "/\xF4\x90\x80\x80", u"/\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short at the end", "/a\xE2\x82", u"/a\uFFFD\uFFFD"},
        {"a stray byte after a four-byte character", "/\xF0\x9F\x93\x84\x80", u"/\U0001F4C4\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathFromNative(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size())));
        EXPECT_EQ(nativePath(path).toStdString(), c.bytes);
        EXPECT_EQ(shownPath(path).toStdU16String(), c.shown);
    }
}

} // namespace
} // namespace quillane
