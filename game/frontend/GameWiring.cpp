/*
 * Connects the game's events to the pages, controllers and online helpers that react to them, so
 * that code publishing an event need not know its receivers. WireGameEvents is the entry point: it
 * runs the Wire functions in turn, and those defined here register handlers through
 * EventHub::Subscribe or the helpers On, OnTutorial and OnLevelPage. A handler usually looks up
 * its page or controller when the event arrives, not when it is registered, because those objects
 * come and go with the scenes. If the receiver is not there, the event is usually dropped quietly.
 * Little is remembered here: lasting effects go into static members of the receivers, named timers
 * or the network controller.
 */
#include "game/frontend/GameWiring.h"

#include <string>
#include <utility>

#include <array>
#include <cstdint>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/AbilityType.h"
#include "game/content/CommunityEvents.h"
#include "game/content/EditorSaveEvents.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/ItemsData.h"
#include "game/content/MapCover.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/content/TutorialState.h"
#include "game/content/UserInfo.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/frontend/GameWiringSupport.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/frontend/UIPageWorld.h"
#include "game/frontend/UIRootPages.h"
#include "game/level_ui/LevelSnapshots.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageShare.h"
#include "game/level_ui/UIPageVideoPad.h"
#include "game/look/FrameAnimation.h"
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
#include "game/story/HomeFindYourSelf.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/story/VideoController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold {

using namespace wiring;

