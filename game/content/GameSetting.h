#pragma once

#include "engine/core/ProcessReset.h"

namespace twofold {

// Edition, mode and development switches of the build, read and written directly by the code
// that uses them. Exactly one edition flag is true; edition and development flags never change
// while the game runs. The mode flags (online, editor, phone editor) follow the player's choices
// and are not stored. Main thread only.
class GameSetting {
  public:
    GameSetting() = default;

    // Editions.
    static bool IS_ANDROID_VESSIMORA_VERSION;
    static bool IS_IOS_IN_VERSION;
    static bool IS_IOS_OUT_VERSION;
    static bool IS_ANDROID_GP_VERSION;
    static bool IS_ANDROID_RIVPOD_VERSION;

    // Modes.
    static bool IS_UGC_VERSION;
    // The level scene is the level editor; switched together with IS_USE_FOR_PHONE_EDITOR.
    // Both live in RunMode.
    static bool& IS_OPEN_EDITOR;
    static bool& IS_USE_FOR_PHONE_EDITOR;

    // Development switches.
    static bool IS_HIDE_ALL_TUTORIAL;
    static bool IS_UNLOCK_ALL_LEVEL;
    static bool IS_RELOGIN;
    static bool IS_UGC_UNLOCK;
    static bool IS_UGC_ALWAYS_CAN_PLAY;
    static bool IS_SKIP_AD;
    static bool IS_SAVE_SCREEN_SHOT;

    // Every switch above back to its defined default, as the process starts; kept beside the
    // definitions, one line per switch.
    static void ResetToDefaults();
    TWOFOLD_REGISTER_RESET(GameSetting, SavedData, &GameSetting::ResetToDefaults);
};

}  // namespace twofold
