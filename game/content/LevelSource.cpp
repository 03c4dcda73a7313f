/*
 * Turns the text of a level into a MapData record and back. Parse walks the text line by line,
 * passes values through the MapBounds checks as it reads them and stops at the first bad line.
 * Write checks the whole record with MapBounds first, then refuses objects whose line would not
 * read back the same. Both rest on CellCentre: Parse places a cell line with it, and Write,
 * through CellAt, uses it to choose between a cell and an obj line. Nothing is kept between calls.
 */
#include "game/content/LevelSource.h"

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "game/content/GridMetrics.h"
#include "game/content/MapBounds.h"

namespace twofold {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Carriage returns go along with the blanks at both ends, so a text with CRLF line ends parses
// like one with LF. One in the middle of a line stays, since IsBlank does not split on it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Splits off up to `count` blank-separated tokens; `rest` keeps what follows them, trimmed.
std::vector<std::string_view> Tokens(std::string_view line, size_t count, std::string_view& rest) {
    // The tokens and `rest` are views into the caller's text, which must outlive them. With count
    // 5, "nut_01 3 4 0 0 a b" gives five tokens and leaves "a b" in `rest`; a shorter line gives
    // fewer tokens, so callers test the size before they index.
    std::vector<std::string_view> tokens;
    line = Trim(line);
    while (tokens.size() < count && !line.empty()) {
        size_t end = 0;
        // The trimmed line starts with a non-blank, so `end` reaches at least 1 and the outer loop
        // always moves on.
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        tokens.push_back(line.substr(0, end));
        line = Trim(line.substr(end));
    }
    rest = line;
    return tokens;
}

// The canvas position of a cell centre, in whole px.
void CellCentre(int32_t col, int32_t row, int64_t& x, int64_t& y) {
    const engine::Vector3 centre = GridMetrics::GetScreenPosByGirdPos(col, row);
    x = engine::Mathf::TruncToInt<int64_t>(centre.x);
    y = engine::Mathf::TruncToInt<int64_t>(centre.y);
}

// The cell whose centre is exactly (x, y), if any.
bool CellAt(int64_t x, int64_t y, int32_t& col, int32_t& row) {
    constexpr int64_t G = GridMetrics::GIRD_LENGTH;
    // Beyond this many cells a float centre is no longer exact; checked before any arithmetic.
    constexpr int64_t LIMIT = 100000;
    // Positions near the ends of int64 would overflow in the additions below, and a quotient this
    // small fits the int32 column and row.
    if (x < -LIMIT * G || x > LIMIT * G || y < -LIMIT * G || y > LIMIT * G) return false;
    // Undoes the placing: the origin moves from the canvas centre to the corner and half a cell
    // comes off, so a cell centre leaves a multiple of G. For x = G/2 - SCENE_WIDTH/2, dx is 0 and
    // the column is 0; one cell further left dx is -G and the column is -1.
    const int64_t dx = x + static_cast<int64_t>(GridMetrics::SCENE_WIDTH / 2) - G / 2;
    const int64_t dy = y + static_cast<int64_t>(GridMetrics::SCENE_HEIGHT / 2) - G / 2;
    if (dx % G != 0 || dy % G != 0) return false;
    col = static_cast<int32_t>(dx / G);
    row = static_cast<int32_t>(dy / G);
    int64_t cx = 0;
    int64_t cy = 0;
    CellCentre(col, row, cx, cy);
    // The integer halves above may not agree with the truncated float centre. Computing the centre
    // again accepts the cell only if a cell line would read back to this very position; otherwise
    // Write uses an obj line.
    return cx == x && cy == y;
}

}  // namespace

