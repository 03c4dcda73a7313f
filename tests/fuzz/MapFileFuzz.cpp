// The level-file reader, twice per input: the input as stored text (Base64 and the cipher), and
// its lines enciphered one by one (the structure behind them). A level read is written and read
// back the same; a refused one names the line at fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/MapBounds.h"
#include "game/content/MapUtils.h"
#include "tests/fuzz/FuzzCheck.h"

using twofold::MapBounds;
using twofold::MapData;
using twofold::MapFileError;
using twofold::MapUtils;
using twofold::fuzz::Check;

namespace {

void CheckRead(const std::optional<MapData>& map, const MapFileError& error, int lines) {
    if (!map) {
        Check(error.file == "fuzz.json", "a refusal names the file");
        Check(error.line >= 0 && error.line <= lines, "a refusal names a line of the input",
              error.Message());
        Check(!error.reason.empty(), "a refusal says why");
        return;
    }
    const auto fault = MapBounds::Check(*map);
    Check(!fault, "a level read passes the writer's checks", fault.value_or(""));
    MapFileError again;
    const auto back = MapUtils::ReadMapText(MapUtils::ToFileText(*map), "fuzz.json", &again);
    Check(back && *back == *map, "a level written reads back the same", again.Message());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int lines = twofold::fuzz::LineCount(input);

    MapFileError error;
    const auto stored = MapUtils::ReadMapText(input, "fuzz.json", &error);
    CheckRead(stored, error, lines);

    std::vector<std::string> enciphered;
    for (size_t start = 0;;) {
        const size_t end = input.find('\n', start);
        enciphered.push_back(MapUtils::Encrypt(input.substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    error = {};
    const auto plain = MapUtils::ReadMapLines(enciphered, "fuzz.json", &error);
    CheckRead(plain, error, static_cast<int>(enciphered.size()));
    return 0;
}
