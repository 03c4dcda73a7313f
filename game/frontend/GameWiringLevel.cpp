/*
 * Connects events raised by level objects, the level flow, the camera, the input and the actors to
 * the pages and controllers that react to them. The Wire functions only register handlers; the
 * work happens later, when an event arrives. The subscribed handlers capture nothing and look up
 * their page or controller at that moment, so one registration keeps working as scenes and pages
 * come and go. Where the page looked up is absent, the handlers that test for it drop the event or
 * fall back to a default. The input controller is the exception to the event path: it receives an
 * interface object whose methods it can call for answers.
 */
#include "game/frontend/GameWiring.h"

#include <string>
#include <utility>

#include <array>
#include <cstdint>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyAttribute.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/frontend/GameWiringSupport.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/DetailType.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/SoundType.h"
#include "game/objects/EffectController.h"
#include "game/online/NetworkController.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/player/SuccessPoint.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold::wiring {

namespace {

// The talk bubble's height over the portal it points at, px.
constexpr float PORTAL_BUBBLE_HEIGHT = 50.0f;

}  // namespace

// What the level's objects and the player tell the pages above them.
void WireObjectsAndPlayer() {
    EventHub::Subscribe<EditorMemoryPointUsed>([](const EditorMemoryPointUsed&) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>()) editor->OnMemoryPointUsed();
    });
    // Two kinds of page pass through here: the bubble and boom pages open at once and ignore
    // event.delay, while the damageable, laser and TV pages are scheduled on the detail page
    // itself with that delay.
    EventHub::Subscribe<MechanicPageDue>([](const MechanicPageDue& event) {
        UIPageDetail* detail = RootPage<UIPageDetail>();
        if (!detail) return;
        // The delayed calls end with the page, so the raw owner is safe inside them.
        switch (event.page) {
            case MechanicPage::BubbleOutside:
                detail->ShowDetail({DetailType::bubble_outside});
                break;
            case MechanicPage::BubbleInside:
                detail->ShowDetail({DetailType::bubble_inside});
                break;
            case MechanicPage::Boom:
                detail->ShowDetail({DetailType::boom});
                break;
            case MechanicPage::DamageableOutside:
                detail->Invoke("ShowDamageableOutsideDetail", event.delay,
                               [detail] { detail->ShowDamageableOutsideDetail(); });
                break;
            case MechanicPage::Laser:
                detail->Invoke("ShowLaserDetail", event.delay,
                               [detail] { detail->ShowLaserDetail(); });
                break;
            case MechanicPage::Tv:
                detail->Invoke("ShowTvDetail", event.delay, [detail] { detail->ShowTvDetail(); });
                break;
        }
    });
    // An event without a piece is ignored. EnsureComponent is used so that a piece which already
    // has its drag component can come through here again.
    EventHub::Subscribe<ExpandPieceMade>([](const ExpandPieceMade& event) {
        if (event.piece) event.piece->GetGameObject()->EnsureComponent<MyDragBG>();
    });
}

