#pragma once

#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"

namespace engine {

// Splits marked-up text into runs. Tags: <color=#RRGGBB>, <color=#RRGGBBAA> (hex, either case)
// and <size=N> (1..1000 px), closed by </color> and </size>, nested as a stack; a tag left open
// lasts to the end. Unknown, malformed or unmatched tags stay in the text as written. Adjacent
// runs that look the same are merged; empty runs are left out.
class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view text,
                                      Color32 baseColor = {255, 255, 255, 255});
    // The whole text as one run, tags untouched.
    static std::vector<TextRun> Plain(std::string_view text,
                                      Color32 baseColor = {255, 255, 255, 255});
};

}  // namespace engine
