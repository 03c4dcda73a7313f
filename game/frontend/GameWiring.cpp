#include "game/frontend/GameWiring.h"

#include <string>
#include <utility>

#include <array>
#include <cstdint>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/AbilityType.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/ItemsData.h"
#include "game/content/MapCover.h"
#include "game/content/MapData.h"
#include "game/content/ReadMapUtils.h"
#include "game/content/RunMode.h"
#include "game/content/UserInfo.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/GameUtils.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/editor/MyAttribute.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageWorld.h"
#include "game/frontend/UIRootPages.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/DetailType.h"
#include "game/level_ui/LevelSnapshots.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageShare.h"
#include "game/level_ui/UIPageVideoPad.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/objects/EffectController.h"
#include "game/online/ADHelper.h"
#include "game/online/AdjustHelper.h"
#include "game/online/AndroidHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/PushHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/player/SuccessPoint.h"
#include "game/story/HomeFindYourSelf.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/story/VideoController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

template <class Event>
void On(void (*handler)(const Event&)) {
    EventHub::Subscribe<Event>(handler);
}

// Runs f on the game scene's root, when there is one.
template <class F>
void WithRoot(F f) {
    if (UIRoot* root = UIRoot::GetInstance()) f(*root);
}

// The game scene root's page of class T; null without a root or such a page.
template <class T>
T* RootPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPage<T>() : nullptr;
}

template <class T>
void ShowPage() {
    if (T* page = RootPage<T>()) page->Show();
}

// A tell for the level page, acted on while there is one.
template <class Event>
void OnLevelPage(void (*act)(UIPageScene&, const Event&)) {
    EventHub::Subscribe<Event>([act](const Event& event) {
        if (UIPageScene* page = GameController::GetUIPageScene()) act(*page, event);
    });
}

CameraConreoller* Camera() {
    return CameraConreoller::GetInstance();
}

void ShowCommunityLevel(const CommunityLevelShowEvent&) {
    NetworkController* network = NetworkController::GetInstance();
    const MapInfo& info = network->GetCurMapInfo();
    UIRoot* root = UIRoot::GetInstance();
    if (!info.mapData)
        engine::Log::Error("community level " + std::to_string(info.sid) + ": no map data");
    else if (root)
        UIRootPages::ShowUIPageScene(*root, MapData(*info.mapData));
    network->Stage_Start(info.sid, info.author_id);
    if (root) {
        UIPageUGCInGame* inGame = root->GetPage<UIPageUGCInGame>();
        network->SetImageFromUrl(inGame ? inGame->imageTopic.Get() : nullptr, info.cover, 0);
        UIPageShare* share = root->GetPage<UIPageShare>();
        network->SetImageFromUrl(share ? share->imageOwnerHead.Get() : nullptr, info.author_head,
                                 0);
    }
    GAHelper::SendEvent("Startgametotalcount");
    GAHelper::SendEvent("StartLevel" + std::to_string(info.sid));
}

std::string TextOf(const engine::Text* text) {
    return text ? text->GetText() : std::string();
}

// The share card of a community level: the cover chosen on the community page, or the level
// being played with the level page's counts.
void FillCommunityShareCard(const CommunityShareCardWanted& event) {
    UIPageShare* share = event.share;
    if (!share) return;
    if (!event.isInGame) {
        UIRootMain* root = UIRootMain::GetInstance();
        UIPageUGC* ugc = root ? root->GetPage<UIPageUGC>() : nullptr;
        const MapCover* cover = ugc ? ugc->mapCoverMapInfo.Get() : nullptr;
        if (!cover) {
            share->ShowShareMapBG(nullptr, nullptr, "", "", "", "");
            return;
        }
        share->ShowShareMapBG(cover->GetGameObject()->GetComponent<engine::Image>(),
                              cover->imageHead.Get(), TextOf(cover->textMapName.Get()),
                              std::to_string(cover->GetMapInfo().sid),
                              TextOf(cover->textAuthorName.Get()), "");
        return;
    }
    const UIPageUGCInGame* inGame = RootPage<UIPageUGCInGame>();
    const MapInfo& info = NetworkController::GetInstance()->GetCurMapInfo();
    share->ShowShareGameBG(
        inGame ? inGame->imageTopic.Get() : nullptr, nullptr,
        inGame ? inGame->imageHead.Get() : nullptr, inGame ? TextOf(inGame->textMapName.Get()) : "",
        std::to_string(info.sid), info.author_name, "",
        inGame ? TextOf(inGame->textName.Get()) : "", std::to_string(UserInfo::uid),
        (inGame ? TextOf(inGame->textTime.Get()) : "") + "秒", event.deaths, event.recalls,
        event.crystals);
}

