/*
 * Turns a level into JSON text and back, with MapBounds applied in both directions. Write checks
 * the whole level before it builds anything. Read and ReadDownload share ReadLevel, which parses
 * the text, takes the fields one by one through a Reader that remembers the first fault, and pairs
 * the memory cells last. A failure returns no level and, if the caller passed an error text, fills
 * it with the reason.
 */
#include "game/content/CommunityMapJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/io/Json.h"
#include "game/content/MapBounds.h"

namespace twofold {

namespace {

using engine::Json;
using engine::OrderedJson;

// Takes any JSON number that fits Int and leaves `out` alone on failure. Fractions are cut toward
// zero, so 3.9 gives 3 and -3.9 gives -3; for a 32-bit field 2147483648 is refused.
template <class Int>
bool ToInt(const Json& value, Int& out) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    // Must come before the signed case, because is_number_integer is true for unsigned numbers
    // too. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_float()) {
        // Cut before the range test, so 2147483647.9 still fits 32 bits. The test is written as a
        // negated "in range" so that NaN, which fails every comparison, is refused as well;
        // casting a value out of range would be undefined.
        const double v = std::trunc(value.get<double>());
        // -lo is a power of two, exact as a double, and one past the largest value.
        if (!(v >= static_cast<double>(lo) && v < -static_cast<double>(lo))) return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

// Reads fields in order and keeps the first failure, with the key path that caused it.
class Reader {
  public:
    // An empty text stands for "no fault", so each reason given to Fail must hold some text.
    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }
    void Fail(std::string why) {
        // Later faults are dropped, which lets callers go on reading and checking without a test
        // after each step.
        if (error.empty()) error = std::move(why);
    }
    // A bound refused the value at `where`.
    void Refuse(const std::string& where, const std::optional<std::string>& reason) {
        // No reason means that the bound accepted the value.
        if (reason) Fail(where + ": " + *reason);
    }

    // The key path of object i of spriteDatas: "spriteDatas[i]", its keys after a ".".
    struct ItemPath {
        size_t index = 0;
        std::string Name() const { return "spriteDatas[" + std::to_string(index) + "]"; }
        std::string Prefix() const { return Name() + "."; }
    };
    // A bound refused the value of `key` of that object.
    void Refuse(const ItemPath& path, const char* key, const std::optional<std::string>& reason) {
        if (reason) Refuse(path.Prefix() + key, reason);
    }

    // `path` is the key path before `key`: a text ("" at the top) or an ItemPath.
    template <class Int, class Path>
    void ReadInt(const Json& object, const char* key, const Path& path, Int& out) {
        // A missing key and a null both leave the field at the value it already had.
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) return;
        if (!ToInt(*it, out)) Fail(PrefixOf(path) + key + ": not an integer that fits the field");
    }

