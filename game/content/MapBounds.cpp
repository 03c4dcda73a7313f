/*
 * Decides whether the values of a map lie within the limits of a level. A check returns nothing
 * when the value is accepted and otherwise the reason as text. LevelSource::Parse calls the checks
 * value by value, while Check runs them over a whole record and stops at the first fault.
 * CellCount is the part with state: it counts objects by cell and layer band in a hash table that
 * only grows, so each record needs a fresh one.
 */
#include "game/content/MapBounds.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "game/content/GridMetrics.h"
#include "game/content/ItemsData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"

namespace twofold {

namespace {

using Reason = std::optional<std::string>;

// The crowded-cell keys: more cells than one axis holds, and three bands to each cell.
constexpr int64_t CELL_SPAN = 4 * (MapBounds::MAX_POSITION / GridMetrics::GIRD_LENGTH + 1);
constexpr int64_t COLUMN_KEYS = 3 * CELL_SPAN;
// Slots hold the key as int32 and take a negative one as empty, so each real key must lie between
// 0 and INT32_MAX.
static_assert(CELL_SPAN * COLUMN_KEYS < INT32_MAX, "a cell's key fits a slot");

std::string Text(int64_t value) {
    return engine::NumberFormat::FormatInt(value);
}

// A damaged value can be long.
std::string Quote(std::string_view text) {
    constexpr size_t MAX_SHOWN = 40;
    if (text.size() <= MAX_SHOWN) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, MAX_SHOWN)) + "...'";
}

// NoMarker looks only at text that ends in ':'. A marker with another ending would slip past it,
// so the build stops here instead.
static_assert(MapUtils::MARKER_SPRITE_NAME.ends_with(':') &&
              MapUtils::MARKER_MEMORY_COUNT.ends_with(':'));

// Each marker ends in ':', so only the text up to each ':' can end in one.
Reason NoMarker(std::string_view field, std::string_view text) {
    // For "a:b:" this tests "a:" and then "a:b:", so a marker is found anywhere in the text.
    for (size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
        const std::string_view upTo = text.substr(0, at + 1);
        if (upTo.ends_with(MapUtils::MARKER_SPRITE_NAME) ||
            upTo.ends_with(MapUtils::MARKER_MEMORY_COUNT))
            return std::string(field) + " holds a level-file marker: " + Quote(text);
    }
    return std::nullopt;
}

std::string_view BandName(LayerType band) {
    switch (band) {
        case LayerType::BACKGROUND:
            return "background";
        case LayerType::ENTITY:
            return "entity";
        case LayerType::PLAYER:
            break;
    }
    return "player";
}

// A name the catalogue does not know has a negative index and counts as no exit; the test must
// come before the index is used.
bool IsExit(std::string_view name) {
    const std::vector<Item>& items = ItemsData::Items();
    const int32_t index = ItemsData::GetIndexOfItem(name, items);
    return index >= 0 && items[index].abilityType == AbilityType::SUCCESSPOINT;
}

}  // namespace

// The shared wording of the range checks: field "x", value 12, range 0 to 9 and unit "px" give "x
// 12 is outside 0..9 px".
std::string MapBounds::Outside(std::string_view field, int64_t value, int64_t lo, int64_t hi,
                               std::string_view unit) {
    std::string reason =
        std::string(field) + " " + Text(value) + " is outside " + Text(lo) + ".." + Text(hi);
    if (!unit.empty()) reason += " " + std::string(unit);
    return reason;
}

std::string MapBounds::TooMany(std::string_view what) {
    return "more than " + Text(static_cast<int64_t>(MAX_OBJECT_COUNT)) + " " + std::string(what);
}

Reason MapBounds::CheckMapID(int64_t id) {
    // The range test has to come before the cast: 4294967297 would otherwise wrap to 1 and pass as
    // map 1.
    if (id >= INT32_MIN && id <= INT32_MAX && MapDataUtils::IsKnownMapID(static_cast<int>(id)))
        return std::nullopt;
    // These ranges are plain text, so a change to what IsKnownMapID accepts needs a change here
    // too.
    return "map id " + Text(id) + " is none of 0, 1..34, 41..43, 91..100, 201..290, 401..409";
}

