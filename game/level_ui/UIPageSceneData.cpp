// The level page's stage data panel: the stage digits, the collected count, the three memory
// slots, the key mark and the head's idle animation; on community levels the community panel or
// the timer-only panel. Also the level's play time, deaths and rewinds.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// A slot takes fifty steps from 0 to 1, so the time depends on the frame rate: about 0.8 s at 60
// frames a second.
constexpr float MEMORY_FILL_STEP = 0.02f;  // a frame
// Sums of 0.02 steps miss 0 and 1 by a rounding error; closer than this is arriving.
constexpr float MEMORY_FILL_SLACK = 1e-4f;
constexpr float HEAD_FIRST_DELAY = 1.0f;      // s
constexpr float HEAD_REPEAT_INTERVAL = 4.0f;  // s
constexpr int MEMORY_TIP_MAP = 2;
constexpr int JOYSTICK_MODE_INVISIBLE = 2;
constexpr const char* DIGIT_PREFIX = "stage_nb_";
constexpr const char* MEMORY_SPRITE = "soul_01";
constexpr const char* MEMORY_FRAMES = "soul_";
constexpr const char* HEAD_FRAMES = "head_";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The digit is joined to the prefix to name the sprite, so 7 asks the scene atlas for stage_nb_7.
// A picture that is not set is skipped.
void SetDigit(const engine::Ref<engine::Image>& image, int digit) {
    if (image)
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(
            AtlasTpye::SCENE, DIGIT_PREFIX + std::to_string(digit)));
}

bool IsCommunity() {
    return RunMode::isPlayNetworkMap;
}

// The frame animation of a panel picture, made on first use, at its picture's own size.
FrameAnimation* PanelAnimation(engine::Image* image) {
    FrameAnimation* animation = FrameAnimation::OfPagePicture(image);
    if (animation) animation->SetIsStaticSize(true);
    return animation;
}

FrameAnimation* ExistingAnimation(engine::Image* image) {
    return FrameAnimation::Existing(image);
}

// The pack's digit: the first two packs show 2 and 1; 0 for an id no pack holds.
int PackDigit(int mapID) {
    // The first two packs are matched before the formula below, which would give 1 for map 201 and
    // 2 for map 211. Map 221 gives 20 / 10 + 1 = 3 and map 290 gives 89 / 10 + 1 = 9.
    if (mapID >= 201 && mapID <= 210) return 2;
    if (mapID >= 211 && mapID <= 220) return 1;
    if (mapID >= 221 && mapID <= 290) return (mapID - 201) / 10 + 1;
    return 0;
}

}  // namespace

// OnPause and OnResume both call this. The memory targets and the put-memory button are settled
// before the early return for the editor, so they stay current there too.
void UIPageScene::RefreshData() {
    GameDataController* data = GameDataController::GetInstance();
    targetFillAmountMemoryImage.fill(0.0f);
    const int remaining = GetCurMapMemoryCount() - data->GetMemoryPointCount();
    // With an allowance of 3 and one memory placed, remaining is 2 and the targets become 1, 1, 0.
    // Zero, negative or larger counts leave all three at 0, which also keeps the index within the
    // three slots.
    if (remaining >= 1 && remaining <= 3) {
        for (int i = 0; i < remaining; ++i)
            targetFillAmountMemoryImage[static_cast<size_t>(i)] = 1.0f;
    }
    if (data->IsCanPutMemoryPoint())
        SetButtonEnable(ButtonType::Button_PutMemory);
    else
        SetButtonDisable(ButtonType::Button_PutMemory);
    if (GameSetting::IS_OPEN_EDITOR) {
        UIUtils::SetShown(imageDataBG, false);
        UIUtils::SetShown(imageDataBGUGC, false);
        return;
    }

    const int mapID = GetCurMapID();
    // A time scale of 0 hides the panel as well, so a refresh on resume brings it back only if
    // time is already running again by then.
    if (IsCurMapIsHome() || IsCurIsTownMap() || TimeHelper::IsTimeScale(0.0f) ||
        MapDataUtils::IsToDLCMap(mapID)) {
        HideDataBG();
    } else {
        ShowDataBG();
    }

    const std::string collected = std::to_string(data->GetCollectCount());
    // The texts are written whether the panel was shown or hidden above. Community and pack levels
    // take the second number from the live collectables, story levels from MapDataUtils.
    if (IsCommunity()) {
        SetText(textCollectCountUGC,
                collected + "  " +
                    std::to_string(ActorManager::GetInstance()->CountLive(AbilityType::COLLECT)));
        SetText(textMemoryCountUGC, std::to_string(remaining));
        SetText(textSoulCount, std::to_string(remaining));
    } else if (MapDataUtils::IsDLC(mapID)) {
        SetText(textCollectCount,
                collected + "  " +
                    std::to_string(ActorManager::GetInstance()->CountLive(AbilityType::COLLECT)));
        RefreshPackDigits(mapID);
    } else {
        SetText(textCollectCount,
                collected + " " + std::to_string(MapDataUtils::GetCollectTotalCount(mapID)));
        RefreshStoryDigits(mapID);
    }

    if (!IsCommunity()) {
        for (const engine::Ref<engine::Image>& slot :
             {imageDataBG_Memory1, imageDataBG_Memory2, imageDataBG_Memory3}) {
            StopMemoryLoopAnimation(slot.Get());
            PlayMemoryLoopAnimation(slot.Get());
        }
    }

    // The key counts as taken once no inside object remains, so the mark is worked out from the
    // actors at each refresh, not kept as a flag.
    const bool isKeyTaken = !ActorManager::GetInstance()->IsRemainInsideObject();
    if (IsCommunity()) {
        UIUtils::SetShown(imageDataBGUGC_Key, isKeyTaken);
        SetText(textGetKeyCount, isKeyTaken ? "1" : "0");
    } else {
        UIUtils::SetShown(imageDataBG_Key, isKeyTaken);
    }
}

