#include "game/content/MapUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "game/content/MapBounds.h"
#include "game/content/MapDataUtils.h"
#include "game/core/PathHelper.h"
#include "game/core/PlatformHelper.h"
#include "game/look/ResourcesHelper.h"

#ifndef TWOFOLD_LEVEL_KEY
#error "TWOFOLD_LEVEL_KEY (32 ASCII digits) must be defined by the build"
#endif

namespace twofold {

namespace {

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
    if (engine::NumberFormat::ParseInt64(text, out)) return true;
    double value = 0.0;
    if (!engine::NumberFormat::ParseDouble(text, value)) return false;
    value = std::trunc(value);
    // 2^63 is exact as a double and one past the largest int64.
    constexpr double limit = 9223372036854775808.0;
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
    if (text.size() <= MAX_SHOWN) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, MAX_SHOWN)) + "...'";
}

}  // namespace

std::string MapFileError::Message() const {
    if (line <= 0) return file + ": " + reason;
    return file + ":" + std::to_string(line) + ": " + reason;
}

namespace {

// How a stored text is cut into lines. ANY_LINE_END: "\n", "\r\n" or "\r", and a final line end
// starts no other line. LINE_FEEDS: "\n" only, and a final line feed leaves a last, empty line.
// GIVEN: the lines are listed, each in place.
enum class LineEnds : uint8_t { ANY_LINE_END, LINE_FEEDS, GIVEN };

// One stored line given as it is: its place in the text.
struct Extent {
    size_t offset = 0;
    size_t size = 0;
};

// The stored lines of a text in order, deciphered where they lie: each line's Base64 is decoded
// over the text already read (decoding never writes ahead of what it reads), so the plain lines
// stay valid for as long as the text, and each batch of lines goes through the cipher in one call
// while it is in cache (ECB chains nothing, so lines are independent).
class PlainLines {
  public:
    enum class Fault : uint8_t { NONE, NOT_BASE64, NOT_CIPHER };
    struct Line {
        size_t index = 0;
        Fault fault = Fault::NONE;
        // Nothing stored on the line at all (white space is not nothing).
        bool isEmpty = false;
        // The plain text when there is no fault.
        std::string_view text;
    };

    // `text` is overwritten as it is read; `given` holds the lines of LineEnds::GIVEN.
    PlainLines(std::span<char> text, LineEnds ends, std::span<const uint8_t> key,
               std::span<const Extent> given = {})
        : data(text.data()), size(text.size()), ends(ends), key(key), given(given) {
        hasCarriageReturn =
            ends == LineEnds::ANY_LINE_END && std::memchr(data, '\r', size) != nullptr;
    }

    // The next line; false after the last one. Kept small to be inlined; the batch work is not.
    bool Next(Line& line) {
        if (batchAt == batchSize && !Fill()) return false;
        line = batch[batchAt++];
        return true;
    }

    // The next `count` lines in place when the batch holds them all, valid until the next call;
    // null otherwise (Next takes them one by one then).
    const Line* NextRun(size_t count) {
        if (batchSize - batchAt < count) return nullptr;
        const Line* run = &batch[batchAt];
        batchAt += count;
        return run;
    }

    // Upper bound of the lines still to come, to reserve for.
    size_t SizeHint() const { return ends == LineEnds::GIVEN ? given.size() : size; }

  private:
    static constexpr size_t BATCH = 128;

