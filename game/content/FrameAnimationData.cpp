/*
 * Builds the frame-name prefix for the worn skin by splicing a two-digit skin number into the
 * table's entry.
 */
#include "game/content/FrameAnimationData.h"

#include "game/content/GameData.h"

namespace twofold {

namespace {

// Right after "player_".
constexpr size_t SKIN_AT = 7;

}  // namespace

std::string FrameAnimationData::GetPlayerSpriteName(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(PlayerSpriteName.size())) return {};
    std::string name(PlayerSpriteName[static_cast<size_t>(index)]);
    if (index == 9 || index == 10) return name;
    const int skin = GameData::indexOfPlayer;
    if (skin == 0) return name;
    // Skin 3 turns "player_run_" into "player_03_run_"; skin 12 gives "player_12_run_".
    name.insert(SKIN_AT, (skin < 10 ? "0" : "") + std::to_string(skin) + "_");
    return name;
}

}  // namespace twofold
