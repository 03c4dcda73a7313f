#include "game/online/ADHelper.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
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
std::vector<Answer> answers;
std::unique_ptr<ADHelper::RewardVideoService> service;
// The readiness CacheADReadyChange saw last.
bool lastReady = false;

ADHelper::RewardVideoService& Service() {
    // TODO(wire): on Android the bridge's rows serve the videos of each build (AndroidHelper::
    // CallIsExistRewardAD / LoadADCSJ, isExistAD / IsRewardVideoReady / IsGPADReady,
    // CallPlayRewardAD / PlayVedioCSJ / PlayGPAD).
    if (!service) service = std::make_unique<DesktopRewardVideoService>();
    return *service;
}

void Queue(Answer answer) {
    const std::lock_guard<std::mutex> lock(answersMutex);
    answers.push_back(answer);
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

void ApplyReward() {
    AudioController::GetInstance()->SetMute(false);
    // Not simply 1: a level still paused behind its page must not run on.
    engine::Time::SetTimeScale(ExpectedTimeScale());
    GAHelper::SendEvent("FinishGuideAD" + ADHelper::GetRewardLabel());
    // TODO(wire): the gift page's free gift arrives with the community pages.
    UIRoot* root = UIRoot::GetInstance();
    UIPagePauseGame* pausePage = root ? root->GetPage<UIPagePauseGame>() : nullptr;
    if (pausePage && pausePage->IsShowing()) return ApplyPausePageReward(pausePage);
    // A video watched for a skin slot: that skin goes on as a trial, and play stays still
    // until the page closes.
    UIPageUGCAD* skinPage = root ? root->GetPage<UIPageUGCAD>() : nullptr;
    if (skinPage && skinPage->IsShowing()) {
        if (const int skin = skinPage->GetSlotSkin(skinPage->skinIndex); skin > 0) {
            GameData::ChangeSkin(skin, true);
            GameData::Save();
        }
        return;
    }
    if (UIPageScene* page = GameController::GetUIPageScene()) {
        page->ShowADTip();
        const int mapID = page->GetCurMapID();
        GAHelper::SendEvent(MapDataUtils::GetLevelEventName(mapID, "RFinish"));
    }
}

void Apply(Answer answer) {
    switch (answer) {
        case Answer::Rewarded:
            ApplyReward();
            break;
        case Answer::Loaded:
            if (UIRoot* root = UIRoot::GetInstance()) {
                if (UIPageAD* page = root->GetPage<UIPageAD>(); page && page->IsShowing())
                    page->OnADLoaded();
                if (UIPagePhonePart* phone = root->GetPageFindingAgain<UIPagePhonePart>())
                    phone->CheckAD();
            }
            break;
        case Answer::Closed:
            // TODO(wire): the touch controls' advert button refresh (UIPagePhonePart::CheckAD).
            AudioController::GetInstance()->SetMute(false);
            break;
        case Answer::PlayGPAD:
            if (GameSetting::IS_ANDROID_GP_VERSION) Service().Play();
            break;
        case Answer::LoadGPAD:
            if (GameSetting::IS_ANDROID_GP_VERSION) Service().Load();
            break;
    }
}

}  // namespace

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
}

void ADHelper::OnBegin() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION || GameSetting::IS_ANDROID_RIVPOD_VERSION)
        RequestRewardAD();
}

void ADHelper::Tick() {
    std::vector<Answer> taken;
    {
        const std::lock_guard<std::mutex> lock(answersMutex);
        taken.swap(answers);
    }
    // Answers queued while these are applied (a desktop close) wait for the next Tick.
    for (Answer answer : taken)
        Apply(answer);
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
    Service().Load();
}

bool ADHelper::IsExistRewardAD() {
    return Service().IsReady();
}

void ADHelper::PlayRewardVideoAD() {
    AudioController::GetInstance()->SetMute(true);
    GAHelper::SendEvent("ClickGuideAD" + GetRewardLabel());
    if (GameSetting::IS_ANDROID_GP_VERSION && !GameSetting::IS_SKIP_AD)
        Queue(Answer::PlayGPAD);
    else
        Service().Play();
}

void ADHelper::HandleRewardBasedVideoRewarded() {
    Queue(Answer::Rewarded);
}

void ADHelper::HandleRewardBasedVideoClosed() {
    Queue(Answer::Closed);
}

void ADHelper::HandleRewardBasedVideoLoaded() {
    Queue(Answer::Loaded);
}

void ADHelper::PlayGPAD_INMainUIthread() {
    Queue(Answer::PlayGPAD);
}

void ADHelper::LoadGPAD_INMainUIthread() {
    Queue(Answer::LoadGPAD);
}

int ADHelper::PendingCount() {
    const std::lock_guard<std::mutex> lock(answersMutex);
    return static_cast<int>(answers.size());
}

std::string ADHelper::GetRewardLabel() {
    if (NetworkController::IsPlayingNetworkMap())
        return std::to_string(NetworkController::GetInstance()->GetCurMapInfo().sid);
    const UIPageScene* page = GameController::GetUIPageScene();
    return MapDataUtils::GetMainAndDLCStage(page ? page->GetCurMapID() : 0);
}

TWOFOLD_REGISTER_RESET(ADHelper, Statics, &ADHelper::ResetToDefaults);

}  // namespace twofold
