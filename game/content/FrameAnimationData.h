#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace twofold {

// Shared numbers of the sprite-frame animations: the frame time and the frame-name prefixes of
// the player's animations (a frame is the prefix followed by its number).
class FrameAnimationData {
  public:
    FrameAnimationData() = delete;

    // Seconds one frame shows at speed factor 1.
    static constexpr float FRAME_TIME = 0.1f;

    // By index: 0 second jump, 1 land, 2 run, 3 hurt, 4 die, 5 jump, 6 push, 7 fall, 8 stand,
    // 9 death, 10 reborn, 11 in a no-gravity zone, 12 portal, 13 put memory, 14 lever, 15 TV.
    static constexpr std::array<std::string_view, 16> PlayerSpriteName = {
        "player_jump_2nd_", "player_down_", "player_run_",         "player_hurt_",
        "player_die_",      "player_jump_", "player_push_",        "player_jump_down_",
        "player_stand_",    "player_over_", "player_born_",        "player_innog_",
        "player_in_out_",   "player_put_",  "player_switch_mark_", "player_tv_switch_"};

    // The prefix for the worn skin (GameData::indexOfPlayer): "0N_" below skin 10, "NN_" from
    // 10, inserted after "player_"; skin 0 and the death and reborn prefixes (9, 10) stay as
    // they are. Empty outside 0..15.
    static std::string GetPlayerSpriteName(int32_t index);
};

}  // namespace twofold