// What the level's objects tell the input controller and the level page.
void WireLevelObjects() {
    // isAll picks which of the two ignore settings is written, and the other keeps its value. A
    // caller that switched one on therefore has to switch it off with the same isAll.
    EventHub::Subscribe<InputIgnoreSet>([](const InputIgnoreSet& event) {
        InputController* input = InputController::GetInstance();
        if (!input) return;
        if (event.isAll)
            input->SetIsIngoreAllInput(event.isIngore);
        else
            input->SetIsIngoreGameInput(event.isIngore);
    });
    // The sound is held back only while the level page is showing its CG; with no level page at
    // all it still plays.
    EventHub::Subscribe<BubbleBrusted>([](const BubbleBrusted&) {
        const UIPageScene* page = GameController::GetUIPageScene();
        if (!page || !page->IsShowingCG())
            AudioController::GetInstance()->Play(SoundType::bubble_brust);
    });
    EventHub::Subscribe<GameOverFadeShown>([](const GameOverFadeShown& event) {
        if (UIPageGameOver* fade = RootPage<UIPageGameOver>()) fade->Show(event.mapIDForDLC);
    });
    // The unary plus turns the lambda into a plain function pointer, which lets a template read
    // the page and event types from its parameters. A handler written this way cannot capture, so
    // all it needs must come from the page, the event or a lookup.
    OnLevelPage(+[](UIPageScene& page, const ActionHandShown& e) {
        engine::GameObject* button = nullptr;
        if (e.isPhonePart) {
            // The phone part and its action image are tested separately, since either may be
            // missing; in both cases button stays null and no hand is shown.
            const UIPagePhonePart* phone = page.uiPagePhonePart.Get();
            if (phone && phone->imageButtonAction)
                button = phone->imageButtonAction->GetGameObject();
        } else if (MyButton* hud = page.GetMyButton(
                       HUD_BUTTON_NAMES[static_cast<int>(ButtonType::Button_Action)])) {
            // The enum value is used as an index, so the order of HUD_BUTTON_NAMES has to follow
            // ButtonType. Reordering one without the other would point the hand at a different
            // button.
            button = hud->GetGameObject();
        }
        if (!button) return;
        const engine::Vector2 pos = UIUtils::GetPosition(button->GetRectTransform());
        // Shifts the button's position into the coordinates ShowHandClick is given; only the
        // horizontal shift follows the screen ratio. With a ratio of 1, a button at (100, 200)
        // gives (1060, -340); with 1.5 it gives (1540, -340).
        page.ShowHandClick({pos.x + 960.0f * MathUtil::GetRealScreenRatio(), pos.y - 540.0f});
    });
    OnLevelPage(+[](UIPageScene& page, const TutorialHandHidden&) { page.HideHand(); });
    OnLevelPage(+[](UIPageScene& page, const LevelTipShown& e) { page.ShowTip(e.tip); });
    OnLevelPage(+[](UIPageScene& page, const LevelTipsShown& e) { page.ShowTip(e.tips); });
    // The bubble is attached to the actor's rectangle with pos passed alongside, so an event whose
    // actor is null has nothing to hang on and is dropped.
    OnLevelPage(+[](UIPageScene& page, const EventBubbleShown& e) {
        if (e.actor) page.ShowEventBG(e.actor->GetRectTransform(), e.pos, e.spriteName);
    });
    OnLevelPage(+[](UIPageScene& page, const TutorialArrowsShown& e) {
        page.ShowTutorialArrow(e.isShow, e.pos, e.dirs);
    });
    OnLevelPage(+[](UIPageScene& page, const TutorialLocksShown& e) {
        page.ShowTutorialLock(e.isShow, e.cells);
    });
    OnLevelPage(
        +[](UIPageScene& page, const TutorialLocksReleased&) { page.ShowTutorialUnLockAll(); });
    OnLevelPage(+[](UIPageScene& page, const RestartDialogShown&) { page.ShowRestartDialog(); });
    OnLevelPage(+[](UIPageScene& page, const PortalTalkBubbleShown&) {
        ActorManager::ActorList& portals =
            ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
        // The emptiness test has to come first, because front() on an empty list is undefined.
        // Only the first portal is considered: if that entry is null, no bubble appears even when
        // later portals exist.
        if (portals.empty() || !portals.front().Get()) return;
        page.ShowEventBG_Dot(portals.front().Get()->GetRectTransform(),
                             {0.0f, PORTAL_BUBBLE_HEIGHT});
    });
}

