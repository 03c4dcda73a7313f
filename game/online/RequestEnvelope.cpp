#include "game/online/RequestEnvelope.h"

namespace twofold {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The code point starting at text[i], advancing i past it; REPLACEMENT for a byte that does not
// start a well-formed sequence (overlong, surrogate, beyond U+10FFFF or cut short), which then
// takes one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. The bytes C0 AF decode to 0x2F, below 0x80,
    // so they are refused as overlong; AF is then read alone, giving two replacements.
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return REPLACEMENT;
    }
    // Must come before the loop below, which reads up to length - 1 bytes past the lead.
    if (i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        // Only the lead byte is skipped, so a good character after a broken lead survives: C3 41
        // gives a replacement and then "A".
        if ((next & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return REPLACEMENT;
    }
    i += static_cast<size_t>(length);
    return cp;
}

// Writes exactly four digits, so `unit` must not exceed 0xFFFF; larger code points are split by
// the caller.
void AppendUnit(std::string& out, unsigned unit) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += HEX[(unit >> shift) & 0xF];
}

}  // namespace

void RequestEnvelope::AppendString(std::string& out, std::string_view utf8) {
    out += '"';
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        switch (cp) {
            case U'"':
                out += "\\\"";
                continue;
            case U'\\':
                out += "\\\\";
                continue;
            case U'\b':
                out += "\\b";
                continue;
            case U'\f':
                out += "\\f";
                continue;
            case U'\n':
                out += "\\n";
                continue;
            case U'\r':
                out += "\\r";
                continue;
            case U'\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (cp >= 0x20 && cp <= 0x7E) {
            out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            AppendUnit(out, static_cast<unsigned>(cp));
        } else {
            // Splits into a surrogate pair: U+1F600 leaves v = 0xF600, whose upper bits 0x3D give
            // D83D and lower ten bits 0x200 give DE00.
            const auto v = static_cast<unsigned>(cp - 0x10000);
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        }
    }
    out += '"';
}

}  // namespace twofold