namespace {

// Looked up again for each event and tested for null by the handlers, since the camera controller
// may not exist when a level event arrives.
CameraConreoller* Camera() {
    return CameraConreoller::GetInstance();
}

// The event's contents are not read: the level comes from the network controller's current map
// info, which therefore has to be set before the event is published. The level page opens first,
// then the start goes to the server, then the topic and author pictures are requested, and last
// come the analytics events.
void ShowCommunityLevel(const CommunityLevelShowEvent&) {
    NetworkController* network = NetworkController::GetInstance();
    const MapInfo& info = network->GetCurMapInfo();
    UIRoot* root = UIRoot::GetInstance();
    // Missing map data is logged and opens no level page, but the steps below still run, so the
    // start is still reported. When there is data, the page gets a new MapData built from it, and
    // the network controller's own entry stays as it was.
    if (!info.mapData)
        engine::Log::Error("community level " + std::to_string(info.sid) + ": no map data");
    else if (root)
        UIRootPages::ShowUIPageScene(*root, MapData(*info.mapData));
    // Outside the root check on purpose of order: the server hears about the start with the
    // level's sid and its author's id even when no UIRoot exists to show anything.
    network->Stage_Start(info.sid, info.author_id);
    if (root) {
        UIPageUGCInGame* inGame = root->GetPage<UIPageUGCInGame>();
        // If the page is missing, the call is still made, with a null image as the target. The
        // same holds for the share page's owner picture below.
        network->SetImageFromUrl(inGame ? inGame->imageTopic.Get() : nullptr, info.cover, 0);
        UIPageShare* share = root->GetPage<UIPageShare>();
        network->SetImageFromUrl(share ? share->imageOwnerHead.Get() : nullptr, info.author_head,
                                 0);
    }
    GAHelper::SendEvent("Startgametotalcount");
    // The first event has a fixed name and counts starts across levels, while this one carries the
    // sid in its name: sid 345 gives "StartLevel345".
    GAHelper::SendEvent("StartLevel" + std::to_string(info.sid));
}

// Turns a missing label into an empty string, so the share card code can pass on label pointers
// without testing them one by one.
std::string TextOf(const engine::Text* text) {
    return text ? text->GetText() : std::string();
}

// The share card of a community level: the cover chosen on the community page, or the level
// being played with the level page's counts.
void FillCommunityShareCard(const CommunityShareCardWanted& event) {
    UIPageShare* share = event.share;
    if (!share) return;
    // Outside a level the card is built from the cover picked on the community page. Inside a
    // level it is built from the in-game page, the network controller's current map info and the
    // counts carried by the event.
    if (!event.isInGame) {
        UIRootMain* root = UIRootMain::GetInstance();
        UIPageUGC* ugc = root ? root->GetPage<UIPageUGC>() : nullptr;
        // A missing root, page or cover ends up as a null cover here. The card is then filled with
        // null pictures and empty texts, which replaces whatever it showed before.
        const MapCover* cover = ugc ? ugc->mapCoverMapInfo.Get() : nullptr;
        if (!cover) {
            share->ShowShareMapBG(nullptr, nullptr, "", "", "", "");
            return;
        }
        // The background is the Image component on the cover's own game object, while the author's
        // head is a separate image the cover refers to. The sid is shown as plain digits.
        share->ShowShareMapBG(cover->GetGameObject()->GetComponent<engine::Image>(),
                              cover->imageHead.Get(), TextOf(cover->textMapName.Get()),
                              std::to_string(cover->GetMapInfo().sid),
                              TextOf(cover->textAuthorName.Get()), "");
        return;
    }
    // The in-game page may be null, which leaves its pictures null and its labels blank. The sid
    // and author name come from the map info and the player's uid from UserInfo, so those are
    // filled in either way. The unit is appended to the time label: "12.5" becomes "12.5秒".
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

// Follows a level through its life. Page events open and close pages on the UIRoot, while state
// events are handed to the camera, tutorial and level page, whichever of them exist. The report
// events at the end go to the analytics helpers.
void WireLevelFlow() {
    On<ShowLevelPageEvent>([](const ShowLevelPageEvent& event) {
        WithRoot([&event](UIRoot& root) {
            // The event is const, but mapData points to data outside it, so the level can be moved
            // out instead of copied. After this handler the publisher's MapData is in a moved-from
            // state, and another subscriber to the same event could not count on its contents.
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
            // The printers are refreshed only after Show, so they start on a page that is already
            // open. Closing needs no matching step for them here.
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
        // closeIndex selects the close button that belongs to the text that has finished printing.
        // With three buttons, 0 to 2 are accepted, while -1 and 3 are ignored. The sign is tested
        // before the cast to size_t, which would turn -1 into a huge number.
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
        // The receivers are told in a fixed order: camera, tutorial, level page, then the static
        // DLC page hook. They are independent, so a missing one does not keep the next from
        // hearing about the start.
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
        // Both directions share one event, with isInside naming the side the player is on now. The
        // camera is told only about the change, and without a camera nothing happens.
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
        // Chapter-end videos: the game scene's controller, none elsewhere.
        if (VideoController* videos = VideoController::GetInstance())
            videos->PlayVideo(VideoController::GetVideoIndex(event.mapID));
    });

    On<LevelStartReportEvent>([](const LevelStartReportEvent& event) {
        const std::string label = AndroidHelper::GetLevelLabel(event.mapID);
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        // A map without a level label gives an empty string and is not reported, so the analytics
        // never receive a start with a blank name from here.
        if (bridge && !label.empty()) bridge->AnalyticsStartLevel(label);
    });
    On<CommunityLevelShowEvent>(ShowCommunityLevel);
    On<CommunityLevelRestartEvent>([](const CommunityLevelRestartEvent&) {
        // The sid is read from the network controller's current map info when the restart happens,
        // because the event itself is not used. Sid 345 is sent as "RestartLevel345".
        const int sid = NetworkController::GetInstance()->GetCurMapInfo().sid;
        GAHelper::SendEvent("RestartLevel" + std::to_string(sid));
    });
}

// Carries what happens to the saved progress to the parts that keep their own view of it: the
// server copy, the push helper's flag, the tutorial and the world page's current level.
void WireSavedProgress() {
    EventHub::Subscribe<ProgressSavedEvent>([](const ProgressSavedEvent& event) {
        // The network controller is used without a null test here and in the other handlers that
        // talk to the server, so it has to exist before such events are published.
        NetworkController::GetInstance()->Common_UserProgress(event.progressJson);
    });
    EventHub::Subscribe<AllLevelsPassedEvent>(
        [](const AllLevelsPassedEvent&) { PushHelper::isPassAllLevel = true; });
    EventHub::Subscribe<ProgressResetEvent>([](const ProgressResetEvent&) {
        if (TutorialController* tutorial = TutorialController::GetInstance()) {
            tutorial->ResetCurTutorialType();
        }
        // Set whether or not a tutorial controller exists. It overwrites the level that
        // WorldLevelChosen stored in the same static setting, so a choice made before the reset
        // does not survive it.
        UIPageWorld::SetWorldCurLevel(-1);
    });
    EventHub::Subscribe<CachedLevelUploadEvent>([](const CachedLevelUploadEvent& event) {
        NetworkController::GetInstance()->Common_UploadTxt(event.levelText, nullptr, true);
    });
}

// Calls the Try method that matches the tutorial named in the event. There is no default case: a
// new AbilityTutorial value needs a case of its own here, otherwise its steps would set the index
// and then run nothing.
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

// The handlers registered with OnTutorial receive the tutorial controller as an argument. The ones
// registered directly with EventHub act on the home page or the input controller instead, and look
// those up themselves.
void WireTutorial() {
    OnTutorial<TutorialTried>([](TutorialController& tutorial, const TutorialTried& event) {
        tutorial.TryTutorial(event.type);
    });
    OnTutorial<AbilityTutorialStepped>(
        [](TutorialController& tutorial, const AbilityTutorialStepped& event) {
            // The step index is stored before the tutorial method runs, so the method works with
            // the step this event announces and not with the previous one. Swapping the two lines
            // would leave it one step behind.
            tutorial.SetIndexOfTutorial(event.index);
            RunAbilityTutorial(tutorial, event.tutorial);
        });
    OnTutorial<TutorialHintShown>([](TutorialController& tutorial, const TutorialHintShown& event) {
        // These hints are one-way: the matching flag on the controller is set to true, and no
        // event handled here sets it back. A new hint needs its own case.
        switch (event.hint) {
            case TutorialHint::DialogAfterEnterEagle:
                tutorial.SetIsShowDialogAfterEnterEalge(true);
                break;
            case TutorialHint::PressLOpenDoor:
                tutorial.SetIsShowedPressLOpenDoor(true);
                break;
            case TutorialHint::DialogAfterSecondJump:
                tutorial.SetIsHideDialogAfterSecondJump(true);
                break;
        }
    });
    OnTutorial<TutorialBoxPushed>(
        [](TutorialController& tutorial, const TutorialBoxPushed&) { tutorial.AfterPushingBox(); });
    OnTutorial<TutorialsFinished>([](TutorialController& tutorial, const TutorialsFinished&) {
        tutorial.ResetCurTutorialType();
    });
    OnTutorial<TutorialIndexSet>([](TutorialController& tutorial, const TutorialIndexSet& event) {
        tutorial.SetIndexOfTutorial(event.index);
    });
    OnTutorial<TutorialAwakeDue>([](TutorialController& tutorial, const TutorialAwakeDue& event) {
        // The call ends with the controller, so the raw owner is safe inside it.
        TutorialController* owner = &tutorial;
        tutorial.Invoke("AfterAwake", event.delay, [owner] { owner->AfterAwake(); });
    });
    OnTutorial<TutorialDoorVoiceDue>(
        [](TutorialController& tutorial, const TutorialDoorVoiceDue& event) {
            // The same lifetime rule as for AfterAwake above: the delayed call is scheduled on the
            // very controller it captures. Scheduling it on some other object would leave the raw
            // pointer without that guarantee.
            TutorialController* owner = &tutorial;
            tutorial.Invoke("AfterDoorVoice", event.delay, [owner] { owner->AfterDoorVoice(); });
        });
    OnTutorial<TutorialDialogUp>([](TutorialController& tutorial, const TutorialDialogUp& event) {
        // One dialog text is offered to both the door arrow and the memory hand, arrow first. No
        // text is filtered here, so it is up to the two methods what they do with it.
        tutorial.ShowDoorArrow(event.text);
        tutorial.ShowClcikMemoryHand(event.text);
    });
    EventHub::Subscribe<GalleryBackPressed>([](const GalleryBackPressed&) {
        if (UIPageHomeInside* home = RootPage<UIPageHomeInside>()) home->HideCG();
    });

    // No-gravity tutorial: the firing step's input block ends when a jet cube settles in a zone
    // (step 5), or else after its limit or at a restart, so that the level never stays deaf.
    // The input controller owns the timer, so it ends with what it would unblock.
    static constexpr const char* LIFT_NOGRAVITY_BLOCK = "LiftNogravityInputBlock";
    // This handler does not block the input itself; it only schedules the end of a block that the
    // publisher announces. The timer name is a static constant, so the lambdas can use it without
    // capturing it.
    EventHub::Subscribe<NogravityInputBlocked>([](const NogravityInputBlocked& event) {
        InputController* input = InputController::GetInstance();
        if (!input) return;
        // Drops a timer left from an earlier block, so that the new limit counts from now. With a
        // limit of 5, a block at time 0 followed by another at time 3 ends at 8, where the old
        // timer would have lifted it at 5.
        input->CancelInvoke(LIFT_NOGRAVITY_BLOCK);
        input->Invoke(LIFT_NOGRAVITY_BLOCK, event.limit, [input] {
            // Lifts the block only while the no-gravity tutorial is still possible and stands at
            // index 4, the step before the cube settles. At another step the ignore flag is left
            // as it is, because it may by then belong to something else.
            if (MapDataUtils::IsCanDoNogravityTutorial() &&
                TutorialState::CurIndexOfTutorial() == 4)
                input->SetIsIngoreAllInput(false);
        });
    });
    EventHub::Subscribe<AbilityTutorialStepped>([](const AbilityTutorialStepped& event) {
        // A second subscriber to this event, next to the OnTutorial handler above that runs the
        // step. Only index 5 of the no-gravity tutorial matters. It drops the timer and does not
        // touch the ignore flag, so the late call cannot interfere with later steps.
        if (event.tutorial != AbilityTutorial::Nogravity || event.index != 5) return;
        if (InputController* input = InputController::GetInstance())
            input->CancelInvoke(LIFT_NOGRAVITY_BLOCK);
    });
    EventHub::Subscribe<LevelRestartEvent>([](const LevelRestartEvent&) {
        InputController* input = InputController::GetInstance();
        // A pending timer is the proof that the no-gravity block is still in force. Without one
        // the handler returns, so a restart does not cancel an input block that was set for
        // another reason.
        if (!input || !input->IsInvoking(LIFT_NOGRAVITY_BLOCK)) return;
        input->CancelInvoke(LIFT_NOGRAVITY_BLOCK);
        // Unlike the timer, this lifts the block without looking at the tutorial index, since the
        // restart abandons the step that needed it.
        input->SetIsIngoreAllInput(false);
    });
}

// Links game events to the analytics, advertising, social and login helpers. Many of these are
// static calls, so they need no object in the scene; the handlers that show something work on the
// start scene's pages.
void WireOnline() {
    EventHub::Subscribe<AnalyticsEvent>(
        [](const AnalyticsEvent& event) { GAHelper::SendEvent(event.name); });
    EventHub::Subscribe<LevelFinished>([](const LevelFinished& event) {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        // Finishing a level is reported only in builds with this setting, while the level start
        // report in WireLevelFlow does not ask for it. An empty label is skipped in both.
        if (!bridge || !GameSetting::IS_ANDROID_VESSIMORA_VERSION) return;
        if (const std::string label = AndroidHelper::GetLevelLabel(event.mapID); !label.empty())
            bridge->AnalyticsFinishLevel(label);
    });
    EventHub::Subscribe<StoryLevelUnlocked>([](const StoryLevelUnlocked& event) {
        // Story index 2 is the third level.
        if (event.curLevel == 2) AdjustHelper::SendLevel3Event();
    });
    // The Glue events pass on the life of one host: creation goes to the social and analytics
    // helpers, begin and the regular tick to the advertising helper.
    EventHub::Subscribe<GlueCreated>([](const GlueCreated&) {
        FacebookHelper::OnCreate();
        GAHelper::OnCreate();
    });
    EventHub::Subscribe<GlueBegun>([](const GlueBegun&) { ADHelper::OnBegin(); });
    EventHub::Subscribe<GlueTicked>([](const GlueTicked&) { ADHelper::Tick(); });

    // Social network glue: what the network's logins show in the start scene.
    EventHub::Subscribe<SocialLoginCancelled>([](const SocialLoginCancelled&) {
        UIPageMain* page = StartScenePage<UIPageMain>();
        const UIPageUGC* ugc = StartScenePage<UIPageUGC>();
        // While the community page is showing, nothing is changed, not even the waiting tip. A
        // community page that does not exist counts as not showing, so the message then appears on
        // the main page.
        if (!page || (ugc && ugc->IsShowing())) return;
        // The waiting tip goes away before the message opens, so the two do not lie over each
        // other. Either can be missing without stopping the other.
        if (WaitTips* tips = page->mainWaitTips.Get()) tips->HideWaitTip();
        if (CommonLoading* panel = page->commonLoading.Get())
            panel->ShowAsTipPanel(CommonLoadType::Null, "cancelled login", "", "", nullptr, nullptr,
                                  true);
    });
    EventHub::Subscribe<SocialBindShown>([](const SocialBindShown& event) {
        UIPageMain* page = StartScenePage<UIPageMain>();
        // The main page and the settings page are handled separately: the waiting tip is hidden if
        // there is one, and the settings page opens even when the main page was not found.
        if (WaitTips* tips = page ? page->mainWaitTips.Get() : nullptr) tips->HideWaitTip();
        if (UIPageSettingPhone* settings = StartScenePage<UIPageSettingPhone>()) {
            settings->Show();
            settings->ShowNoBoundBG();
            settings->ShowSettingTip(event.tip, false, nullptr);
        }
    });
    EventHub::Subscribe<SocialShareOutsideLevel>([](const SocialShareOutsideLevel&) {
        const UIPageUGC* ugc = StartScenePage<UIPageUGC>();
        // Without a visible community page there is no level to share, so the account stored in
        // GameData is logged in instead, with no callback. With the page visible, the handler goes
        // on to share the open level.
        if (!ugc || !ugc->IsShowing()) {
            NetworkController::GetInstance()->Login_User(GameData::accountID,
                                                         GameData::accountPassword, nullptr);
            return;
        }
        const engine::GameObject* detail = ugc->imageMapInfo.Get();
        // Sharing needs a registered community account and an open level detail, because the
        // shared sid and cover are those of the page's current map. If either is missing, the
        // request ends without a message.
        if (!GameData::haveRegisterUGC || !detail || !detail->ActiveSelf()) return;
        const MapInfo& info = ugc->GetCurMapinfo();
        FacebookHelper::ShareNetworkMap(info.sid, info.cover);
    });
}

// Accounts: cloud save and anti-addiction. The settings page's message box and the start
// scene's waiting and registration panels, or the level page's waiting panel, show what the
// account answers and the anti-addiction service say.
void WireCloudSaveAndAntiAddiction() {
    EventHub::Subscribe<CloudSaveTipShown>([](const CloudSaveTipShown& event) {
        if (UIPageSettingPhone* settings = StartScenePage<UIPageSettingPhone>())
            settings->ShowSettingTip(event.text, false, nullptr);
    });
    // Both outcomes are reported under the same load type, ANTI_ADDICTION_REGISTER. A failed
    // answer returns early and so leaves the registration form open for another try; only a
    // successful one reaches the call that hides it, and that happens even if there is no panel
    // for the message.
    EventHub::Subscribe<RealNameRegistrationAnswered>(
        [](const RealNameRegistrationAnswered& event) {
            UIPageMain* page = StartScenePage<UIPageMain>();
            if (!page) return;
            CommonLoading* panel = page->commonLoading.Get();
            if (!event.isRegistered) {
                if (panel)
                    panel->LoadingFail(CommonLoadType::ANTI_ADDICTION_REGISTER, event.text, true,
                                       false);
                return;
            }
            if (panel)
                panel->FinishAllTask(CommonLoadType::ANTI_ADDICTION_REGISTER, event.text, true);
            page->HideAntiAddictionRegister();
        });
    EventHub::Subscribe<PlayTimeUpShown>([](const PlayTimeUpShown&) {
        CommonLoading* panel = nullptr;
        // The existence of a UIRoot decides which scene is meant. In the game scene only the level
        // page's panel is considered: if that page is missing, the handler does not go on to look
        // for the start scene's panel.
        if (UIRoot* root = UIRoot::GetInstance()) {
            if (UIPageScene* scene = root->GetPage<UIPageScene>())
                panel = scene->commonLoading.Get();
        } else if (UIPageMain* page = StartScenePage<UIPageMain>()) {
            panel = page->commonLoading.Get();
        }
        if (!panel) return;
        // The button may be pressed long after this handler has returned. The callback therefore
        // holds a Ref and asks it again, and does nothing if the panel is gone by then.
        engine::Ref<CommonLoading> shown(panel);
        // The first button only hides the message and the second leaves the game at once through
        // the Android bridge. No countdown is started here: this handler shows the message and
        // nothing more.
        panel->ShowAsTipPanel(
            CommonLoadType::Null, "游戏时长已到,游戏将在30秒后退出", "好的", "立即退出",
            [shown] {
                if (CommonLoading* p = shown.Get()) p->Hide();
            },
            [] {
                if (AndroidHelper* bridge = AndroidHelper::GetInstance()) bridge->ExitGame();
            },
            false);
    });
}

// Also the only caller in this namespace of WirePropsAndPackResult, which WireGameEvents does not
// list. Adding it there as well would run its registration twice.
void WireFrontend() {
    WirePropsAndPackResult();
    EventHub::Subscribe<WorldLevelChosen>(
        [](const WorldLevelChosen& event) { UIPageWorld::SetWorldCurLevel(event.level); });
    EventHub::Subscribe<MosaicTransition>([](const MosaicTransition& event) {
        UIRootMain* root = UIRootMain::GetInstance();
        UIPageMain* page = root ? root->GetuiUIPageMain() : nullptr;
        if (!page) return;
        // The two calls form a pair: the touch-blocking image stays up until an event with
        // isRunning false arrives. Whoever publishes the start of a transition has to publish its
        // end too, or the main page keeps refusing touches.
        if (event.isRunning)
            page->ShowimageAgainstTouch();
        else
            page->HideimageAgainstTouch();
    });
}

// The detail's comments and best times; a list about another level than the shown one is old.
void WireCommunityComments() {
    EventHub::Subscribe<CommunityCommentsArrived>([](const CommunityCommentsArrived& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        const MapInfo* shown = page ? page->GetShownMapInfo() : nullptr;
        // A reply can arrive after the player has opened another level. With level 15 shown, a
        // list for level 12 is dropped, and so is any list while there is no page or no shown
        // level.
        if (!shown || shown->sid != event.sid) return;
        switch (event.kind) {
            case CommentListKind::Listed:
                page->OnResponseMapInfoComments(event.comments);
                // The list has to be in place before the page can move to one comment in it. A
                // targetCid of 0 or below means that no particular comment was asked for.
                if (event.targetCid > 0) page->SetToTargetComment(event.targetCid, false);
                break;
            case CommentListKind::Added:
                page->OnResponeAddComment(event.comments);
                break;
            case CommentListKind::Deleted:
                page->OnResponseDeleteComment(event.comments);
                break;
        }
    });
    EventHub::Subscribe<CommunityCommentAddFailed>([](const CommunityCommentAddFailed& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseAddCommentFail(event.at_cid, event.content);
    });
    EventHub::Subscribe<CommunityCommentSupportChanged>(
        [](const CommunityCommentSupportChanged& event) {
            UIPageUGC* page = StartScenePage<UIPageUGC>();
            // The same test against outdated replies as for the lists. Only the yes or no is
            // needed here, so the page compares the sid itself and its map info is not fetched.
            if (page && page->IsShowingMapInfo(event.sid))
                page->OnResponseCommentSupport(event.cid, event.change);
        });
    EventHub::Subscribe<CommunityCommentReported>([](const CommunityCommentReported& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (page && page->IsShowingMapInfo(event.sid)) page->OnResponseCommentReported(event.cid);
    });
    EventHub::Subscribe<CommunityRecordsArrived>([](const CommunityRecordsArrived& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        const MapInfo* shown = page ? page->GetShownMapInfo() : nullptr;
        if (shown && shown->sid == event.sid) page->OnResponseMapInfoRank(event.records);
    });
}

// The community page acts on the game-server's replies about community levels.
void WireCommunity() {
    // The list replies below belong to no single level, so there is no sid to compare. They are
    // dropped only when the start scene's community page is gone by the time they arrive.
    EventHub::Subscribe<CommunityListArrived>([](const CommunityListArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->SetAllMapInfos(event.mapInfos, event.order, event.start);
    });
    EventHub::Subscribe<CommunityListPageFailed>([](const CommunityListPageFailed& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnLoadMoreFail(event.isNoMoreContent);
    });
    EventHub::Subscribe<CommunityRecommendArrived>([](const CommunityRecommendArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseRecommend(event.big, event.small);
    });
    EventHub::Subscribe<CommunityFollowedArrived>([](const CommunityFollowedArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseListFollowed(event.mapInfos);
    });
    EventHub::Subscribe<CommunityCollectionArrived>([](const CommunityCollectionArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseListCollection(event.mapInfos);
    });
    EventHub::Subscribe<CommunityHistoryArrived>([](const CommunityHistoryArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseListHistory(event.mapInfos);
    });
    EventHub::Subscribe<CommunityRandomArrived>([](const CommunityRandomArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>()) page->SetRadomMapInfos(event.mapInfos);
    });
    EventHub::Subscribe<CommunityDetailArrived>([](const CommunityDetailArrived& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (!page) return;
        // The dialog opens first. A detail that arrives without a cover was not opened by picking
        // one, so it also counts as a successful search. CommunityDetailFailed mirrors this: only
        // a failure without a cover is reported as a failed search.
        page->ShowDialog_MapInfo(event.mapInfo, event.tab);
        if (!event.cover) page->SearchSuccess();
    });
    EventHub::Subscribe<CommunityDetailFailed>([](const CommunityDetailFailed& event) {
        if (!event.isWithoutCover) return;
        if (UIPageUGC* page = StartScenePage<UIPageUGC>()) page->SearchFail();
    });
    // Own levels: the editor's read panel in the game scene, else the my-levels dialog.
    EventHub::Subscribe<MyLevelsArrived>([](const MyLevelsArrived& event) {
        // The UIRoot stands for the game scene. If it exists but has no editor page, the lists are
        // dropped; the my-levels dialog is reached only when there is no UIRoot at all.
        if (UIRoot::GetInstance()) {
            if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
                editor->OnResponeMyStageList(event.published, event.drafts);
        } else if (UIPageUGC* page = StartScenePage<UIPageUGC>()) {
            page->OnResponseMyMapList(event.published, event.drafts);
        }
    });
    EventHub::Subscribe<MyLevelChanged>([](const MyLevelChanged& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (!page) return;
        // The callback can run after this handler has returned. It keeps a Ref so that it can
        // notice a page that has gone, and a copy of isRecall because it must not refer to the
        // event any longer.
        const engine::Ref<UIPageUGC> self(page);
        const bool isRecall = event.isRecall;
        page->ShowDialog_MyMap([self, isRecall] {
            if (!self) return;
            // Only a deletion switches the dialog to the levels that are not uploaded; after a
            // recall this call is skipped. The message below closes the same load type,
            // DELETE_MYSTAGE, in both cases and differs only in its text.
            if (!isRecall) self->ShowMyMapUnupload();
            if (CommonLoading* panel = NetworkController::StartPagePanel())
                panel->FinishAllTask(CommonLoadType::DELETE_MYSTAGE,
                                     isRecall ? "已撤回关卡到未发布" : "删除关卡成功", true);
        });
    });
    EventHub::Subscribe<CommunityCollectChanged>([](const CommunityCollectChanged& event) {
        // The community page takes the change as it came, together with the sid. Only without that
        // page is the in-game board told, and it gets a state instead of a difference: a change of
        // 1 becomes 1, while 0 and -1 become 0.
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseCollectChange(event.change, event.sid);
        else if (UIPageUGCInGame* board = RootPage<UIPageUGCInGame>())
            board->OnResponseCollectChange(event.change > 0 ? 1 : 0);
    });
    EventHub::Subscribe<CommunitySupportChanged>([](const CommunitySupportChanged& event) {
        // Works like the collect handler, with one more argument: the page receives true for an
        // ordinary change and false when the event is marked as flag only. The in-game board is
        // not told about that difference.
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseSupportChange(event.change, event.sid, !event.isFlagOnly);
        else if (UIPageUGCInGame* board = RootPage<UIPageUGCInGame>())
            board->OnResponseSupportChange(event.change > 0 ? 1 : 0);
    });
    EventHub::Subscribe<CommunityResultArrived>([](const CommunityResultArrived& event) {
        UIPageUGCInGame* board = RootPage<UIPageUGCInGame>();
        if (!board) return;
        // The result with its time is shown even when the event carries a failure text. The
        // failure then follows in a dialog of its own, so the player sees both.
        board->ShowDialogSuccess(event.time);
        if (!event.failure.empty()) board->ShowDialog(event.failure, true, false);
    });
    EventHub::Subscribe<CommunityLevelReported>([](const CommunityLevelReported&) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->ShowDialog(GameString::GetString(UIPageUGC::TEXT_REPORT_DONE), true);
    });
    EventHub::Subscribe<CommunityTagsSet>([](const CommunityTagsSet& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        // The tag panel belongs to the level on show, so an answer about another level must
        // neither change the tags nor close the panel. When setting the tags fails, the panel is
        // closed too, but the shown tags stay as they were.
        if (!page || !page->IsShowingMapInfo(event.sid)) return;
        page->SetStageTag(event.mainTag, event.subTags);
        page->HideAddTagBG();
    });
    EventHub::Subscribe<CommunityTagsSetFailed>([](const CommunityTagsSetFailed& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (page && page->IsShowingMapInfo(event.sid)) page->HideAddTagBG();
    });
    EventHub::Subscribe<CommunityTagsRead>([](const CommunityTagsRead& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (!page || !page->IsShowingMapInfo(event.sid)) return;
        // A level without tags clears the panel explicitly. Skipping that would leave the tags of
        // a level looked at earlier in place.
        if (event.isEmpty)
            page->ClearAddTagBG(true);
        else
            page->SetAddTagBG(event.mainTag, event.subTags, true);
    });
    // These three register their handlers as part of this function and are not in the list of
    // WireGameEvents. Calling them from there as well would run their registration a second time.
    WireCommunityComments();
    WireCommunitySocial();
    WireGifts();
    EventHub::Subscribe<CommunityPlayStarted>(
        [](const CommunityPlayStarted& event) { UIPageUGC::PlayedSid = event.sid; });
    EventHub::Subscribe<FinishedListArrived>(
        [](const FinishedListArrived&) { MapCover::OnFinishedListArrived(); });
    EventHub::Subscribe<FinishedListFailed>(
        [](const FinishedListFailed&) { MapCover::OnFinishedListFailed(); });
}

// The handlers for uploads, cover, play and camera fetch the editor page when their event arrives,
// so an upload that finishes after the editor has gone changes nothing.
void WireEditor() {
    // The save road's steps reach the editor of the game scene; a publish opens the community
    // page on the player's levels.
    EventHub::Subscribe<SaveMapDataUploaded>([](const SaveMapDataUploaded& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->OnSaveMapUploadDataSuccess(event.url);
    });
    EventHub::Subscribe<SaveMapCoverUploaded>([](const SaveMapCoverUploaded& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->OnSaveMapUploadCoverSuccess(event.url);
    });
    EventHub::Subscribe<SaveMapUploaded>([](const SaveMapUploaded& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->OnSaveMapUpload(event.sid, event.isNewMap);
    });
    EventHub::Subscribe<MapPublished>(
        [](const MapPublished&) { UIPageUGC::isPublishedMap = true; });
    EventHub::Subscribe<MapCoverPictureLoaded>([](const MapCoverPictureLoaded& event) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>())
            editor->OnMapCoverLoaded(event.texture);
    });
    EventHub::Subscribe<EditorPlayFinished>(
        [](const EditorPlayFinished&) { UIPageEditorPhone::StopPlay(); });
    EventHub::Subscribe<EditorPlayAsked>([](const EditorPlayAsked&) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>()) editor->Play();
    });
    EventHub::Subscribe<EditorCameraMoved>([](const EditorCameraMoved&) {
        if (UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>()) editor->OnCameraPosChange();
    });
}