void WireLevelFlow() {
    On<ShowLevelPageEvent>([](const ShowLevelPageEvent& event) {
        WithRoot([&event](UIRoot& root) {
            UIRootPages::ShowUIPageScene(root, std::move(*event.mapData));
        });
    });
    On<ShowGameOverEvent>([](const ShowGameOverEvent& event) {
        WithRoot([&event](UIRoot& root) { UIRootPages::ShowGameOver(root, event.mapIDForDLC); });
    });
    On<ShowHomePageEvent>([](const ShowHomePageEvent&) { WithRoot(UIRootPages::ShowUIPageHome); });
    On<CloseHomePageEvent>(
        [](const CloseHomePageEvent&) { WithRoot(UIRootPages::CloseUIPageHome); });
    On<ShowPausePageEvent>([](const ShowPausePageEvent&) {
        WithRoot([](UIRoot& root) {
            if (UIPagePauseGame* pausePage = root.GetPage<UIPagePauseGame>()) {
                pausePage->Show();
                pausePage->RefreshPrinters();
            }
        });
    });
    On<ClosePausePageEvent>([](const ClosePausePageEvent&) {
        WithRoot([](UIRoot& root) {
            if (UIPagePauseGame* pausePage = root.GetPage<UIPagePauseGame>()) pausePage->Close();
        });
    });
    On<PauseTextPrintedEvent>([](const PauseTextPrintedEvent& event) {
        UIPagePauseGame* pause = RootPage<UIPagePauseGame>();
        const int i = event.closeIndex;
        if (!pause || i < 0 || static_cast<size_t>(i) >= pause->buttonCloses.size()) return;
        if (engine::GameObject* button = pause->buttonCloses[static_cast<size_t>(i)].Get())
            button->SetActive(true);
    });
    On<ShowDetailPageEvent>([](const ShowDetailPageEvent&) { ShowPage<UIPageDetail>(); });
    On<ShowRatePageEvent>([](const ShowRatePageEvent&) { ShowPage<UIPageRate>(); });
    On<ShowVideoPadPageEvent>([](const ShowVideoPadPageEvent&) { ShowPage<UIPageVideoPad>(); });

    On<LevelIdleEvent>([](const LevelIdleEvent&) {
        if (CameraConreoller* camera = Camera()) camera->OnGameStateEnterIdle();
    });
    On<LevelStartEvent>([](const LevelStartEvent&) {
        if (CameraConreoller* camera = Camera()) camera->OnGameStateEnterStart();
        if (TutorialController* tutorial = TutorialController::GetInstance())
            tutorial->OnGameStateEnterStart();
        if (UIPageScene* page = GameController::GetUIPageScene()) page->OnGameStateEnterStart();
        UIPageDLCSuccess::OnGameStateEnterStart();
    });
    On<LevelPlayingEvent>([](const LevelPlayingEvent&) {
        if (TutorialController* tutorial = TutorialController::GetInstance())
            tutorial->OnGameStateEnterPlaying();
    });
    On<LevelPausedEvent>([](const LevelPausedEvent&) {
        if (CameraConreoller* camera = Camera()) camera->OnPause();
        if (UIPageScene* page = GameController::GetUIPageScene()) page->OnPause();
    });
    On<LevelResumedEvent>([](const LevelResumedEvent&) {
        if (CameraConreoller* camera = Camera()) camera->OnResume();
        if (UIPageScene* page = GameController::GetUIPageScene()) page->OnResume();
    });
    On<LevelRestartEvent>([](const LevelRestartEvent&) {
        if (CameraConreoller* camera = Camera()) camera->OnGameStateEnterRestart();
        if (UIPageScene* page = GameController::GetUIPageScene()) page->OnGameStateEnterRestart();
    });
    On<WorldSideChangedEvent>([](const WorldSideChangedEvent& event) {
        CameraConreoller* camera = Camera();
        if (!camera) return;
        if (event.isInside)
            camera->OnChangeInside();
        else
            camera->OnChangeOutside();
    });
    On<LevelFlowEndedEvent>([](const LevelFlowEndedEvent&) { EffectController::OnDestroyed(); });
    On<TouchControlsCheckEvent>([](const TouchControlsCheckEvent&) {
        WithRoot([](UIRoot& root) {
            if (UIPagePhonePart* phonePart = root.GetPageFindingAgain<UIPagePhonePart>())
                phonePart->CheckButtonMode();
        });
    });
    On<PlayChapterVideoEvent>([](const PlayChapterVideoEvent& event) {
        VideoController::GetInstance()->PlayVideo(VideoController::GetVideoIndex(event.mapID));
    });

    On<LevelStartReportEvent>([](const LevelStartReportEvent& event) {
        const std::string label = AndroidHelper::GetLevelLabel(event.mapID);
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        if (bridge && !label.empty()) bridge->AnalyticsStartLevel(label);
    });
    On<CommunityLevelShowEvent>(ShowCommunityLevel);
    On<CommunityLevelRestartEvent>([](const CommunityLevelRestartEvent&) {
        const int sid = NetworkController::GetInstance()->GetCurMapInfo().sid;
        GAHelper::SendEvent("RestartLevel" + std::to_string(sid));
    });
}

