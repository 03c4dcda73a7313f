#pragma once

#include <cstdint>

#include "engine/core/ProcessReset.h"

namespace twofold {

// Switches scenes. Every switch resets the time scale, saves the progress and opens the black
// loading scene, which then loads the recorded scene in the background. The next scene and
// the next map are process-wide and survive loads: they are how a scene tells the next one
// what to open. Main thread only.
class SceneHelper {
  public:
    SceneHelper() = delete;

    // Build indices.
    static constexpr int32_t SCENE_LOADING = 0;        // start-up loader
    static constexpr int32_t SCENE_RUN = 1;            // tip shown before a story level
    static constexpr int32_t SCENE_START = 2;          // main menu
    static constexpr int32_t SCENE_GAME = 3;           // levels, home hub, editor
    static constexpr int32_t SCENE_LOADING_BLACK = 4;  // black scene every switch goes through
    static constexpr int32_t SCENE_WORLD = 5;          // world map

    // Records sceneID and opens the black scene at the end of the frame. Leaving the hub of
    // pack 4 or 5 for anything but one of its own levels makes the next game scene reopen the
    // hub. Clears UIPageScene::IsBornEaglePos for the game scene; callers that want that birth
    // set it again after the call, when it returns true.
    // Leaving a level that is being played for the game scene reads the next map's file first:
    // when it cannot be read the switch is refused (false, nothing changed, not even the next
    // map) and the level flow tells the player why and plays on (GameController::OnMapRefused).
    static bool LoadScene(int sceneID);
    // Sets the next map, then LoadScene(sceneID); a refused switch keeps the next map it had.
    static bool LoadScene(int sceneID, int mapID);

    static int GetNextSceneID() { return nextSceneID; }
    static int GetNextMapID() { return nextMapID; }
    static void SetNextSceneID(int sceneID) { nextSceneID = sceneID; }
    static void SetNextMapID(int mapID) { nextMapID = mapID; }
    static int GetRunSceneID() { return SCENE_RUN; }
    // The shipped map the last switch left (0 before any): where a game scene whose next map
    // cannot be read goes back to.
    static int GetPreMapID() { return preMapID; }
    // No switch asked for and map 0, as the process starts.
    static void ResetToDefaults() {
        nextSceneID = -1;
        nextMapID = 0;
        preMapID = 0;
    }

  private:
    // -1 until a switch is asked for.
    static int32_t nextSceneID;
    // The map the game scene reads when its level starts; kept until set again.
    static int32_t nextMapID;
    static int32_t preMapID;
    TWOFOLD_REGISTER_RESET(SceneHelper, Statics, &SceneHelper::ResetToDefaults);

    static bool Switch(int sceneID, int mapID);
};

}  // namespace twofold
