/*
 * Runs the door's transfer as a set of flags that Tick advances frame by frame. Overlap callbacks
 * offer the door to the action controller, and Transfer then locks input and starts either the
 * opening frames or, at an already open door, the walk-in. Once the player is hidden, Tick starts
 * a wait that ends by showing the player and giving input back. The step aside and the wait share
 * passedTime, which is cleared before either starts. On hub maps the door also finds its pack
 * level, which decides its label, its mark and whether it can be used.
 */
#include "game/objects/Portal.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/FrameAnimationData.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FontHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/look/MusicType.h"
#include "game/look/SoundType.h"
#include "game/objects/Collision.h"
#include "game/objects/FixedPos.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float HALF_CELL = 54.0f;  // px
constexpr engine::Vector2 PAD_POS{0.0f, 42.0f};
constexpr engine::Vector2 LABEL_POS{0.0f, -4.0f};
constexpr int LABEL_FONT_SIZE = 10;
constexpr float WALK_IN_CLOSE = 10.0f;     // px x screen ratio
constexpr float WALK_IN_RUN_LIMIT = 3.0f;  // s of Run
// From a volume of 1.0 the music needs 20 such frames to reach zero; the step is per frame, not
// per second, so a higher frame rate fades it sooner.
constexpr float MUSIC_STEP = 0.05f;        // volume per walk-in frame
constexpr int PLAYER_IN_OUT = 12;          // the player's animation index
constexpr int STROY_1_HINT = 20;           // language line of the door hint

// Per pack: its door table and label prefix (packs 1 and 2 swap numbers for the player).
struct Pack {
    // Points at the static table instead of copying it, so the cells are read at the time of use.
    const Portal::GirdTable* table;
    const char* prefix;
};

const Pack& PackInfo(int n) {
    static const std::array<Pack, 9> packs = {{
        {&Portal::girdPosDlc1, "2-"},
        {&Portal::girdPosDlc2, "1-"},
        {&Portal::girdPosDlc3, "3-"},
        {&Portal::girdPosDlc4, "4-"},
        {&Portal::girdPosDlc5, "5-"},
        {&Portal::girdPosDlc6, "6-"},
        {&Portal::girdPosDlc7, "7-"},
        {&Portal::girdPosDlc8, "8-"},
        {&Portal::girdPosDlc9, "9-"},
    }};
    // Pack 1 is element 0, and the index is not range-checked, so n must be 1 to 9. Callers rule
    // out the "no pack" answer 0 before they come here.
    return packs[static_cast<size_t>(n - 1)];
}

int FirstLevelOf(int n) {
    static constexpr std::array<int, 9> first = {
        MapDataUtils::MapIDForDLC1, MapDataUtils::MapIDForDLC2, MapDataUtils::MapIDForDLC3,
        MapDataUtils::MapIDForDLC4, MapDataUtils::MapIDForDLC5, MapDataUtils::MapIDForDLC6,
        MapDataUtils::MapIDForDLC7, MapDataUtils::MapIDForDLC8, MapDataUtils::MapIDForDLC9};
    return first[static_cast<size_t>(n - 1)];
}

int CurLevelOf(int n) {
    // The array holds addresses, so each call reads the progress as it is now and not as it was on
    // the first call.
    static const std::array<const int*, 9> counters = {
        &GameData::curLevelDLC1, &GameData::curLevelDLC2, &GameData::curLevelDLC3,
        &GameData::curLevelDLC4, &GameData::curLevelDLC5, &GameData::curLevelDLC6,
        &GameData::curLevelDLC7, &GameData::curLevelDLC8, &GameData::curLevelDLC9};
    return *counters[static_cast<size_t>(n - 1)];
}

int CurMapID() {
    return GameDataController::GetInstance()->GetCurMapID();
}

// Pack n of a hub map id, 0 off the hubs.
int HubPackOf(int mapID) {
    // Relies on the hub ids running in pack order without gaps: the first hub gives 1, the id two
    // above it gives 3.
    return MapDataUtils::IsToDLCMap(mapID) ? mapID - MapDataUtils::MapIDForDLC1Portal + 1 : 0;
}

}  // namespace

