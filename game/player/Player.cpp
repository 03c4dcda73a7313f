#include "game/player/Player.h"

#include "game/content/MapDataUtils.h"
#include "game/core/GameController.h"
#include "game/core/MathUtil.h"
#include "game/core/UIUtils.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/PlayerStateIdle.h"

namespace twofold {

// The copy starts without a machine; its first Try... makes one.
Player::Player(const Player& other)
    : Actor(other),
      gridPos(other.gridPos),
      isFacingRight(other.isFacingRight),
      health(other.health) {}

void Player::Tick() {
    Actor::Tick();
    if (engine::Image* image = GetImage()) {
        const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
        gridPos = engine::Vector2{cell.x, cell.y};
    }
    if (stateMachine) stateMachine->UpdateCurState();
}

void Player::OnGameStateEnterStart() {
    Actor::OnGameStateEnterStart();
    const UIPageScene* page = GameController::GetUIPageScene();
    const int mapID = page ? page->GetCurMapID() : 1;
    if (engine::RectTransform* rect = GetRectTransform())
        UIUtils::SetPosition(rect, MapDataUtils::GetBornPos(mapID));
    TryIdle();
    isFacingRight = true;
}

void Player::TryIdle() {
    EnsureStateMachine()->ChangeState(PlayerStateIdle::GetInstance());
}

void Player::TryReborn() {
    health = MathUtil::HEALTH;
    TryIdle();
}

bool Player::IsInState(const State<Player>* state) {
    return EnsureStateMachine()->IsInState(state);
}

StateMachine<Player>* Player::EnsureStateMachine() {
    if (!stateMachine) stateMachine = std::make_unique<StateMachine<Player>>(this);
    return stateMachine.get();
}

}  // namespace twofold
