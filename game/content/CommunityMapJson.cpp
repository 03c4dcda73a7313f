#include "game/content/CommunityMapJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/io/Json.h"

namespace twofold {

namespace {

using engine::Json;
using engine::OrderedJson;

template <class Int>
bool ToInt(const Json& value, Int& out) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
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
    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }
    void Fail(std::string why) {
        if (error.empty()) error = std::move(why);
    }

    template <class Int>
    void ReadInt(const Json& object, const char* key, const std::string& path, Int& out) {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) return;
        if (!ToInt(*it, out)) Fail(path + key + ": not an integer that fits the field");
    }

    void ReadText(const Json& object, const char* key, const std::string& path,
                  std::optional<std::string>& out) {
        const auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_null()) {
            out.reset();
        } else if (it->is_string()) {
            out = it->get<std::string>();
        } else {
            Fail(path + key + ": not a text");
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
        std::vector<int32_t> values;
        values.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            int32_t v = 0;
            if (!ToInt((*it)[i], v))
                return Fail(std::string(key) + "[" + std::to_string(i) + "]: not a 32-bit integer");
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
        std::vector<SpriteData> list;
        list.reserve(it->size());
        for (size_t i = 0; i < it->size() && Ok(); ++i) {
            const Json& item = (*it)[i];
            const std::string path = "spriteDatas[" + std::to_string(i) + "]";
            if (!item.is_object()) return Fail(path + ": not an object");
            const std::string prefix = path + ".";
            SpriteData& data = list.emplace_back();
            ReadText(item, "spriteName", prefix, data.spriteName);
            ReadInt(item, "spritePosX", prefix, data.spritePosX);
            ReadInt(item, "spritePosY", prefix, data.spritePosY);
            ReadInt(item, "layer", prefix, data.layer);
            ReadText(item, "config", prefix, data.config);
            ReadInt(item, "angle", prefix, data.angle);
        }
        out = std::move(list);
    }

  private:
    std::string error;
};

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

template <class T>
OrderedJson OrNull(const std::optional<T>& value) {
    return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

}  // namespace

std::string CommunityMapJson::Write(const MapData& mapData) {
    OrderedJson json = OrderedJson::object();
    json["mapID"] = mapData.mapID;
    json["memoryCount"] = mapData.memoryCount;
    json["topic"] = mapData.topic;
    if (mapData.spriteDatas) {
        OrderedJson list = OrderedJson::array();
        for (const SpriteData& data : *mapData.spriteDatas) {
            OrderedJson item = OrderedJson::object();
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

std::optional<MapData> CommunityMapJson::Read(std::string_view text, std::string* error) {
    std::string parseError;
    const auto json = engine::ParseJson(text, &parseError);
    if (!json || !json->is_object()) {
        if (error) *error = json ? "level: not a JSON object" : "level: " + parseError;
        return std::nullopt;
    }
    Reader reader;
    MapData mapData;
    reader.ReadInt(*json, "mapID", "", mapData.mapID);
    reader.ReadInt(*json, "memoryCount", "", mapData.memoryCount);
    reader.ReadInt(*json, "topic", "", mapData.topic);
    reader.ReadSpriteDatas(*json, mapData.spriteDatas);
    reader.ReadIntArray(*json, "memoryGridPositionsX", mapData.memoryGridPositionsX);
    reader.ReadIntArray(*json, "memoryGridPositionsY", mapData.memoryGridPositionsY);
    if (!reader.Ok()) {
        if (error) *error = reader.Error();
        return std::nullopt;
    }
    PairMemoryCells(mapData);
    return mapData;
}

std::optional<MapData> CommunityMapJson::ReadDownload(std::string_view text, std::string* error) {
    auto mapData = Read(text, error);
    if (mapData) mapData->mapID = 0;
    return mapData;
}

}  // namespace twofold
