#include "game/content/MapUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "game/content/MapBounds.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/PathHelper.h"
#include "game/core/PlatformHelper.h"
#include "game/core/ResourcesHelper.h"
#include "game/core/StringHelper.h"
#include "game/core/UIUtils.h"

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

// Line feeds only; a final line feed leaves a last, empty line. The views point into `text`.
std::vector<std::string_view> SplitLineFeeds(std::string_view text);

// Any line end; a final line end does not start another line. The views point into `text`.
std::vector<std::string_view> SplitAnyLineEnd(std::string_view text) {
    // Files written here hold line feeds only: one wide scan finds that out.
    if (text.find('\r') == std::string_view::npos) {
        std::vector<std::string_view> lines = SplitLineFeeds(text);
        if (lines.back().empty()) lines.pop_back();
        return lines;
    }
    std::vector<std::string_view> lines;
    const char* const data = text.data();
    const size_t size = text.size();
    size_t start = 0;
    while (start < size) {
        // memchr runs wide: find the line feed, then any carriage return before it.
        const void* feed = std::memchr(data + start, '\n', size - start);
        size_t end = feed ? static_cast<size_t>(static_cast<const char*>(feed) - data) : size;
        if (const void* cr = std::memchr(data + start, '\r', end - start))
            end = static_cast<size_t>(static_cast<const char*>(cr) - data);
        lines.push_back(text.substr(start, end - start));
        if (end == size) break;
        start = end + ((data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// Line feeds only; a final line feed leaves a last, empty line. The views point into `text`.
std::vector<std::string_view> SplitLineFeeds(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string RemoveAll(std::string text, std::string_view marker) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

// A decimal number truncated toward zero ("12.9" -> 12, "-12.9" -> -12).
bool ParseTruncated(std::string_view text, int64_t& out) {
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

// The plain text of every stored line, deciphered in one pass: the Base64 of all lines into one
// buffer, then one cipher call over all of it (ECB chains nothing, so lines are independent).
class PlainLines {
  public:
    enum class Fault : uint8_t { NONE, NOT_BASE64, NOT_CIPHER };

    PlainLines(std::span<const std::string_view> lines, std::span<const uint8_t> key)
        : entries(lines.size()) {
        size_t room = 0;
        for (const std::string_view line : lines)
            room += engine::Base64::MaxDecodedSize(line.size());
        bytes = std::make_unique_for_overwrite<uint8_t[]>(room);
        size_t used = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            Entry& entry = entries[i];
            if (lines[i].empty()) continue;
            entry.offset = used;
            size_t size = 0;
            if (!engine::Base64::DecodeTo(lines[i], std::span(bytes.get() + used, room - used),
                                          size)) {
                entry.fault = Fault::NOT_BASE64;
            } else if (size == 0 || size % engine::Aes256Ecb::BLOCK_SIZE != 0) {
                // Only whole blocks go on to the cipher, so the blocks of later lines stay aligned.
                entry.fault = Fault::NOT_CIPHER;
            } else {
                entry.size = size;
                used += size;
            }
        }
        if (!engine::Aes256Ecb::DecryptBlocks(key, std::span(bytes.get(), used))) {
            for (Entry& entry : entries) {
                if (entry.size > 0) entry.fault = Fault::NOT_CIPHER;
            }
        }
    }

    // The fault of line `index`; without one, its plain text (empty for an empty line) in
    // `text`. The padding is checked here, as the walk reaches the line.
    Fault Text(size_t index, std::string_view& text) const {
        const Entry& entry = entries[index];
        if (entry.fault != Fault::NONE) return entry.fault;
        text = {};
        if (entry.size == 0) return Fault::NONE;
        const uint8_t* data = bytes.get() + entry.offset;
        size_t plain = 0;
        if (!engine::Aes256Ecb::UnpaddedSize(std::span(data, entry.size), plain))
            return Fault::NOT_CIPHER;
        text = std::string_view(reinterpret_cast<const char*>(data), plain);
        return Fault::NONE;
    }

  private:
    struct Entry {
        size_t offset = 0;
        size_t size = 0;
        Fault fault = Fault::NONE;
    };
    std::vector<Entry> entries;
    std::unique_ptr<uint8_t[]> bytes;
};

// Line 0 is the map id. After it, each non-empty line starts a record: the memory count (once)
// or an object, whose five value lines follow at once and are read as values whatever they hold.
// A fault is reported for the first line the walk reaches that has one.
// `loadedAs`: the map id the file was asked for, if any.
std::optional<MapData> ReadStoredLines(std::span<const std::string_view> lines,
                                       const std::string& file, std::optional<int> loadedAs,
                                       MapFileError* error) {
    auto fail = [&](size_t index, std::string reason) -> std::optional<MapData> {
        if (error) *error = {file, static_cast<int>(index + 1), std::move(reason)};
        return std::nullopt;
    };
    if (lines.empty()) {
        if (error) *error = {file, 0, "empty: no map id"};
        return std::nullopt;
    }
    const PlainLines deciphered(lines, LevelKey());
    // Plain text of lines [first, first + n) into plain[0..n); false, with `error`, for a bad one.
    std::array<std::string_view, 6> plain;
    auto decipher = [&](size_t first, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const PlainLines::Fault fault = deciphered.Text(first + k, plain[k]);
            if (fault != PlainLines::Fault::NONE) {
                fail(first + k,
                     fault == PlainLines::Fault::NOT_BASE64 ? "not Base64" : "does not decipher");
                return false;
            }
        }
        return true;
    };

    MapData mapData;
    if (!decipher(0, 1)) return std::nullopt;
    if (!engine::NumberFormat::ParseInt(plain[0], mapData.mapID))
        return fail(0, "map id " + Quote(plain[0]) + " is not a 32-bit integer");
    if (auto reason = MapBounds::CheckMapID(mapData.mapID)) return fail(0, *reason);
    if (loadedAs && MapDataUtils::IsShippedMapID(*loadedAs) && mapData.mapID != *loadedAs)
        return fail(0, "map id " + std::to_string(mapData.mapID) + " in the file of map " +
                           std::to_string(*loadedAs));

    auto& sprites = mapData.spriteDatas.emplace();
    const size_t count = lines.size();
    sprites.reserve(std::min(count / 6, MapBounds::MAX_OBJECT_COUNT));
    bool haveMemory = false;
    size_t i = 1;
    while (i < count) {
        if (lines[i].empty()) {
            ++i;
            continue;
        }
        if (!decipher(i, 1)) return std::nullopt;
        const std::string_view line = plain[0];
        if (line.starts_with(MapUtils::MARKER_SPRITE_NAME)) {
            if (auto reason = MapBounds::CheckObjectCount(sprites.size() + 1))
                return fail(i, *reason);
            if (i + 5 >= count)
                return fail(i, "object cut short: " + std::to_string(count - 1 - i) +
                                   " of its 5 value lines follow");
            const std::string_view name = line.substr(MapUtils::MARKER_SPRITE_NAME.size());
            if (auto reason = MapBounds::CheckName(name)) return fail(i, *reason);
            // plain[k] is now line i + 1 + k: x, y, layer, config, angle.
            if (!decipher(i + 1, 5)) return std::nullopt;
            SpriteData& data = sprites.emplace_back();
            data.spriteName = std::string(name);
            if (!ParseTruncated(plain[0], data.spritePosX))
                return fail(i + 1, "x " + Quote(plain[0]) + " is not a number");
            if (auto reason = MapBounds::CheckPosition("x", data.spritePosX))
                return fail(i + 1, *reason);
            if (!ParseTruncated(plain[1], data.spritePosY))
                return fail(i + 2, "y " + Quote(plain[1]) + " is not a number");
            if (auto reason = MapBounds::CheckPosition("y", data.spritePosY))
                return fail(i + 2, *reason);
            if (!engine::NumberFormat::ParseInt(plain[2], data.layer))
                return fail(i + 3, "layer " + Quote(plain[2]) + " is not a 32-bit integer");
            if (auto reason = MapBounds::CheckLayer(data.layer)) return fail(i + 3, *reason);
            if (auto reason = MapBounds::CheckConfig(name, plain[3])) return fail(i + 4, *reason);
            data.config = std::string(plain[3]);
            if (!ParseTruncated(plain[4], data.angle))
                return fail(i + 5, "angle " + Quote(plain[4]) + " is not a number");
            if (auto reason = MapBounds::ReduceAngle(data.angle)) return fail(i + 5, *reason);
            i += 6;
        } else if (line.starts_with(MapUtils::MARKER_MEMORY_COUNT)) {
            if (haveMemory) return fail(i, "memory count given twice");
            haveMemory = true;
            const std::string_view value = line.substr(MapUtils::MARKER_MEMORY_COUNT.size());
            if (!engine::NumberFormat::ParseInt(value, mapData.memoryCount))
                return fail(i, "memory count " + Quote(value) + " is not a 32-bit integer");
            if (auto reason = MapBounds::CheckMemoryCount(mapData.memoryCount))
                return fail(i, *reason);
            ++i;
        } else {
            // A damaged name line would otherwise drop its object and leave its values behind.
            return fail(i, "line " + Quote(line) +
                               " is neither an object's name line nor the memory count");
        }
    }
    return mapData;
}

}  // namespace

std::optional<MapData> MapUtils::ReadMap(const std::string& path, int mapID, MapFileError* error) {
    if (!PlatformHelper::IsAndroid()) {
        const auto text = engine::Files::ReadText(path);
        if (!text) {
            if (error) *error = {path, 0, "missing or unreadable"};
            return std::nullopt;
        }
        return ReadStoredLines(SplitAnyLineEnd(*text), path, mapID, error);
    }
    const std::string resource = "Map\\" + engine::NumberFormat::FormatInt(mapID);
    const auto text = ResourcesHelper::Load<std::string>(resource);
    if (!text) {
        if (error) *error = {resource, 0, "no such level resource"};
        return std::nullopt;
    }
    return ReadStoredLines(SplitLineFeeds(*text), resource, mapID, error);
}

std::optional<MapData> MapUtils::ReadMapFile(const std::string& path, MapFileError* error) {
    const auto text = engine::Files::ReadText(path);
    if (!text) {
        if (error) *error = {path, 0, "missing or unreadable"};
        return std::nullopt;
    }
    return ReadMapText(*text, path, error);
}

std::optional<MapData> MapUtils::ReadMapText(std::string_view text, const std::string& file,
                                             MapFileError* error) {
    return ReadStoredLines(SplitAnyLineEnd(text), file, std::nullopt, error);
}

std::optional<MapData> MapUtils::ReadMapLines(const std::vector<std::string>& lines,
                                              const std::string& file, MapFileError* error) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return ReadStoredLines(views, file, std::nullopt, error);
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

SpriteData MapUtils::GetSpriteData(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!actor) return {};
    return GetSpriteData(actor);
}

SpriteData MapUtils::GetSpriteData(Actor* actor) {
    SpriteData data;
    if (!actor) return data;
    if (actor->IsExistAbility(AbilityType::GROUND) || actor->IsExistAbility(AbilityType::STONE)) {
        const engine::Image* image = actor->GetImage();
        const auto& sprite = image ? image->GetSprite() : nullptr;
        data.spriteName = RemoveAll(sprite ? sprite->name : std::string(), StringHelper::StrClone);
    } else {
        const engine::GameObject* object = actor->GetGameObject();
        data.spriteName = object ? object->GetName() : std::string();
    }
    data.layer = actor->GetLayer();

    const engine::Vector2 pos = UIUtils::GetPosition(actor->GetRectTransform());
    const double x = pos.x;
    const double y = pos.y;
    data.spritePosX = engine::Mathf::TruncToInt<int64_t>(x);
    data.spritePosY = engine::Mathf::TruncToInt<int64_t>(y);
    constexpr double G = MathUtil::GIRD_LENGTH;
    if (Actor::AbilityList* abilities = actor->GetAllAbilities()) {
        for (const auto& ability : *abilities) {
            const AbilityType type = ability->abilityType;
            if (type == AbilityType::PORTAL || type == AbilityType::TV) {
                data.spritePosX = engine::Mathf::TruncToInt<int64_t>(x - G * 0.5);
                data.spritePosY = engine::Mathf::TruncToInt<int64_t>(y - G * 0.5);
                break;
            }
            if (type == AbilityType::ELEVATOR) {
                data.spritePosX = engine::Mathf::TruncToInt<int64_t>(x - G * 0.5);
                data.spritePosY = engine::Mathf::TruncToInt<int64_t>(y - G * 0.25);
                break;
            }
        }
    }
    data.config = actor->GetConfig();
    data.angle = engine::Mathf::TruncToInt<int64_t>(actor->GetAngle());
    return data;
}

void MapUtils::OutTxt(std::string_view text) {
    engine::Files::WriteText(PathHelper::GetMapPath() + "1000" + ".txt", text);
}

}  // namespace twofold
