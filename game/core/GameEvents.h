#pragma once

#include <string>

#include "game/content/TutorialType.h"

namespace twofold {

// The records lower code raises through EventHub for upper code to act on. Each is a plain
// value; the handlers that act on them are wired in WireGameEvents.

// An analytics event by name (the analytics glue sends it).
struct AnalyticsEvent {
    std::string name;
};

// Tutorial

// The tutorial should make `type` current (TutorialController::TryTutorial, which may refuse).
struct TutorialTried {
    TutorialType type;
};

// The ability tutorials that count their steps.
enum class AbilityTutorial { Boom, TV, Bubble, DamageableInside, DamageableOutside, Nogravity };

// An ability tutorial reached step `index`; the tutorial runs that step at once.
struct AbilityTutorialStepped {
    AbilityTutorial tutorial;
    int index;
};

// The once-only hints of the home chain that lower code gives itself.
enum class TutorialHint { DialogAfterEnterEagle, PressLOpenDoor };

// A once-only hint was given; the tutorial remembers it for this run.
struct TutorialHintShown {
    TutorialHint hint;
};

// A box gave way during the home chain's first push (EnterTheDoor).
struct TutorialBoxPushed {};

// The last tutorial step was cleared: no tutorial is current any more.
struct TutorialsFinished {};

// Home

// The touch page's Back button was pressed; the home gallery closes.
struct GalleryBackPressed {};

// Video

// The level page's video finished; the video flow decides what follows.
struct VideoPlayEnded {};

// Level progress

// A level was cleared (before it is recorded); the store channel's bridge reports it.
struct LevelFinished {
    int mapID;
};

// A level of a level pack was cleared; `portalMapID` is the pack's portal on the world map.
struct PackLevelFinished {
    int portalMapID;
};

// The world map opens on story level `level` (0-based index) from now on.
struct WorldLevelChosen {
    int level;
};

// Story progress moved on to `curLevel` (GameData::curLevel) for the first time.
struct StoryLevelUnlocked {
    int curLevel;
};

// Editor

// The player reached the exit in an editor test play; the test play ends.
struct EditorPlayFinished {};

// The level camera moved while the phone editor is open.
struct EditorCameraMoved {};

// Start-up glue

// The first audio controller of the run was made: the platform glue starts.
struct GlueCreated {};
// The audio controller began its first frame.
struct GlueBegun {};
// One frame of the audio controller; the ad glue advances.
struct GlueTicked {};

// Main menu

// A mosaic transition started (true) or ended (false); the main page blocks touches meanwhile.
struct MosaicTransition {
    bool isRunning;
};

}  // namespace twofold
