#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class Player;

// The player switching on a check point. For now it does nothing; the animation arrives with the
// action states.
class PlayerStateCheckPoint : public EmptyState<PlayerStateCheckPoint, Player> {};

}  // namespace twofold