namespace {

// Story scene i: its entry and its update, one per frame of the story state.
using StroyStep = void (StroyController::*)();
// A pair of member function pointers, so one table row describes a scene and RunStoryStep can call
// either half on the StroyController instance.
struct StroyScene {
    StroyStep onEnter;
    StroyStep onUpdate;
};
// The row position is the story index, counted from 0, while the method names count from 1: index
// 0 runs OnEnterStroy1 and index 6 runs OnEnterStroy7. A new scene goes at the end, with the array
// size raised, so that existing indices keep their meaning.
constexpr std::array<StroyScene, 7> STROY_SCENES{{
    {&StroyController::OnEnterStroy1, &StroyController::OnUpdateStroy1},
    {&StroyController::OnEnterStroy2, &StroyController::OnUpdateStroy2},
    {&StroyController::OnEnterStroy3, &StroyController::OnUpdateStroy3},
    {&StroyController::OnEnterStroy4, &StroyController::OnUpdateStroy4},
    {&StroyController::OnEnterStroy5, &StroyController::OnUpdateStroy5},
    {&StroyController::OnEnterStroy6, &StroyController::OnUpdateStroy6},
    {&StroyController::OnEnterStroy7, &StroyController::OnUpdateStroy7},
}};

// Runs one step of a story scene: the entry when isEnter is set, the update otherwise. Valid
// indices are 0 to 6. Index 7 on entry logs the warning and calls TryPlaying; on an update it
// returns silently, which keeps the log from filling up every frame.
void RunStoryStep(const StoryStepDue& event) {
    StroyController* stroy = StroyController::GetInstance();
    if (event.stroyIndex < 0 || event.stroyIndex >= static_cast<int>(STROY_SCENES.size())) {
        // No scene would ever end the Story state and let input back in: say so once, on the
        // entry, and hand play straight back.
        if (!event.isEnter) return;
        engine::Log::Warning("no story scene for story index " + std::to_string(event.stroyIndex) +
                             "; back to playing");
        if (GameController* controller = GameController::GetInstance()) controller->TryPlaying();
        return;
    }
    // The cast to an unsigned index relies on the range check above, which has already turned
    // negative values away.
    const StroyScene& scene = STROY_SCENES[static_cast<size_t>(event.stroyIndex)];
    (stroy->*(event.isEnter ? scene.onEnter : scene.onUpdate))();
}

void ShowWorldOfSuccessPoints(const ChapterBoardContinued&) {
    ActorManager::ActorList& actors =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::SUCCESSPOINT);
    // By index against the live count: a call may change the list.
    for (size_t i = 0; i < actors.size(); ++i) {
        // Entries that are no longer live can still sit in the list, so each is tested before its
        // ability is fetched.
        if (!ActorManager::IsLive(actors[i])) continue;
        if (SuccessPoint* point = actors[i]->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT))
            point->ShowWorld();
    }
}

}  // namespace

// What the level flow's states tell the level page, the input, the tutorials and the story.
void WireLevelFlowTells() {
    OnLevelPage(
        +[](UIPageScene& page, const ChapterBoardShown& e) { page.ShowCG(e.isShowFindYourSelf); });
    OnLevelPage(+[](UIPageScene& page, const MaskTextShown& mask) {
        page.ShowMaskText(mask.indexofStart, mask.length);
    });
    // An offered line gives way to dialog text already on screen: it is dropped, not queued. The
    // event carries a text line number, and the wording is looked up only when it is shown.
    OnLevelPage(+[](UIPageScene& page, const LevelDialogOffered& offer) {
        if (!page.GetIsShowDialogText()) page.ShowDialog(GameString::GetString(offer.textLine));
    });
    OnLevelPage(+[](UIPageScene& page, const TextTipShown& e) { page.ShowTextTip(e.posIndex); });
    OnLevelPage(+[](UIPageScene& page, const TextTipHidden& e) { page.HideTextTip(e.hidefoever); });
    OnLevelPage(
        +[](UIPageScene& page, const PlayingTimePassed& e) { page.OnPlayingTimeChange(e.dt); });
    OnLevelPage(+[](UIPageScene& page, const IdleTimePassed& e) { page.OnIdleTimeChange(e.dt); });
    // Overwrites the page's idle counter directly, unlike IdleTimePassed just above, which hands
    // the page an elapsed amount to process.
    OnLevelPage(+[](UIPageScene& page, const IdleTimeSet& e) { page.idleTime = e.seconds; });
    OnLevelPage(+[](UIPageScene& page, const HudButtonsHidden&) { page.HideAllButton(); });
    OnLevelPage(+[](UIPageScene& page, const MovieStyleShown&) { page.ShowMovieStyle(); });
    OnLevelPage(
        +[](UIPageScene& page, const MovieStyleHidden& e) { page.HideMovieStyle(e.isSetActive); });
    OnLevelPage(+[](UIPageScene& page, const LevelWaitTipShown& tip) {
        if (WaitTips* tips = page.waitTips.Get())
            tips->ShowWaitTip(GameString::GetString(tip.textLine), tip.isShowCloseBtn);
    });
    OnTutorial<TutorialSceneReset>(
        [](TutorialController& tutorial, const TutorialSceneReset&) { tutorial.ResetTutorial(); });
    EventHub::Subscribe<StoryStepDue>(RunStoryStep);
    EventHub::Subscribe<ChapterBoardContinued>(ShowWorldOfSuccessPoints);
}