Reason MapBounds::CheckMemoryCount(int64_t count) {
    if (count >= -1 && count <= MAX_MEMORY_COUNT) return std::nullopt;
    return Outside("memory count", count, -1, MAX_MEMORY_COUNT, "");
}

Reason MapBounds::CheckTopic(int64_t topic) {
    if (topic >= 0 && topic <= MAX_TOPIC) return std::nullopt;
    return Outside("topic", topic, 0, MAX_TOPIC, "");
}

Reason MapBounds::CheckMemoryCellCount(size_t count) {
    if (count <= MAX_OBJECT_COUNT) return std::nullopt;
    return TooMany("memory cells");
}

Reason MapBounds::CheckCell(std::string_view field, int64_t cell) {
    if (cell >= -MAX_CELL && cell <= MAX_CELL) return std::nullopt;
    return Outside(field, cell, -MAX_CELL, MAX_CELL, "cells");
}

Reason MapBounds::CheckLevelName(std::string_view name) {
    size_t characters = 0;
    // Stops at the first character over the limit. A two-byte "é" (C3 A9) counts once: C3 masks to
    // C0 and counts, A9 masks to 80 and does not.
    for (const char c : name) {
        // Every byte but a UTF-8 continuation byte starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > MAX_LEVEL_NAME_LENGTH)
            return "name is longer than " + Text(static_cast<int64_t>(MAX_LEVEL_NAME_LENGTH)) +
                   " characters";
    }
    return std::nullopt;
}

Reason MapBounds::MarkerIn(std::string_view field, std::string_view text) {
    return NoMarker(field, text);
}

// Markers are refused in the config of any object; beyond that only an exit's config is bound to a
// form. CheckMapID returns nothing for a good id, hence the negation: by the id list above "34"
// passes and "35" does not.
Reason MapBounds::CheckGivenConfig(std::string_view name, std::string_view config) {
    if (auto reason = NoMarker("config", config)) return reason;
    if (!IsExit(name)) return std::nullopt;
    int32_t next = 0;
    if (engine::NumberFormat::ParseInt(config, next, engine::NumberFormat::Syntax::Strict) &&
        !CheckMapID(next))
        return std::nullopt;
    return "config " + Quote(config) + " of the exit is neither empty nor a map id to lead to";
}

// Counts one object and refuses the one past MAX_OBJECTS_PER_CELL. A refusal leaves the count at
// the limit, so further objects of that cell and band are refused as well.
Reason MapBounds::CellCount::Add(int64_t x, int64_t y, int32_t layer) {
    // Whole px within MAX_POSITION give the float cell of MathUtil::GetGirdByUIPos exactly;
    // integer division truncates toward zero as it does.
    constexpr int64_t G = GridMetrics::GIRD_LENGTH;
    constexpr int64_t HALF_WIDTH = static_cast<int64_t>(GridMetrics::SCENE_WIDTH) / 2;
    constexpr int64_t HALF_HEIGHT = static_cast<int64_t>(GridMetrics::SCENE_HEIGHT) / 2;
    // The clamp keeps the column, and with it the key, in range for any input; a position beyond
    // the limit counts in the outermost cell. Truncation makes column 0 take in the px just left
    // of the level too.
    const int64_t col = (std::clamp(x, -MAX_POSITION, MAX_POSITION) + HALF_WIDTH) / G;
    const int64_t row = (std::clamp(y, -MAX_POSITION, MAX_POSITION) + HALF_HEIGHT) / G;
    const LayerType band = GridMetrics::GetLayerType(layer);
    // Adding half the span lifts negative columns and rows above zero. Row and band together stay
    // below COLUMN_KEYS, so no two cells or bands share a key: the next row is 3 further on, the
    // next column COLUMN_KEYS.
    const int64_t key =
        (col + CELL_SPAN / 2) * COLUMN_KEYS + (row + CELL_SPAN / 2) * 3 + static_cast<int>(band);
    int32_t& count = CountOf(static_cast<int32_t>(key));
    if (count < MAX_OBJECTS_PER_CELL) {
        ++count;
        return std::nullopt;
    }
    return "cell (" + Text(col) + ", " + Text(row) + ") holds more than " +
           Text(MAX_OBJECTS_PER_CELL) + " objects of the " + std::string(BandName(band)) + " band";
}

