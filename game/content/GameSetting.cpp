/*
 * Defines the edition, mode and development switches with their start values and can put those
 * values back. Each default stands twice, in its definition and in ResetToDefaults, so both must
 * change together or a reset would differ from a fresh start.
 */
#include "game/content/GameSetting.h"

#include "game/content/RunMode.h"

namespace twofold {

// The Google Play edition, online at start.
bool GameSetting::IS_ANDROID_VESSIMORA_VERSION = false;
bool GameSetting::IS_IOS_IN_VERSION = false;
bool GameSetting::IS_IOS_OUT_VERSION = false;
bool GameSetting::IS_ANDROID_GP_VERSION = true;
bool GameSetting::IS_ANDROID_RIVPOD_VERSION = false;

bool GameSetting::IS_UGC_VERSION = true;
// These two are references, so reading or writing them acts on the RunMode flags; the assignments
// in ResetToDefaults change RunMode as well.
bool& GameSetting::IS_OPEN_EDITOR = RunMode::isOpenEditor;
bool& GameSetting::IS_USE_FOR_PHONE_EDITOR = RunMode::isUseForPhoneEditor;

bool GameSetting::IS_HIDE_ALL_TUTORIAL = false;
bool GameSetting::IS_UNLOCK_ALL_LEVEL = false;
bool GameSetting::IS_RELOGIN = false;
bool GameSetting::IS_UGC_UNLOCK = false;
bool GameSetting::IS_UGC_ALWAYS_CAN_PLAY = false;
#ifndef TWOFOLD_SKIP_AD_DEFAULT
// The fallback applies only when the build has not defined the macro; the definition and the reset
// both use it.
#define TWOFOLD_SKIP_AD_DEFAULT false
#endif
// Off unless the development build option TWOFOLD_SKIP_AD turns it on.
bool GameSetting::IS_SKIP_AD = TWOFOLD_SKIP_AD_DEFAULT;
bool GameSetting::IS_SAVE_SCREEN_SHOT = false;

void GameSetting::ResetToDefaults() {
    IS_ANDROID_VESSIMORA_VERSION = false;
    IS_IOS_IN_VERSION = false;
    IS_IOS_OUT_VERSION = false;
    IS_ANDROID_GP_VERSION = true;
    IS_ANDROID_RIVPOD_VERSION = false;
    IS_UGC_VERSION = true;
    IS_OPEN_EDITOR = false;
    IS_USE_FOR_PHONE_EDITOR = false;
    IS_HIDE_ALL_TUTORIAL = false;
    IS_UNLOCK_ALL_LEVEL = false;
    IS_RELOGIN = false;
    IS_UGC_UNLOCK = false;
    IS_UGC_ALWAYS_CAN_PLAY = false;
    IS_SKIP_AD = TWOFOLD_SKIP_AD_DEFAULT;
    IS_SAVE_SCREEN_SHOT = false;
}

}  // namespace twofold