namespace {

// What the input asks of the pages above the player.
class InputPagesOfGame : public InputPages {
  public:
    // The object is built on the first call and lives until the program ends, so the pointer given
    // to InputController::SetPages stays valid across scene changes. It holds no state; each query
    // looks the pages up afresh.
    static const InputPagesOfGame& Instance() {
        static const InputPagesOfGame pages;
        return pages;
    }
    // Without a level page the answer is false, so a caller can ask at any time, including outside
    // a level.
    bool IsInHomeInside() const override {
        const UIPageScene* page = GameController::GetUIPageScene();
        return page && page->IsInHomeInside();
    }
    bool IsMechanicDetailShowing() const override {
        const UIPageDetail* detail = RootPage<UIPageDetail>();
        return detail && detail->IsShowing();
    }
    // Returns null when there is no UI root, and callers have to be ready for that.
    UIPage* GetPhonePart() const override {
        UIRoot* root = UIRoot::GetInstance();
        return root ? root->GetPageFindingAgain<UIPagePhonePart>() : nullptr;
    }
};

// The first completion of the story's milestone maps; the ending's kind on map 32.
void GrantStoryAchievements(int mapID) {
    // Outside the UGC version nothing below runs, neither the milestones nor the ending on map 32.
    if (!GameSetting::IS_UGC_VERSION) return;
    struct Milestone {
        int mapID;
        AchievementType achievement;
    };
    using enum AchievementType;
    constexpr Milestone milestones[] = {
        {1, StoryMode_FinishFirstLevel},    {3, StoryMode_FinishThirdLevel},
        {6, StoryMode_FinishFirstChapter},  {12, StoryMode_FinishSecondChapter},
        {19, StoryMode_FinsihThirdChapter}, {25, StoryMode_FinishFourthChapter},
        {32, StoryMode_FinishFifthChapter},
    };
    // Maps missing from the table match nothing: map 7 grants no achievement. Map 32 matches the
    // last row and then goes on to the ending below, so it grants two.
    for (const Milestone& milestone : milestones) {
        if (milestone.mapID == mapID) AchievementController::GetAchievement(milestone.achievement);
    }
    if (mapID != 32) return;
    const UIPageScene* page = GameController::GetUIPageScene();
    // IsFakeEnding is read from the level page, so the page must still hold the ending's state
    // when the event arrives. With no page the condition is false and the true ending is chosen.
    AchievementController::GetAchievement(page && page->IsFakeEnding()
                                              ? AchievementType::StoryMode_GetNormalEnding
                                              : AchievementType::StoryMode_GetTrueEnding);
}

// Reports a finished community level: measures the time, puts up the loading notice, then sends
// the result. The notice depends on the page and its loading panel, but the result is sent without
// them too.
void FinishCommunityLevel(const CommunityLevelFinished&) {
    NetworkController* network = NetworkController::GetInstance();
    const MapInfo& info = network->GetCurMapInfo();
    UIPageScene* page = GameController::GetUIPageScene();
    // Seconds become whole milliseconds with the fraction cut off, not rounded: 12.3456 s is sent
    // as 12345. Without a level page the time sent is 0.
    const int32_t time_cost =
        engine::Mathf::TruncToInt<int32_t>((page ? page->GetPlayingTime() : 0.0) * 1000.0);
    if (CommonLoading* loading = page ? page->commonLoading.Get() : nullptr) {
        loading->Show(CommonLoadType::FINISH_STAGE, 1,
                      GameUtils::IsForeignVersion() ? "Congratulations, Data is being updated…"
                                                    : "恭喜完成,数据上传中...",
                      1.0f);
    }
    // The callback looks the page up again instead of capturing it, because the level may have
    // been left by the time it runs. It must name the same FINISH_STAGE type that Show was given,
    // so that it ends that notice.
    network->Stage_Finish(info.sid, info.author_id, time_cost, [] {
        UIPageScene* scene = GameController::GetUIPageScene();
        if (CommonLoading* loading = scene ? scene->commonLoading.Get() : nullptr)
            loading->FinishAllTask(CommonLoadType::FINISH_STAGE, "StageFinishSuccess", true);
    });
}

// A missing panel counts as closed. ActiveInHierarchy also takes the parents into account, so a
// panel under a hidden parent is closed as well.
bool IsOpen(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}

}  // namespace

