/*
 * Moves the tutorial from step to step and turns each step into input bans, dialog, tips, arrows
 * and a pointing hand on the level page. TryTutorial records the new type, then either applies a
 * guidance step through DoTutorial or passes a story index to the GameController. The two
 * OnGameState hooks push the chain forward at level start and when play begins. The second hook
 * also starts the ability tutorials, which are tracked by a step index and not by a type; they
 * begin only while that index is 0, the value the level start hook puts back.
 */
#include "game/story/TutorialController.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "game/content/ButtonType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/MathUtil.h"
#include "game/core/PersistentInstance.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float READ_SCENE_DETAIL_DELAY = 1.0f;  // s

using Gate = bool (*)();
using TryStep = void (TutorialController::*)();
// Pairs a map test with the member function that runs the tutorial it allows.
struct AbilityTutorial {
    Gate isCanDo;
    TryStep tryTutorial;
};

// At most one starts per entry: the first sets the step index away from 0.
void TryAbilityTutorials(TutorialController* tutorial, const AbilityTutorial* first,
                         const AbilityTutorial* last) {
    for (const AbilityTutorial* t = first; t != last; ++t) {
        // The map test is asked for every entry, even after one has started; the index is what
        // holds the later ones back.
        if (t->isCanDo() && tutorial->GetIndexOfTutorial() == 0) {
            // Set before the call, because the tutorial function applies whichever step the index
            // names.
            tutorial->SetIndexOfTutorial(1);
            (tutorial->*(t->tryTutorial))();
        }
    }
}

std::string Line(int index) {
    return GameString::GetString(index);
}

// A missing page counts as not being on the home map, so callers may pass null.
bool IsOnHomeMap(const UIPageScene* page) {
    return page && page->IsCurMapIsHome();
}

}  // namespace

engine::Ref<TutorialController> TutorialController::instance;

TutorialController::TutorialController() {
    state.curTutorialType = TutorialType::Null;
}

void TutorialController::OnCreate() {
    BaseBehaviour::OnCreate();
    // Only the instance that wins the claim publishes its state, so a duplicate never replaces the
    // one that readers use.
    if (ClaimPersistentInstance(instance, this)) TutorialState::SetCurrent(&state);
}

void TutorialController::OnDestroyed() {
    // Both tests matter for a duplicate: its destruction must leave the registered controller and
    // the published state alone.
    if (instance.Get() == this) instance = nullptr;
    if (TutorialState::Current() == &state) TutorialState::SetCurrent(nullptr);
}

// Withdraws the state again here in case OnDestroyed did not run; the state dies with this object
// and the published pointer would dangle.
TutorialController::~TutorialController() {
    if (TutorialState::Current() == &state) TutorialState::SetCurrent(nullptr);
}

void TutorialController::ResetCurTutorialType() {
    // The sub-steps of the chain just left must not act on the next one.
    CancelInvoke();
    // Replacing the whole state clears bans, marks and type in one go, so the index has to be
    // carried across by hand: a tutorial at step 2 is still at step 2 afterwards.
    const int index = state.indexOfTutorial;
    state = TutorialState{};
    state.indexOfTutorial = index;
    // These marks live outside the state object, so the assignment above does not touch them.
    isFinishedFirstHomeTutorial = false;
    isInvokedAfterAwake = false;
    isShowedDoorArrow = false;
    isShowedClickMemoryHand = false;
    isAfterPushingBox = false;
    imageSleep = nullptr;
    // Empties the list but keeps the optional filled, so GetSavePos then gives an empty list and
    // not an absent one.
    if (posSave) posSave->clear();
}

bool TutorialController::IsInTutorialType(TutorialType type) const {
    return !GameSetting::IS_HIDE_ALL_TUTORIAL && state.curTutorialType == type;
}

bool TutorialController::IsInFirstHomeTutorial() const {
    if (GameSetting::IS_HIDE_ALL_TUTORIAL || GameData::isFinishAllTutorial) return false;
    // Place and progress decide here, not the current type, so this can be true before Home_Move
    // has been entered.
    return IsOnHomeMap(GameController::GetUIPageScene()) && !isFinishedFirstHomeTutorial;
}

void TutorialController::DoTutorial(bool isForbidJump, bool isForbidSecondJump, bool isForbidMove,
                                    bool isForbidPutMomory, bool isShowDialog,
                                    const std::string& textDialog, bool isShowTip,
                                    const std::string& textTip, const Arrows* arrows,
                                    bool isForbidPush) {
    // The single tip becomes a list of one. An empty text does no harm when isShowTip is false, as
    // the list is then not read.
    DoTutorial(isForbidJump, isForbidSecondJump, isForbidMove, isForbidPutMomory, isShowDialog,
               textDialog, isShowTip, std::vector<std::string>{textTip}, arrows, isForbidPush);
}

