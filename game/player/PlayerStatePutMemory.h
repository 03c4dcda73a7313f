#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player putting down a memory point. For now it does nothing; the put animation and the point
// arrive with the action states.
class PlayerStatePutMemory : public EmptyState<PlayerStatePutMemory, Player> {};

}  // namespace twofold