// The level page whose view this is; null for a view of another owner.
UIPageScene* PageOf(LevelView* view) {
    engine::GameObject* owner = view ? view->GetOwner() : nullptr;
    UIPageScene* page = owner ? owner->GetComponent<UIPageScene>() : nullptr;
    // Finding a level page on the owner is not enough, because that object could also own a
    // different view. The address comparison makes sure the view is the page's own. A null view
    // gives a null owner and so a null result.
    return page && &page->GetLevelView() == view ? page : nullptr;
}

void WireLevelPage() {
    EventHub::Subscribe<LevelShown>([](const LevelShown& event) {
        // Several views can announce that they show a level. Only the page whose own view did so
        // is told, so a view owned by something else does not trigger the level page.
        if (UIPageScene* page = PageOf(event.view)) page->OnLevelShown();
    });
    EventHub::Subscribe<LevelViewClearing>([](const LevelViewClearing&) {
        UIPageEditorPhone* editor = RootPage<UIPageEditorPhone>();
        // Clearing concerns the editor only while its page is active. During ordinary play the
        // handler stops here and leaves the actors to other code.
        if (!editor || !editor->IsActiveAndEnabled()) return;
        // The attribute panel is given back its parent and hidden before the actors are cleared,
        // so that it is no longer tied to the level being removed when they go.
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
    // The plus sign turns the lambda into a plain function pointer, which lets OnLevelPage work
    // out the event type from the second parameter. It works only for lambdas that capture
    // nothing.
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
        // The view in the event is used directly once an editor page is found, so the publisher
        // has to fill it in.
        if (UIPageEditor* editor = RootPage<UIPageEditor>())
            editor->SetImages(event.view->GetImagesList());
    });
    EventHub::Subscribe<StoryFiveEndedEvent>([](const StoryFiveEndedEvent&) {
        if (StroyController* story = StroyController::GetInstance()) story->OnStroy5End();
    });
    // Story scenes 5 and 6: the memory point put in the second memory step hides their god and
    // star pictures.
    EventHub::Subscribe<StoryMemoryPicturesHidden>([](const StoryMemoryPicturesHidden&) {
        // Asked before GetInstance so that the handler leaves early in scenes without a story
        // controller. After this test the pointer is used without another check.
        if (StroyController::IsInstanceNull()) return;
        StroyController* story = StroyController::GetInstance();
        // The two pictures are tested one at a time, so a scene that has only one of them still
        // gets that one hidden.
        for (engine::Image* picture : {story->imageMemory.Get(), story->imageMemoryStar.Get()})
            if (picture) picture->GetGameObject()->SetActive(false);
    });
    EventHub::Subscribe<FindYourSelfHideEvent>([](const FindYourSelfHideEvent& event) {
        // The marker must be set by the publisher. The template argument and the enum value name
        // the same ability and have to be changed together; an actor without that ability is
        // simply skipped.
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
        // For a community level the shared sid and cover come from the network controller's
        // current map. For the game's own levels a general share without level data is used.
        if (event.isNetworkMap) {
            const MapInfo& info = NetworkController::GetInstance()->GetCurMapInfo();
            FacebookHelper::ShareNetworkMap(info.sid, info.cover);
        } else {
            FacebookHelper::Share();
        }
    });
    EventHub::Subscribe<RewardVideoWantedEvent>([](const RewardVideoWantedEvent&) {
        // With ads skipped, the reward handler is called directly, so the player gets the reward
        // as if a video had been watched. Otherwise the video is started and the reward is left to
        // the ad helper.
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
            // The shop dialog is opened first and then switched to the skins, so the player lands
            // on that part.
            shop->ShowDialog_Shop(false);
            shop->ShowShop_Skin();
        }
    });
    // The profile and the purchases reach the shop page of the scene, the start scene's first.
    const auto scenePage = []() -> UIPageSendGiftAndShop* {
        // If the start scene's root exists, its answer is final, even when it has no shop page;
        // the game scene is asked only without that root. The lambda stores no page, so the copies
        // held by the handlers look it up afresh for each event.
        if (UIRootMain* mainRoot = UIRootMain::GetInstance())
            return mainRoot->GetPage<UIPageSendGiftAndShop>();
        return RootPage<UIPageSendGiftAndShop>();
    };
    EventHub::Subscribe<MyInfoArrived>([scenePage](const MyInfoArrived& event) {
        UIPageSendGiftAndShop* shop = scenePage();
        // The payload is optional and is tested before it is dereferenced, so an answer without a
        // profile leaves the shop page unchanged.
        if (shop && event.payload) shop->OnResponseGetMyInfo(*event.payload);
    });
    EventHub::Subscribe<ShopPurchaseMade>([scenePage](const ShopPurchaseMade&) {
        if (UIPageSendGiftAndShop* shop = scenePage()) shop->EnsureShopButtons();
    });
    EventHub::Subscribe<QuickBuyPropsEvent>([](const QuickBuyPropsEvent& event) {
        if (UIPageQuickBuyProps* page = RootPage<UIPageQuickBuyProps>())
            page->InitAndShow(event.type);
    });
}

