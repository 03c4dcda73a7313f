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
    // The usual integer text without the general parser: an optional '-' and 1..18 digits, which
    // no int64 overflows. False, `out` untouched, for any other text (the parsers above may still
    // take it); where it gives true, ParseInt64 gives the same value in either syntax.
    static bool ParsePlainDigits(std::string_view text, int64_t& out) {
        const bool negative = !text.empty() && text.front() == '-';
        if (negative) text.remove_prefix(1);
        if (text.empty() || text.size() > 18) return false;
        int64_t magnitude = 0;
        for (const char c : text) {
            const auto digit = static_cast<unsigned>(c - '0');
            if (digit > 9) return false;
            magnitude = magnitude * 10 + static_cast<int64_t>(digit);
        }
        out = negative ? -magnitude : magnitude;
        return true;
    }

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
