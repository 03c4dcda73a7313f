/*
 * Drives the home steps of the tutorial and watches the level each frame for the steps that need
 * it. SetUpSleep swaps the player for a picture, a timed call leads to AfterSleep, and AfterAwake
 * starts a second timed call to AfterJumpFromBed, which brings the player back. The helpers tied
 * to the dialog run once each, guarded by flags, when the text equals a known language line.
 * SaveScene and ReadScene share one flat list of positions whose order they must agree on: boxes,
 * memory points, player. Tick polls the current tutorial type and sets locks, buttons and the
 * quick restart from what stands where.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/AchievementType.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "game/look/FrameAnimation.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateFall.h"
#include "game/player/PlayerStateJump.h"
#include "game/story/TutorialController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr const char* SLEEP_PICTURE = "shake_01";
constexpr engine::Vector2 SLEEP_PICTURE_POS{-20.0f, -12.0f};  // px, anchored
constexpr engine::Vector2 BUBBLE_OFFSET{0.0f, 28.0f};         // px over the picture
constexpr engine::Vector2 OUT_OF_BED_POS{-20.0f, 12.0f};      // px, anchored
constexpr float SLEEP_TIME = 2.0f;                            // scaled s
constexpr float SURPRISE_TIME = 1.5f;                         // scaled s
// The hand sits this far from its button's anchored position (x scaled by the screen's ratio).
constexpr float HAND_OFFSET_X = 960.0f;
constexpr float HAND_OFFSET_Y = -540.0f;

// Lines of the language file the chain shows.
constexpr int LINE_OUT_OF_BED = 2;
constexpr int LINE_DOOR_VOICE = 19;
constexpr int LINE_FIRST_PUSH = 31;
constexpr int LINE_PUT_MEMORY = 35;
constexpr int LINE_WAKE_TIP_FIRST = 0;
constexpr int LINE_WAKE_TIP_LAST = 1;
constexpr int LINE_DOOR_VOICE_TIP_FIRST = 16;
constexpr int LINE_DOOR_VOICE_TIP_SECOND = 17;
constexpr int LINE_DOOR_VOICE_TIP_LAST = 18;

// Cells of the first level the watch knows.
constexpr int DOOR_ARROW_ROW = 6;
constexpr int HIDDEN_BOX_COL = 17;
constexpr int HIDDEN_BOX_ROW = 8;
constexpr int FALL_RESTART_MIN_COL = 19;
// The restart area takes columns 19 and up with rows 9 and down: (19, 9) is in it, (19, 10) and
// (18, 5) are not.
constexpr int FALL_RESTART_MAX_ROW = 10;  // exclusive
constexpr int LOCK_ROW = 4;
constexpr int LOCK_FREE_COL = 12;
constexpr int HOME_JUMP_COL = 13;

const engine::Vector2 DOWN{0.0f, -1.0f};

UIPageScene* Page() {
    return GameController::GetUIPageScene();
}

// The integer cell an actor's image stands in; none without an image.
std::optional<engine::Vector2Int> CellOf(Actor* actor) {
    // A null actor and an actor without an image both give no cell, so callers can pass list
    // entries without testing them first.
    const engine::Image* image = actor ? actor->GetImage() : nullptr;
    if (!image) return std::nullopt;
    const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
    return engine::Vector2Int{engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y)};
}

bool IsAt(Actor* actor, int col, int row) {
    const std::optional<engine::Vector2Int> cell = CellOf(actor);
    // An actor without a cell is at no place, so the answer is false and not an error.
    return cell && cell->x == col && cell->y == row;
}

bool IsShowing(const engine::Text* text, int line) {
    // The whole string must match, so a text holding just part of the line does not count as
    // showing it.
    return text && text->GetText() == GameString::GetString(line);
}

}  // namespace

bool TutorialController::ShowHandOnButton(UIPageScene& page, std::string_view buttonName) {
    MyButton* button = page.GetMyButton(buttonName);
    engine::RectTransform* rect = button ? button->GetRectTransform() : nullptr;
    // False means no hand was shown; ShowClcikMemoryHand then leaves its flag unset and can try
    // again on a later call.
    if (!rect) return false;
    const engine::Vector2 pos = UIUtils::GetPosition(rect);
    // With a screen ratio of 1, a button at (-100, 80) puts the hand at (860, -460).
    page.ShowHandClick(
        {pos.x + HAND_OFFSET_X * MathUtil::GetRealScreenRatio(), pos.y + HAND_OFFSET_Y});
    return true;
}

// ---- Home_Move ----

void TutorialController::SetUpSleep(UIPageScene& page) {
    GameController* controller = GameController::GetInstance();
    Player* player = controller ? controller->GetPlayer() : nullptr;
    // Without a player nothing is scheduled either, so the chain does not start until this is
    // called again.
    if (!player) return;
    player->HideGameObject();
    // The picture is kept in imageSleep, so a second call reuses it and does not stack another on
    // top.
    engine::Image* picture = imageSleep.Get();
    if (!picture) {
        picture = UIUtils::CreatImage();
        imageSleep = picture;
        engine::GameObject* object = picture->GetGameObject();
        object->SetName(SLEEP_PICTURE);
        if (engine::Transform* parent = player->GetGameObject()->GetTransform()->GetParent())
            object->GetTransform()->SetParent(parent, false);
        Actor* actor = object->AddComponent<Actor>();
        actor->SetSprite(AtlasTpye::PLAYER, SLEEP_PICTURE);
    }
    // Placed after the parent is set, because an anchored position counts from the parent. A
    // reused picture is put back here too.
    UIUtils::SetPosition(picture->GetGameObject()->GetRectTransform(), SLEEP_PICTURE_POS);
    page.ShowEventBG_Sleep(picture->GetGameObject()->GetRectTransform(), BUBBLE_OFFSET);
    // Control passes to AfterSleep by this timer; the other steps of the chain depend on it having
    // run under Home_Move.
    Invoke("AfterSleep", SLEEP_TIME, [this] { AfterSleep(); });
}

void TutorialController::AfterSleep() {
    // The tutorial may have moved on during the two seconds of sleep, so the type is tested again
    // before anything on the page changes.
    if (!IsInTutorialType(TutorialType::Home_Move)) return;
    UIPageScene* page = Page();
    if (page) page->HideEventBG();
    // From here the still picture is animated with frames from the player's atlas; the real player
    // stays hidden until AfterJumpFromBed.
    if (engine::Image* picture = imageSleep.Get()) {
        Actor* actor = picture->GetGameObject()->GetComponent<Actor>();
        if (auto* frames =
                actor ? actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr)
            frames->PlayLoopAnimation(AtlasHelper::GetInstance()->GetPlayerAtlas());
    }
    DoTutorial(true, true, true, true, false, "", true,
               std::vector<std::string>{GameString::GetString(LINE_WAKE_TIP_FIRST),
                                        GameString::GetString(LINE_WAKE_TIP_LAST)},
               nullptr, true);
}

void TutorialController::AfterAwake() {
    // The flag is set after the type test, so a call made outside Home_Move does not use up the
    // one run.
    if (isInvokedAfterAwake || !IsInTutorialType(TutorialType::Home_Move)) return;
    isInvokedAfterAwake = true;
    UIPageScene* page = Page();
    if (engine::Image* picture = imageSleep.Get(); picture && page)
        page->ShowEventBG_Surprise(picture->GetGameObject()->GetRectTransform(), BUBBLE_OFFSET);
    // Scheduled even when the bubble could not be shown: a lost picture or page must not leave the
    // player hidden for good.
    Invoke("AfterJumpFromBed", SURPRISE_TIME, [this] { AfterJumpFromBed(); });
}

void TutorialController::AfterJumpFromBed() {
    if (!IsInTutorialType(TutorialType::Home_Move)) return;
    // The picture goes before the player is shown, so the two are not seen side by side.
    if (engine::Image* picture = imageSleep.Get()) picture->GetGameObject()->SetActive(false);
    GameController* controller = GameController::GetInstance();
    if (Player* player = controller ? controller->GetPlayer() : nullptr) {
        player->ShowGameObject();
        player->SetForward({1.0f, 0.0f});
        UIUtils::SetPosition(player->GetRectTransform(), OUT_OF_BED_POS);
        // Position and facing are set before the jump state is entered, as the jump starts from
        // them. Tick then calls MoveHorizontal each frame while this state lasts, which carries
        // the player away from the bed.
        if (auto* machine = player->GetStateMachine())
            machine->ChangeState(PlayerStateJump::GetInstance());
    }
    DoTutorial(true, true, false, true, true, GameString::GetString(LINE_OUT_OF_BED), false, "",
               nullptr, true);
    if (UIPageScene* page = Page()) page->ShowHandMove();
}

void TutorialController::AfterDoorVoice() {
    // This step belongs to Stroy_1, not Home_Move, so its guard differs from those of the wake-up
    // steps above.
    if (!IsInTutorialType(TutorialType::Stroy_1)) return;
    UIPageScene* page = Page();
    if (!page) return;
    page->HideEventBG();
    page->ShowTip(std::vector<std::string>{GameString::GetString(LINE_DOOR_VOICE_TIP_FIRST),
                                           GameString::GetString(LINE_DOOR_VOICE_TIP_SECOND),
                                           GameString::GetString(LINE_DOOR_VOICE_TIP_LAST)});
    // ShowDoorArrow compares the dialog's text with this same line, so a change of the constant
    // moves both together.
    page->ShowDialog(GameString::GetString(LINE_DOOR_VOICE));
}

// ---- guidance tied to the dialog ----

void TutorialController::ShowDoorArrow(engine::Text* text) {
    // The flag is tested first and set only once the arrow is up; a call that finds no page or
    // portal leaves the arrow for a later one.
    if (isShowedDoorArrow || !IsShowing(text, LINE_DOOR_VOICE)) return;
    UIPageScene* page = Page();
    const ActorManager::ActorList& portals =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
    // A level without a portal (an editor level, a step given on the command line) has no door
    // to point at.
    Actor* portal = portals.empty() ? nullptr : portals.front().Get();
    if (!page || !portal || !portal->GetRectTransform()) return;
    const float x = UIUtils::GetPosition(portal->GetRectTransform()).x;
    // The height comes from a fixed row and the x from the portal itself; column 0 is a filler,
    // since only y is read here.
    const float y = MathUtil::GetScreenPosByGirdPos(0, DOOR_ARROW_ROW).y;
    // One arrow is wanted, so the second and third slots are passed as hidden with empty
    // positions.
    page->ShowTutorialArrow({true, false, false}, {{x, y}, {}, {}}, {DOWN, {}, {}});
    isShowedDoorArrow = true;
    if (UIRoot* root = UIRoot::GetInstance()) {
        if (UIPageDetail* detail = root->GetPage<UIPageDetail>()) detail->ShowKeyDetail();
    }
    EventHub::Raise(AnalyticsEvent{"Tutorial15"});
}

void TutorialController::ShowClcikMemoryHand(engine::Text* text) {
    if (isShowedClickMemoryHand || !IsShowing(text, LINE_PUT_MEMORY)) return;
    UIPageScene* page = Page();
    // The hand is tried before the buttons change: if the button cannot be found, the page keeps
    // its buttons as they were.
    if (!page || !ShowHandOnButton(*page, "ButtonMemory")) return;
    page->ShowButton(ButtonType::Button_PutMemory);
    page->SetButtonEnable(ButtonType::Button_PutMemory);
    // The action button is shown but disabled, so of these two buttons only the one under the hand
    // responds.
    page->ShowButton(ButtonType::Button_Action);
    page->SetButtonDisable(ButtonType::Button_Action);
    page->ShowMoveButton();
    isShowedClickMemoryHand = true;
}

void TutorialController::AfterPushingBox() {
    if (isAfterPushingBox) return;
    isAfterPushingBox = true;
    if (UIPageScene* page = Page()) page->ShowDialog(GameString::GetString(LINE_FIRST_PUSH));
}

// ---- the saved scene ----

void TutorialController::ClearSavePos() {
    if (posSave) posSave->clear();
    // The count goes with the list; otherwise the next save would be split into boxes and points
    // by an old number.
    savedBoxCount.reset();
}

void TutorialController::AddSavePos(float x, float y) {
    // The list is made on first use. Readers treat a missing list and an empty one alike.
    if (!posSave) posSave.emplace();
    posSave->push_back({x, y});
}

void TutorialController::SaveScene() {
    ActorManager* manager = ActorManager::GetInstance();
    const auto save = [this](const ActorManager::ActorList& actors) {
        // Counts the entries written, not the actors met: those without a rect get no entry and
        // must not shift the split between boxes and points.
        int count = 0;
        for (const engine::Ref<Actor>& actor : actors) {
            if (!actor.Get() || !actor.Get()->GetRectTransform()) continue;
            const engine::Vector2 pos = UIUtils::GetPosition(actor.Get()->GetRectTransform());
            AddSavePos(pos.x, pos.y);
            ++count;
        }
        return count;
    };
    const bool isFirstSave = !posSave || posSave->empty();
    const int boxes = save(manager->GetAbilityActors(AbilityType::PUSHABLE));
    // Entries are appended and ReadScene reads from entry 0, so the count has to describe the
    // first save. With 3 boxes, 2 memory points and the player, entries 0 to 2 are boxes, 3 and 4
    // points, 5 the player, and the count is 3.
    if (isFirstSave) savedBoxCount = boxes;
    save(manager->GetAbilityActors(AbilityType::MEMORYPOINT));
    GameController* controller = GameController::GetInstance();
    Player* player = controller ? controller->GetPlayer() : nullptr;
    if (player && player->GetRectTransform()) {
        const engine::Vector2 pos = UIUtils::GetPosition(player->GetRectTransform());
        AddSavePos(pos.x, pos.y);
    }
}

void TutorialController::ReadScene() {
    if (!posSave || posSave->empty()) return;
    const std::vector<engine::Vector2>& saved = *posSave;
    // The player has the last entry; the others are the boxes', then the memory points'. Actors
    // made since the scene was saved have no entry and stay where they are.
    const size_t actorEntries = saved.size() - 1;
    ActorManager* manager = ActorManager::GetInstance();
    const ActorManager::ActorList& boxes = manager->GetAbilityActors(AbilityType::PUSHABLE);
    // For 6 entries and a count of 3 this gives min(5, 3) = 3, so points start at entry 3 even if
    // a box has since gone. Without a count, the number of boxes now stands in; the minimum keeps
    // either off the player's entry.
    const size_t boxEntries =
        std::min(actorEntries, savedBoxCount ? static_cast<size_t>(*savedBoxCount) : boxes.size());
    const auto put = [&saved](Actor* actor, size_t entry) {
        if (actor && actor->GetRectTransform())
            UIUtils::SetPosition(actor->GetRectTransform(), saved[entry]);
    };
    // Both limits matter: the list of boxes may have grown or shrunk since the save.
    for (size_t i = 0; i < boxes.size() && i < boxEntries; ++i)
        put(boxes[i].Get(), i);
    const ActorManager::ActorList& points = manager->GetAbilityActors(AbilityType::MEMORYPOINT);
    // With the numbers above, points take entries 3 and 4; the bound of 5 stops a third point from
    // taking the player's position.
    for (size_t j = 0; j < points.size() && boxEntries + j < actorEntries; ++j)
        put(points[j].Get(), boxEntries + j);
    GameController* controller = GameController::GetInstance();
    if (Player* player = controller ? controller->GetPlayer() : nullptr) {
        put(player, saved.size() - 1);
        // A reset restores health along with the position, so the player does not restart the
        // scene already hurt.
        player->SetFullHealth();
    }
    if (IsInTutorialType(TutorialType::GetPiece)) {
        if (UIPageScene* page = Page()) page->ShowTutorialUnLockAll();
    }
}

void TutorialController::ResetTutorial() {
    ++resetTutorialCount;
    // With nothing saved, ReadScene returns at once; the reset is still counted.
    ReadScene();
}

// ---- the per-frame watch ----

void TutorialController::Tick() {
    BaseBehaviour::Tick();
    GameController* controller = GameController::GetInstance();
    Player* player = controller ? controller->GetPlayer() : nullptr;
    if (!player || GameSetting::IS_HIDE_ALL_TUTORIAL) return;
    UIPageScene* page = Page();
    ActorManager* manager = ActorManager::GetInstance();
    const std::optional<engine::Vector2Int> playerCell = CellOf(player);
    // Read once, so the branches below test the same type even if a call among them changes the
    // state.
    const TutorialType type = state.curTutorialType;

    if (type == TutorialType::EnterTheDoor || type == TutorialType::PutMemory ||
        type == TutorialType::PutMemory_2) {
        // A fall past the far side while the way back needs the hidden box or the key: offer
        // one quick restart there, none elsewhere.
        bool isHiddenBoxAtPlace = false;
        // The loop joins the results with "or", since any of the boxes may be the one in the cell
        // (17, 8).
        for (const engine::Ref<Actor>& box :
             manager->GetAbilityActors(AbilityType::PUSHABLEHIDEINSIDE))
            isHiddenBoxAtPlace =
                isHiddenBoxAtPlace || IsAt(box.Get(), HIDDEN_BOX_COL, HIDDEN_BOX_ROW);
        // Tested on each frame of the fall, so the dialog call and the quick replay setting are
        // repeated while it lasts.
        if (player->IsInState(PlayerStateFall::GetInstance()) &&
            (isHiddenBoxAtPlace || manager->IsRemainInsideObject())) {
            InputController* input = InputController::GetInstance();
            const bool isPastTheFarSide = playerCell && playerCell->x >= FALL_RESTART_MIN_COL &&
                                          playerCell->y < FALL_RESTART_MAX_ROW;
            if (isPastTheFarSide && page) page->ShowRestartDialog();
            // The result is written both ways, so a fall outside the area withdraws an offer made
            // earlier.
            if (input) input->SetIsQuickReplayAvailable(isPastTheFarSide);
        }
    }
    if (type == TutorialType::EnterTheDoor && page && playerCell) {
        // Until a box stands at the foot of the climb, the first box on its row that the player
        // has passed stays where it is.
        const ActorManager::ActorList& boxes = manager->GetAbilityActors(AbilityType::PUSHABLE);
        bool isFootTaken = false;
        Actor* rowBox = nullptr;
        // The loop runs to the end without a break, because the box at the foot may come after the
        // first one found on the row.
        for (const engine::Ref<Actor>& box : boxes) {
            isFootTaken = isFootTaken || IsAt(box.Get(), LOCK_FREE_COL, LOCK_ROW);
            const std::optional<engine::Vector2Int> cell = CellOf(box.Get());
            if (!rowBox && cell && cell->y == LOCK_ROW) rowBox = box.Get();
        }
        if (!isFootTaken && rowBox) {
            // Released before each new lock, so the marker follows the box and goes away when the
            // player steps back to its left.
            page->ShowTutorialUnLockAll();
            // The cell can be read without a test: rowBox is set only for a box that had one, and
            // nothing has moved it since.
            const int col = CellOf(rowBox)->x;
            // A box in column 9 is locked with the player in column 10 or beyond, and stays free
            // with the player in column 9 or less.
            if (col < playerCell->x)
                page->ShowTutorialLock(
                    {true, false, false},
                    {{static_cast<float>(col), static_cast<float>(LOCK_ROW)}, {}, {}});
        }
    }
    if (type == TutorialType::PutMemory_2 && page) {
        if (manager->IsCanPutMemory()) {
            page->SetButtonEnable(ButtonType::Button_PutMemory);
        } else {
            page->SetButtonDisable(ButtonType::Button_PutMemory);
        }
    }
    if (type == TutorialType::Home_Move) {
        // This is the sideways part of the leap that AfterJumpFromBed starts; it ends when the
        // player leaves the jump state.
        if (player->IsInState(PlayerStateJump::GetInstance())) player->MoveHorizontal();
        if (GameSetting::IS_UGC_VERSION)
            AchievementController::GetAchievement(AchievementType::StoryMode_GetStoryMode);
    }
    if (type == TutorialType::Home_Eagle) {
        // The home steps are over, or this is not the home: the rest of the watch waits.
        if (isFinishedFirstHomeTutorial || !page || !page->IsCurMapIsHome()) return;
        // Column 13 alone decides, whatever the row, and the call repeats on each frame the player
        // stands there while the type is still Home_Eagle.
        if (playerCell && playerCell->x == HOME_JUMP_COL) TryTutorial(TutorialType::Home_Jump);
    }

    TickAbilityTutorials();

    // Comes last on purpose of order: when PutMemory_2 has set the same button earlier in the
    // frame, this setting is the one that stays.
    if (GameData::isFinishAllTutorial && page) {
        if (IsInAblilityTutorialBeforeMemory() ||
            !GameDataController::GetInstance()->IsCanPutMemoryPoint()) {
            page->SetButtonDisable(ButtonType::Button_PutMemory);
        } else {
            page->SetButtonEnable(ButtonType::Button_PutMemory);
        }
    }
}

}  // namespace twofold
