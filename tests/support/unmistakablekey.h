// API keys for the tests that check a key is kept out of some output: standard error, a log, a
// process's command line.
#pragma once

#include <string>
#include <string_view>

namespace quillane::test {

// That output names temporary folders and files, whose random names can hold any short run of letters
// and digits: a key such as "k1" would be found there although nothing leaked. This key is long and
// holds '^' and '|', which no folder or file name of a test run holds, and which every filter of
// outside text lets through as they are, so it is found in the output exactly when it leaked. The tag
// tells the keys of one test apart.
inline std::string unmistakableKey(std::string_view tag)
{
    return "qk^" + std::string(tag) + "|never-in-a-path-or-message^";
}

} // namespace quillane::test
