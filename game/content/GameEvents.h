#pragma once

#include <string>

namespace twofold {

// The records lower code raises through EventHub for upper code to act on. Each is a plain
// value; the handlers that act on them are wired in WireGameEvents.

// An analytics event by name (the analytics glue sends it).
struct AnalyticsEvent {
    std::string name;
};

// Saved progress
// The progress was saved on this device; the server keeps a copy once the account's copy is read.
struct ProgressSavedEvent {
    std::string progressJson;
};
// Every chapter of the story and the packs is cleared.
struct AllLevelsPassedEvent {};
// The progress went back to a new player's: the tutorial and the world map start over.
struct ProgressResetEvent {};
// A level built while offline waits on the device; now that the account's copy is read it goes up.
struct CachedLevelUploadEvent {
    std::string levelText;
};

// Level flow

struct MapData;

// The level page is to show this level record (the handler may move from it), then the move
// part, and the editor's item picker is to close.
struct ShowLevelPageEvent {
    MapData* mapData = nullptr;
};

// The fade page is to fade to black, then the home interior to close; on a pack hub the fade,
// once black, loads pack level mapIDForDLC.
struct ShowGameOverEvent {
    int mapIDForDLC = 0;
};

// The home interior is to show (the editor's item picker closing first), or to close.
struct ShowHomePageEvent {};
struct CloseHomePageEvent {};

// The pause page is to show with its texts printed afresh, or to close.
struct ShowPausePageEvent {};
struct ClosePausePageEvent {};

// The detail page is to show (a pause that has a detail waiting).
struct ShowDetailPageEvent {};

// The rating prompt is to show.
struct ShowRatePageEvent {};

// A text of the pause page finished printing: its close button `closeIndex` is to show.
struct PauseTextPrintedEvent {
    int closeIndex = 0;
};

// The in-play tips menu is to show.
struct ShowVideoPadPageEvent {};

// The level flow entered a state; the level camera, the level page, the tutorials and the pack
// result follow it.
struct LevelIdleEvent {};
struct LevelStartEvent {};
struct LevelPlayingEvent {};
struct LevelPausedEvent {};
struct LevelResumedEvent {};
struct LevelRestartEvent {};

// The player went into the inside world (true) or back outside (false).
struct WorldSideChangedEvent {
    bool isInside = false;
};

// The level flow controller is gone: what it kept for the level goes with it.
struct LevelFlowEndedEvent {};

// A level start to report to the native side (its analytics).
struct LevelStartReportEvent {
    int mapID = 0;
};

// The touch controls are to match the control mode again.
struct TouchControlsCheckEvent {};

// The downloaded community level is to show: its record on the level page, its stage started
// on the server, its pictures, its analytics.
struct CommunityLevelShowEvent {};

// The community level restarts (its analytics).
struct CommunityLevelRestartEvent {};

// The chapter-end video of this level is to play.
struct PlayChapterVideoEvent {
    int mapID = 0;
};

}  // namespace twofold
