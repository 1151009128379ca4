// What the tests check of help laid out for a terminal: that it fits, and that its lines break only where the text,
// as its translation writes it, can break.
#pragma once

#include <string>

namespace quillane::test {

// The text whose English starts with englishStart, as translations/quillane_<language>.ts has it translated; the
// English itself for an empty language.
std::string writtenText(const std::string& language, const std::string& englishStart);

// What is wrong with help, shown for width columns, that ends in written, laid out anew: a line of it wider than
// width; in written's part, a character lost or added, or a line that ends inside a word (a Latin word, a run of
// katakana or ideographs: サーバーアドレス). One a line; empty when nothing is.
std::string layoutFaults(const std::string& help, const std::string& written, int width);

} // namespace quillane::test
