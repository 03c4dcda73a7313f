/*
 * Holds shared text constants, a table of ready number texts, a UTF-8 splitter and readers for
 * split config texts. The readers for numbers and strings share HasPart, so a missing or empty
 * element quietly gives the caller's default; text that is there but does not parse gives the
 * default too, with a warning in the log.
 */
#include "game/core/StringHelper.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"

namespace twofold {

const std::string StringHelper::StrEmpty;
const std::string StringHelper::StrZero = "0";
const std::string StringHelper::StrDownLine = "_";
const std::string StringHelper::StrDownLineZero = "_0";
const std::string StringHelper::StrClone = "(Clone)";
const std::string StringHelper::StrMemoryPoint = "MemoryPoint";
const std::string StringHelper::StrEagle = "Eagle";
const std::string StringHelper::Event_HomeDoor = "door_event_pad";
const std::string StringHelper::Event_Home = "door_in_event_pad";
const std::string StringHelper::Event_HomeData = "photo_event_pad";
const std::string StringHelper::Event_HomeEale = "musi_event_pad";

namespace {

// Length of the UTF-8 sequence starting at s[i], or 1 when it is not a valid one.
size_t SequenceLength(std::string_view s, size_t i) {
    // Continuation bytes and leads outside the ranges below keep length 1.
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // A sequence cut off by the end of the text counts as one byte; this check also keeps the loop
    // below inside `s`.
    if (i + length > s.size()) return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Element `index` is there and not empty; safe for any index.
bool HasPart(const std::vector<std::string>& str, int index) {
    return index >= 0 && static_cast<size_t>(index) < str.size() && !str[index].empty();
}

void WarnNotANumber(const std::string& text, int index) {
    engine::Log::Warning("config part " + std::to_string(index) + " is not a number: \"" + text +
                         "\"; default kept");
}

}  // namespace

const std::vector<std::string>& StringHelper::StringNums() {
    // Built once, on the first call, with the text of n at index n; later calls return the same
    // table.
    static const std::vector<std::string> nums = [] {
        std::vector<std::string> out(MAX_STRING_NUM);
        for (int n = 0; n < MAX_STRING_NUM; ++n)
            out[n] = std::to_string(n);
        return out;
    }();
    return nums;
}

std::string StringHelper::ToStringFast(int num) {
    return GetStringNum(num);
}

std::string StringHelper::GetStringNum(int num) {
    // Guards the table index: 9999 comes from the table, while 10000 and -1 are logged and
    // converted on the spot.
    if (num < 0 || num >= MAX_STRING_NUM) {
        engine::Log::Error("num > max string num, num: " + std::to_string(num));
        return std::to_string(num);
    }
    return StringNums()[num];
}

void StringHelper::Clear(std::string& stringBuilder) {
    stringBuilder.clear();
}

std::vector<std::string> StringHelper::SpiltEachCharToString(std::string_view s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // The length is at least 1, so the loop ends, and the parts joined together give back the
        // input byte for byte.
        const size_t length = SequenceLength(s, i);
        out.emplace_back(s.substr(i, length));
        i += length;
    }
    return out;
}

char StringHelper::GetRandomBehind(char ch, int range) {
    return static_cast<char>(ch + engine::Random::Shared().Range(0, range));
}

// `length` counts from 1 and just the last counted element is looked at: {"", "b"} passes for 2
// but fails for 1.
bool StringHelper::IsStringLengthAvailable(const std::vector<std::string>& str, int length) {
    if (length < 1 || str.size() < static_cast<size_t>(length)) return false;
    return !str[length - 1].empty();
}

int StringHelper::IntParse(const std::vector<std::string>& str, int index, int originValue) {
    if (!HasPart(str, index)) return originValue;
    // Parsed into a local, so a failed parse cannot leak a partial value into the result.
    int32_t value = 0;
    if (!engine::NumberFormat::ParseInt(str[index], value)) {
        WarnNotANumber(str[index], index);
        return originValue;
    }
    return value;
}

float StringHelper::FloatParse(const std::vector<std::string>& str, int index, float originValue) {
    if (!HasPart(str, index)) return originValue;
    float value = 0.0f;
    if (!engine::NumberFormat::ParseFloat(str[index], value)) {
        WarnNotANumber(str[index], index);
        return originValue;
    }
    return value;
}

// Whatever text is present is accepted, so there is no warning here; an empty element cannot be
// used to ask for an empty string.
std::string StringHelper::StringParse(const std::vector<std::string>& str, int index,
                                      const std::string& originValue) {
    if (!HasPart(str, index)) return originValue;
    return str[index];
}

}  // namespace twofold
