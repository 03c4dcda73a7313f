#pragma once

#include <cstdint>

#include "engine/core/ProcessReset.h"

namespace twofold {

// How the level scene is being run: editor open, editor test play, publish test play,
// community level, and whether the level starts at the eagle. Any layer reads these here; the
// classes that switch a mode expose its flag under their own names (GameSetting::IS_OPEN_EDITOR
// and IS_USE_FOR_PHONE_EDITOR, UIPageEditorPhone::IsPlayingFromEditor, NetworkController's
// isPlayNetworkMap, UIPageUGCInGame's publish-play flags, UIPageScene::IsBornEaglePos). Not
// stored; main thread only.
class RunMode {
  public:
    RunMode() = delete;

    // The level scene is the level editor, its test plays included.
    static inline bool isOpenEditor = false;
    // The open editor is the phone editor; set and cleared together with isOpenEditor.
    static inline bool isUseForPhoneEditor = false;
    // An editor test play of the edited level is running.
    static inline bool isPlayingFromEditor = false;
    // The edited level is test-played before it is published.
    static inline bool isPublishPlay = false;
    // That publish test play reached the exit.
    static inline bool isPublishPlaySuccess = false;
    // A downloaded community level is being played; cleared when the game-server client goes.
    static inline bool isPlayNetworkMap = false;
    // The phone editor's selection move has been let go (true while none is under way).
    static inline bool isRealseSelectMove = true;
    // The player is born at the eagle's arrival point when the game scene starts (the level page
    // keeps its name for it).
    static inline bool isBornEaglePos = false;
    // Started with --dev: the developers' keys (Right Alt flips the world) work.
    static inline bool isDeveloperMode = false;
    // The game scene's page root (UIRoot) is up: set while one is registered.
    static inline bool isGameRootUp = false;
    // The phone editor's count of memory points left for its test play (the editor page keeps
    // its name for it).
    static inline int32_t editorMemoryCount = 0;

    // Every flag above back to its start-up value.
    static void ResetToDefaults() {
        isOpenEditor = false;
        isUseForPhoneEditor = false;
        isPlayingFromEditor = false;
        isPublishPlay = false;
        isPublishPlaySuccess = false;
        isPlayNetworkMap = false;
        isRealseSelectMove = true;
        isDeveloperMode = false;
        isBornEaglePos = false;
        isGameRootUp = false;
        editorMemoryCount = 0;
    }
    TWOFOLD_REGISTER_RESET(RunMode, RunState, &RunMode::ResetToDefaults);
};

}  // namespace twofold
