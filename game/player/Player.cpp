#include "game/player/Player.h"

namespace twofold {

// Placeholder bodies; the level flow's minimal player replaces them.
Player::Player(const Player& other) : Actor(other) {}
void Player::Tick() {
    Actor::Tick();
}
void Player::OnGameStateEnterStart() {
    Actor::OnGameStateEnterStart();
}
void Player::TryIdle() {}
void Player::TryReborn() {}
bool Player::IsInState(const State<Player>* state) {
    return EnsureStateMachine()->IsInState(state);
}
StateMachine<Player>* Player::EnsureStateMachine() {
    if (!stateMachine) stateMachine = std::make_unique<StateMachine<Player>>(this);
    return stateMachine.get();
}

}  // namespace twofold