// The door cells of the map catalogue, which the level check reads as well.
const Portal::GirdTable Portal::girdPosDlc1 = MapDataUtils::HubDoorGirdPos[0];
const Portal::GirdTable Portal::girdPosDlc2 = MapDataUtils::HubDoorGirdPos[1];
const Portal::GirdTable Portal::girdPosDlc3 = MapDataUtils::HubDoorGirdPos[2];
const Portal::GirdTable Portal::girdPosDlc4 = MapDataUtils::HubDoorGirdPos[3];
const Portal::GirdTable Portal::girdPosDlc5 = MapDataUtils::HubDoorGirdPos[4];
const Portal::GirdTable Portal::girdPosDlc6 = MapDataUtils::HubDoorGirdPos[5];
const Portal::GirdTable Portal::girdPosDlc7 = MapDataUtils::HubDoorGirdPos[6];
const Portal::GirdTable Portal::girdPosDlc8 = MapDataUtils::HubDoorGirdPos[7];
const Portal::GirdTable Portal::girdPosDlc9 = MapDataUtils::HubDoorGirdPos[8];

int Portal::GetPackOf(int mapID) {
    using M = MapDataUtils;
    // The tests are all evaluated first, and the lowest pack that matches wins.
    const bool in[9] = {M::IsDLC1(mapID), M::IsDLC2(mapID), M::IsDLC3(mapID),
                        M::IsDLC4(mapID), M::IsDLC5(mapID), M::IsDLC6(mapID),
                        M::IsDLC7(mapID), M::IsDLC8(mapID), M::IsDLC9(mapID)};
    for (int n = 1; n <= 9; ++n)
        if (in[n - 1]) return n;
    return 0;
}

std::string Portal::GetDoorLabel(int mapID) {
    const int n = GetPackOf(mapID);
    if (n == 0) return "";
    // Labels count from 1: id 213 lies in pack 2, which starts at 211 and has the prefix "1-", so
    // 213 - 211 + 1 = 3 gives "1-3".
    return PackInfo(n).prefix + std::to_string(mapID - FirstLevelOf(n) + 1);
}

void Portal::SetIsIngoreGameInput(bool isIngore) {
    EventHub::Raise(InputIgnoreSet{false, isIngore});
}

float Portal::GetDoorX(const Actor* actor) {
    // The const_cast is there to reach the rect transform, from which a position is read; nothing
    // on the actor is changed here.
    return UIUtils::GetPosition(const_cast<Actor*>(actor)->GetRectTransform()).x;
}

// ---- set-up ----

void Portal::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (FixedPos* fixedPos = actor->EnsureAbility<FixedPos>(AbilityType::FIXEDPOS))
        fixedPos->Fixed(HALF_CELL, HALF_CELL);
    if (Collision* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION))
        collision->SetTrigger(true);
    const int pack = HubPackOf(CurMapID());
    // Off the hubs the search is skipped and DLCMapID keeps its 0. A hub door whose cell is not in
    // the table keeps 0 too, and IsShowState then treats it as locked.
    if (pack > 0 && actor->GetImage()) {
        const engine::Vector3 cell = MathUtil::GetGirdByImage(actor->GetImage());
        const GirdTable& table = *PackInfo(pack).table;
        for (size_t i = 0; i < table.size(); ++i) {
            // Both sides are cut to whole numbers so that cells stored as floats compare exactly.
            // In pack 1 a match at i = 2 gives level 201 + 2 = 203.
            if (static_cast<int>(table[i].x) == static_cast<int>(cell.x) &&
                static_cast<int>(table[i].y) == static_cast<int>(cell.y)) {
                DLCMapID = FirstLevelOf(pack) + static_cast<int>(i);
                break;
            }
        }
    }
    // Has to follow the search, since the label and the mark are both built from DLCMapID.
    ShowDLCMapID();
}

