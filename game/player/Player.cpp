/*
 * Connects input, physics body, state machine and sound for the controllable character. Each Tick
 * probes the ground, derives gravity and the jump flags from it, and only then updates the current
 * state, which therefore works with this frame's values. Input arrives through OnTouchMove and
 * OnTouchJump, and the Try methods turn it into state changes, several of them after checking
 * health, ground, pushing or tutorial bans. The body, collider and state machine may not exist yet
 * when a method is called: the setters then do nothing, and the machine is built on demand.
 */
#include "game/player/Player.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/MapDataUtils.h"
#include "game/content/PlatformHelper.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActorManager.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/EffectController.h"
#include "game/objects/Gravity.h"
#include "game/objects/Health.h"
#include "game/objects/Pushable.h"
#include "game/player/InputController.h"
#include "game/player/PlayerStateCheckPoint.h"
#include "game/player/PlayerStateDead.h"
#include "game/player/PlayerStateFall.h"
#include "game/player/PlayerStateHurt.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateJump.h"
#include "game/player/PlayerStateLand.h"
#include "game/player/PlayerStatePush.h"
#include "game/player/PlayerStatePutMemory.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/PlayerStateRun.h"
#include "game/player/PlayerStateSecondJump.h"
#include "game/player/PlayerStateSwitch.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};
// Below the eagle on a community level's restart: one cell and 50 px.
constexpr float RESTART_BELOW_EAGLE = MathUtil::GIRD_LENGTH + 50.0f;  // px

}  // namespace

// The state machine is not carried over: it is built around its owner, so the copy gets its own
// from EnsureStateMachine. A new member that a clone should keep has to be added to this list.
Player::Player(const Player& other)
    : PlayerBody(other),
      gridPos(other.gridPos),
      forward(other.forward),
      isTVSwitch(other.isTVSwitch),
      isOpenSwitch(other.isOpenSwitch),
      targetPos(other.targetPos),
      isSwitchAtLeft(other.isSwitchAtLeft),
      posPreJump(other.posPreJump) {}

// ---- lifecycle ----

void Player::InitAbility() {
    Actor::InitAbility();
    AddAbility(AbilityType::FRAMEANIMATION);
    AddAbility(AbilityType::HEALTH);
    // The collider and the body are kept as pointers for the setters further down, which do
    // nothing while these are null.
    collision = EnsureAbility<Collision>(AbilityType::COLLISION);
    if (collision) {
        collision->SetColliderSizeX(static_cast<float>(MathUtil::SIZE_PLAYERCOLLIDER_X));
        collision->SetColliderSizeY(static_cast<float>(MathUtil::SIZE_PLAYERCOLLIDER_Y));
    }
    gravity = EnsureAbility<Gravity>(AbilityType::GRAVITY);
    // Only rotation is frozen: the body stays upright but moves freely along both axes.
    if (gravity) gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
    // Colliders are held / IMAGE_SCALE, so the image must be drawn at that scale even before
    // its first animation frame sets the native size.
    if (engine::Image* image = GetImage()) {
        const float s = MathUtil::IMAGE_SCALE;
        UIUtils::SetScale(image, {s * MathUtil::GetScreenRatio(), s, 1.0f});
    }
}

void Player::InitInternelData() {
    Actor::InitInternelData();
    EnsureStateMachine();
}

void Player::OnGameStateEnterStart() {
    Actor::OnGameStateEnterStart();
    SetBornPos(MapDataUtils::GetBornPos(GameDataController::GetInstance()->GetCurMapID()));
    TryIdle();
    SetForward(RIGHT);
    // Treated as airborne until the next Tick probes the ground, with gravity on so that the
    // player settles onto the floor.
    isGrounded = false;
    SetUseGravity(true);
    // Cleared together with stopping the loop below: a player who spawns inside a zone then counts
    // as entering it, and the sounds start afresh.
    isPreInNoGravity = false;
    ClearRaycastHits();
    AudioController::GetInstance()->Stop(SoundType::loop_nonravity);
}

