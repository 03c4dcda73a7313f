#pragma once

namespace twofold {

// Shared numbers of the sprite-frame animations. For now only the frame time; the player's
// animation prefixes arrive with the backdrop tables.
class FrameAnimationData {
  public:
    FrameAnimationData() = delete;

    // Seconds one frame shows at speed factor 1.
    static constexpr float FRAME_TIME = 0.1f;
};

}  // namespace twofold