    template <class Path>
    void ReadText(const Json& object, const char* key, const Path& path,
                  std::optional<std::string>& out) {
        // Unlike in ReadInt, null has a meaning of its own here: it clears the text, while a
        // missing key leaves it alone.
        const auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_null()) {
            out.reset();
        } else if (it->is_string()) {
            out = it->get<std::string>();
        } else {
            Fail(PrefixOf(path) + key + ": not a text");
        }
    }

    void ReadIntArray(const Json& object, const char* key,
                      std::optional<std::vector<int32_t>>& out) {
        const auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_null()) {
            out.reset();
            return;
        }
        if (!it->is_array()) return Fail(std::string(key) + ": not an array");
        // The count is checked before anything is reserved, so an oversized array is refused
        // without allocating for it.
        if (auto reason = MapBounds::CheckMemoryCellCount(it->size())) return Refuse(key, reason);
        std::vector<int32_t> values;
        values.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            int32_t v = 0;
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            // The values are gathered aside and moved out only at the end: one bad element leaves
            // `out` untouched.
            if (!ToInt((*it)[i], v)) return Fail(where + ": not a 32-bit integer");
            if (auto reason = MapBounds::CheckCell("memory cell", v)) return Refuse(where, reason);
            values.push_back(v);
        }
        out = std::move(values);
    }

    void ReadSpriteDatas(const Json& object, std::optional<std::vector<SpriteData>>& out) {
        const auto it = object.find("spriteDatas");
        if (it == object.end()) return;
        if (it->is_null()) {
            out.reset();
            return;
        }
        if (!it->is_array()) return Fail("spriteDatas: not an array");
        if (auto reason = MapBounds::CheckObjectCount(it->size()))
            return Refuse("spriteDatas", reason);
        std::vector<SpriteData> list;
        list.reserve(it->size());
        // One counter for the whole list, as its limit concerns the objects taken together and not
        // a single one.
        MapBounds::CellCount cells;
        for (size_t i = 0; i < it->size() && Ok(); ++i) {
            const Json& item = (*it)[i];
            // The object's key path, spelled out only for a fault: most levels have none.
            const ItemPath path{i};
            if (!item.is_object()) return Fail(path.Name() + ": not an object");
            SpriteData& data = list.emplace_back();
            ReadText(item, "spriteName", path, data.spriteName);
            ReadInt(item, "spritePosX", path, data.spritePosX);
            ReadInt(item, "spritePosY", path, data.spritePosY);
            ReadInt(item, "layer", path, data.layer);
            ReadText(item, "config", path, data.config);
            ReadInt(item, "angle", path, data.angle);
            if (!Ok()) return;
            // A missing or null name is checked as an empty text, but the object keeps it as none,
            // and Write puts null back.
            const std::string name = data.spriteName.value_or("");
            Refuse(path, "spriteName", MapBounds::CheckName(name));
            Refuse(path, "spritePosX", MapBounds::CheckPosition("x", data.spritePosX));
            Refuse(path, "spritePosY", MapBounds::CheckPosition("y", data.spritePosY));
            Refuse(path, "layer", MapBounds::CheckLayer(data.layer));
            Refuse(path, "config", MapBounds::CheckConfig(name, data.config.value_or("")));
            Refuse(path, "angle", MapBounds::ReduceAngle(data.angle));
            // Only an object whose fields all passed is added to the count.
            if (Ok()) {
                if (auto reason = cells.Add(data.spritePosX, data.spritePosY, data.layer))
                    Refuse(path.Name(), reason);
            }
        }
        // Also reached when a bound refused an object and ended the loop; the partial list does no
        // harm, because ReadLevel drops the level once the reader holds a fault.
        out = std::move(list);
    }

  private:
    // The two overloads let the read methods take either kind of path. They are called only while
    // a fault is being worded, so a good object never has its path spelled out.
    static std::string PrefixOf(const std::string& path) { return path; }
    static std::string PrefixOf(const ItemPath& path) { return path.Prefix(); }

    std::string error;
};

// A cell needs both coordinates, so the longer list is cut to the shorter: 3 x values and 2 y
// values leave 2 cells. If only one list is there, both end up empty; if neither is, both stay
// none.
void PairMemoryCells(MapData& mapData) {
    auto& xs = mapData.memoryGridPositionsX;
    auto& ys = mapData.memoryGridPositionsY;
    if (!xs && !ys) return;
    if (!xs) xs.emplace();
    if (!ys) ys.emplace();
    const size_t count = std::min(xs->size(), ys->size());
    xs->resize(count);
    ys->resize(count);
}

// The keys Write gives the level and each of its objects.
constexpr size_t LEVEL_KEY_COUNT = 6;
// Keep in step with the keys set in Write. A number too small costs copies while the object grows,
// not a wrong result.
constexpr size_t SPRITE_KEY_COUNT = 6;

// None is written as null, which ReadText and ReadIntArray turn back into none.
template <class T>
OrderedJson OrNull(const std::optional<T>& value) {
    return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

}  // namespace

std::optional<std::string> CommunityMapJson::Write(const MapData& mapData, std::string* error) {
    // Checked up front, so a level outside the bounds yields no text at all, not even a partial
    // one.
    if (auto reason = MapBounds::Check(mapData)) {
        if (error) *error = std::move(*reason);
        return std::nullopt;
    }
    // Every object sized for its keys up front: a key is const in its slot, so growing an object
    // would copy its values, the whole object list among them.
    OrderedJson json = OrderedJson::object();
    json.get_ref<OrderedJson::object_t&>().reserve(LEVEL_KEY_COUNT);
    // The ordered object keeps its keys as they are first set, so the order of these lines is the
    // order in the text.
    json["mapID"] = mapData.mapID;
    json["memoryCount"] = mapData.memoryCount;
    json["topic"] = mapData.topic;
    if (mapData.spriteDatas) {
        // An empty list is written as [] and a missing one as null. Read keeps the two apart;
        // ReadDownload refuses both.
        OrderedJson list = OrderedJson::array();
        list.get_ref<OrderedJson::array_t&>().reserve(mapData.spriteDatas->size());
        for (const SpriteData& data : *mapData.spriteDatas) {
            OrderedJson item = OrderedJson::object();
            item.get_ref<OrderedJson::object_t&>().reserve(SPRITE_KEY_COUNT);
            item["spriteName"] = OrNull(data.spriteName);
            item["spritePosX"] = data.spritePosX;
            item["spritePosY"] = data.spritePosY;
            item["layer"] = data.layer;
            item["config"] = OrNull(data.config);
            item["angle"] = data.angle;
            list.push_back(std::move(item));
        }
        json["spriteDatas"] = std::move(list);
    } else {
        json["spriteDatas"] = nullptr;
    }
    json["memoryGridPositionsX"] = OrNull(mapData.memoryGridPositionsX);
    json["memoryGridPositionsY"] = OrNull(mapData.memoryGridPositionsY);
    return engine::DumpOrderedJson(json);
}

