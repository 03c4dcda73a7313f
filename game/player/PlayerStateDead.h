#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The dead player waiting for the restart. For now it does nothing; the game-over request arrives
// with the action states.
class PlayerStateDead : public EmptyState<PlayerStateDead, Player> {};

}  // namespace twofold