void WireSavedProgress() {
    EventHub::Subscribe<ProgressSavedEvent>([](const ProgressSavedEvent& event) {
        NetworkController::GetInstance()->Common_UserProgress(event.progressJson);
    });
    EventHub::Subscribe<AllLevelsPassedEvent>(
        [](const AllLevelsPassedEvent&) { PushHelper::isPassAllLevel = true; });
    EventHub::Subscribe<ProgressResetEvent>([](const ProgressResetEvent&) {
        if (TutorialController* tutorial = TutorialController::GetInstance()) {
            tutorial->ResetCurTutorialType();
        }
        UIPageWorld::SetWorldCurLevel(-1);
    });
    EventHub::Subscribe<CachedLevelUploadEvent>([](const CachedLevelUploadEvent& event) {
        NetworkController::GetInstance()->Common_UploadTxt(event.levelText, nullptr, true);
    });
}

// Every handler below acts on the scene's tutorial controller; without one nothing happens.
template <class Event>
void OnTutorial(void (*act)(TutorialController&, const Event&)) {
    EventHub::Subscribe<Event>([act](const Event& event) {
        if (TutorialController* tutorial = TutorialController::GetInstance()) act(*tutorial, event);
    });
}

void RunAbilityTutorial(TutorialController& tutorial, AbilityTutorial which) {
    switch (which) {
        case AbilityTutorial::Boom:
            tutorial.TryBoomTutorial();
            break;
        case AbilityTutorial::TV:
            tutorial.TryTVTutorial();
            break;
        case AbilityTutorial::Bubble:
            tutorial.TryBubbleTutorial();
            break;
        case AbilityTutorial::DamageableInside:
            tutorial.TryDamageableInsideTutorial();
            break;
        case AbilityTutorial::DamageableOutside:
            tutorial.TryDamageableOutsideTutorial();
            break;
        case AbilityTutorial::Nogravity:
            tutorial.TryNogravityTutorial();
            break;
    }
}

void WireTutorial() {
    OnTutorial<TutorialTried>([](TutorialController& tutorial, const TutorialTried& event) {
        tutorial.TryTutorial(event.type);
    });
    OnTutorial<AbilityTutorialStepped>(
        [](TutorialController& tutorial, const AbilityTutorialStepped& event) {
            tutorial.SetIndexOfTutorial(event.index);
            RunAbilityTutorial(tutorial, event.tutorial);
        });
    OnTutorial<TutorialHintShown>([](TutorialController& tutorial, const TutorialHintShown& event) {
        switch (event.hint) {
            case TutorialHint::DialogAfterEnterEagle:
                tutorial.SetIsShowDialogAfterEnterEalge(true);
                break;
            case TutorialHint::PressLOpenDoor:
                tutorial.SetIsShowedPressLOpenDoor(true);
                break;
        }
    });
    OnTutorial<TutorialBoxPushed>(
        [](TutorialController& tutorial, const TutorialBoxPushed&) { tutorial.AfterPushingBox(); });
    OnTutorial<TutorialsFinished>([](TutorialController& tutorial, const TutorialsFinished&) {
        tutorial.ResetCurTutorialType();
    });
    OnTutorial<TutorialStepRestored>(
        [](TutorialController& tutorial, const TutorialStepRestored& event) {
            tutorial.SetIndexOfTutorial(event.index);
        });
    OnTutorial<TutorialAwakeDue>([](TutorialController& tutorial, const TutorialAwakeDue& event) {
        // The call ends with the controller, so the raw owner is safe inside it.
        TutorialController* owner = &tutorial;
        tutorial.Invoke("AfterAwake", event.delay, [owner] { owner->AfterAwake(); });
    });
    OnTutorial<TutorialDialogUp>([](TutorialController& tutorial, const TutorialDialogUp& event) {
        tutorial.ShowDoorArrow(event.text);
        tutorial.ShowClcikMemoryHand(event.text);
    });
    EventHub::Subscribe<GalleryBackPressed>([](const GalleryBackPressed&) {
        if (UIPageHomeInside* home = RootPage<UIPageHomeInside>()) home->HideCG();
    });
    EventHub::Subscribe<VideoPlayEnded>(
        [](const VideoPlayEnded&) { VideoController::GetInstance()->OnVideoPlayEnd(); });
}

