/*
 * Looks up skin names by text id and draws random skins the player lacks. Ownership comes from the
 * shared mySkin list, which is only read here, so a drawn skin does not become owned by being
 * drawn.
 */
#include "game/content/SkinCatalogue.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"

namespace twofold {

namespace {
constexpr int SKIN_COUNT = 7;
constexpr int TEXT_SKIN_0 = 521;
constexpr int TEXT_SKIN_1 = 514;  // skins 1..7 follow in order
}  // namespace

std::string SkinCatalogue::GetSkinDescribe(int skinId) {
    if (skinId == 0) return GameString::GetString(TEXT_SKIN_0, GameData::languageIndex);
    // Skin 1 gives text 514 and skin 7 gives 520; skin 0 breaks the sequence with 521 and is
    // handled above.
    if (skinId >= 1 && skinId <= SKIN_COUNT)
        return GameString::GetString(TEXT_SKIN_1 + skinId - 1, GameData::languageIndex);
    return "新皮肤";
}

std::vector<int> SkinCatalogue::GetRandomSkinWithOutOwn(int randomSkinCount) {
    std::vector<int> candidates;
    for (int skin = 1; skin <= SKIN_COUNT; ++skin) {
        if (std::find(mySkin.begin(), mySkin.end(), skin) == mySkin.end())
            candidates.push_back(skin);
    }
    // Only skins the player lacks: with fewer left the list is shorter.
    std::vector<int> skins;
    for (int i = 0; i < randomSkinCount && !candidates.empty(); ++i) {
        const int at = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
        skins.push_back(candidates[static_cast<size_t>(at)]);
        // Removing the drawn entry prevents repeats: from 2, 5, 7 with at = 1, skin 5 is taken and
        // 2, 7 remain.
        candidates.erase(candidates.begin() + at);
    }
    return skins;
}

}  // namespace twofold