void Portal::ShowDLCMapID() {
    const int pack = HubPackOf(CurMapID());
    // A pad that already exists ends the call, so calling again does not stack a second label on
    // the door.
    if (pack == 0 || imageMapIDBG || !selfActor || !selfActor->GetGameObject()) return;
    engine::Image* pad = UIUtils::CreatImage();
    pad->GetGameObject()->SetName("dlc_door_pad");
    UIUtils::SetParent(pad->GetGameObject()->GetTransform(),
                       selfActor->GetGameObject()->GetTransform());
    pad->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, "dlc_door_pad"));
    UIUtils::SetNativeSize(pad);
    UIUtils::SetPosition(pad->GetGameObject()->GetRectTransform(), PAD_POS);
    imageMapIDBG = pad;

    engine::Text* label = UIUtils::CreatText();
    UIUtils::SetParent(label->GetGameObject()->GetTransform(),
                       pad->GetGameObject()->GetTransform());
    UIUtils::SetPosition(label->GetGameObject()->GetRectTransform(), LABEL_POS);
    // The text box takes the pad's size so that the centred alignment below works across the whole
    // pad.
    UIUtils::SetSize(label->GetGameObject()->GetRectTransform(),
                     UIUtils::GetSize(pad->GetGameObject()->GetRectTransform()));
    UIUtils::SetColor(label, 0.5f, 0.5f, 0.5f, 1.0f);
    label->SetFont(FontHelper::GetInstance()->GetChineseFont());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFontSize(LABEL_FONT_SIZE);
    // A door missing from its hub's table still shows the pack's prefix and a number.
    const int first = FirstLevelOf(pack);
    label->SetText(PackInfo(pack).prefix +
                   std::to_string((DLCMapID == 0 ? first : DLCMapID) - first + 1));

    // A locked door gets no mark at all; a reached one shows which of the two states it is in by
    // whether a best time is kept.
    if (IsShowState()) {
        engine::Image* mark = UIUtils::CreatImage();
        const char* name = IsSuccessState() ? "dlc_finished" : "dlc_unfinished";
        mark->GetGameObject()->SetName(name);
        UIUtils::SetParent(mark->GetGameObject()->GetTransform(),
                           pad->GetGameObject()->GetTransform());
        mark->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, name));
        UIUtils::SetNativeSize(mark);
        UIUtils::SetPosition(mark->GetGameObject()->GetRectTransform(), 0.0f, 0.0f);
    }
}

// ---- state tests ----

bool Portal::IsShowState() const {
    const int n = GetPackOf(DLCMapID);
    // Progress is a 0-based index within the pack: door 203 has index 203 - 201 = 2 and shows once
    // curLevelDLC1 is 2 or more. The n > 0 test must come first, because CurLevelOf cannot take 0.
    return n > 0 && CurLevelOf(n) >= DLCMapID - FirstLevelOf(n);
}

bool Portal::IsSuccessState() const {
    const int n = GetPackOf(DLCMapID);
    if (n == 0) return false;
    const GameData::DLCTimeRecord* record = GameData::GetDLCTimeRecord(n);
    const size_t index = static_cast<size_t>(DLCMapID - FirstLevelOf(n));
    // A time of -1 marks a level not finished yet. A missing record, or an index past its end,
    // also counts as not finished.
    return record && index < record->size() && (*record)[index] != -1.0f;
}

bool Portal::IsCanTransfer() const {
    if (ActorManager::GetInstance()->IsRemainInsideObject()) return false;
    // The progress test is limited to hubs because an ordinary door has a DLCMapID of 0, which
    // IsShowState answers with false.
    if (MapDataUtils::IsToDLCMap(CurMapID()) && !IsShowState()) return false;
    return !isTransfering;
}

// ---- looks ----

void Portal::SetInitSprite() {
    if (!selfActor) return;
    // Looked up without creating one, since a door that has never been animated has nothing to
    // stop. Stopping comes before the sprite is set so that a running animation does not replace
    // it.
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->StopAnimation();
    SetSprite(spriteName);
}

void Portal::PlayOpenAnimationName() {
    if (!selfActor) return;
    // The second flag is false here and true in PlayLoopAnimation: the opening has to come to an
    // end, because Tick waits for that before the walk-in.
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), openAnimationName,
                                 true, false, false);
}

void Portal::PlayLoopAnimation() {
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), loopAnimationName,
                                 true, true, false);
}

// ---- the player at the door ----

void Portal::OnOverlapEnter(engine::Collider2D* other) {
    Ability::OnOverlapEnter(other);
    if (other) OnEnterPortal(other->GetGameObject());
}

void Portal::OnOverlapStay(engine::Collider2D* other) {
    Ability::OnOverlapStay(other);
    // Repeating the entry work while the overlap lasts lets a player who jumped into the door be
    // offered it on landing.
    if (other) OnEnterPortal(other->GetGameObject());
}

void Portal::OnOverlapExit(engine::Collider2D* other) {
    Ability::OnOverlapExit(other);
    if (other) OnExitPortal(other->GetGameObject());
}

void Portal::OnEnterPortal(engine::GameObject* object) {
    if (!IsPlayer(object)) return;
    ActionController* action = ActionController::GetInstance();
    PlayerBody* player = PlayerBody::Current();
    // A player in mid-air has the door withdrawn, not offered, so it takes standing on the ground
    // to use it.
    if (action) action->SetPortal(player->IsGrounded() ? this : nullptr);
    const TutorialState* tutorial = TutorialState::Current();
    // This method only reads isShowedPressLOpenDoor, so the hint events are raised again on each
    // enter or stay until the flag is set elsewhere.
    if (tutorial && TutorialState::IsInTutorialNow(TutorialType::Stroy_1) &&
        !tutorial->isShowedPressLOpenDoor) {
        EventHub::Raise(LevelDialogShown{GameString::GetString(STROY_1_HINT)});
        EventHub::Raise(ActionHandShown{true});
        EventHub::Raise(TutorialHintShown{TutorialHint::PressLOpenDoor});
    }
}