namespace {

constexpr const char* LEVEL_KEYS[] = {
    "mapID", "memoryCount", "topic", "spriteDatas", "memoryGridPositionsX", "memoryGridPositionsY"};

// Why a downloaded level cannot be played, if it cannot.
std::optional<std::string> Unplayable(const Json& json, const MapData& mapData) {
    // One known key is enough, even with a null value: this only tells a level from some other
    // JSON object.
    bool hasLevelKey = false;
    for (const char* key : LEVEL_KEYS)
        hasLevelKey = hasLevelKey || json.contains(key);
    // Most likely an error reply in place of the level.
    if (!hasLevelKey) return "level: holds none of the level's keys";
    if (!mapData.spriteDatas || mapData.spriteDatas->empty())
        return "spriteDatas: the level holds no objects";
    return std::nullopt;
}

// `isDownload`: any map id of the right type is replaced by 0, and a level that cannot be played
// is refused.
std::optional<MapData> ReadLevel(std::string_view text, bool isDownload, std::string* error) {
    std::string parseError;
    const auto json = engine::ParseJson(text, &parseError);
    if (!json || !json->is_object()) {
        // Text that does not parse reports the parser's message; text that parses to something
        // else, such as an array, gets a reason of its own.
        if (error) *error = json ? "level: not a JSON object" : "level: " + parseError;
        return std::nullopt;
    }
    Reader reader;
    MapData mapData;
    // Refuse keeps an earlier fault, so each bound may follow its read unguarded.
    reader.ReadInt(*json, "mapID", "", mapData.mapID);
    // Zeroed between the read and the bound: a download's id may be any number that fits the
    // field, yet an id that is a text has already failed in ReadInt.
    if (isDownload) mapData.mapID = 0;
    reader.Refuse("mapID", MapBounds::CheckMapID(mapData.mapID));
    reader.ReadInt(*json, "memoryCount", "", mapData.memoryCount);
    reader.Refuse("memoryCount", MapBounds::CheckMemoryCount(mapData.memoryCount));
    reader.ReadInt(*json, "topic", "", mapData.topic);
    reader.Refuse("topic", MapBounds::CheckTopic(mapData.topic));
    reader.ReadSpriteDatas(*json, mapData.spriteDatas);
    reader.ReadIntArray(*json, "memoryGridPositionsX", mapData.memoryGridPositionsX);
    reader.ReadIntArray(*json, "memoryGridPositionsY", mapData.memoryGridPositionsY);
    if (!reader.Ok()) {
        if (error) *error = reader.Error();
        return std::nullopt;
    }
    // Comes after the reader's faults, so a wrongly typed spriteDatas is reported as that and not
    // as a level without objects.
    if (isDownload) {
        if (auto reason = Unplayable(*json, mapData)) {
            if (error) *error = std::move(*reason);
            return std::nullopt;
        }
    }
    // Last on purpose: each cell value has passed its bound by now, so a bad third x refuses the
    // level even if only two y values exist and pairing would have cut it off.
    PairMemoryCells(mapData);
    return mapData;
}

}  // namespace

// Keeps the map id from the text, within its bound, and accepts a level without objects.
std::optional<MapData> CommunityMapJson::Read(std::string_view text, std::string* error) {
    return ReadLevel(text, false, error);
}

std::optional<MapData> CommunityMapJson::ReadDownload(std::string_view text, std::string* error) {
    return ReadLevel(text, true, error);
}

}  // namespace twofold
