// The level-source parser: a source parsed is written back to a source that parses the same
// (unless a name or config holds a carriage return, which Write refuses), and enciphered to a
// level file that reads the same; a refused source names its line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/content/LevelSource.h"
#include "game/content/MapBounds.h"
#include "game/content/MapUtils.h"
#include "tests/fuzz/FuzzCheck.h"

using twofold::LevelSource;
using twofold::MapBounds;
using twofold::MapFileError;
using twofold::MapUtils;
using twofold::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    MapFileError error;
    const auto map = LevelSource::Parse(input, "fuzz.lvl", &error);
    if (!map) {
        int lines = 1;
        for (char c : input)
            lines += c == '\n';
        Check(error.line >= 0 && error.line <= lines, "a refusal names a line of the source",
              error.Message());
        Check(error.line > 0 || error.reason == "no map line", "only a missing map line is line 0",
              error.Message());
        return 0;
    }
    const auto fault = MapBounds::Check(*map);
    Check(!fault, "a level parsed passes the writer's checks", fault.value_or(""));

    std::string why;
    const auto source = LevelSource::Write(*map, &why);
    bool hasReturn = false;
    for (const auto& sprite : *map->spriteDatas) {
        hasReturn = hasReturn || sprite.spriteName->find('\r') != std::string::npos ||
                    sprite.config->find('\r') != std::string::npos;
    }
    Check(source || hasReturn, "a level parsed can be written as a source", why);
    if (source) {
        const auto again = LevelSource::Parse(*source, "fuzz.lvl", &error);
        Check(again && *again == *map, "a source written parses the same", *source);
    }
    const auto file = MapUtils::ReadMapText(MapUtils::ToFileText(*map), "fuzz.json", &error);
    Check(file && *file == *map, "a level file written reads the same", error.Message());
    return 0;
}
