#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <typeinfo>

#include "engine/io/Json.h"

namespace twofold {

// The state a --dump run writes when it ends, as one JSON object in this field order:
//   "frame"   frames run
//   "scene"   build index of the active scene (-1 before the first load)
//   "trail"   the scenes that became active during the run, oldest first, space-separated:
//             build indices, a level as "3:MAPID", a scene active again straight after itself
//             once, the last 64 only ("0 2 4 3:41 4 2"); "" before the first
//   "page"    in the start scene, what the player looks at, the first of: "community" or
//             "settings" (those pages showing), "registration", "headChoice",
//             "gameStartNotice", "waitUGC", "tutorialList" (those panels shown), the board:
//             "noticeBoard" (without its login part), "loginBoard" (a login group shown),
//             "offlineBoard" (neither), then "blocked" (the touch blocker up), else "menu";
//             "world" in the world scene; null elsewhere
//   "world"   in the world scene: {"curLevel" (the story level index the map shows, as
//             UIPageWorld::GetWorldCurLevel gives it, which takes it from the saved progress
//             when unset), "mapID" (curLevel + 1), "selected" (a level was chosen: the eagle
//             flies), "back" (the back button is shown)}; null elsewhere
//   "mapID"   the level page's current map id, or null without a level page
//   "state"   class name of the level flow's current state, or null
//   "inside"  the inside world is shown
//   "player"  {"x", "y" (anchored canvas px), "state" (class name or null), "facingRight",
//             "health"}, or null without a player
//   "camera"  {"x", "y"}: the level camera's position (the anchored position of the level's
//             move container, canvas px), or null outside a level
//   "actors"  AbilityType name -> live registered actors holding it; types with none are left out
//   "completed" the current level was completed through its exit (until the next level starts;
//             on a pack or community level, its result page or upload has been asked for)
//   "skin"    the skin the player wears (GameData::indexOfPlayer)
//   "progress" the saved story progress as the run holds it: {"curLevel" (the story level
//             index to play next), "isFinishAllTutorial", "isForbidAutoEnterLevel" (the story
//             is finished: the world map no longer enters a level by itself)}
//   "account" {"uid" (the player's server uid, 0 before a login), "bindType" (the kind of
//             account bound on this device, GameData::bindType as its number)}
//   "objects" every live registered actor in registry order (the player included):
//             {"name" (object name), "abilities" (AbilityType names in the actor's order),
//             "x", "y" (anchored canvas px), "active" (own active flag), "insideOnly" (shown or
//             solid in the inside world only)}
// Reads the current engine and the game's singletons (creating none but the run state). Main
// thread, before the engine shuts down.
class StateDump {
  public:
    StateDump() = delete;

    static engine::OrderedJson Make(int64_t frames);
    // Pretty-printed, into a folder that exists (none is made): atomically, or straight into an
    // existing FIFO or device (/dev/stdout), which stays as it is. False with the reason.
    static bool Write(const std::filesystem::path& file, const engine::OrderedJson& dump,
                      std::string* error);
    // Whether Write can put a file there: its folder exists. False with the reason in `error`.
    static bool CheckFolder(const std::filesystem::path& file, std::string* error);

    // The demangled class name without its namespaces ("GameControllerStatePlaying").
    static std::string ClassNameOf(const std::type_info& type);
};

}  // namespace twofold
