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

}  // namespace twofold