// What the level camera, the input and the exit tell the pages above them.
void WireCameraInputAndExit() {
    InputController::SetPages(&InputPagesOfGame::Instance());
    EventHub::Subscribe<LevelCameraStarted>([](const LevelCameraStarted& event) {
        UIPageHomeInside* home = RootPage<UIPageHomeInside>();
        engine::GameObject* homeObject = home ? home->GetGameObject() : nullptr;
        engine::RectTransform* container = CameraConreoller::GetMovePartTransform();
        // When the home page already sits under the moving container, the handler stops here, so a
        // repeated camera start does not reset its scale and position.
        if (!homeObject || !container || homeObject->GetParent() == container->GetGameObject())
            return;
        homeObject->SetParent(container->GetGameObject(), false);
        engine::RectTransform* rect = homeObject->GetRectTransform();
        // Local scale and anchored position are relative to the parent, so they are set after the
        // move to the new one.
        rect->SetLocalScale(engine::Vector3::One());
        rect->SetAnchoredPosition(event.homePosition);
    });
    EventHub::Subscribe<EditorCameraPinched>([](const EditorCameraPinched& event) {
        UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>();
        // The event carries a more general camera type; the cast yields null for any other kind of
        // camera, and the pinch is then ignored.
        auto* camera = dynamic_cast<CameraConreoller*>(event.camera);
        if (!editor || !camera) return;
        // The save panel is tested first and takes the pinch for the map cover, so the level
        // camera stays still while it is open.
        if (IsOpen(editor->gameObjectSaveMap)) {
            if (event.isIn)
                editor->On_PinchInMapCover();
            else
                editor->On_PinchOutMapCover();
            return;
        }
        // With the menu or one of the two reading panels open, or during a test run started from
        // the editor, the pinch is swallowed.
        if (IsOpen(editor->gameObjectMenu) || IsOpen(editor->gameObjectReadMap) ||
            IsOpen(editor->gameObjectReadTopic) || RunMode::isPlayingFromEditor)
            return;
        // The slider is read back from the camera after the scaling, so it shows the value the
        // camera actually ended up with, including when the scale did not change.
        camera->SetScale(event.isIn);
        if (engine::Slider* slider = editor->GetCameraViewSlider())
            slider->SetValue(camera->GetCurGird());
    });
    OnLevelPage(+[](UIPageScene& page, const LevelTipHidden& e) { page.HideTip(e.isSetActive); });
    OnLevelPage(+[](UIPageScene& page, const LevelPlayingDataReset&) { page.InitPlayingData(); });
    OnLevelPage(+[](UIPageScene& page, const LevelDataPanelHidden&) { page.HideDataBG(); });
    EventHub::Subscribe<StoryLevelFirstCleared>(
        [](const StoryLevelFirstCleared& event) { GrantStoryAchievements(event.mapID); });
    // No event type is named here: it comes from the function's CommunityLevelFinished parameter,
    // so changing that parameter changes what is subscribed to.
    On(&FinishCommunityLevel);
}

// What the actors, their registry and the action button tell the folders above them.
void WireActors() {
    OnTutorial<FirstHomeTutorialFinished>(
        [](TutorialController& tutorial, const FirstHomeTutorialFinished&) {
            tutorial.SetIsFinishedFirstHomeTutorial(true);
        });
    EventHub::Subscribe<MemoryPointPut>([](const MemoryPointPut&) {
        AudioController::GetInstance()->Play(SoundType::put_memory, false, 1.0f);
    });
    // Separate from ActorsCleared below: the editor's attribute display is reset and hidden on
    // this event, while the effects are cleared on the other.
    EventHub::Subscribe<ActorsClearing>([](const ActorsClearing&) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>()) {
            editor->ResetAttributeParent();
            editor->HideAttribute();
        }
    });
    EventHub::Subscribe<ActorsCleared>(
        [](const ActorsCleared&) { EffectController::GetInstance()->Clear(); });
    // The sender must supply an object, since it is used without a test. The component is added if
    // needed even when isMirror is false, and the mirror image is then hidden, so the same event
    // switches it both on and off.
    EventHub::Subscribe<EditorAttributeWanted>([](const EditorAttributeWanted& event) {
        MyAttribute* attribute = event.object->EnsureComponent<MyAttribute>();
        if (!attribute) return;
        if (event.isMirror)
            attribute->ShowImageMirror();
        else
            attribute->HideImageMirror();
    });
}

}  // namespace twofold::wiring