void WireOnline() {
    EventHub::Subscribe<AnalyticsEvent>(
        [](const AnalyticsEvent& event) { GAHelper::SendEvent(event.name); });
    EventHub::Subscribe<LevelFinished>([](const LevelFinished& event) {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        if (!bridge || !GameSetting::IS_ANDROID_VESSIMORA_VERSION) return;
        if (const std::string label = AndroidHelper::GetLevelLabel(event.mapID); !label.empty())
            bridge->AnalyticsFinishLevel(label);
    });
    EventHub::Subscribe<StoryLevelUnlocked>([](const StoryLevelUnlocked& event) {
        // Story index 2 is the third level.
        if (event.curLevel == 2) AdjustHelper::SendLevel3Event();
    });
    EventHub::Subscribe<GlueCreated>([](const GlueCreated&) {
        FacebookHelper::OnCreate();
        GAHelper::OnCreate();
    });
    EventHub::Subscribe<GlueBegun>([](const GlueBegun&) { ADHelper::OnBegin(); });
    EventHub::Subscribe<GlueTicked>([](const GlueTicked&) { ADHelper::Tick(); });
}

void WireFrontend() {
    EventHub::Subscribe<PackLevelFinished>(
        [](const PackLevelFinished& event) { UIPageDLCSuccess::ShowResult(event.portalMapID); });
    EventHub::Subscribe<WorldLevelChosen>(
        [](const WorldLevelChosen& event) { UIPageWorld::SetWorldCurLevel(event.level); });
    EventHub::Subscribe<MosaicTransition>([](const MosaicTransition& event) {
        UIRootMain* root = UIRootMain::GetInstance();
        UIPageMain* page = root ? root->GetuiUIPageMain() : nullptr;
        if (!page) return;
        if (event.isRunning)
            page->ShowimageAgainstTouch();
        else
            page->HideimageAgainstTouch();
    });
}

void WireEditor() {
    EventHub::Subscribe<MapCoverPictureLoaded>([](const MapCoverPictureLoaded& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->OnMapCoverLoaded(event.texture);
    });
    EventHub::Subscribe<EditorPlayFinished>(
        [](const EditorPlayFinished&) { UIPageEditorPhone::StopPlay(); });
    EventHub::Subscribe<EditorCameraMoved>([](const EditorCameraMoved&) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>()) editor->OnCameraPosChange();
    });
}

// The level page whose view this is; null for a view of another owner.
UIPageScene* PageOf(LevelView* view) {
    engine::GameObject* owner = view ? view->GetOwner() : nullptr;
    UIPageScene* page = owner ? owner->GetComponent<UIPageScene>() : nullptr;
    return page && &page->GetLevelView() == view ? page : nullptr;
}

void WireLevelPage() {
    EventHub::Subscribe<LevelShown>([](const LevelShown& event) {
        if (UIPageScene* page = PageOf(event.view)) page->OnLevelShown();
    });
    EventHub::Subscribe<LevelViewClearing>([](const LevelViewClearing&) {
        UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>();
        if (!editor || !editor->IsActiveAndEnabled()) return;
        editor->ResetAttributeParent();
        editor->HideAttribute();
        ActorManager::GetInstance()->ClearActors();
    });
    EventHub::Subscribe<SwitchTriggerPlaced>([](const SwitchTriggerPlaced& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->ShowSwitchTriggerID(event.actor);
    });
    // What lower code tells the game's level page, while there is one.
    OnLevelPage(+[](UIPageScene& page, const LevelDialogShown& e) { page.ShowDialog(e.text); });
    OnLevelPage(+[](UIPageScene& page, const LevelDialogHidden& e) { page.HideDialog(e.isFade); });
    OnLevelPage(+[](UIPageScene& page, const HudButtonDimmed& e) {
        if (e.isDimmed)
            page.SetButtonDisable(e.type);
        else
            page.SetButtonEnable(e.type);
    });
    OnLevelPage(+[](UIPageScene& page, const MemoryHintCellUsed& e) { page.HideADTip(e.cell); });
    OnLevelPage(+[](UIPageScene& page, const LevelDataChanged&) { page.RefreshData(); });
    OnLevelPage(+[](UIPageScene& page, const ReadSceneCooldownSet& e) {
        page.SetTimePassedReadScene(e.seconds);
    });
    OnLevelPage(+[](UIPageScene& page, const PlayerActed&) { page.RestartIdleCountdown(); });
    OnLevelPage(+[](UIPageScene& page, const DeathCounted&) { page.OnDeathCountAdd(); });
    OnLevelPage(+[](UIPageScene& page, const TutorialArrowsHidden&) { page.HideTutorialArrow(); });
    OnLevelPage(+[](UIPageScene& page, const EventBubbleHidden&) { page.HideEventBG(); });
    OnLevelPage(+[](UIPageScene& page, const TipHelpPadShown& e) {
        page.ShowTipHelpPad(e.tipTrigger, e.helpTextIndex, e.isInside);
    });
    OnLevelPage(+[](UIPageScene& page, const TipHelpPadHidden&) { page.HideTipHelpPad(); });
    OnLevelPage(+[](UIPageScene& page, const SideBordersPassable& e) {
        page.SetSideColliderTirgger(e.isTrigger);
    });
}

