#pragma once

#include <string>
#include <string_view>

#include "tests/support/TestEngine.h"

namespace twofold::test {

// Puts the shipped level `mapID` (its source `levelsDir`/<id>.lvl, with `extraSource` lines
// appended) into the test's assets as the game reads it, "Map/<id>.json". Answers why it could
// not, or an empty text.
std::string InstallShippedLevel(TestEngine& t, const std::string& levelsDir, int mapID,
                                std::string_view extraSource = {});

// Copies the sprite atlases the build makes (`atlasDir`) into the test's assets: the player's
// size and the scenes' frames come from them.
void InstallSpriteAtlases(TestEngine& t, const std::string& atlasDir);

}  // namespace twofold::test