void Portal::OnExitPortal(engine::GameObject* object) {
    if (!IsPlayer(object)) return;
    if (ActionController* action = ActionController::GetInstance()) action->SetPortal(nullptr);
}

// ---- level states ----

void Portal::CloseDoor() {
    // The transfer flag is cleared along with the look; if it stayed set after a restart in
    // mid-transfer, IsCanTransfer would keep refusing the door.
    isEverOpen = false;
    SetInitSprite();
    isTransfering = false;
}

void Portal::OnGameStateEnterIdle() {
    Ability::OnGameStateEnterIdle();
    CloseDoor();
}

void Portal::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    CloseDoor();
}

void Portal::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    // Closing comes first, because CloseDoor clears isEverOpen and stops the animation, which
    // would undo the reopening below.
    CloseDoor();
    if (IsShowState()) {
        isEverOpen = true;
        PlayLoopAnimation();
    }
}

// ---- the transfer ----

void Portal::Transfer() {
    // A second press during the sequence stops here, since isTransfering is set at the end of the
    // first.
    if (!IsCanTransfer()) return;
    PlayerBody* player = PlayerBody::Current();
    if (isEverOpen) {
        SetIsIngoreGameInput(true);
        // The opening frames are skipped, so the walk-in can begin with the next Tick.
        isMoveClose = true;
    } else {
        PlayOpenAnimationName();
        isEverOpen = true;
        SetIsIngoreGameInput(true);
        // On network maps and with the editor open the player stands still while the door opens.
        // Elsewhere the player moves left until Tick has counted timeMove, 0.5 s by default.
        if (RunMode::isPlayNetworkMap || GameSetting::IS_OPEN_EDITOR) {
            if (player) player->TryIdle();
            passedTime = 0.0f;
        } else {
            if (player) player->OnTouchMove({-1.0f, 0.0f});
            isMoveAway = true;
            passedTime = 0.0f;
        }
        AudioController::GetInstance()->Play(SoundType::portal_open);
    }
    if (TutorialState::IsInTutorialNow(TutorialType::Stroy_1)) {
        EventHub::Raise(LevelDialogHidden{false});
        EventHub::Raise(EventBubbleHidden{});
        EventHub::Raise(TutorialArrowsHidden{});
        EventHub::Raise(TutorialHandHidden{});
        EventHub::Raise(AnalyticsEvent{"Tutorial16"});
    } else if (TutorialState::IsInTutorialNow(TutorialType::PutMemory_2)) {
        EventHub::Raise(LevelDialogHidden{false});
        EventHub::Raise(TutorialArrowsHidden{});
        for (const char* event : {"Tutorial42", "Tutorial43", "Tutorial44", "Tutorial45"})
            EventHub::Raise(AnalyticsEvent{event});
    }
    isTransfering = true;
    // Fails for a DLCMapID of 0, so an ordinary door leaves the position kept for a hub untouched.
    if (IsShowState() && player) {
        PlayerPos = UIUtils::GetPosition(player->GetRectTransform());
        PlayerPosMapID = CurMapID();
    }
}

void Portal::Tick() {
    Ability::Tick();
    PlayerBody* player = PlayerBody::Current();
    if (!player || !selfActor) return;
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;

    // Detects the end of the opening: its sprites carry the openAnimationName prefix and nothing
    // is playing any more. The loop uses the other prefix, so this does not match again while the
    // loop shows.
    if (animation->GetCurSpriteName().find(openAnimationName) != std::string::npos &&
        !animation->IsPlaying()) {
        PlayLoopAnimation();
        isMoveClose = true;
    }
    if (isMoveAway) {
        passedTime += TimeHelper::GetDeltaTime();
        if (passedTime > timeMove) {
            isMoveAway = false;
            player->TryIdle();
            passedTime = 0.0f;
        }
    }
    if (isMoveClose) TickWalkIn(player);
    // The wait begins once the walk-in has left the player hidden. Because of the else, the frame
    // that starts it adds no time to it. During Stroy_2 and Stroy_3 the wait is not started here.
    if (isWait) {
        TickWait(player);
    } else if (isTransfering && !player->IsShowingGameObject() &&
               !TutorialState::IsInTutorialNow(TutorialType::Stroy_2) &&
               !TutorialState::IsInTutorialNow(TutorialType::Stroy_3)) {
        isWait = true;
        passedTime = 0.0f;
        // A hub's door opens its level instead of flipping the world; a level the build lacks
        // leaves the hub as it was.
        GameController* controller = GameController::GetInstance();
        // Called while the player is hidden and before the wait is counted, so the player
        // reappears after the call and not before it.
        if (controller && !MapDataUtils::IsToDLCMap(CurMapID())) controller->TryTransfer();
        if (TutorialState::IsInTutorialNow(TutorialType::Stroy_1))
            AudioController::GetInstance()->Play(MusicType::inside);
    }
}

