#pragma once

namespace twofold {

// Subscribes the upper folders' handlers to the events lower code raises through EventHub
// (game/content/GameEvents.h) and sets the services lower code calls through an interface of its
// own (the scene snapshots). Called once at start-up, before the first scene, after any
// EventHub::ResetToDefaults.
void WireGameEvents();

}  // namespace twofold
