#pragma once

#include <string>

#include "engine/core/Math.h"

namespace twofold {

// The records lower code raises through EventHub for upper code to act on. Each is a plain
// value; the handlers that act on them are wired in WireGameEvents.

// An analytics event by name (the analytics glue sends it).
struct AnalyticsEvent {
    std::string name;
};

// Level page

class Actor;
class LevelView;
enum class ButtonType;

// A level view finished building a map: its owner dresses the level (backdrop, overlays, HUD).
struct LevelShown {
    LevelView* view = nullptr;
};

// A level view is about to destroy its build; an open editor lets go of what it selected.
struct LevelViewClearing {
    LevelView* view = nullptr;
};

// A level view placed a switch or a trigger; the phone editor shows its id.
struct SwitchTriggerPlaced {
    Actor* actor = nullptr;
};

// The speech dialog shows a text, or goes (sliding down when isFade).
struct LevelDialogShown {
    std::string text;
};
struct LevelDialogHidden {
    bool isFade = false;
};

// A HUD button is lit again (false) or dimmed (true).
struct HudButtonDimmed {
    ButtonType type;
    bool isDimmed = false;
};

// A memory point was put on this grid cell: its hint star goes.
struct MemoryHintCellUsed {
    engine::Vector2 cell;
};

// The level's counts changed: the stage data panel is redrawn.
struct LevelDataChanged {};

// The rewind cooldown restarts from this many seconds passed.
struct ReadSceneCooldownSet {
    float seconds = 0.0f;
};

// The player did something: the AD button's idle countdown starts again.
struct PlayerActed {};

// The player died once more on this level.
struct DeathCounted {};

// The tutorial arrows go.
struct TutorialArrowsHidden {};

// The emote bubble goes.
struct EventBubbleHidden {};

// The player stands in a tip trigger: its help pad shows (helpTextIndex from 1), or goes.
struct TipHelpPadShown {
    Actor* tipTrigger = nullptr;
    int helpTextIndex = 0;
    bool isInside = false;
};
struct TipHelpPadHidden {};

// The level's side borders let the player through (true) or stop it.
struct SideBordersPassable {
    bool isTrigger = false;
};

}  // namespace twofold
