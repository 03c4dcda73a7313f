#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player pushing a box. For now it does nothing; pushing arrives with the action states.
class PlayerStatePush : public EmptyState<PlayerStatePush, Player> {};

}  // namespace twofold