// Content services: the level page shows the levels the map reader loads (the open editor reads
// first), and a frame animation the sprite catalogue gives starts looping.
class LevelPageShower final : public LevelShower {
  public:
    bool ShowLevel(MapData&& mapData) const override {
        UIRoot* root = UIRoot::GetInstance();
        // Returning false tells the caller that the level was not shown. Nothing has been moved by
        // then, so the caller's mapData is still whole and can be used in another way.
        if (!root || !root->GetUIPageScene()) return false;
        if (GameSetting::IS_OPEN_EDITOR) {
            if (UIPageEditorPhone* editor = root->GetPage<UIPageEditorPhone>()) editor->OnRead();
        }
        // From here on the page owns the data and the caller's object is in a moved-from state.
        // That is why the editor's OnRead comes before this line and not after it.
        root->ShowUIPageScene(std::move(mapData));
        return true;
    }
};

void WireContent() {
    // Static because SetLevelShower is given its address: the object must still exist whenever a
    // map is loaded later, long after this function has returned.
    static const LevelPageShower levelPageShower{};
    ReadMapUtils::SetLevelShower(&levelPageShower);
    EventHub::Subscribe<CatalogueAnimationAdded>([](const CatalogueAnimationAdded& event) {
        if (event.actor)
            ItemsData::PlayFrameAnimation(event.actor->GetAbility<FrameAnimation>(event.type));
    });
}