void Portal::TickWalkIn(PlayerBody* player) {
    const float doorX = GetDoorX(selfActor);
    const float playerX = UIUtils::GetPosition(player->GetRectTransform()).x;
    // The direction is worked out afresh each frame, so a player who overshoots the door turns
    // back.
    player->OnTouchMove({doorX > playerX ? 1.0f : -1.0f, 0.0f});
    // At a screen ratio of 1, a door at 500 and a player at 492 are 8 apart, which counts as
    // arrived; a player at 488 is 12 away and keeps walking. Someone held up for more than 3 s of
    // Run is taken in from where they are, as input is locked and the sequence could otherwise not
    // go on.
    const bool isClose = std::fabs(doorX - playerX) < WALK_IN_CLOSE * MathUtil::GetScreenRatio();
    const bool isStuck =
        player->IsInState(PlayerStateType::Run) && player->GetTimeInCurState() > WALK_IN_RUN_LIMIT;
    if (isClose || isStuck) {
        isMoveClose = false;
        player->TryIdle();
        if (FrameAnimation* frames = player->GetFrameAnimation())
            frames->PlayAnimation(AtlasHelper::GetInstance()->GetPlayerAtlas(),
                                  FrameAnimationData::GetPlayerSpriteName(PLAYER_IN_OUT), true,
                                  false, true);
        // The event carries the pack level behind a hub door, or 0 at an ordinary door.
        EventHub::Raise(GameOverFadeShown{DLCMapID});
    }
    AudioController* audio = AudioController::GetInstance();
    if (engine::AudioSource* music = audio->GetPlayingMusic())
        music->SetVolume(music->GetVolume() - MUSIC_STEP);
}

// Keeps the player hidden for timeWait and then starts the step out. passedTime is left running
// until AfterStepOut, so if the player is still hidden the attempt is repeated on the next frame.
void Portal::TickWait(PlayerBody* player) {
    passedTime += TimeHelper::GetDeltaTime();
    if (passedTime < timeWait) return;
    if (!player->IsShowingGameObject()) {
        if (FrameAnimation* frames = player->GetFrameAnimation()) {
            frames->PlayAnimation(AtlasHelper::GetInstance()->GetPlayerAtlas(),
                                  FrameAnimationData::GetPlayerSpriteName(PLAYER_IN_OUT), true,
                                  false, false);
            // The frames of the walk-in, run backwards, serve as the step out.
            frames->PlayReverse(false);
        }
    }
    // Tested again and not joined by an else, because starting the animation may already have made
    // the player visible in this frame.
    if (player->IsShowingGameObject()) AfterStepOut(player);
}

void Portal::AfterStepOut(PlayerBody* player) {
    passedTime = 0.0f;
    isWait = false;
    player->TryIdle();
    SetIsIngoreGameInput(false);
    isTransfering = false;
    const TutorialState* tutorial = TutorialState::Current();
    // Input and door have been released above, so leaving here without a tutorial state does not
    // keep either locked.
    if (!tutorial) return;
    if (TutorialState::IsInTutorialNow(TutorialType::Stroy_1)) {
        EventHub::Raise(LevelDialogHidden{true});
        EventHub::Raise(TutorialTried{TutorialType::Stroy_2});
    } else if (TutorialState::IsInTutorialNow(TutorialType::PutMemory_2)) {
        EventHub::Raise(TutorialTried{TutorialType::Stroy_6});
    }
    if (MapDataUtils::IsCanDoBubbleTutorial()) {
        // Step 5 moves the bubble tutorial on to 6 and step 4 asks for its page; at other steps
        // nothing is raised.
        if (tutorial->indexOfTutorial == 5) {
            EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Bubble, 6});
        } else if (tutorial->indexOfTutorial == 4) {
            EventHub::Raise(MechanicPageDue{MechanicPage::BubbleInside});
        }
    }
}

}  // namespace twofold