// What the level page tells the pages and controllers of other folders.
void WireLevelSidePages() {
    EventHub::Subscribe<LevelTopicShownEvent>([](const LevelTopicShownEvent& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->SetTopicIndex(event.topic);
    });
    EventHub::Subscribe<LevelMemoryCountEvent>([](const LevelMemoryCountEvent& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->SetMemoryCount(event.memoryCount);
    });
    EventHub::Subscribe<LevelImagesToEditorEvent>([](const LevelImagesToEditorEvent& event) {
        if (UIPageEditor* editor = RootPage<UIPageEditor>())
            editor->SetImages(event.view->GetImagesList());
    });
    EventHub::Subscribe<StoryFiveEndedEvent>([](const StoryFiveEndedEvent&) {
        if (StroyController* story = StroyController::GetInstance()) story->OnStroy5End();
    });
    EventHub::Subscribe<FindYourSelfHideEvent>([](const FindYourSelfHideEvent& event) {
        auto* findYourSelf =
            event.marker->GetAbility<HomeFindYourSelf>(AbilityType::HOMEFINDYOURSELF);
        if (findYourSelf) findYourSelf->PlayHideAnimation();
    });
    EventHub::Subscribe<HomeInsidePausedEvent>([](const HomeInsidePausedEvent&) {
        if (UIPageHomeInside* home = RootPage<UIPageHomeInside>()) home->OnPause();
    });
    EventHub::Subscribe<HomeInsideResumedEvent>([](const HomeInsideResumedEvent&) {
        if (UIPageHomeInside* home = RootPage<UIPageHomeInside>()) home->OnResume();
    });
    EventHub::Subscribe<ChannelRateEvent>([](const ChannelRateEvent& event) {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        if (!bridge) return;
        if (event.isCallRate)
            bridge->CallRate();
        else
            bridge->Rate();
    });
    EventHub::Subscribe<LevelShareEvent>([](const LevelShareEvent& event) {
        if (event.isNetworkMap) {
            const MapInfo& info = NetworkController::GetInstance()->GetCurMapInfo();
            FacebookHelper::ShareNetworkMap(info.sid, info.cover);
        } else {
            FacebookHelper::Share();
        }
    });
    EventHub::Subscribe<RewardVideoWantedEvent>([](const RewardVideoWantedEvent&) {
        if (GameSetting::IS_SKIP_AD)
            ADHelper::HandleRewardBasedVideoRewarded();
        else
            ADHelper::PlayRewardVideoAD();
    });
    EventHub::Subscribe<ShareImageEvent>([](const ShareImageEvent& event) {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        if (!bridge) return;
        if (event.isToWX)
            bridge->ShareImgToWX(event.path, 0);
        else
            bridge->ShareImgToQQ(event.path);
    });
    EventHub::Subscribe<CommunityShareCardWanted>(FillCommunityShareCard);
    EventHub::Subscribe<SkinShopWanted>([](const SkinShopWanted&) {
        if (UIPageSendGiftAndShop* shop = RootPage<UIPageSendGiftAndShop>()) {
            shop->ShowDialog_Shop(false);
            shop->ShowShop_Skin();
        }
    });
    EventHub::Subscribe<QuickBuyPropsEvent>([](const QuickBuyPropsEvent& event) {
        if (UIPageQuickBuyProps* page = RootPage<UIPageQuickBuyProps>())
            page->InitAndShow(event.type);
    });
}