namespace {
// Probing wraps with size - 1 as a bit mask, which works only for powers of two; doubling keeps
// the size one.
constexpr size_t FIRST_CELL_SLOTS = 256;  // a power of two

// Where the probe for `key` starts: the column's scattered start, then its row and band.
size_t FirstSlot(int32_t key, size_t mask) {
    // Only the column is scattered. Within a column the next row starts three slots on, so
    // neighbouring objects probe close together in memory.
    const auto column = static_cast<uint64_t>(key / COLUMN_KEYS);
    const auto within = static_cast<size_t>(key % COLUMN_KEYS);
    return (static_cast<size_t>((column * 0x9E3779B97F4A7C15ull) >> 32) + within) & mask;
}
}  // namespace

void MapBounds::CellCount::Reserve(size_t objects) {
    // Resizing below throws the slots away, so this has an effect only before the first count.
    if (used > 0 || objects == 0) return;
    size_t size = FIRST_CELL_SLOTS;
    // Leaves room for each object to have a cell of its own at half load: 127 objects fit 256
    // slots, 128 need 512.
    while ((objects + 1) * 2 > size)
        size *= 2;
    if (size > slots.size()) slots.assign(size, Slot{});
}

int32_t& MapBounds::CellCount::CountOf(int32_t key) {
    // At most half of the slots are in use, so every probe meets an empty one and ends. An empty
    // table gets its first slots here, and one of 256 doubles when 128 are used.
    if ((used + 1) * 2 > slots.size()) {
        std::vector<Slot> old = std::move(slots);
        slots.assign(old.empty() ? FIRST_CELL_SLOTS : old.size() * 2, Slot{});
        used = 0;
        // The mask has changed, so each key must find its place again. The doubled table has room
        // for them all, so these inner calls do not grow it.
        for (const Slot& slot : old)
            if (slot.key >= 0) CountOf(slot.key) = slot.count;
    }
    const size_t mask = slots.size() - 1;
    size_t i = FirstSlot(key, mask);
    // Steps over slots taken by other keys. Keys are never removed one by one, so an empty slot
    // proves that this key is new.
    while (slots[i].key >= 0 && slots[i].key != key)
        i = (i + 1) & mask;
    if (slots[i].key < 0) {
        slots[i].key = key;
        ++used;
    }
    // The reference points into the slots and holds only until the next call that grows them.
    return slots[i].count;
}

Reason MapBounds::Check(const MapData& mapData) {
    if (auto reason = CheckMapID(mapData.mapID)) return reason;
    if (auto reason = CheckMemoryCount(mapData.memoryCount)) return reason;
    if (auto reason = CheckTopic(mapData.topic)) return reason;
    if (mapData.spriteDatas) {
        const std::vector<SpriteData>& sprites = *mapData.spriteDatas;
        if (auto reason = CheckObjectCount(sprites.size())) return reason;
        CellCount cells;
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteData& data = sprites[i];
            const std::string name = data.spriteName.value_or("");
            int64_t angle = data.angle;  // writers keep the angle as it is
            // Each check runs only while no reason is set, so the object's first fault is reported
            // and CellCount sees just positions and layers that passed. The index in the text
            // counts from 0.
            Reason reason = CheckName(name);
            if (!reason) reason = CheckPosition("x", data.spritePosX);
            if (!reason) reason = CheckPosition("y", data.spritePosY);
            if (!reason) reason = CheckLayer(data.layer);
            if (!reason) reason = CheckConfig(name, data.config.value_or(""));
            if (!reason) reason = ReduceAngle(angle);
            if (!reason) reason = cells.Add(data.spritePosX, data.spritePosY, data.layer);
            if (reason) return "object " + Text(static_cast<int64_t>(i)) + ": " + *reason;
        }
    }
    // Goes through pointers, since a list of the values would copy both vectors. An absent list is
    // skipped.
    for (const auto* cells : {&mapData.memoryGridPositionsX, &mapData.memoryGridPositionsY}) {
        if (!*cells) continue;
        if (auto reason = CheckMemoryCellCount((*cells)->size())) return reason;
        for (int32_t cell : **cells) {
            if (auto reason = CheckCell("memory cell", cell)) return reason;
        }
    }
    return std::nullopt;
}

}  // namespace twofold
