#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player born again at a restart. For now it does nothing; the born animation arrives with the
// action states.
class PlayerStateReborn : public EmptyState<PlayerStateReborn, Player> {};

}  // namespace twofold
