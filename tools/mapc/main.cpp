// mapc: writes the game's enciphered level files from plain level sources and reads them back.
//   mapc encode SRC OUT          one source into one level file
//   mapc decode FILE             a level file back to its source, on standard output
//   mapc build SRC_DIR OUT_DIR   every SRC_DIR/<id>.lvl into OUT_DIR/<id>.json; files whose
//                                content would not change are left untouched; a shipped map's
//                                source must say its own map id
//   mapc check SRC_DIR ATLAS [ID...]
//                                checks every SRC_DIR/<id>.lvl (or those of the ids given) against
//                                the map tables and the scene atlas's sheet index ATLAS (its
//                                Scene.json): prints each finding as "file: finding"
// Exit status: 0 done, 1 a bad source or file or a finding, 2 wrong usage.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/io/Files.h"
#include "game/content/LevelCheck.h"
#include "game/content/LevelSource.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"

namespace fs = std::filesystem;
using twofold::LevelSource;
using twofold::MapData;
using twofold::MapFileError;
using twofold::MapUtils;

namespace {

int Usage() {
    std::cerr << "usage: mapc encode SRC OUT\n"
                 "       mapc decode FILE\n"
                 "       mapc build SRC_DIR OUT_DIR\n"
                 "       mapc check SRC_DIR ATLAS [ID...]\n";
    return 2;
}

bool ParseSource(const fs::path& source, MapData& mapData) {
    const auto text = engine::Files::ReadText(source);
    if (!text) {
        std::cerr << source.string() << ": cannot be read\n";
        return false;
    }
    MapFileError error;
    auto parsed = LevelSource::Parse(*text, source.string(), &error);
    if (!parsed) {
        std::cerr << error.Message() << "\n";
        return false;
    }
    mapData = std::move(*parsed);
    return true;
}

// Writes only when the content differs, so unchanged levels keep their time stamps. SaveMap
// refuses what no reader would take back (a marker in a name or config, a value out of bounds).
bool WriteLevel(const MapData& mapData, const fs::path& out) {
    const std::string text = MapUtils::ToFileText(mapData);
    if (const auto old = engine::Files::ReadText(out); old && *old == text) return true;
    std::string error;
    if (!MapUtils::SaveMap(mapData, out.string(), &error)) {
        std::cerr << out.string() << ": " << error << "\n";
        return false;
    }
    return true;
}

int Encode(const fs::path& source, const fs::path& out) {
    MapData mapData;
    if (!ParseSource(source, mapData)) return 1;
    return WriteLevel(mapData, out) ? 0 : 1;
}

int Decode(const fs::path& file) {
    MapFileError error;
    const auto mapData = MapUtils::ReadMapFile(file.string(), &error);
    if (!mapData) {
        std::cerr << error.Message() << "\n";
        return 1;
    }
    std::string why;
    const auto source = LevelSource::Write(*mapData, &why);
    if (!source) {
        std::cerr << file.string() << ": " << why << "\n";
        return 1;
    }
    std::cout << *source;
    return 0;
}

// The level sources of a folder, sorted; nullopt (with the reason printed) when it cannot be read.
std::optional<std::vector<fs::path>> LevelSources(const fs::path& sourceDir) {
    std::error_code ec;
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(sourceDir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".lvl")
            sources.push_back(entry.path());
    }
    if (ec) {
        std::cerr << sourceDir.string() << ": " << ec.message() << "\n";
        return std::nullopt;
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

int Build(const fs::path& sourceDir, const fs::path& outDir) {
    const auto sources = LevelSources(sourceDir);
    if (!sources) return 1;
    int failures = 0;
    for (const fs::path& source : *sources) {
        int32_t id = 0;
        if (!engine::NumberFormat::ParseInt(source.stem().string(), id)) {
            std::cerr << source.string() << ": the file name must be the map id\n";
            ++failures;
            continue;
        }
        MapData mapData;
        if (!ParseSource(source, mapData)) {
            ++failures;
            continue;
        }
        // The game refuses a shipped level whose file holds another map id.
        if (twofold::MapDataUtils::IsShippedMapID(id) && mapData.mapID != id) {
            std::cerr << source.string() << ": map " << mapData.mapID << " in the source of map "
                      << id << "\n";
            ++failures;
            continue;
        }
        if (!WriteLevel(mapData, outDir / (source.stem().string() + ".json"))) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// The sprite names of an atlas's sheet index.
std::optional<std::set<std::string, std::less<>>> AtlasNames(const fs::path& atlas) {
    const auto text = engine::Files::ReadText(atlas);
    if (!text) {
        std::cerr << atlas.string() << ": cannot be read\n";
        return std::nullopt;
    }
    auto names = twofold::LevelCheck::SheetNames(*text);
    if (!names) std::cerr << atlas.string() << ": not a sheet index\n";
    return names;
}

int Check(const fs::path& sourceDir, const fs::path& atlas, const std::vector<std::string>& ids) {
    const auto pictures = AtlasNames(atlas);
    if (!pictures) return 1;
    std::vector<fs::path> sources;
    if (ids.empty()) {
        auto all = LevelSources(sourceDir);
        if (!all) return 1;
        sources = std::move(*all);
    } else {
        for (const std::string& id : ids)
            sources.push_back(sourceDir / (id + ".lvl"));
    }
    int failing = 0;
    for (const fs::path& source : sources) {
        MapData mapData;
        if (!ParseSource(source, mapData)) {
            ++failing;
            continue;
        }
        const std::vector<std::string> findings = twofold::LevelCheck::Check(mapData, *pictures);
        for (const std::string& finding : findings)
            std::cerr << source.string() << ": " << finding << "\n";
        if (!findings.empty()) ++failing;
    }
    if (failing > 0)
        std::cerr << failing << " of " << sources.size() << " levels failed the check\n";
    return failing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
    if (args.size() == 2 && args[0] == "decode") return Decode(args[1]);
    if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
    if (args.size() >= 3 && args[0] == "check")
        return Check(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    return Usage();
}
