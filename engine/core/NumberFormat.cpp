/*
 * Converts number text to values and back with std::from_chars and std::to_chars, which ignore the
 * locale. The public parsers forward to one template for integers and one for floating types; both
 * assign the caller's output only after the whole text has been accepted. Formatting shares a
 * third template, and WidenForText chains both directions, formatting a float and reading that
 * text back as a double.
 */
#include "engine/core/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// Spelled out because std::isspace follows the C locale and is undefined for negative char values,
// which UTF-8 bytes can be.
bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Lenient text: trims white space and drops one leading '+', which from_chars does not take.
// False when nothing is left or a second sign follows. Strict text goes to from_chars as it is.
bool PrepareDigits(std::string_view& text, NumberFormat::Syntax syntax) {
    if (syntax == NumberFormat::Syntax::Strict) return !text.empty();
    while (!text.empty() && IsAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    return !text.empty();
}

template <typename T>
bool ParseInteger(std::string_view text, T& out, NumberFormat::Syntax syntax) {
    // Common case first. Texts such as " 5", "+5" or a 19-digit number fail here and take the
    // general route below.
    if (int64_t plain = 0; NumberFormat::ParsePlainDigits(text, plain)) {
        // Only a narrower type needs the range check: "3000000000" fits the int64 but is refused
        // for int32_t.
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            if (plain < std::numeric_limits<T>::min() || plain > std::numeric_limits<T>::max())
                return false;
        }
        out = static_cast<T>(plain);
        return true;
    }
    if (!PrepareDigits(text, syntax)) return false;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Reaching the end matters as much as the error code: from_chars reads "12abc" as 12 and
    // reports success.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

template <typename T>
bool ParseFloating(std::string_view text, T& out, NumberFormat::Syntax syntax) {
    if (!PrepareDigits(text, syntax)) return false;
    T value{};
    const char* end = text.data() + text.size();
    // The general format takes "1.5" and "1e3" but not hexadecimal: "0x10" stops after the 0 and
    // fails the end check.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

template <typename T>
std::string FormatNumber(T value) {
    // Ample room: the longest shortest-form double takes 24 characters.
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), ptr);
}

}  // namespace

bool NumberFormat::ParseInt(std::string_view text, int32_t& out, Syntax syntax) {
    return ParseInteger(text, out, syntax);
}

bool NumberFormat::ParseInt64(std::string_view text, int64_t& out, Syntax syntax) {
    return ParseInteger(text, out, syntax);
}

bool NumberFormat::ParseFloat(std::string_view text, float& out, Syntax syntax) {
    return ParseFloating(text, out, syntax);
}

bool NumberFormat::ParseDouble(std::string_view text, double& out, Syntax syntax) {
    return ParseFloating(text, out, syntax);
}

std::string NumberFormat::FormatFloat(float value) {
    return FormatNumber(value);
}
std::string NumberFormat::FormatDouble(double value) {
    return FormatNumber(value);
}
std::string NumberFormat::FormatInt(int64_t value) {
    return FormatNumber(value);
}

double NumberFormat::WidenForText(float value) {
    const double exact = static_cast<double>(value);
    if (!std::isfinite(value)) return exact;
    double shortest = 0.0;
    if (!ParseDouble(FormatFloat(value), shortest)) return exact;
    // Going through a double rounds twice; keep the exact widening if that ever changes the float.
    return static_cast<float>(shortest) == value ? shortest : exact;
}

}  // namespace engine