void Player::OnGameStateEnterRestart() {
    Actor::OnGameStateEnterRestart();
    engine::Vector2 bornPos;
    bool isBelowEagle = false;
    if (RunMode::isPlayNetworkMap) {
        for (const engine::Ref<Actor>& eagle :
             ActorManager::GetInstance()->GetAbilityActors(AbilityType::EAGLE)) {
            // The first live eagle of the list sets the position; the rest are not looked at.
            if (!ActorManager::IsLive(eagle)) continue;
            bornPos = UIUtils::GetPosition(eagle->GetRectTransform()) -
                      engine::Vector2{0.0f, RESTART_BELOW_EAGLE};
            isBelowEagle = true;
            break;
        }
    }
    // A community level without an eagle falls back on the map's spawn point.
    if (!isBelowEagle) {
        // Ordinary levels come through here on every restart, since eagles are searched for only
        // on community levels.
        engine::Log::Warning("restart at born pos");
        bornPos = MapDataUtils::GetBornPos(GameDataController::GetInstance()->GetCurMapID());
    }
    SetBornPos(bornPos);
    SetForward(RIGHT);
    isGrounded = false;
    SetUseGravity(true);
    ClearRaycastHits();
    SetFullHealth();
    isPreInNoGravity = false;
    AudioController::GetInstance()->Stop(SoundType::loop_nonravity);
}

void Player::Tick() {
    Actor::Tick();
    if (engine::Image* image = GetImage()) {
        const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
        gridPos = engine::Vector2{cell.x, cell.y};
    }
    const bool isGround = CheckIsGrounded();
    SetIsGrounded(isGround);
    // Follows the probe even when the ground was judged fake.
    SetUseGravity(!isGround);
    if (isGround) {
        // Refreshed in every grounded frame, so in the air it still holds the last position on the
        // ground.
        posPreJump = GetPos();
        SetDistanceWithGround();
        // Both jumps come back with the ground. Walking off a ledge leaves both flags clear, so
        // the first press in the air still asks for the first jump.
        isJumped = false;
        isSecondJumped = false;
    }
    // Must follow the ground-based setting above, which would otherwise turn gravity back on for a
    // player floating in a zone.
    if (ActorManager::GetInstance()->IsPlayerInNoGravity()) SetUseGravity(false);
    CheckIsInNogravityAudio();
    // Last, so that the state sees the ground, the gravity and the jump flags of this frame.
    if (stateMachine) stateMachine->UpdateCurState();
}

void Player::FixedTick() {
    Actor::FixedTick();
    if (stateMachine) stateMachine->FixedTick();
}

// ---- input ----

namespace {

// The running tutorial's ban of that kind; none without a tutorial.
bool IsTutorialBan(bool TutorialState::*ban) {
    // The ban is named by a pointer to member, so one helper serves the move, jump and second-jump
    // bans.
    const TutorialState* tutorial = TutorialState::Current();
    return tutorial && tutorial->*ban;
}

}  // namespace

void Player::OnTouchMove(engine::Vector2 value) {
    if (IsTutorialBan(&TutorialState::isForbidMove)) return;
    if (GetHealth() <= 0) return;
    // While pushing, only the direction already faced is accepted, so the opposite key neither
    // turns the player nor changes the speed.
    if (IsInState(PlayerStatePush::GetInstance()) && !(value == forward)) return;
    if (IsInState(PlayerStateFall::GetInstance()) &&
        ActorManager::GetInstance()->IsPlayerInNoGravity())
        return;
    // Stamped after the refusals, so a refused move does not count as held in CheckHorizonalSpeed.
    moveInputFrame = engine::Time::FrameCount();
    SetForward(value);
    // Sets the speed even when TryRun then refuses, which lets the player steer in mid-air without
    // leaving the jump or fall state.
    MoveHorizontal();
    TryRun();
}

void Player::OnTouchJump() {
    // The flags record the press, not its success: a refused jump is used up as well, until a
    // grounded Tick clears both flags. Three presses in the air give a first request, a second
    // request and then nothing.
    if (!isJumped) {
        TryJump();
        isJumped = true;
    } else if (!isSecondJumped) {
        TrySecondJump();
        isSecondJumped = true;
    }
}

void Player::MoveHorizontal() {
    // The facing gives the sign: with forward at -1 the speed becomes -SPEED_MOVE.
    SetVelocityX(forward.x * MathUtil::SPEED_MOVE);
}

// ---- transition requests ----

void Player::TryIdle() {
    EnsureStateMachine()->ChangeState(PlayerStateIdle::GetInstance());
}

void Player::TryRun() {
    EnsureStateMachine();
    if (IsCanRun()) stateMachine->ChangeState(PlayerStateRun::GetInstance());
}

void Player::TryJump() {
    EnsureStateMachine();
    if (IsCanJump()) stateMachine->ChangeState(PlayerStateJump::GetInstance());
}