std::optional<MapData> LevelSource::Parse(std::string_view text, const std::string& file,
                                          MapFileError* error) {
    MapData mapData;
    // Made before any line is read, so a level without objects comes back with an empty list and
    // not with none.
    auto& sprites = mapData.spriteDatas.emplace();
    MapBounds::CellCount cells;
    bool haveMap = false;
    bool haveMemory = false;
    int lineNumber = 0;
    // Reads lineNumber by reference and so reports the line being read at the time of the call.
    auto fail = [&](std::string reason) -> std::optional<MapData> {
        if (error) *error = {file, lineNumber, std::move(reason)};
        return std::nullopt;
    };

    size_t start = 0;
    // The end itself is still visited. "map 1" sets start to 6, past its 5 characters, and ends
    // the loop; "map 1\n" gives one more, empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // Tested on the trimmed line, so an indented "#" also starts a skipped line, while a "#"
        // further on belongs to its statement. What passes is not empty, so the head below has its
        // one token.
        if (line.empty() || line.front() == '#') continue;

        std::string_view rest;
        const auto head = Tokens(line, 1, rest);
        const std::string_view keyword = head[0];
        if (keyword == "map" || keyword == "memory") {
            std::string_view extra;
            const auto t = Tokens(rest, 1, extra);
            int32_t value = 0;
            if (t.size() != 1 || !extra.empty() || !engine::NumberFormat::ParseInt(t[0], value))
                return fail(std::string(keyword) + " takes one 32-bit integer");
            // One flag for each keyword: a second line is refused even if it repeats the same
            // value.
            bool& seen = keyword == "map" ? haveMap : haveMemory;
            if (seen) return fail(std::string(keyword) + " given twice");
            seen = true;
            if (auto reason = keyword == "map" ? MapBounds::CheckMapID(value)
                                               : MapBounds::CheckMemoryCount(value))
                return fail(*reason);
            (keyword == "map" ? mapData.mapID : mapData.memoryCount) = value;
        } else if (keyword == "obj" || keyword == "cell") {
            // Only five tokens are split off, so the blanks inside a config survive as they were
            // written.
            std::string_view config;
            const auto t = Tokens(rest, 5, config);
            if (t.size() < 5)
                return fail(std::string(keyword) + " needs NAME " +
                            (keyword == "obj" ? "X Y" : "COL ROW") + " LAYER ANGLE [CONFIG]");
            // Asks about the count with this object included, so the error names the line that
            // goes over the limit.
            if (auto reason = MapBounds::CheckObjectCount(sprites.size() + 1)) return fail(*reason);
            SpriteData data;
            if (auto reason = MapBounds::CheckName(t[0])) return fail(*reason);
            data.spriteName = std::string(t[0]);
            if (keyword == "obj") {
                if (!engine::NumberFormat::ParseInt64(t[1], data.spritePosX) ||
                    !engine::NumberFormat::ParseInt64(t[2], data.spritePosY))
                    return fail("X and Y must be whole numbers of px");
            } else {
                int32_t col = 0;
                int32_t row = 0;
                if (!engine::NumberFormat::ParseInt(t[1], col) ||
                    !engine::NumberFormat::ParseInt(t[2], row))
                    return fail("COL and ROW must be whole numbers");
                CellCentre(col, row, data.spritePosX, data.spritePosY);
            }
            // Both statements meet here: a cell line with a far column or row is refused by the px
            // position it gives.
            if (auto reason = MapBounds::CheckPosition("x", data.spritePosX)) return fail(*reason);
            if (auto reason = MapBounds::CheckPosition("y", data.spritePosY)) return fail(*reason);
            if (!engine::NumberFormat::ParseInt(t[3], data.layer))
                return fail("LAYER must be a 32-bit integer");
            if (auto reason = MapBounds::CheckLayer(data.layer)) return fail(*reason);
            if (!engine::NumberFormat::ParseInt64(t[4], data.angle))
                return fail("ANGLE must be a whole number of degrees");
            // Changes data.angle in place, so the record holds the reduced angle.
            if (auto reason = MapBounds::ReduceAngle(data.angle)) return fail(*reason);
            if (auto reason = MapBounds::CheckConfig(t[0], config)) return fail(*reason);
            // Comes after the position and layer checks and as the last one, so the cell counts
            // cover just the objects that are accepted.
            if (auto reason = cells.Add(data.spritePosX, data.spritePosY, data.layer))
                return fail(*reason);
            data.config = std::string(config);
            sprites.push_back(std::move(data));
        } else {
            return fail("unknown statement '" + std::string(keyword) + "'");
        }
    }
    if (!haveMap) {
        lineNumber = 0;
        return fail("no map line");
    }
    return mapData;
}

std::optional<std::string> LevelSource::Write(const MapData& mapData, std::string* error) {
    if (auto reason = MapBounds::Check(mapData)) {
        if (error) *error = std::move(*reason);
        return std::nullopt;
    }
    std::string text = "map " + engine::NumberFormat::FormatInt(mapData.mapID) + "\n";
    // -1 stands for an absent memory line, so writing none reads back as the same value.
    if (mapData.memoryCount != -1)
        text += "memory " + engine::NumberFormat::FormatInt(mapData.memoryCount) + "\n";
    if (!mapData.spriteDatas) return text;
    for (size_t i = 0; i < mapData.spriteDatas->size(); ++i) {
        const SpriteData& data = (*mapData.spriteDatas)[i];
        const std::string name = data.spriteName.value_or("");
        const std::string config = data.config.value_or("");
        const char* fault = nullptr;
        // Each case here would change on the way back through Parse: a blank in a name shifts the
        // tokens after it, a line break starts a new statement, surrounding blanks are trimmed and
        // a large angle is reduced.
        if (name.empty() || name.find_first_of(" \t\r\n") != std::string::npos)
            fault = "a name that is empty or holds blanks";
        else if (config.find_first_of("\r\n") != std::string::npos)
            fault = "a config with a line break";
        else if (!config.empty() && (IsBlank(config.front()) || IsBlank(config.back())))
            fault = "a config with surrounding blanks";
        else if (data.angle <= -360 || data.angle >= 360)
            fault = "an angle outside -359..359, which reads back reduced";
        if (fault) {
            if (error) *error = "object " + std::to_string(i) + " has " + fault;
            return std::nullopt;
        }
        int32_t col = 0;
        int32_t row = 0;
        if (CellAt(data.spritePosX, data.spritePosY, col, row)) {
            text += "cell " + name + " " + engine::NumberFormat::FormatInt(col) + " " +
                    engine::NumberFormat::FormatInt(row);
        } else {
            text += "obj " + name + " " + engine::NumberFormat::FormatInt(data.spritePosX) + " " +
                    engine::NumberFormat::FormatInt(data.spritePosY);
        }
        text += " " + engine::NumberFormat::FormatInt(data.layer) + " " +
                engine::NumberFormat::FormatInt(data.angle);
        // Skipped when empty, so the line ends without a trailing blank.
        if (!config.empty()) text += " " + config;
        text += "\n";
    }
    return text;
}

}  // namespace twofold
