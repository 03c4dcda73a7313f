#include "game/online/ADHelper.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/PlatformHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/level_ui/UIPageAD.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/level_ui/UIPageVideoPad.h"
#include "game/look/AudioController.h"
#include "game/online/BridgeRewardVideoService.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIPage.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

enum class Answer { Rewarded, Closed, Loaded, PlayGPAD, LoadGPAD };

class DesktopRewardVideoService final : public ADHelper::RewardVideoService {
  public:
    void Load() override {}
    bool IsReady() const override { return false; }
    void Play() override {
        engine::Log::Info("no rewarded videos on this platform");
        // The game muted itself for the video; the close gives the sound back.
        ADHelper::HandleRewardBasedVideoClosed();
    }
};

std::mutex answersMutex;
// Answers from other threads, oldest first; Tick moves them into the flags below.
std::vector<Answer> answers;
std::unique_ptr<ADHelper::RewardVideoService> service;
// The readiness CacheADReadyChange saw last.
bool lastReady = false;
// The answers not yet taken by Tick, main thread only.
bool isADClosed = false;
bool isRewarded = false;
bool isPlayGPAD = false;
bool isLoadGPAD = false;
// The gift page's free gift, as the wiring gives it.
ADHelper::FreeGiftTaker freeGiftTaker = nullptr;
// The thread the game runs on: answers from it act at once, others are queued.
std::thread::id mainThread = std::this_thread::get_id();

ADHelper::RewardVideoService& Service() {
    if (!service) {
        if (PlatformHelper::IsAndroid())
            service = std::make_unique<BridgeRewardVideoService>();
        else
            service = std::make_unique<DesktopRewardVideoService>();
    }
    return *service;
}

// Set while a native answer is handed over: it waits for Tick like one from another thread.
thread_local bool queueingNativeAnswer = false;

bool OnMainThread() {
    return std::this_thread::get_id() == mainThread;
}

// The time scale play stands at: 0 while the level flow is paused or a page that holds the
// game shows, else 1.
float ExpectedTimeScale() {
    if (GameController* controller = GameController::GetInstance();
        controller && controller->IsInState(GameControllerStatePause::GetInstance()))
        return 0.0f;
    UIRoot* root = UIRoot::GetInstance();
    if (!root) return 1.0f;
    const UIPage* holding[] = {root->GetPage<UIPageAD>(), root->GetPage<UIPageUGCAD>(),
                               root->GetPage<UIPageVideoPad>(), root->GetPage<UIPageDLCSuccess>()};
    for (const UIPage* page : holding) {
        if (page && page->IsShowing() && page->IsShowingGameObject()) return 0.0f;
    }
    return 1.0f;
}

// Today's suggested skin the video was for goes on as a trial, and the page shows again with
// its button turned to buying.
void ApplyPausePageReward(UIPagePauseGame* pausePage) {
    const int slot = GameData::todayTryOnTempSkinID;
    if (slot == 1 || slot == 2) {
        GameData::ChangeSkin(
            slot == 1 ? GameData::todaySkin_PagePause_1 : GameData::todaySkin_PagePause_2, true);
        (slot == 1 ? GameData::todayTryOnTempSkin1 : GameData::todayTryOnTempSkin2) = true;
        GameData::Save();
    }
    pausePage->Show();
}

// What play stands at again once the video is over: the sound back, and time running unless
// something holds it (a level paused behind its page stays still).
void ResumeAfterVideo() {
    AudioController::GetInstance()->SetMute(false);
    engine::Time::SetTimeScale(ExpectedTimeScale());
}

// The reward of the page the player is on; with none of them open it is dropped.
void GrantReward() {
    // The gift page showing its gift panel, in either scene, takes the video as the free gift.
    if (freeGiftTaker && freeGiftTaker()) return;
    UIRoot* root = UIRoot::GetInstance();
    if (!root) return;  // the start scene without its gift page: nothing
    UIPagePauseGame* pausePage = root->GetPage<UIPagePauseGame>();
    if (pausePage && pausePage->IsShowing()) return ApplyPausePageReward(pausePage);
    // A video watched for a skin slot: that skin goes on as a trial, and play stays still
    // until the page closes.
    UIPageUGCAD* skinPage = root->GetPage<UIPageUGCAD>();
    if (skinPage && skinPage->IsShowing()) {
        if (const int skin = skinPage->GetSlotSkin(skinPage->skinIndex); skin > 0) {
            GameData::ChangeSkin(skin, true);
            GameData::Save();
        }
        return;
    }
    if (UIPageScene* page = GameController::GetUIPageScene()) {
        page->ShowADTip();
        ResumeAfterVideo();
        GAHelper::SendEvent(MapDataUtils::GetLevelEventName(page->GetCurMapID(), "RFinish"));
    }
}

void SendLabelledEvent(const std::string& prefix) {
    if (const std::string label = ADHelper::GetRewardLabel(); !label.empty())
        GAHelper::SendEvent(prefix + label);
}

// The answer itself, on the main thread: its flag, and the sound and time back at once.
void Take(Answer answer) {
    switch (answer) {
        case Answer::Rewarded:
            isRewarded = true;
            ResumeAfterVideo();
            SendLabelledEvent("FinishGuideAD");
            break;
        case Answer::Closed:
            isADClosed = true;
            ResumeAfterVideo();
            break;
        case Answer::Loaded:
            engine::Log::Info("rewarded video loaded");
            if (UIRoot* root = UIRoot::GetInstance()) {
                if (UIPageAD* page = root->GetPage<UIPageAD>(); page && page->IsShowing()) {
                    page->OnADLoaded();
                    if (UIPagePhonePart* phone = root->GetPageFindingAgain<UIPagePhonePart>())
                        phone->CheckAD();
                }
            }
            break;
        case Answer::PlayGPAD:
            isPlayGPAD = true;
            break;
        case Answer::LoadGPAD:
            isLoadGPAD = true;
            break;
    }
}

