#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace twofold::fuzz {

// A property the target promises; a broken one stops the run as a crash, with its input saved.
inline void Check(bool holds, const char* property, const std::string& detail = "") {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
    std::abort();
}

// Lines of `text` as a reader counts them: at most one more than its line ends.
inline int LineCount(const std::string& text) {
    int count = 1;
    for (char c : text)
        count += c == '\n' || c == '\r';
    return count;
}

}  // namespace twofold::fuzz
