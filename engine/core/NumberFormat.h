#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Locale-independent number text. Parsers require the whole text to be the number (within what
// `Syntax` allows around it) and leave `out` untouched on failure. Out-of-range values (floats
// too small to represent as well) and non-finite floats ("inf", "nan") are rejected.
class NumberFormat {
  public:
    enum class Syntax {
        Lenient,  // surrounding ASCII white space and one leading '+' or '-'
        Strict,   // the number alone: at most a leading '-', nothing before or after it
    };

    static bool ParseInt(std::string_view text, int32_t& out, Syntax syntax = Syntax::Lenient);
    static bool ParseInt64(std::string_view text, int64_t& out, Syntax syntax = Syntax::Lenient);
    static bool ParseFloat(std::string_view text, float& out, Syntax syntax = Syntax::Lenient);
    static bool ParseDouble(std::string_view text, double& out, Syntax syntax = Syntax::Lenient);

    // Shortest text that parses back to the same value ("1", "0.1", "1e+20"); non-finite
    // values give "inf", "-inf" or "nan", which the parsers reject.
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static std::string FormatInt(int64_t value);

    // The double nearest the shortest text of a float, so a writer that prints doubles (JSON)
    // shows "0.1" rather than "0.10000000149011612" while the float still reads back exactly.
    static double WidenForText(float value);
};

}  // namespace engine