void Player::TrySecondJump() {
    EnsureStateMachine();
    if (IsTutorialBan(&TutorialState::isForbidSecondJump)) return;
    // Shares IsCanJump with the first jump, so the tutorial's jump ban blocks both while the
    // second-jump ban blocks only this one.
    if (IsCanJump()) stateMachine->ChangeState(PlayerStateSecondJump::GetInstance());
}

void Player::TryFall() {
    EnsureStateMachine();
    if (IsCanFall()) stateMachine->ChangeState(PlayerStateFall::GetInstance());
}

void Player::TryLand() {
    EnsureStateMachine();
    if (GetHealth() > 0) stateMachine->ChangeState(PlayerStateLand::GetInstance());
}

void Player::TryPush(Actor* actorPushable) {
    EnsureStateMachine();
    // Stored before the change, so that the Push state can already reach the box through
    // GetPushingPushable when it is entered.
    pushable = actorPushable;
    stateMachine->ChangeState(PlayerStatePush::GetInstance());
}

void Player::TryPutMemory() {
    EnsureStateMachine()->ChangeState(PlayerStatePutMemory::GetInstance());
}

void Player::TrySwitch(bool isTv, bool isOpen, engine::Vector2 target, bool isAtLeft) {
    EnsureStateMachine();
    // A switch in progress keeps its data; a second request would otherwise replace the target and
    // the side halfway through.
    if (IsInState(PlayerStateSwitch::GetInstance())) return;
    isTVSwitch = isTv;
    isOpenSwitch = isOpen;
    targetPos = target;
    isSwitchAtLeft = isAtLeft;
    stateMachine->ChangeState(PlayerStateSwitch::GetInstance());
}

void Player::TryCheckPoint() {
    EnsureStateMachine()->ChangeState(PlayerStateCheckPoint::GetInstance());
}

void Player::TryHurt() {
    EnsureStateMachine();
    // At zero health neither hurt nor land can replace the current state, whereas TryDead and
    // TryReborn change it unconditionally.
    if (GetHealth() > 0) stateMachine->ChangeState(PlayerStateHurt::GetInstance());
}

void Player::TryDead() {
    EnsureStateMachine()->ChangeState(PlayerStateDead::GetInstance());
}

void Player::TryReborn() {
    EnsureStateMachine()->ChangeState(PlayerStateReborn::GetInstance());
}

bool Player::IsCanJump() {
    if (IsTutorialBan(&TutorialState::isForbidJump)) return false;
    if (GetHealth() <= 0) return false;
    if (IsPushingSomeThing()) return false;
    // Something resting on the head holds the player down.
    ActorManager* manager = ActorManager::GetInstance();
    if (manager->IsBePress()) return false;
    return !manager->IsPlayerInNoGravity();
}

bool Player::IsCanRun() {
    if (GetHealth() <= 0) return false;
    // Inside a no-gravity zone running needs no ground.
    if (!IsGrounded() && !ActorManager::GetInstance()->IsPlayerInNoGravity()) return false;
    // Asked last, so the boxes' push timers move on only when health and ground have already
    // allowed the run.
    return !IsPushingSomeThing();
}

bool Player::IsCanFall() {
    if (IsInState(PlayerStateLand::GetInstance())) return false;
    // For two frames after leaving Land a fall is refused, so a brief loss of ground right after
    // touching down does not start one. At 0.02 s per frame that means any time below 0.04 s.
    return !(IsPreState(PlayerStateLand::GetInstance()) &&
             GetTimeInCurState() < 2.0f * TimeHelper::GetDeltaTime());
}

// ---- queries ----

bool Player::IsInState(const State<Player>* state) {
    return EnsureStateMachine()->IsInState(state);
}