    // The next stored line, cut and decoded from Base64 in one walk: its whole data quanta and
    // final padded quantum are decoded as they are met (a line end is never data, so that run
    // stops within the line), and only what follows is scanned for the line end and decoded on.
    // Writes the decoded bytes at writeAt; false after the last line.
    // `ENDS` is `ends`; `CR_ENDS`: a carriage return ends a line.
    template <LineEnds ENDS, bool CR_ENDS>
    [[gnu::always_inline]] bool CutAndDecode(Line& line) {
        char* begin = nullptr;
        // How far this line may reach; its end is looked for when that is not known.
        size_t reach = 0;
        constexpr bool isGiven = ENDS == LineEnds::GIVEN;
        if constexpr (isGiven) {
            if (givenAt == given.size()) return false;
            begin = data + given[givenAt].offset;
            reach = given[givenAt].size;
            ++givenAt;
        } else {
            if (isCut) return false;
            if (ENDS == LineEnds::ANY_LINE_END && readAt >= size) return false;
            begin = data + readAt;
            reach = size - readAt;
        }
        uint8_t* const out = reinterpret_cast<uint8_t*>(data) + writeAt;
        constexpr bool crEnds = CR_ENDS;
        // The usual line: one block, its 24 characters right before the line end.
        constexpr size_t ONE_BLOCK = 24;
        if (reach >= ONE_BLOCK &&
            (reach == ONE_BLOCK ||
             (!isGiven && (begin[ONE_BLOCK] == '\n' || (crEnds && begin[ONE_BLOCK] == '\r')))) &&
            engine::Base64::DecodeSixteen(begin, out)) {
            if (!isGiven) MoveToNextLine(ONE_BLOCK);
            line = {nextIndex++, Fault::NONE, false,
                    std::string_view(reinterpret_cast<const char*>(out),
                                     engine::Aes256Ecb::BLOCK_SIZE)};
            writeAt += engine::Aes256Ecb::BLOCK_SIZE;
            return true;
        }
        const engine::Base64::Lead lead = engine::Base64::DecodeLeadInPlace(begin, reach, out);
        size_t length = reach;
        if (!isGiven) {
            size_t end = lead.taken;
            while (end < reach && begin[end] != '\n' && !(crEnds && begin[end] == '\r'))
                ++end;
            length = end;
            MoveToNextLine(end);
        }
        line = {nextIndex++, Fault::NONE, length == 0, {}};
        if (length == 0) return true;
        size_t decoded = lead.size;
        if (lead.taken < length) {
            // After padding only white space may follow, which decodes to nothing.
            size_t tail = 0;
            if (!engine::Base64::DecodeInPlace(begin + lead.taken, length - lead.taken,
                                               out + decoded, tail) ||
                (lead.isPadded && tail != 0)) {
                line.fault = Fault::NOT_BASE64;
                return true;
            }
            decoded += tail;
        }
        if (decoded == 0 || decoded % engine::Aes256Ecb::BLOCK_SIZE != 0) {
            // Only whole blocks go on to the cipher, so the blocks of later lines stay aligned.
            line.fault = Fault::NOT_CIPHER;
        } else {
            line.text = std::string_view(reinterpret_cast<const char*>(out), decoded);
            writeAt += decoded;
        }
        return true;
    }

    // Past the line end `length` characters after readAt.
    [[gnu::always_inline]] void MoveToNextLine(size_t length) {
        const size_t lineEnd = readAt + length;
        if (lineEnd == size) {
            isCut = true;
        } else {
            const bool pair =
                data[lineEnd] == '\r' && lineEnd + 1 < size && data[lineEnd + 1] == '\n';
            readAt = lineEnd + (pair ? 2 : 1);
        }
    }

    template <LineEnds ENDS, bool CR_ENDS>
    void CutBatch() {
        while (batchSize < BATCH && CutAndDecode<ENDS, CR_ENDS>(batch[batchSize]))
            ++batchSize;
    }

    [[gnu::noinline]] bool Fill() {
        batchAt = 0;
        batchSize = 0;
        uint8_t* const bytes = reinterpret_cast<uint8_t*>(data);
        const size_t blocksStart = writeAt;
        if (ends == LineEnds::GIVEN)
            CutBatch<LineEnds::GIVEN, false>();
        else if (ends == LineEnds::LINE_FEEDS)
            CutBatch<LineEnds::LINE_FEEDS, false>();
        else if (hasCarriageReturn)
            CutBatch<LineEnds::ANY_LINE_END, true>();
        else
            CutBatch<LineEnds::ANY_LINE_END, false>();
        const bool deciphered = writeAt == blocksStart ||
                                engine::Aes256Ecb::DecryptBlocks(
                                    key, std::span(bytes + blocksStart, writeAt - blocksStart));
        for (size_t k = 0; k < batchSize; ++k) {
            Line& line = batch[k];
            if (line.text.empty()) continue;
            size_t plain = 0;
            const auto* blocks = reinterpret_cast<const uint8_t*>(line.text.data());
            if (!deciphered ||
                !engine::Aes256Ecb::UnpaddedSize(std::span(blocks, line.text.size()), plain)) {
                line.fault = Fault::NOT_CIPHER;
                line.text = {};
            } else {
                line.text = line.text.substr(0, plain);
            }
        }
        return batchSize > 0;
    }

