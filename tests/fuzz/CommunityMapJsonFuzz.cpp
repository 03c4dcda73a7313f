// The community level reader: a level read is written and read back the same, and as a download
// it is the same level under map id 0; a refused one names the key (or "level:" for the text).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/content/CommunityMapJson.h"
#include "game/content/MapBounds.h"
#include "tests/fuzz/FuzzCheck.h"

using twofold::CommunityMapJson;
using twofold::MapBounds;
using twofold::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto map = CommunityMapJson::Read(input, &error);
    std::string downloadError;
    const auto download = CommunityMapJson::ReadDownload(input, &downloadError);
    if (!map) {
        Check(!error.empty() && error.find(": ") != std::string::npos,
              "a refusal names the key or the text", error);
        return 0;
    }
    const auto fault = MapBounds::Check(*map);
    Check(!fault, "a level read passes the writer's checks", fault.value_or(""));
    const auto text = CommunityMapJson::Write(*map, &error);
    Check(text.has_value(), "a level read can be written", error);
    const auto back = CommunityMapJson::Read(*text, &error);
    Check(back && *back == *map, "a level written reads back the same", error);
    auto expected = *map;
    expected.mapID = 0;
    const bool hasObjects = map->spriteDatas && !map->spriteDatas->empty();
    Check(hasObjects ? download && *download == expected : !download,
          "a download is the same level as map 0, refused without objects", downloadError);
    return 0;
}