// What the level's objects and the player tell the pages above them.
void WireObjectsAndPlayer() {
    EventHub::Subscribe<EditorMemoryPointUsed>([](const EditorMemoryPointUsed&) {
        UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>();
        if (!editor) return;
        const int count = editor->GetMemoryCount() - 1;
        editor->SetMemoryCount(count);
        if (count >= 1) return;
        engine::Log::Info("memoryCount" + std::to_string(count));
        EventHub::Raise(HudButtonDimmed{ButtonType::Button_PutMemory, true});
    });
    EventHub::Subscribe<MechanicPageDue>([](const MechanicPageDue& event) {
        UIPageDetail* detail = RootPage<UIPageDetail>();
        if (!detail) return;
        // The delayed calls end with the page, so the raw owner is safe inside them.
        switch (event.page) {
            case MechanicPage::BubbleOutside:
                detail->ShowDetail({DetailType::bubble_outside});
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
    EventHub::Subscribe<ExpandPieceMade>([](const ExpandPieceMade& event) {
        if (event.piece) event.piece->GetGameObject()->EnsureComponent<MyDragBG>();
    });
}

// What the level's objects tell the input controller and the level page.
void WireLevelObjects() {
    EventHub::Subscribe<InputIgnoreSet>([](const InputIgnoreSet& event) {
        InputController* input = InputController::GetInstance();
        if (!input) return;
        if (event.isAll)
            input->SetIsIngoreAllInput(event.isIngore);
        else
            input->SetIsIngoreGameInput(event.isIngore);
    });
    EventHub::Subscribe<BubbleBrusted>([](const BubbleBrusted&) {
        const UIPageScene* page = GameController::GetUIPageScene();
        if (!page || !page->IsShowingCG())
            AudioController::GetInstance()->Play(SoundType::bubble_brust);
    });
    EventHub::Subscribe<GameOverFadeShown>([](const GameOverFadeShown& event) {
        if (UIPageGameOver* fade = RootPage<UIPageGameOver>()) fade->Show(event.mapIDForDLC);
    });
    OnLevelPage(+[](UIPageScene& page, const ActionHandShown& e) {
        engine::GameObject* button = nullptr;
        if (e.isPhonePart) {
            const UIPagePhonePart* phone = page.uiPagePhonePart.Get();
            if (phone && phone->imageButtonAction)
                button = phone->imageButtonAction->GetGameObject();
        } else if (MyButton* hud = page.GetMyButton(
                       HUD_BUTTON_NAMES[static_cast<int>(ButtonType::Button_Action)])) {
            button = hud->GetGameObject();
        }
        if (!button) return;
        const engine::Vector2 pos = UIUtils::GetPosition(button->GetRectTransform());
        page.ShowHandClick({pos.x + 960.0f * MathUtil::GetRealScreenRatio(), pos.y - 540.0f});
    });
    OnLevelPage(+[](UIPageScene& page, const TutorialHandHidden&) { page.HideHand(); });
    OnLevelPage(+[](UIPageScene& page, const LevelTipShown& e) { page.ShowTip(e.tip); });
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
}

// Story scene i: its entry and its update, one per frame of the story state.
using StroyStep = void (StroyController::*)();
struct StroyScene {
    StroyStep onEnter;
    StroyStep onUpdate;
};
constexpr std::array<StroyScene, 7> STROY_SCENES{{
    {&StroyController::OnEnterStroy1, &StroyController::OnUpdateStroy1},
    {&StroyController::OnEnterStroy2, &StroyController::OnUpdateStroy2},
    {&StroyController::OnEnterStroy3, &StroyController::OnUpdateStroy3},
    {&StroyController::OnEnterStroy4, &StroyController::OnUpdateStroy4},
    {&StroyController::OnEnterStroy5, &StroyController::OnUpdateStroy5},
    {&StroyController::OnEnterStroy6, &StroyController::OnUpdateStroy6},
    {&StroyController::OnEnterStroy7, &StroyController::OnUpdateStroy7},
}};

void RunStoryStep(const StoryStepDue& event) {
    StroyController* stroy = StroyController::GetInstance();
    if (event.stroyIndex < 0 || event.stroyIndex >= static_cast<int>(STROY_SCENES.size())) return;
    const StroyScene& scene = STROY_SCENES[static_cast<size_t>(event.stroyIndex)];
    (stroy->*(event.isEnter ? scene.onEnter : scene.onUpdate))();
}

void ShowWorldOfSuccessPoints(const ChapterBoardContinued&) {
    ActorManager::ActorList& actors =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::SUCCESSPOINT);
    // By index against the live count: a call may change the list.
    for (size_t i = 0; i < actors.size(); ++i) {
        if (!ActorManager::IsLive(actors[i])) continue;
        if (SuccessPoint* point = actors[i]->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT))
            point->ShowWorld();
    }
}

// What the level flow's states tell the level page, the input, the tutorials and the story.
void WireLevelFlowTells() {
    OnLevelPage(
        +[](UIPageScene& page, const ChapterBoardShown& e) { page.ShowCG(e.isShowFindYourSelf); });
    OnLevelPage(+[](UIPageScene& page, const MaskTextShown& mask) {
        page.ShowMaskText(mask.indexofStart, mask.length);
    });
    OnLevelPage(+[](UIPageScene& page, const LevelDialogOffered& offer) {
        if (!page.GetIsShowDialogText()) page.ShowDialog(GameString::GetString(offer.textLine));
    });
    OnLevelPage(+[](UIPageScene& page, const TextTipShown& e) { page.ShowTextTip(e.posIndex); });
    OnLevelPage(+[](UIPageScene& page, const TextTipHidden& e) { page.HideTextTip(e.hidefoever); });
    OnLevelPage(
        +[](UIPageScene& page, const PlayingTimePassed& e) { page.OnPlayingTimeChange(e.dt); });
    OnLevelPage(+[](UIPageScene& page, const IdleTimePassed& e) { page.OnIdleTimeChange(e.dt); });
    OnLevelPage(+[](UIPageScene& page, const IdleTimeSet& e) { page.idleTime = e.seconds; });
    OnLevelPage(+[](UIPageScene& page, const HudButtonsHidden&) { page.HideAllButton(); });
    OnLevelPage(+[](UIPageScene& page, const MovieStyleShown&) { page.ShowMovieStyle(); });
    OnLevelPage(
        +[](UIPageScene& page, const MovieStyleHidden& e) { page.HideMovieStyle(e.isSetActive); });
    OnLevelPage(+[](UIPageScene& page, const LevelWaitTipShown& tip) {
        if (WaitTips* tips = page.waitTips.Get())
            tips->ShowWaitTip(GameString::GetString(tip.textLine), tip.isShowCloseBtn);
    });
    EventHub::Subscribe<AllInputIgnored>([](const AllInputIgnored& event) {
        if (InputController* input = InputController::GetInstance())
            input->SetIsIngoreAllInput(event.isIngore);
    });
    OnTutorial<TutorialIndexSet>([](TutorialController& tutorial, const TutorialIndexSet& event) {
        tutorial.SetIndexOfTutorial(event.index);
    });
    OnTutorial<TutorialSceneReset>(
        [](TutorialController& tutorial, const TutorialSceneReset&) { tutorial.ResetTutorial(); });
    EventHub::Subscribe<StoryStepDue>(RunStoryStep);
    EventHub::Subscribe<ChapterBoardContinued>(ShowWorldOfSuccessPoints);
}

// What the input asks of the pages above the player.
class InputPagesOfGame : public InputPages {
  public:
    static const InputPagesOfGame& Instance() {
        static const InputPagesOfGame pages;
        return pages;
    }
    bool IsInHomeInside() const override {
        const UIPageScene* page = GameController::GetUIPageScene();
        return page && page->IsInHomeInside();
    }
    bool IsMechanicDetailShowing() const override {
        const UIPageDetail* detail = RootPage<UIPageDetail>();
        return detail && detail->IsShowing();
    }
    UIPage* GetPhonePart() const override {
        UIRoot* root = UIRoot::GetInstance();
        return root ? root->GetPageFindingAgain<UIPagePhonePart>() : nullptr;
    }
};

// The first completion of the story's milestone maps; the ending's kind on map 32.
void GrantStoryAchievements(int mapID) {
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
    for (const Milestone& milestone : milestones) {
        if (milestone.mapID == mapID) AchievementController::GetAchievement(milestone.achievement);
    }
    if (mapID != 32) return;
    const UIPageScene* page = GameController::GetUIPageScene();
    AchievementController::GetAchievement(page && page->IsFakeEnding()
                                              ? AchievementType::StoryMode_GetNormalEnding
                                              : AchievementType::StoryMode_GetTrueEnding);
}

void FinishCommunityLevel(const CommunityLevelFinished&) {
    NetworkController* network = NetworkController::GetInstance();
    const MapInfo& info = network->GetCurMapInfo();
    UIPageScene* page = GameController::GetUIPageScene();
    const int32_t time_cost =
        engine::Mathf::TruncToInt<int32_t>((page ? page->GetPlayingTime() : 0.0) * 1000.0);
    if (CommonLoading* loading = page ? page->commonLoading.Get() : nullptr) {
        loading->Show(CommonLoadType::FINISH_STAGE, 1,
                      GameUtils::IsForeignVersion() ? "Congratulations, Data is being updated…"
                                                    : "恭喜完成,数据上传中...",
                      1.0f);
    }
    network->Stage_Finish(info.sid, info.author_id, time_cost, [] {
        UIPageScene* scene = GameController::GetUIPageScene();
        if (CommonLoading* loading = scene ? scene->commonLoading.Get() : nullptr)
            loading->FinishAllTask(CommonLoadType::FINISH_STAGE, "StageFinishSuccess", true);
    });
    EventHub::Raise(AnalyticsEvent{"CompleteLevel" + std::to_string(info.sid)});
}

bool IsOpen(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}

// What the level camera, the input and the exit tell the pages above them.
void WireCameraInputAndExit() {
    InputController::SetPages(&InputPagesOfGame::Instance());
    EventHub::Subscribe<LevelCameraStarted>([](const LevelCameraStarted& event) {
        UIPageHomeInside* home = RootPage<UIPageHomeInside>();
        engine::GameObject* homeObject = home ? home->GetGameObject() : nullptr;
        engine::RectTransform* container = CameraConreoller::GetMovePartTransform();
        if (!homeObject || !container || homeObject->GetParent() == container->GetGameObject())
            return;
        homeObject->SetParent(container->GetGameObject(), false);
        engine::RectTransform* rect = homeObject->GetRectTransform();
        rect->SetLocalScale(engine::Vector3::One());
        rect->SetAnchoredPosition(event.homePosition);
    });
    EventHub::Subscribe<EditorCameraPinched>([](const EditorCameraPinched& event) {
        UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>();
        auto* camera = dynamic_cast<CameraConreoller*>(event.camera);
        if (!editor || !camera) return;
        if (IsOpen(editor->gameObjectSaveMap)) {
            if (event.isIn)
                editor->On_PinchInMapCover();
            else
                editor->On_PinchOutMapCover();
            return;
        }
        if (IsOpen(editor->gameObjectMenu) || IsOpen(editor->gameObjectReadMap) ||
            IsOpen(editor->gameObjectReadTopic) || RunMode::isPlayingFromEditor)
            return;
        camera->SetScale(event.isIn);
        if (engine::Slider* slider = editor->GetCameraViewSlider())
            slider->SetValue(camera->GetCurGird());
    });
    OnLevelPage(+[](UIPageScene& page, const LevelTipHidden& e) { page.HideTip(e.isSetActive); });
    OnLevelPage(+[](UIPageScene& page, const LevelPlayingDataReset&) { page.InitPlayingData(); });
    OnLevelPage(+[](UIPageScene& page, const LevelDataPanelHidden&) { page.HideDataBG(); });
    EventHub::Subscribe<StoryLevelFirstCleared>(
        [](const StoryLevelFirstCleared& event) { GrantStoryAchievements(event.mapID); });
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
    EventHub::Subscribe<ActorsClearing>([](const ActorsClearing&) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>()) {
            editor->ResetAttributeParent();
            editor->HideAttribute();
        }
    });
    EventHub::Subscribe<ActorsCleared>(
        [](const ActorsCleared&) { EffectController::GetInstance()->Clear(); });
    EventHub::Subscribe<EditorAttributeWanted>([](const EditorAttributeWanted& event) {
        MyAttribute* attribute = event.object->EnsureComponent<MyAttribute>();
        if (!attribute) return;
        if (event.isMirror)
            attribute->ShowImageMirror();
        else
            attribute->HideImageMirror();
    });
}