bool Player::IsInState(PlayerStateType state) {
    switch (state) {
        case PlayerStateType::Idle:
            return IsInState(PlayerStateIdle::GetInstance());
        case PlayerStateType::Run:
            return IsInState(PlayerStateRun::GetInstance());
        case PlayerStateType::Jump:
            return IsInState(PlayerStateJump::GetInstance());
        case PlayerStateType::SecondJump:
            return IsInState(PlayerStateSecondJump::GetInstance());
        case PlayerStateType::Fall:
            return IsInState(PlayerStateFall::GetInstance());
        case PlayerStateType::Land:
            return IsInState(PlayerStateLand::GetInstance());
        case PlayerStateType::Push:
            return IsInState(PlayerStatePush::GetInstance());
        case PlayerStateType::PutMemory:
            return IsInState(PlayerStatePutMemory::GetInstance());
        case PlayerStateType::Switch:
            return IsInState(PlayerStateSwitch::GetInstance());
        case PlayerStateType::CheckPoint:
            return IsInState(PlayerStateCheckPoint::GetInstance());
        case PlayerStateType::Hurt:
            return IsInState(PlayerStateHurt::GetInstance());
        case PlayerStateType::Dead:
            return IsInState(PlayerStateDead::GetInstance());
        case PlayerStateType::Reborn:
            return IsInState(PlayerStateReborn::GetInstance());
    }
    // Reached only by a value without a case above. A new state type needs its own case, or it is
    // reported as never current.
    return false;
}

bool Player::IsPreState(const State<Player>* state) {
    return EnsureStateMachine()->IsPreState(state);
}

float Player::GetTimeInCurState() const {
    // Being const, it cannot build the machine and answers 0 until there is one.
    return stateMachine ? stateMachine->GetTimeInCurState() : 0.0f;
}

bool Player::IsGrounded() const {
    // At take-off the last probe may still have found ground; a rising body counts as airborne at
    // once. At zero or downward speed the stored flag decides.
    if (gravity && gravity->GetVelocityY() > 0.0f) return false;
    return isGrounded;
}

int Player::GetHealth() const {
    const Health* health = GetAbility<Health>(AbilityType::HEALTH);
    // Without the ability the health reads 0, which blocks moving, jumping, running, landing and
    // being hurt.
    return health ? health->GetHealth() : 0;
}

void Player::SetFullHealth() {
    if (Health* health = GetAbility<Health>(AbilityType::HEALTH)) health->SetFullHealth();
}

bool Player::IsMoveHeld() const {
    // One frame of slack covers callers that run before or after this frame's input. A move
    // stamped in frame 100 is held in frames 100 and 101, but no longer in 102.
    return engine::Time::FrameCount() - moveInputFrame <= 1;
}

void Player::SetForward(engine::Vector2 value) {
    forward = value;
    SetMirror();
}

engine::Vector2 Player::GetVelocity() const {
    return gravity ? gravity->GetVelocity() : engine::Vector2{};
}

void Player::SetVelocity(engine::Vector2 velocity) {
    if (gravity) gravity->SetVelocity(velocity);
}

void Player::SetVelocityX(float x) {
    if (gravity) gravity->SetVelocityX(x);
}

void Player::SetVelocityY(float y) {
    if (gravity) gravity->SetVelocityY(y);
}

void Player::SetUseGravity(bool useGravity) {
    if (gravity) gravity->UseGravity(useGravity);
}

void Player::SetTrigger(bool isTrigger) {
    if (collision) collision->SetTrigger(isTrigger);
}

bool Player::IsTrigger() const {
    return collision && collision->IsTrigger();
}

void Player::CheckMaxVecity() {
    // The constant acts as a lower bound, so it limits the fall and leaves upward speed alone.
    // With a bound of -10, a speed of -14 becomes -10 and 20 stays 20.
    if (GetVelocity().y < MathUtil::MAXSPEED_Y) SetVelocityY(MathUtil::MAXSPEED_Y);
}

void Player::CheckHorizonalSpeed() {
    // During these three tutorials the horizontal speed is left as it is, even with no direction
    // held.
    if (TutorialState::IsInTutorialNow(TutorialType::Stroy_3) ||
        TutorialState::IsInTutorialNow(TutorialType::Stroy_5) ||
        TutorialState::IsInTutorialNow(TutorialType::Home_Move))
        return;
    // A direction from the controls, or one sent to the player directly this frame or the last.
    const InputController* input = InputController::GetInstance();
    if (IsMoveHeld() || (input && (input->IsTouchLeft() || input->IsTouchRight()))) return;
    // With no direction held the player stops at once instead of sliding to a halt.
    SetVelocityX(0.0f);
}

FrameAnimation* Player::GetFrameAnimation() {
    // Looked up until found and then kept, so a call made before InitAbility does not fix a null
    // result.
    if (!frameAnimation) frameAnimation = GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    return frameAnimation;
}

Pushable* Player::GetPushingPushable() const {
    return pushable ? pushable->GetAbility<Pushable>(AbilityType::PUSHABLE) : nullptr;
}

// ---- presentation ----

