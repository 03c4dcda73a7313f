/*
 * Turns enciphered level text into a MapData and back. Every reader gets the stored text into a
 * writable buffer and passes it to ReadStoredText, which sets up the line walk under the level key
 * and has ReadStoredLines parse and bound the values. A refusal comes back as nullopt, with the
 * optional error naming the file and line. Saving runs the other way: SaveMap checks the bounds,
 * ToFileText enciphers line by line, and the file is replaced in one step. ToFileText must write
 * an object's lines in the same order as ReadStoredLines takes them.
 */
#include "game/content/MapUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Resources.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/EncipheredLines.h"
#include "engine/io/Files.h"
#include "game/content/MapBounds.h"
#include "game/content/MapDataUtils.h"
#include "game/content/PathHelper.h"
#include "game/content/PlatformHelper.h"

#ifndef TWOFOLD_LEVEL_KEY
#error "TWOFOLD_LEVEL_KEY (32 ASCII digits) must be defined by the build"
#endif

namespace twofold {

namespace {

// Evaluated at compile time by the static_assert in LevelKey, so a key of the wrong length or with
// a non-digit stops the build instead of failing every level at run time.
constexpr bool IsLevelKey(std::string_view key) {
    if (key.size() != engine::Aes256Ecb::KEY_SIZE) return false;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The one place the level key is read. Every use registers it as a log secret (again after a
// log reset), so no message can carry it.
std::span<const uint8_t> LevelKey() {
    static constexpr std::string_view key = TWOFOLD_LEVEL_KEY;
    static_assert(IsLevelKey(key), "TWOFOLD_LEVEL_KEY must be 32 ASCII digits");
    engine::Log::AddSecret(std::string(key));
    return {reinterpret_cast<const uint8_t*>(key.data()), key.size()};
}

// ParseTruncated past the usual plain digits.
bool ParseTruncatedText(std::string_view text, int64_t& out) {
    // Whole numbers are tried first because a double holds only 53 significant bits:
    // 9007199254740993 would come back as 9007199254740992.
    if (engine::NumberFormat::ParseInt64(text, out)) return true;
    double value = 0.0;
    if (!engine::NumberFormat::ParseDouble(text, value)) return false;
    value = std::trunc(value);
    // 2^63 is exact as a double and one past the largest int64.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // Casting NaN or a value beyond the range to int64_t would be undefined behaviour.
    if (!(value >= -limit && value < limit)) return false;
    out = static_cast<int64_t>(value);
    return true;
}

// A decimal number truncated toward zero ("12.9" -> 12, "-12.9" -> -12).
[[gnu::always_inline]] inline bool ParseTruncated(std::string_view text, int64_t& out) {
    return engine::NumberFormat::ParsePlainDigits(text, out) || ParseTruncatedText(text, out);
}

// NumberFormat::ParseInt with the usual text parsed inline.
[[gnu::always_inline]] inline bool ParseInt32(std::string_view text, int32_t& out) {
    // A plain number beyond 32 bits, such as 2147483648, is not narrowed here; it falls through to
    // ParseInt, whose verdict stands.
    if (int64_t plain = 0; engine::NumberFormat::ParsePlainDigits(text, plain) &&
                           plain >= INT32_MIN && plain <= INT32_MAX) {
        out = static_cast<int32_t>(plain);
        return true;
    }
    return engine::NumberFormat::ParseInt(text, out);
}

// Shown in errors; a damaged line can be long.
std::string Quote(std::string_view text) {
    constexpr size_t MAX_SHOWN = 40;
    // A text of exactly 40 characters is shown whole; one of 41 is cut to its first 40 and gets
    // the dots.
    if (text.size() <= MAX_SHOWN) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, MAX_SHOWN)) + "...'";
}

}  // namespace

std::string MapFileError::Message() const {
    if (line <= 0) return file + ": " + reason;
    return file + ":" + std::to_string(line) + ": " + reason;
}

namespace {

using engine::EncipheredLines;
using LineEnds = EncipheredLines::LineEnds;

// Line 0 is the map id. After it, each non-empty line starts a record: the memory count (once)
// or an object, whose five value lines follow at once and are read as values whatever they hold.
// A fault is reported for the first line the walk reaches that has one.
// `loadedAs`: the map id the file was asked for, if any.
std::optional<MapData> ReadStoredLines(EncipheredLines& lines, const std::string& file,
                                       std::optional<int> loadedAs, MapFileError* error) {
    using Line = EncipheredLines::Line;
    auto fail = [&](size_t index, std::string reason) -> std::optional<MapData> {
        if (error) *error = {file, static_cast<int>(index + 1), std::move(reason)};
        return std::nullopt;
    };
    // False, with `error`, for a line that does not decipher.
    auto isPlain = [&](const Line& line) {
        // The result of `fail` is dropped on purpose: the error is filled by then, and the caller
        // only has to return nullopt.
        if (line.fault == EncipheredLines::Fault::NONE) return true;
        fail(line.index,
             line.fault == EncipheredLines::Fault::NOT_BASE64 ? "not Base64" : "does not decipher");
        return false;
    };

    Line line;
    if (!lines.Next(line)) {
        if (error) *error = {file, 0, "empty: no map id"};
        return std::nullopt;
    }
    MapData mapData;
    // The map id line is not skipped when empty, unlike the lines between records: an empty first
    // line goes to ParseInt as it stands.
    if (!isPlain(line)) return std::nullopt;
    if (!engine::NumberFormat::ParseInt(line.text, mapData.mapID))
        return fail(0, "map id " + Quote(line.text) + " is not a 32-bit integer");
    if (auto reason = MapBounds::CheckMapID(mapData.mapID)) return fail(0, *reason);
    // Only a request for a shipped id ties the file to that id. ReadMapFile, ReadMapText and
    // ReadMapLines pass no id, so they take any id that CheckMapID accepts.
    if (loadedAs && MapDataUtils::IsShippedMapID(*loadedAs) && mapData.mapID != *loadedAs)
        return fail(0, "map id " + std::to_string(mapData.mapID) + " in the file of map " +
                           std::to_string(*loadedAs));

    // Created before any object is seen, so a level without objects yields an empty list and not a
    // null one.
    auto& sprites = mapData.spriteDatas.emplace();
    // An object takes six lines of at least 24 stored characters and a line end each.
    constexpr size_t MIN_OBJECT_CHARS = 6 * 25;
    const size_t hint = lines.SizeHint();
    // A hint of 1500 gives 1500 / 150 + 1 = 11 places. The cap keeps a very long text from
    // reserving more than the object limit; the estimate itself refuses nothing.
    sprites.reserve(std::min(hint / MIN_OBJECT_CHARS + 1, MapBounds::MAX_OBJECT_COUNT));
    MapBounds::CellCount cells;
    cells.Reserve(sprites.capacity());
    bool haveMemory = false;
    constexpr size_t VALUE_LINES = 5;
    std::array<Line, VALUE_LINES> copies;
    while (lines.Next(line)) {
        // Tested before the fault, so a blank line between records is never reported. Inside an
        // object the loop that fills `copies` has no such test: there an empty line counts as one
        // of the five values.
        if (line.isEmpty) continue;
        if (!isPlain(line)) return std::nullopt;
        // Both are taken before the walk moves on to the value lines. The name is still read from
        // `text` after that, so the deciphered line has to stay readable while later ones are
        // fetched.
        const size_t i = line.index;
        const std::string_view text = line.text;
        if (text.starts_with(MapUtils::MARKER_SPRITE_NAME)) {
            // Counts the object about to be added, so one too many is refused before its value
            // lines are fetched.
            if (auto reason = MapBounds::CheckObjectCount(sprites.size() + 1))
                return fail(i, *reason);
            // The five lines come as one run or, when NextRun gives null, one at a time into
            // `copies`. The slow way also finds how many are left: if the text ends after two, the
            // message says 2 of its 5.
            const Line* values = lines.NextRun(VALUE_LINES);
            if (!values) {
                size_t follow = 0;
                while (follow < VALUE_LINES && lines.Next(copies[follow]))
                    ++follow;
                if (follow < VALUE_LINES)
                    return fail(i, "object cut short: " + std::to_string(follow) +
                                       " of its 5 value lines follow");
                values = copies.data();
            }
            const std::string_view name = text.substr(MapUtils::MARKER_SPRITE_NAME.size());
            if (auto reason = MapBounds::CheckName(name)) return fail(i, *reason);
            // All five must be plain before the first is parsed, because the views taken below do
            // not look at the fault again.
            for (size_t k = 0; k < VALUE_LINES; ++k) {
                if (!isPlain(values[k])) return std::nullopt;
            }
            // values[k] is line i + 1 + k: x, y, layer, config, angle.
            const std::string_view x = values[0].text;
            const std::string_view y = values[1].text;
            const std::string_view layer = values[2].text;
            const std::string_view config = values[3].text;
            const std::string_view angle = values[4].text;
            // Added before its values are checked. A refusal drops the whole of mapData, so a
            // half-filled object never reaches the caller.
            SpriteData& data = sprites.emplace_back();
            data.spriteName.emplace(name);
            if (!ParseTruncated(x, data.spritePosX))
                return fail(i + 1, "x " + Quote(x) + " is not a number");
            if (auto reason = MapBounds::CheckPosition("x", data.spritePosX))
                return fail(i + 1, *reason);
            if (!ParseTruncated(y, data.spritePosY))
                return fail(i + 2, "y " + Quote(y) + " is not a number");
            if (auto reason = MapBounds::CheckPosition("y", data.spritePosY))
                return fail(i + 2, *reason);
            if (!ParseInt32(layer, data.layer))
                return fail(i + 3, "layer " + Quote(layer) + " is not a 32-bit integer");
            if (auto reason = MapBounds::CheckLayer(data.layer)) return fail(i + 3, *reason);
            if (auto reason = MapBounds::CheckConfig(name, config)) return fail(i + 4, *reason);
            data.config.emplace(config);
            if (!ParseTruncated(angle, data.angle))
                return fail(i + 5, "angle " + Quote(angle) + " is not a number");
            if (auto reason = MapBounds::ReduceAngle(data.angle)) return fail(i + 5, *reason);
            // The object as a whole crowds its cell: named by its name line.
            if (auto reason = cells.Add(data.spritePosX, data.spritePosY, data.layer))
                return fail(i, *reason);
        } else if (text.starts_with(MapUtils::MARKER_MEMORY_COUNT)) {
            // A flag and not the count itself remembers the line, so a second one is refused
            // whatever number the first gave.
            if (haveMemory) return fail(i, "memory count given twice");
            haveMemory = true;
            const std::string_view value = text.substr(MapUtils::MARKER_MEMORY_COUNT.size());
            if (!engine::NumberFormat::ParseInt(value, mapData.memoryCount))
                return fail(i, "memory count " + Quote(value) + " is not a 32-bit integer");
            if (auto reason = MapBounds::CheckMemoryCount(mapData.memoryCount))
                return fail(i, *reason);
        } else {
            // A damaged name line would otherwise drop its object and leave its values behind.
            return fail(i, "line " + Quote(text) +
                               " is neither an object's name line nor the memory count");
        }
    }
    return mapData;
}

// Reads `text` in place (it is overwritten).
std::optional<MapData> ReadStoredText(std::span<char> text, LineEnds ends, const std::string& file,
                                      std::optional<int> loadedAs, MapFileError* error,
                                      std::span<const EncipheredLines::Extent> given = {}) {
    // The buffer has to outlive the walk, which deciphers inside it. The parse runs within Walk
    // and hands its result out through the captured `mapData`.
    EncipheredLines lines(text, ends, LevelKey(), given);
    std::optional<MapData> mapData;
    lines.Walk([&] { mapData = ReadStoredLines(lines, file, loadedAs, error); });
    return mapData;
}

}  // namespace

// The two branches differ in where the text comes from, how its lines are split and whether errors
// name the path or the resource. isMissing is set only when the text could not be obtained; a
// refused line leaves it false.
std::optional<MapData> MapUtils::ReadMap(const std::string& path, int mapID, MapFileError* error) {
    if (!PlatformHelper::IsAndroid()) {
        auto text = engine::Files::ReadTextBuffer(path);
        if (!text) {
            if (error) *error = {path, 0, "missing or unreadable", true};
            return std::nullopt;
        }
        return ReadStoredText({text->Data(), text->Size()}, LineEnds::ANY_LINE_END, path, mapID,
                              error);
    }
    const std::string resource = "Map\\" + engine::NumberFormat::FormatInt(mapID);
    auto text = engine::Engine::Current().GetResources().LoadText(resource);
    if (!text) {
        if (error) *error = {resource, 0, "no such level resource", true};
        return std::nullopt;
    }
    return ReadStoredText(*text, LineEnds::LINE_FEEDS, resource, mapID, error);
}

std::optional<MapData> MapUtils::ReadMapFile(const std::string& path, MapFileError* error) {
    auto text = engine::Files::ReadTextBuffer(path);
    if (!text) {
        if (error) *error = {path, 0, "missing or unreadable", true};
        return std::nullopt;
    }
    return ReadStoredText({text->Data(), text->Size()}, LineEnds::ANY_LINE_END, path, std::nullopt,
                          error);
}

std::optional<MapData> MapUtils::ReadMapText(std::string_view text, const std::string& file,
                                             MapFileError* error) {
    // The walk overwrites its input and a view must not be written through, so it works on a copy.
    // The buffer starts uninitialised because the copy fills every byte.
    const auto copy = std::make_unique_for_overwrite<char[]>(text.size());
    std::copy(text.begin(), text.end(), copy.get());
    return ReadStoredText({copy.get(), text.size()}, LineEnds::ANY_LINE_END, file, std::nullopt,
                          error);
}

std::optional<MapData> MapUtils::ReadMapLines(const std::vector<std::string>& lines,
                                              const std::string& file, MapFileError* error) {
    std::vector<EncipheredLines::Extent> given;
    given.reserve(lines.size());
    size_t total = 0;
    for (const std::string& line : lines) {
        // The lines are packed end to end without separators, and the offset is taken before
        // `total` grows: "ab" and "cde" give {0, 2} and {2, 3}, with a total of 5.
        given.push_back({total, line.size()});
        total += line.size();
    }
    const auto copy = std::make_unique_for_overwrite<char[]>(total);
    for (size_t k = 0; k < lines.size(); ++k)
        std::copy(lines[k].begin(), lines[k].end(), copy.get() + given[k].offset);
    return ReadStoredText({copy.get(), total}, LineEnds::GIVEN, file, std::nullopt, error, given);
}

std::string MapUtils::ToFileText(const MapData& mapData) {
    std::string text;
    // The line feed is added after enciphering and stays plain, so a reader can split the text
    // before it deciphers anything.
    auto add = [&text](std::string_view plainLine) {
        text += Encrypt(plainLine);
        text += '\n';
    };
    add(engine::NumberFormat::FormatInt(mapData.mapID));
    add(std::string(MARKER_MEMORY_COUNT) + engine::NumberFormat::FormatInt(mapData.memoryCount));
    // Two objects give 2 + 2 * 6 = 14 lines. A null list is written like an empty one, so it reads
    // back as an empty list.
    if (mapData.spriteDatas) {
        for (const SpriteData& data : *mapData.spriteDatas) {
            add(std::string(MARKER_SPRITE_NAME) + data.spriteName.value_or(""));
            add(engine::NumberFormat::FormatInt(data.spritePosX));
            add(engine::NumberFormat::FormatInt(data.spritePosY));
            add(engine::NumberFormat::FormatInt(data.layer));
            add(data.config.value_or(""));
            add(engine::NumberFormat::FormatInt(data.angle));
        }
    }
    return text;
}

bool MapUtils::SaveMap(const MapData& mapData, const std::string& path, std::string* error) {
    // This is the only check on the way out: ToFileText writes whatever it is given.
    if (auto reason = MapBounds::Check(mapData)) {
        if (error) *error = std::move(*reason);
        return false;
    }
    if (engine::Files::WriteAtomic(path, ToFileText(mapData))) return true;
    if (error) *error = "cannot be written";
    return false;
}

// ECB uses no initialisation vector, so equal plain lines give equal stored lines. Padding always
// adds at least one byte: 15 bytes fit one block (24 characters), 16 need two (44).
std::string MapUtils::Encrypt(std::string_view text) {
    return engine::Aes256Ecb::EncryptToBase64(LevelKey(), text);
}

std::optional<std::string> MapUtils::Decrypt(std::string_view text) {
    return engine::Aes256Ecb::DecryptFromBase64(LevelKey(), text);
}

void MapUtils::OutTxt(std::string_view text) {
    // GetMapPath ends in "/", so the file name can be appended directly.
    engine::Files::WriteText(PathHelper::GetMapPath() + "1000" + ".txt", text);
}

}  // namespace twofold
