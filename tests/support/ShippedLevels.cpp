/*
 * Fills a test's assets folder with real game content, turning a level source into the map file
 * the game loads and copying the sprite atlases.
 */
#include "tests/support/ShippedLevels.h"

#include <filesystem>
#include <optional>

#include "engine/io/Files.h"
#include "game/content/LevelSource.h"
#include "game/content/MapUtils.h"

namespace twofold::test {

std::string InstallShippedLevel(TestEngine& t, const std::string& levelsDir, int mapID,
                                std::string_view extraSource) {
    const std::string file = std::to_string(mapID) + ".lvl";
    const std::optional<std::string> text = engine::Files::ReadText(levelsDir + "/" + file);
    if (!text) return file + ": cannot be read";
    MapFileError error;
    // The two texts are joined without a line break, so one must end the source or begin the extra
    // lines.
    const auto map = LevelSource::Parse(*text + std::string(extraSource), file, &error);
    // Returns before the write, so a source that fails to parse leaves no map file from this call.
    if (!map) return error.Message();
    t.WriteAsset("Map/" + std::to_string(mapID) + ".json", MapUtils::ToFileText(*map));
    return {};
}

void InstallSpriteAtlases(TestEngine& t, const std::string& atlasDir) {
    // Throws if the source folder is missing or a file is already there, as no overwrite option is
    // given.
    std::filesystem::copy(atlasDir, t.AssetsFolder() / "SpriteAtlas",
                          std::filesystem::copy_options::recursive);
}

}  // namespace twofold::test
