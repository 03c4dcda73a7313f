#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player hit by a hazard. For now it does nothing; the hurt animation and the way to Dead
// arrive with the action states.
class PlayerStateHurt : public EmptyState<PlayerStateHurt, Player> {};

}  // namespace twofold