    char* const data;
    const size_t size;
    const LineEnds ends;
    const std::span<const uint8_t> key;
    const std::span<const Extent> given;
    bool hasCarriageReturn = false;
    bool isCut = false;
    size_t readAt = 0;
    size_t givenAt = 0;
    // Where the next line's deciphered bytes go; never past the text still to read.
    size_t writeAt = 0;
    size_t nextIndex = 0;
    std::array<Line, BATCH> batch;
    size_t batchSize = 0;
    size_t batchAt = 0;
};

// Line 0 is the map id. After it, each non-empty line starts a record: the memory count (once)
// or an object, whose five value lines follow at once and are read as values whatever they hold.
// A fault is reported for the first line the walk reaches that has one.
// `loadedAs`: the map id the file was asked for, if any.
std::optional<MapData> ReadStoredLines(PlainLines& lines, const std::string& file,
                                       std::optional<int> loadedAs, MapFileError* error) {
    using Line = PlainLines::Line;
    auto fail = [&](size_t index, std::string reason) -> std::optional<MapData> {
        if (error) *error = {file, static_cast<int>(index + 1), std::move(reason)};
        return std::nullopt;
    };
    // False, with `error`, for a line that does not decipher.
    auto isPlain = [&](const Line& line) {
        if (line.fault == PlainLines::Fault::NONE) return true;
        fail(line.index,
             line.fault == PlainLines::Fault::NOT_BASE64 ? "not Base64" : "does not decipher");
        return false;
    };

    Line line;
    if (!lines.Next(line)) {
        if (error) *error = {file, 0, "empty: no map id"};
        return std::nullopt;
    }
    MapData mapData;
    if (!isPlain(line)) return std::nullopt;
    if (!engine::NumberFormat::ParseInt(line.text, mapData.mapID))
        return fail(0, "map id " + Quote(line.text) + " is not a 32-bit integer");
    if (auto reason = MapBounds::CheckMapID(mapData.mapID)) return fail(0, *reason);
    if (loadedAs && MapDataUtils::IsShippedMapID(*loadedAs) && mapData.mapID != *loadedAs)
        return fail(0, "map id " + std::to_string(mapData.mapID) + " in the file of map " +
                           std::to_string(*loadedAs));

    auto& sprites = mapData.spriteDatas.emplace();
    // An object takes six lines of at least 24 stored characters and a line end each.
    constexpr size_t MIN_OBJECT_CHARS = 6 * 25;
    const size_t hint = lines.SizeHint();
    sprites.reserve(std::min(hint / MIN_OBJECT_CHARS + 1, MapBounds::MAX_OBJECT_COUNT));
    MapBounds::CellCount cells;
    bool haveMemory = false;
    constexpr size_t VALUE_LINES = 5;
    std::array<Line, VALUE_LINES> copies;
    while (lines.Next(line)) {
        if (line.isEmpty) continue;
        if (!isPlain(line)) return std::nullopt;
        const size_t i = line.index;
        const std::string_view text = line.text;
        if (text.starts_with(MapUtils::MARKER_SPRITE_NAME)) {
            if (auto reason = MapBounds::CheckObjectCount(sprites.size() + 1))
                return fail(i, *reason);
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
            for (size_t k = 0; k < VALUE_LINES; ++k) {
                if (!isPlain(values[k])) return std::nullopt;
            }
            // values[k] is line i + 1 + k: x, y, layer, config, angle.
            const std::string_view x = values[0].text;
            const std::string_view y = values[1].text;
            const std::string_view layer = values[2].text;
            const std::string_view config = values[3].text;
            const std::string_view angle = values[4].text;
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
                                      std::span<const Extent> given = {}) {
    PlainLines lines(text, ends, LevelKey(), given);
    return ReadStoredLines(lines, file, loadedAs, error);
}

}  // namespace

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
    auto text = ResourcesHelper::Load<std::string>(resource);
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
    const auto copy = std::make_unique_for_overwrite<char[]>(text.size());
    std::copy(text.begin(), text.end(), copy.get());
    return ReadStoredText({copy.get(), text.size()}, LineEnds::ANY_LINE_END, file, std::nullopt,
                          error);
}

std::optional<MapData> MapUtils::ReadMapLines(const std::vector<std::string>& lines,
                                              const std::string& file, MapFileError* error) {
    std::vector<Extent> given;
    given.reserve(lines.size());
    size_t total = 0;
    for (const std::string& line : lines) {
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
    auto add = [&text](std::string_view plainLine) {
        text += Encrypt(plainLine);
        text += '\n';
    };
    add(engine::NumberFormat::FormatInt(mapData.mapID));
    add(std::string(MARKER_MEMORY_COUNT) + engine::NumberFormat::FormatInt(mapData.memoryCount));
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
    if (auto reason = MapBounds::Check(mapData)) {
        if (error) *error = std::move(*reason);
        return false;
    }
    if (engine::Files::WriteAtomic(path, ToFileText(mapData))) return true;
    if (error) *error = "cannot be written";
    return false;
}

std::string MapUtils::Encrypt(std::string_view text) {
    return engine::Aes256Ecb::EncryptToBase64(LevelKey(), text);
}

std::optional<std::string> MapUtils::Decrypt(std::string_view text) {
    return engine::Aes256Ecb::DecryptFromBase64(LevelKey(), text);
}

void MapUtils::OutTxt(std::string_view text) {
    engine::Files::WriteText(PathHelper::GetMapPath() + "1000" + ".txt", text);
}

}  // namespace twofold
