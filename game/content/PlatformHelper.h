#pragma once

namespace twofold {

// Which platform the game runs on, from the engine's device facts.
class PlatformHelper {
  public:
    PlatformHelper() = delete;

    static bool IsAndroid();
    static bool IsIPhone();
    static bool IsMobile();
    // Desktop players count as PC: keyboard input.
    static bool IsPC();
    // The device model, lower-cased and trimmed, begins with "ipa".
    static bool IsPad();
    static bool IsMac();
    // Always false: the special layout for that phone model is not used.
    static bool IsIphoneX();
};

}  // namespace twofold
