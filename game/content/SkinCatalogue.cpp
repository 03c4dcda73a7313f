#include "game/content/SkinCatalogue.h"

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
    if (skinId >= 1 && skinId <= SKIN_COUNT)
        return GameString::GetString(TEXT_SKIN_1 + skinId - 1, GameData::languageIndex);
    return "新皮肤";
}

std::vector<int> SkinCatalogue::GetRandomSkinWithOutOwn(int randomSkinCount) {
    // TODO(wire): draw at random from the skins 1..7 missing from the owned-skin list.
    std::vector<int> skins;
    for (int i = 0; i < randomSkinCount; ++i)
        skins.push_back(i < SKIN_COUNT ? i + 1 : i);
    return skins;
}

}  // namespace twofold
