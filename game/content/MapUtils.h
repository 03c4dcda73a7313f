#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/MapData.h"

namespace twofold {

// Why a level file could not be read: the file (or resource) and the 1-based line, 0 when the
// fault is the file as a whole.
struct MapFileError {
    std::string file;
    int line = 0;
    std::string reason;
    // The file (or resource) is not there or cannot be opened at all, as opposed to a file that
    // opens and is refused line by line.
    bool isMissing = false;

    // "file:line: reason", or "file: reason" for line 0.
    std::string Message() const;
};

// The built-in level file: one value per line, each line enciphered on its own (AES-256-ECB,
// PKCS#7, standard Base64). Plain lines: the map id; "MemoryCount:" + count; then six per
// object: "SpriteName:" + name, x, y, layer, config, angle. Readers take the structure: after
// the map id every record starts with a marker at the start of its line (the memory count may
// stand anywhere among the objects, or be missing), and an object's five value lines are values
// whatever they hold. Values are bounded as MapBounds says. No instances; main thread only.
class MapUtils {
  public:
    MapUtils() = delete;

    static constexpr std::string_view MARKER_SPRITE_NAME = "SpriteName:";
    static constexpr std::string_view MARKER_MEMORY_COUNT = "MemoryCount:";

    // The level file of `mapID`: on Android the text resource "Map\<mapID>" (path unused),
    // elsewhere the file at `path`. nullopt with `error` filled when the file is missing or a
    // line is bad: not Base64 or not deciphering, a number that does not parse, a value outside
    // MapBounds, a marker inside a value, a line that starts no record, an object cut short, a
    // shipped level's file (MapDataUtils::IsShippedMapID) holding another map id than `mapID`.
    // No partial record is returned. Logs nothing.
    static std::optional<MapData> ReadMap(const std::string& path, int mapID,
                                          MapFileError* error = nullptr);
    // The file at `path`, whatever map id it holds. Needs no running engine.
    static std::optional<MapData> ReadMapFile(const std::string& path,
                                              MapFileError* error = nullptr);
    // Stored text, lines split at any line end; `file` names it in errors.
    static std::optional<MapData> ReadMapText(std::string_view text, const std::string& file,
                                              MapFileError* error = nullptr);
    // Stored lines as given; `file` names them in errors. Empty lines are skipped.
    static std::optional<MapData> ReadMapLines(const std::vector<std::string>& lines,
                                               const std::string& file,
                                               MapFileError* error = nullptr);

    // The stored text of `mapData`: every plain line enciphered, each followed by "\n". A null
    // name or config is written as the empty text. topic and memory cells are not stored. Only
    // a level MapBounds::Check accepts reads back; SaveMap refuses the others.
    static std::string ToFileText(const MapData& mapData);
    // Replaces the file at `path` (atomically: a reader sees the old file or the new one).
    // False, with `error` and the file untouched, when MapBounds::Check refuses the level (a
    // marker in a name or config, a value out of bounds) or the file cannot be written. Needs
    // no running engine.
    static bool SaveMap(const MapData& mapData, const std::string& path,
                        std::string* error = nullptr);

    // The stored form of one plain line (24 Base64 characters for the empty line).
    static std::string Encrypt(std::string_view text);
    // The plain line of one stored line (white space inside is skipped); nullopt when it is
    // not Base64 or does not decipher under the level key.
    static std::optional<std::string> Decrypt(std::string_view text);

    // Diagnostic: writes `text` unenciphered as the file "1000.txt" beside the level files.
    static void OutTxt(std::string_view text);
};

}  // namespace twofold