void Player::PlayAnimation(const std::string& spriteName, bool isLoop) {
    if (FrameAnimation* animation = GetFrameAnimation())
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetPlayerAtlas(), spriteName, true,
                                 isLoop, false);
}

void Player::PlayerEffect(const std::string& name, bool isAtFoot) {
    if (!isAtFoot) return;
    const engine::Vector2 pos = GetPos();
    // Half the height below the centre is the foot, and the ground distance is added on top. With
    // the centre at 200, a height of 100 and a distance of 4, the effect appears at 200 - 50 + 4 =
    // 154.
    const float y = pos.y - GetRectTansformHeight() * 0.5f + GetDistanceWithGround();
    EffectController::GetInstance()->PlayEffect(name, pos.x, y, false, false);
}

void Player::SetMirror() {
    // Only an exact LEFT is mirrored; any other value shows the picture unmirrored.
    UIUtils::SetMirror(GetTransform(), forward == LEFT);
}

void Player::SetBornPos(engine::Vector2 bornPos) {
    // Only x follows the screen ratio: at a ratio of 1.2 a spawn point of (100, 300) becomes (120,
    // 300).
    SetPos({bornPos.x * MathUtil::GetScreenRatio(), bornPos.y});
}

void Player::CheckIsInNogravityAudio() {
    bool hasZone = false;
    for (const engine::Ref<Actor>& zone :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::NOGRAVITY))
        hasZone = hasZone || ActorManager::IsLive(zone);
    // Without a live zone neither the sounds nor the music volume are touched.
    if (!hasZone) return;
    const bool isInside = ActorManager::GetInstance()->IsPlayerInNoGravity();
    AudioController* audio = AudioController::GetInstance();
    // Comparing with the previous frame makes the enter and leave sounds play once per crossing,
    // not in every frame spent inside.
    if (isInside && !isPreInNoGravity) {
        audio->Play(SoundType::enter_nongravity);
        audio->Play(SoundType::loop_nonravity, true, 1.0f);
    } else if (!isInside && isPreInNoGravity) {
        audio->Play(SoundType::leave_nongravity);
        audio->Stop(SoundType::loop_nonravity);
    } else if (engine::AudioSource* music = audio->GetPlayingMusic()) {
        // In frames without a crossing the music moves by 0.05: down inside, up outside. Starting
        // at 1.0, ten such frames inside ask for about 0.5.
        audio->SetVolume(music, audio->GetVolume(music) + (isInside ? -0.05f : 0.05f));
    }
    // Written after the comparisons above, which need last frame's value.
    isPreInNoGravity = isInside;
}

// ---- helpers ----

bool Player::IsPushingSomeThing() {
    // Asked only in Push: every box asked moves its push timer on.
    return IsInState(PlayerStatePush::GetInstance()) &&
           ActorManager::GetInstance()->IsSomeThingBePushing();
}

Player::MoveKeys Player::GetHeldMoveKeys() {
    const InputController* input = InputController::GetInstance();
    if (!input) return {};
    // Touch flags are plain fields a hidden button may clear mid-frame: read them each time.
    if (!PlatformHelper::IsPC()) return {input->IsTouchRight(), input->IsTouchLeft()};
    const int64_t frame = engine::Time::FrameCount();
    // On desktop the first caller in a frame reads the keys and later callers get the same answer,
    // so all code in that frame agrees on the direction.
    if (heldKeysFrame != frame) {
        heldKeys = {input->IsTouchRight(), input->IsTouchLeft()};
        heldKeysFrame = frame;
    }
    return heldKeys;
}

bool Player::GetIsIngoreAllInput() const {
    const InputController* input = InputController::GetInstance();
    return input && input->GetIsIngoreAllInput();
}

StateMachine<Player>* Player::EnsureStateMachine() {
    // Built at first use, so a transition may be requested before InitInternelData has run. The
    // player keeps ownership; callers get a plain pointer.
    if (!stateMachine) stateMachine = std::make_unique<StateMachine<Player>>(this);
    return stateMachine.get();
}

engine::Vector2 Player::GetPos() {
    return UIUtils::GetPosition(GetRectTransform());
}

void Player::SetPos(engine::Vector2 pos) {
    if (engine::RectTransform* rect = GetRectTransform()) UIUtils::SetPosition(rect, pos);
}

void Player::SetColliderOffsetY(float offsetY) {
    if (collision) collision->SetColliderOffsetY(offsetY);
}

}  // namespace twofold
