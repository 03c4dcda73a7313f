#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player walking to a lever or TV switch and working it. For now it does nothing; the walk and
// the lever arrive with the action states.
class PlayerStateSwitch : public EmptyState<PlayerStateSwitch, Player> {};

}  // namespace twofold