void TutorialController::DoTutorial(bool isForbidJump, bool isForbidSecondJump, bool isForbidMove,
                                    bool isForbidPutMomory, bool isShowDialog,
                                    const std::string& textDialog, bool isShowTip,
                                    const std::vector<std::string>& textTip, const Arrows* arrows,
                                    bool isForbidPush) {
    // The bans are written before the page is looked up, so they take hold even when there is no
    // page to show the rest.
    state.isForbidJump = isForbidJump;
    state.isForbidSecondJump = isForbidSecondJump;
    state.isForbidMove = isForbidMove;
    state.isForbidPutMomory = isForbidPutMomory;
    state.isForbidPush = isForbidPush;
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    if (isShowDialog) {
        page->ShowDialog(textDialog);
    } else {
        page->HideDialog(true);
    }
    if (isShowTip) {
        page->ShowTip(textTip);
    } else {
        page->HideTip(true);
    }
    if (arrows) {
        page->ShowTutorialArrow(arrows->isShowArrow, arrows->arrowPos, arrows->arrowTowardDir);
    } else {
        page->ShowTutorialArrow({false, false, false}, {}, {});
    }
}

void TutorialController::DoTutorial(bool isShowDialog, const std::string& textDialog,
                                    const std::vector<bool>& isShowArrow,
                                    const std::vector<engine::Vector2>& arrowPos,
                                    const std::vector<engine::Vector2>& arrowTowardDir) {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    if (isShowDialog) {
        page->ShowDialog(textDialog);
    } else {
        page->HideDialog(false);
    }
    page->ShowTutorialArrow(isShowArrow, arrowPos, arrowTowardDir);
}

void TutorialController::TryTutorial(TutorialType type) {
    // A replay skips all of these refusals, so asking for the current type runs its step again.
    if (!GameData::isPlayFromTutorial) {
        if (RunMode::isPlayingFromEditor || GameSetting::IS_HIDE_ALL_TUTORIAL ||
            GameData::isFinishAllTutorial || state.curTutorialType == type)
            return;
    }
    // Recorded before the home checks below. A home step asked for on another map therefore
    // becomes the current type, but its bans and dialog are not applied.
    state.curTutorialType = type;
    UIPageScene* page = GameController::GetUIPageScene();
    const bool isHomeStep = IsOnHomeMap(page) && !isFinishedFirstHomeTutorial;
    // Story indices start at 0 and the step names at 1, so Stroy_1 asks for story 0 and Stroy_7
    // for story 6.
    const auto story = [](int index) {
        if (GameController* controller = GameController::GetInstance()) controller->TryStory(index);
    };
    // SaveScene appends, so the list must be emptied first or the old positions would stay in
    // front of the new ones.
    const auto renewScene = [this] {
        ClearSavePos();
        SaveScene();
    };
    switch (type) {
        case TutorialType::Home_Move:
            if (!isHomeStep) return;
            // All five bans are on while the player sleeps. The later home steps leave them off in
            // turn: moving by Home_Door, jumping in Home_Jump, the second jump in Home_SecondJump.
            DoTutorial(true, true, true, true, false, "", false, "", nullptr, true);
            if (page) SetUpSleep(*page);
            break;
        case TutorialType::Home_Door:
            if (!isHomeStep) return;
            DoTutorial(true, true, false, true, true, Line(3), false, "", nullptr, true);
            if (page) {
                ShowHandOnButton(*page, "ButtonAction");
                page->ShowButton(ButtonType::Button_Action);
            }
            break;
        case TutorialType::Home_Eagle:
            if (!isHomeStep) return;
            DoTutorial(true, true, false, true, true, Line(5), true, Line(4), nullptr, true);
            if (AudioController* audio = AudioController::GetInstance())
                audio->Play(SoundType::eagle_home_tutorial);
            // Takes down the hand that Home_Door put on the action button.
            if (page) page->HideHand();
            break;
        case TutorialType::Home_Jump:
            if (!isHomeStep) return;
            DoTutorial(false, true, false, true, true, Line(6), false, "", nullptr, true);
            if (page) {
                ShowHandOnButton(*page, "ButtonJump");
                page->ShowButton(ButtonType::Button_Jump);
            }
            break;
        case TutorialType::Home_SecondJump:
            if (!isHomeStep) return;
            DoTutorial(false, false, false, true, true, Line(7), false, "", nullptr, true);
            if (page) page->HideHand();
            break;
        case TutorialType::Stroy_1:
            story(0);
            break;
        case TutorialType::Stroy_2:
            story(1);
            break;
        case TutorialType::Stroy_3:
            story(2);
            break;
        case TutorialType::Home_Eagle_2:
            // Tests the map alone, so this step can still be entered after
            // isFinishedFirstHomeTutorial is set.
            if (!IsOnHomeMap(page)) return;
            DoTutorial(false, false, false, false, true, Line(25), false, "", nullptr, false);
            break;
        case TutorialType::Stroy_4:
            story(3);
            break;
        case TutorialType::EnterTheDoor:
            DoTutorial(false, false, false, true, true, Line(30), true,
                       std::vector<std::string>{Line(28), Line(29)}, nullptr, false);
            break;
        case TutorialType::Stroy_5:
            story(4);
            break;
        case TutorialType::PutMemory:
            // Placing a memory is the one action of the five left allowed, which steers the player
            // to it.
            DoTutorial(true, true, true, false, true, Line(35), true, Line(34), nullptr, true);
            break;
        case TutorialType::PutMemory_2:
            DoTutorial(false, false, false, false, true, Line(39), true,
                       std::vector<std::string>{Line(36), Line(37)}, nullptr, false);
            // Taken on entering the step, so a restart returns to the positions held at this
            // moment.
            renewScene();
            break;
        case TutorialType::Stroy_6:
            story(5);
            break;
        case TutorialType::GetPiece:
            DoTutorial(false, false, false, false, true, Line(46), true,
                       std::vector<std::string>{Line(43), Line(44), Line(45)}, nullptr, false);
            renewScene();
            break;
        case TutorialType::Stroy_7:
            story(6);
            break;
        case TutorialType::EagleBack:
            DoTutorial(false, false, false, false, true, Line(48), true,
                       std::vector<std::string>{Line(4), Line(47)}, nullptr, false);
            renewScene();
            break;
        // A type without a case, such as Null, still becomes current but shows nothing and changes
        // no ban.
        default:
            break;
    }
}

