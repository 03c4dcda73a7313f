#pragma once

#include "game/core/StateMachine.h"

namespace twofold {

class GameController;

// A level-flow state of GameController. For now entering and leaving it does nothing; its
// steps arrive with the level end states.
class GameControllerStateRestart : public EmptyState<GameControllerStateRestart, GameController> {};

}  // namespace twofold