// Levels one to nine need imageLevel2 alone, the tenth needs two pictures. Map 205 shows pack 2
// and level 5; map 210 has 210 % 10 = 0 and shows pack 2, then 1 and 0.
void UIPageScene::RefreshPackDigits(int mapID) {
    UIUtils::SetShown(imageLevel3, false);
    // An id outside the packs leaves imageLevel1 with the sprite it already has.
    if (const int pack = PackDigit(mapID); pack > 0) SetDigit(imageLevel1, pack);
    const int level = mapID % 10;
    if (level == 0) {
        SetDigit(imageLevel2, 1);
        UIUtils::SetShown(imageLevel4, true);
        SetDigit(imageLevel4, 0);
    } else {
        SetDigit(imageLevel2, level);
        UIUtils::SetShown(imageLevel4, false);
    }
}

void UIPageScene::RefreshStoryDigits(int mapID) {
    SetDigit(imageLevel1, MapDataUtils::GetBigLevelFromMapID(mapID));
    SetDigit(imageLevel2, MapDataUtils::GetSmallLevelFromMapID(mapID));
    UIUtils::SetShown(imageLevel3, false);
    UIUtils::SetShown(imageLevel4, false);
}

void UIPageScene::ShowDataBG() {
    if (!IsCommunity()) {
        UIUtils::SetShown(imageDataBG, true);
    } else if (GameData::joyStickMode == JOYSTICK_MODE_INVISIBLE) {
        UIUtils::SetShown(imageDataBGUGC, false);
        UIUtils::SetShown(imageTimerMaster, true);
    } else {
        UIUtils::SetShown(imageTimerMaster, false);
        UIUtils::SetShown(imageDataBGUGC, true);
    }
    ShowBtnCheckPointSave();
    ShowBtnSoulTip();
    // RefreshData can call this many times, and without the cancel each call would add another
    // repeating timer. The wait starts over too, so the head plays 1 s, 5 s, 9 s and so on after
    // the latest call.
    CancelInvoke("PlayHeadAnimation");
    Invoke(
        "PlayHeadAnimation", HEAD_FIRST_DELAY, [this] { PlayHeadAnimation(); },
        HEAD_REPEAT_INTERVAL);
    if (GetCurMapID() == MEMORY_TIP_MAP && GameData::curLevel <= 1 && !isShowedMemoryTip) {
        // Set before the tip opens, so later refreshes of the same page do not open it again.
        isShowedMemoryTip = true;
        ShowimageMemoryTip();
    }
}

void UIPageScene::HideDataBG() {
    if (GameSetting::IS_OPEN_EDITOR) return;
    if (FrameAnimation* head = ExistingAnimation(PanelHead())) head->StopAnimation();
    // Without this the repeating timer would start the head again on a hidden panel.
    CancelInvoke("PlayHeadAnimation");
    UIUtils::SetShown(imageDataBG, false);
    UIUtils::SetShown(imageDataBGUGC, false);
    UIUtils::SetShown(buttonCheckPointSave, false);
    UIUtils::SetShown(buttonSoulTip, false);
}