void TutorialController::OnGameStateEnterStart() {
    // Sub-steps still pending from the last level run belong to it.
    CancelInvoke();
    UIPageScene* page = GameController::GetUIPageScene();
    if (IsOnHomeMap(page)) {
        // The else matters: TryTutorial changes the type, and one level start should advance the
        // chain by one step at most.
        if (state.curTutorialType == TutorialType::Stroy_2)
            TryTutorial(TutorialType::Stroy_3);
        else if (state.curTutorialType == TutorialType::Null)
            TryTutorial(TutorialType::Home_Move);
    }
    // Outside the home test, so a level start on any map lets the ability tutorials begin again.
    state.indexOfTutorial = 0;
}

void TutorialController::OnGameStateEnterPlaying() {
    if (startTutorial != TutorialType::Null) {
        // Copied and cleared before the call, because the request is static and would otherwise be
        // entered again each time play begins.
        const TutorialType type = startTutorial;
        startTutorial = TutorialType::Null;
        TryTutorial(type);
    }
    // A type entered just above already counts here: a start request for Home_SecondJump, once
    // accepted, moves on to Stroy_1 in the same call.
    if (IsInTutorialType(TutorialType::Home_SecondJump))
        TryTutorial(TutorialType::Stroy_1);
    else if (IsInTutorialType(TutorialType::Home_Eagle_2))
        TryTutorial(TutorialType::Stroy_4);

    // Order is priority. If a map passes both the boom and the TV test, boom starts and sets the
    // index, and TV is passed over.
    static constexpr AbilityTutorial beforeReadScene[] = {
        {&MapDataUtils::IsCanDoBoomTutorial, &TutorialController::TryBoomTutorial},
        {&MapDataUtils::IsCanDoTVTutorial, &TutorialController::TryTVTutorial},
        {&MapDataUtils::IsCanDoBubbleTutorial, &TutorialController::TryBubbleTutorial},
        {&MapDataUtils::IsCanDoDamageableInsideTutorial,
         &TutorialController::TryDamageableInsideTutorial},
    };
    static constexpr AbilityTutorial afterReadScene[] = {
        {&MapDataUtils::IsCanDoDamageableOutsideTutorial,
         &TutorialController::TryDamageableOutsideTutorial},
        {&MapDataUtils::IsCanDoNogravityTutorial, &TutorialController::TryNogravityTutorial},
    };
    TryAbilityTutorials(this, std::begin(beforeReadScene), std::end(beforeReadScene));
    // Does not look at the step index, so this detail can be scheduled alongside an ability
    // tutorial.
    if (MapDataUtils::IsCanDoReadSceneTutorial()) {
        UIRoot* root = UIRoot::GetInstance();
        if (UIPageDetail* detail = root ? root->GetPage<UIPageDetail>() : nullptr) {
            // The call ends with the page, so the raw owner is safe inside it.
            detail->Invoke("ShowReadSceneDetail", READ_SCENE_DETAIL_DELAY,
                           [detail] { detail->ShowReadSceneDetail(); });
        }
    }
    // Works on the same index as the first table, so a tutorial started there keeps these from
    // starting.
    TryAbilityTutorials(this, std::begin(afterReadScene), std::end(afterReadScene));
}

}  // namespace twofold