void Answered(Answer answer) {
    if (OnMainThread() && !queueingNativeAnswer) return Take(answer);
    const std::lock_guard<std::mutex> lock(answersMutex);
    answers.push_back(answer);
}

}  // namespace

void ADHelper::SetFreeGiftTaker(FreeGiftTaker taker) {
    freeGiftTaker = taker;
}

void ADHelper::SetService(std::unique_ptr<RewardVideoService> next) {
    service = std::move(next);
}

void ADHelper::ResetToDefaults() {
    {
        const std::lock_guard<std::mutex> lock(answersMutex);
        answers.clear();
    }
    service.reset();
    lastReady = false;
    isADClosed = isRewarded = isPlayGPAD = isLoadGPAD = false;
    mainThread = std::this_thread::get_id();
}

void ADHelper::OnBegin() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION || GameSetting::IS_ANDROID_RIVPOD_VERSION)
        RequestRewardBasedVideo();
}

void ADHelper::Tick() {
    mainThread = std::this_thread::get_id();
    std::vector<Answer> taken;
    {
        const std::lock_guard<std::mutex> lock(answersMutex);
        taken.swap(answers);
    }
    for (Answer answer : taken)
        Take(answer);
    // Each flag is cleared before it is acted on, so an answer is acted on once.
    if (isPlayGPAD) {
        isPlayGPAD = false;
        if (GameSetting::IS_ANDROID_GP_VERSION) Service().Play();
    }
    if (isLoadGPAD) {
        isLoadGPAD = false;
        if (GameSetting::IS_ANDROID_GP_VERSION) Service().LoadRequestedByNative();
    }
    // A close and a reward in one frame: the ad button is put right before the reward.
    if (isADClosed) {
        isADClosed = false;
        AudioController::GetInstance()->SetMute(false);
        if (UIRoot* root = UIRoot::GetInstance()) {
            if (UIPagePhonePart* phone = root->GetPageFindingAgain<UIPagePhonePart>())
                phone->CheckAD();
        }
    }
    if (isRewarded) {
        isRewarded = false;
        AudioController::GetInstance()->SetMute(false);
        GrantReward();
    }
    CacheADReadyChange();
}

void ADHelper::CacheADReadyChange() {
    const bool isReady = IsExistRewardAD();
    if (isReady == lastReady) return;
    lastReady = isReady;
    UIRoot* root = UIRoot::GetInstance();
    if (!root) return;
    if (UIPageAD* page = root->GetPage<UIPageAD>(); page && page->IsShowing() && isReady)
        page->OnADLoaded();
    if (UIPageVideoPad* pad = root->GetPage<UIPageVideoPad>())
        isReady ? pad->OnADLoaded() : pad->OnADNull();
    if (UIPagePhonePart* phone = root->GetPageFindingAgain<UIPagePhonePart>()) phone->CheckAD();
}

void ADHelper::RequestRewardAD() {
    RequestRewardBasedVideo();
}

void ADHelper::RequestRewardBasedVideo() {
    Service().Load();
}

bool ADHelper::IsExistRewardAD() {
    return Service().IsReady();
}

void ADHelper::PlayRewardVideoAD() {
    // Muted whether or not a video follows; a play that starts none answers with a close.
    AudioController::GetInstance()->SetMute(true);
    if (GameSetting::IS_ANDROID_GP_VERSION && !GameSetting::IS_SKIP_AD &&
        !GameSetting::IS_ANDROID_VESSIMORA_VERSION && !GameSetting::IS_ANDROID_RIVPOD_VERSION)
        isPlayGPAD = true;  // Google's video is shown from the next frame's work
    else
        Service().Play();
    SendLabelledEvent("ClickGuideAD");
}

void ADHelper::HandleRewardBasedVideoRewarded() {
    Answered(Answer::Rewarded);
}

void ADHelper::HandleRewardBasedVideoClosed() {
    Answered(Answer::Closed);
}

void ADHelper::HandleRewardBasedVideoLoaded() {
    Answered(Answer::Loaded);
}

void ADHelper::PlayGPAD_INMainUIthread() {
    Answered(Answer::PlayGPAD);
}

void ADHelper::LoadGPAD_INMainUIthread() {
    Answered(Answer::LoadGPAD);
}

void ADHelper::QueueNativeAnswer(void (*handler)()) {
    queueingNativeAnswer = true;
    handler();
    queueingNativeAnswer = false;
}

int ADHelper::PendingCount() {
    const std::lock_guard<std::mutex> lock(answersMutex);
    // The raised flags are read on the main thread only; elsewhere only the queue counts.
    const int raised =
        OnMainThread() ? int{isADClosed} + int{isRewarded} + int{isPlayGPAD} + int{isLoadGPAD} : 0;
    return static_cast<int>(answers.size()) + raised;
}

std::string ADHelper::GetRewardLabel() {
    if (NetworkController::IsPlayingNetworkMap())
        return std::to_string(NetworkController::GetInstance()->GetCurMapInfo().sid);
    const UIPageScene* page = GameController::GetUIPageScene();
    return page ? MapDataUtils::GetMainAndDLCStage(page->GetCurMapID()) : std::string();
}

TWOFOLD_REGISTER_RESET(ADHelper, Statics, &ADHelper::ResetToDefaults);

}  // namespace twofold