// Answers false in the timer-only mode, because ShowDataBG hides imageDataBGUGC there.
bool UIPageScene::IsDataBGShowing() const {
    const engine::Ref<engine::Image>& panel = IsCommunity() ? imageDataBGUGC : imageDataBG;
    return panel && panel->IsActiveAndEnabled();
}

// CheckMemory only turns these markers on, so they have to be cleared here before a map with a
// larger allowance, or the old markers stay.
void UIPageScene::HideAllMemoryNull() {
    UIUtils::SetShown(imageDataBG_MemoryNull1, false);
    UIUtils::SetShown(imageDataBG_MemoryNull2, false);
    UIUtils::SetShown(imageDataBG_MemoryNull3, false);
}

void UIPageScene::PlayMemoryLoopAnimation(engine::Image* image) {
    if (!image) return;
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, MEMORY_SPRITE));
    if (FrameAnimation* animation = PanelAnimation(image))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), MEMORY_FRAMES, true,
                                 true, false);
}

void UIPageScene::StopMemoryLoopAnimation(engine::Image* image) {
    if (FrameAnimation* animation = ExistingAnimation(image)) animation->StopAnimation();
}

void UIPageScene::PlayHeadAnimation() {
    if (FrameAnimation* animation = PanelAnimation(PanelHead()))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), HEAD_FRAMES, true,
                                 false, false);
}

// Moves each slot one step toward the target RefreshData set. Tick calls it only while time is
// running, so the fill freezes during a pause. Community levels leave early, as they show the
// remaining count as text.
void UIPageScene::CheckMemory() {
    if (RunMode::isPlayingFromEditor || !levelView.GetMapData() || IsCommunity()) return;
    const std::array<engine::Image*, 3> slots = {
        imageDataBG_Memory1.Get(), imageDataBG_Memory2.Get(), imageDataBG_Memory3.Get()};
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::Image* slot = slots[i];
        const float target = targetFillAmountMemoryImage[i];
        if (!slot || slot->GetFillAmount() == target) continue;
        const float fill = slot->GetFillAmount();
        // The last step assigns the target itself, which lets the exact comparison above become
        // true. At about 0.98 on the way to 1 the distance is about 0.02, within the 0.0201
        // allowed, so the fill becomes exactly 1 and does not swing around it.
        const float next = std::fabs(target - fill) <= MEMORY_FILL_STEP + MEMORY_FILL_SLACK
                               ? target
                               : fill + std::copysign(MEMORY_FILL_STEP, target - fill);
        slot->SetFillAmount(next);
        if (slot->GetFillAmount() != target) continue;
        // The slots the map does not allow show as empty markers.
        const int allowance = GetCurMapMemoryCount();
        if (allowance == 1) {
            UIUtils::SetShown(imageDataBG_MemoryNull2, true);
            UIUtils::SetShown(imageDataBG_MemoryNull3, true);
        } else if (allowance == 2) {
            UIUtils::SetShown(imageDataBG_MemoryNull3, true);
        }
    }
}

void UIPageScene::OnPlayingTimeChange(float dt) {
    playingTime += dt;
    // The fraction is cut off, not rounded: 59.9 s is passed on as 59. playingTime itself keeps
    // the fraction, so short frames still add up.
    const std::string shown =
        TimeHelper::TransTimeSecondIntToString(static_cast<int64_t>(playingTime));
    SetText(textTimer, shown);
    SetText(textTimerMaster, shown);
}

void UIPageScene::InitPlayingData() {
    playingTime = 0.0f;
    curStageDeathCount = 0;
    curStageRecallCount = 0;
}

// Chosen anew at each call, so the pointer must not be kept across a change of isPlayNetworkMap.
engine::Image* UIPageScene::PanelHead() const {
    return (IsCommunity() ? imageDataBGUGC_Head : imageDataBG_Head).Get();
}

engine::Image* UIPageScene::PanelMask() const {
    return (IsCommunity() ? imageDataBGUGC_Mask : imageDataBG_Mask).Get();
}

engine::Image* UIPageScene::PanelReadSceneMark() const {
    return (IsCommunity() ? imageDataBGUGC_R : imageDataBG_R).Get();
}

engine::Image* UIPageScene::PanelReadSceneItem() const {
    return (IsCommunity() ? imageDataBGUGC_ReadSceneItem : imageDataBG_ReadSceneItem).Get();
}

}  // namespace twofold