// Content and core services: the level page shows the levels the map reader loads (the open
// editor reads first), the coin shop draws the daily reset's suggested skins, and a frame
// animation the sprite catalogue gives starts looping.
class LevelPageShower final : public LevelShower {
  public:
    bool ShowLevel(MapData&& mapData) const override {
        UIRoot* root = UIRoot::GetInstance();
        if (!root || !root->GetUIPageScene()) return false;
        if (GameSetting::IS_OPEN_EDITOR) {
            if (UIPageEditorPhone* editor = root->GetPage<UIPageEditorPhone>()) editor->OnRead();
        }
        root->ShowUIPageScene(std::move(mapData));
        return true;
    }
};

class ShopDailySkins final : public DailySkinSource {
  public:
    std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount) const override {
        return UIPageSendGiftAndShop::GetRandomSkinWithOutOwn(randomSkinCount);
    }
};

void WireContent() {
    static const LevelPageShower levelPageShower{};
    static const ShopDailySkins shopDailySkins{};
    ReadMapUtils::SetLevelShower(&levelPageShower);
    TimeHelper::SetDailySkinSource(&shopDailySkins);
    EventHub::Subscribe<CatalogueAnimationAdded>([](const CatalogueAnimationAdded& event) {
        if (event.actor)
            ItemsData::PlayFrameAnimation(event.actor->GetAbility<FrameAnimation>(event.type));
    });
}

}  // namespace

void WireGameEvents() {
    GameDataController::SetSceneSnapshotter(&LevelSnapshots::Instance());
    WireContent();
    WireOnline();
    WireSavedProgress();
    WireLevelFlow();
    WireTutorial();
    WireFrontend();
    WireEditor();
    WireLevelPage();
    WireLevelSidePages();
    WireObjectsAndPlayer();
    WireLevelObjects();
    WireLevelFlowTells();
    WireCameraInputAndExit();
    WireActors();
}

}  // namespace twofold