// Accounts: outside logins and the device binding. What the bridge and the bind answers show
// on the start scene's pages, while the start scene is open.
void WireOutsideLogins() {
    EventHub::Subscribe<OutsideLoginMessage>([](const OutsideLoginMessage& event) {
        UIPageSettingPhone* settings = StartScenePage<UIPageSettingPhone>();
        // An open settings page takes priority and the return keeps the panel from showing a
        // second message. With both texts set, the player sees settingTip while the settings are
        // open and panelText otherwise. An empty settingTip falls through to the panel.
        if (settings && settings->IsShowing() && !event.settingTip.empty()) {
            settings->ShowNoBoundBG();
            settings->ShowSettingTip(event.settingTip, false, nullptr);
            return;
        }
        if (event.panelText.empty()) return;
        // Some messages are marked to stay silent while the community page is open. Those without
        // the mark appear on the main page's panel regardless of it.
        if (event.isQuietOnCommunityPage) {
            UIPageUGC* community = StartScenePage<UIPageUGC>();
            if (community && community->IsShowing()) return;
        }
        UIPageMain* page = StartScenePage<UIPageMain>();
        if (CommonLoading* panel = page ? page->commonLoading.Get() : nullptr)
            panel->ShowAsTipPanel(CommonLoadType::Null, event.panelText, "", "", nullptr, nullptr,
                                  true);
    });
    EventHub::Subscribe<BindSettingShown>([](const BindSettingShown& event) {
        UIPageSettingPhone* settings = StartScenePage<UIPageSettingPhone>();
        if (!settings) return;
        settings->Show();
        // A negative boundType means that no account is bound. From 0 up the number is cast
        // straight to BoundType: 1 becomes the enum value 1, for example. There is no upper check,
        // so the publisher must send a number that the enum knows.
        if (event.boundType >= 0)
            settings->ShowBoundedBG(static_cast<UIPageSettingPhone::BoundType>(event.boundType));
        else
            settings->ShowNoBoundBG();
        // The page is opened and its background chosen before the tip is shown. The confirm action
        // travels inside the event, so the sender decides what happens on OK.
        settings->ShowSettingTip(event.tip, event.isShowOK, event.onClickOK);
    });
    EventHub::Subscribe<BindSettingTipHidden>([](const BindSettingTipHidden&) {
        if (UIPageSettingPhone* settings = StartScenePage<UIPageSettingPhone>())
            settings->HideSettingTip();
    });
}

// Accounts: the login answers reach the start scene's pages.
void WireAccountLogin() {
    // The lambda keeps no page pointer. The handlers below copy it and call it for each event, so
    // they find the main page that exists at that moment, or null once the start scene is gone.
    const auto mainPage = [] { return StartScenePage<UIPageMain>(); };
    EventHub::Subscribe<LoginWaitTipEvent>([mainPage](const LoginWaitTipEvent& event) {
        UIPageMain* page = mainPage();
        WaitTips* tips = page ? page->mainWaitTips.Get() : nullptr;
        if (!tips) return;
        // One event serves for both showing and hiding the tip. Its text and close button setting
        // matter only when isShown is true.
        if (event.isShown) {
            tips->ShowWaitTip(event.text, event.isShowCloseBtn);
        } else {
            tips->HideWaitTip();
        }
    });
    EventHub::Subscribe<AccountLoggedInEvent>([mainPage](const AccountLoggedInEvent& event) {
        if (UIPageMain* page = mainPage()) page->OnLogin(event.progress, event.hideNotice);
    });
    EventHub::Subscribe<SetUserNameWanted>([mainPage](const SetUserNameWanted& event) {
        if (UIPageMain* page = mainPage()) page->ShowimageSetUserName(event.onConfirmed);
    });
    EventHub::Subscribe<NoticeAndLoginHideWanted>(
        [mainPage](const NoticeAndLoginHideWanted& event) {
            UIPageMain* page = mainPage();
            // Without a main page the handler ends here, so the settings page is not closed
            // either. With one, the notice is hidden in either case and the settings only when the
            // event asks for it.
            if (!page) return;
            page->HideimageNoticeAndLogin();
            if (!event.isCloseSettings) return;
            if (UIPageSettingPhone* settings = StartScenePage<UIPageSettingPhone>())
                settings->Close();
        });
    EventHub::Subscribe<AccountLinkedEvent>([](const AccountLinkedEvent&) {
        UIPageUGC* ugc = StartScenePage<UIPageUGC>();
        engine::GameObject* detail = ugc ? ugc->imageMapInfo.Get() : nullptr;
        // Tests the whole chain of parents, so a detail that is itself active but lies under a
        // hidden page does not count. The SocialShareOutsideLevel handler uses ActiveSelf instead,
        // because it has already asked whether the page is showing.
        if (!detail || !detail->ActiveInHierarchy()) return;
        const MapInfo& shown = ugc->GetCurMapinfo();
        FacebookHelper::ShareNetworkMap(shown.sid, shown.cover);
    });
}

}  // namespace

// Handlers exist only once this has run, so events published earlier do not reach them. Some
// events have handlers in more than one Wire function: LevelRestartEvent, for example, is
// registered by WireLevelFlow and then by WireTutorial, so moving calls around here changes the
// order of registration.
void WireGameEvents() {
    // Hands over the address of a shared instance and not a copy, so that object has to stay alive
    // for as long as the data controller may use it.
    GameDataController::SetSceneSnapshotter(&LevelSnapshots::Instance());
    WireContent();
    WireOnline();
    WireSavedProgress();
    WireLevelFlow();
    WireTutorial();
    WireFrontend();
    WireEditor();
    WireCommunity();
    WireLevelPage();
    WireLevelSidePages();
    WireObjectsAndPlayer();
    WireLevelObjects();
    WireLevelFlowTells();
    WireCameraInputAndExit();
    WireActors();
    WireOutsideLogins();
    // Accounts: cloud save and anti-addiction.
    WireCloudSaveAndAntiAddiction();
    WireRealName();
    WireAccountLogin();
}

}  // namespace twofold
