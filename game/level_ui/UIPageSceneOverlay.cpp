// The level page's tutorial overlays: arrows, lock markers (and the locks on the boxes and
// switches under them), the pointing hand, the emote bubble and the memory tip picture.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Pushable.h"
#include "game/objects/Switch.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Shows and hides the level page's overlay pictures, which are reused from one show to the next.
// The arrow and lock Show methods record what was asked in arrowPoss, arrowDirs and lockPoss, and
// the getters merge that record with where the visible pictures stand now. Locks do more than
// draw: showing a marker also locks the boxes and switches in its cell, and the unlock methods
// free them. The emotes share one bubble, with PlayEventBG laying its animation over what
// ShowEventBG sets up. The memory tip fades out in a routine that a new show has to stop first.
constexpr size_t OVERLAY_COUNT = 5;
constexpr int OVERLAY_LAYER = 0;
constexpr int TALK_LAYER = 2;
constexpr const char* ARROW_NAME = "arrow_01";
constexpr const char* ARROW_FRAMES = "arrow_";
constexpr const char* HAND_NAME = "tips_hand_01";
constexpr const char* HAND_FRAMES = "tips_hand_";
constexpr float HAND_SCALE = 2.0f;
constexpr float HAND_OFFSET_X = 70.0f;   // px, times the real screen ratio
constexpr float HAND_OFFSET_Y = -50.0f;  // px
constexpr const char* EVENT_PAD = "musi_event_pad";
constexpr const char* LOCK_PICTURE = "tutorial_lock";
constexpr const char* MEMORY_TIP_PICTURE = "memory_tip";
// What a memory point does and the key that puts one.
constexpr int LINE_MEMORY_TIP = 35;
constexpr float ANGLE_TOLERANCE = 1.0f;  // degrees
constexpr float MEMORY_TIP_FADE = 3.0f;  // alpha per second

const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 UP{0.0f, 1.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};
const engine::Vector2 DOWN{0.0f, -1.0f};

FrameAnimation* OverlayAnimation(engine::Image* image) {
    return FrameAnimation::OfPagePicture(image);
}

FrameAnimation* ExistingAnimation(const engine::Image* image) {
    return FrameAnimation::Existing(image);
}

template <size_t N>
bool HasAll(const std::array<engine::Ref<engine::Image>, N>& images) {
    return std::all_of(images.begin(), images.end(),
                       [](const engine::Ref<engine::Image>& image) { return bool(image); });
}

template <size_t N>
void HideAll(const std::array<engine::Ref<engine::Image>, N>& images) {
    for (const engine::Ref<engine::Image>& image : images)
        if (image) image->GetGameObject()->SetActive(false);
}

// An active object is not enough: its parents must be active and the image enabled too. A picture
// under a hidden parent therefore counts as not shown, and the position getters then fall back on
// the recorded value. Null gives false.
bool IsShown(const engine::Image* image) {
    return image && image->GetGameObject()->ActiveInHierarchy() && image->IsEnabled();
}

// Arrays of unequal length (tutorial data, restored snapshots) are read up to the shortest.
template <class... Lists>
size_t UsableCount(const Lists&... lists) {
    // The cap of OVERLAY_COUNT keeps the index inside the picture arrays. Lists of 3, 4 and 6
    // entries give 3, and two lists of 7 give 5.
    return std::min({OVERLAY_COUNT, lists.size()...});
}

// First child of the layer's container in the entity band, local position kept.
void IntoEntityBand(engine::Canvas* band, engine::Image* image) {
    // Without a band the picture stays under its present parent, and the callers go on to place it
    // there.
    if (!band || !image) return;
    engine::Transform* self = image->GetGameObject()->GetTransform();
    MathUtil::SetInParent(band->GetGameObject()->GetTransform(), self, OVERLAY_LAYER, false);
    UIUtils::SetSiblingIndex(self, 0);
}

engine::Vector2 CellOf(engine::Vector2 pos) {
    // Truncation goes towards zero, so 3.9 becomes 3 and -1.5 becomes -1. Both sides of a cell
    // comparison pass through here, which makes them whole numbers that can be compared with plain
    // ==.
    return {std::trunc(pos.x), std::trunc(pos.y)};
}

engine::Vector2 CellOfImage(const engine::Image* image) {
    const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
    return CellOf({cell.x, cell.y});
}

// Locks or unlocks the boxes, then the switches, standing in `cell`; every one when no cell.
void SetLockedIn(const engine::Vector2* cell, bool isLocked) {
    // The cell of an actor is taken from its picture at the moment of the call, so a box that has
    // been pushed counts where it stands now. Actors that are no longer live, or whose ability is
    // not found, are passed over.
    ActorManager* actors = ActorManager::GetInstance();
    for (const engine::Ref<Actor>& entry : actors->GetAbilityActors(AbilityType::PUSHABLE)) {
        if (!ActorManager::IsLive(entry)) continue;
        if (cell && !(CellOfImage(entry->GetImage()) == *cell)) continue;
        if (auto* box = entry->GetAbility<Pushable>(AbilityType::PUSHABLE))
            box->SetIsLocked(isLocked);
    }
    for (const engine::Ref<Actor>& entry : actors->GetAbilityActors(AbilityType::SWITCH)) {
        if (!ActorManager::IsLive(entry)) continue;
        if (cell && !(CellOfImage(entry->GetImage()) == *cell)) continue;
        if (auto* lever = entry->GetAbility<Switch>(AbilityType::SWITCH))
            lever->SetIsLocked(isLocked);
    }
}

// The picture and every text and image under it in white at `alpha`.
void SetWhite(engine::Image* picture, float alpha) {
    if (!picture) return;
    // The colour is replaced, not multiplied, so any tint on the picture or its children is lost
    // and only the alpha differs between calls.
    const engine::Color white{1.0f, 1.0f, 1.0f, alpha};
    for (engine::Image* image :
         picture->GetGameObject()->GetComponentsInChildren<engine::Image>(true))
        image->SetColor(white);
    for (engine::Text* text : picture->GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        text->SetColor(white);
}

}  // namespace

// ---- arrows ----

void UIPageScene::HideTutorialArrow() {
    HideAll(imageTutorialArrow);
}

void UIPageScene::ShowTutorialArrow(const std::vector<bool>& isShowArrow,
                                    const std::vector<engine::Vector2>& pos,
                                    const std::vector<engine::Vector2>& towardDir) {
    // This return comes before anything is hidden or recorded, so a refused call leaves both the
    // pictures and arrowPoss and arrowDirs as they were.
    if (RunMode::isPlayingFromEditor || !HasAll(imageTutorialArrow)) return;
    HideTutorialArrow();
    const size_t count = UsableCount(isShowArrow, pos, towardDir);
    // Slots with a false flag are recorded too, which keeps index i meaning the same arrow in the
    // flags, positions and directions that the getters return.
    arrowPoss.assign(pos.begin(), pos.begin() + static_cast<std::ptrdiff_t>(count));
    arrowDirs.assign(towardDir.begin(), towardDir.begin() + static_cast<std::ptrdiff_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (!isShowArrow[i]) continue;
        engine::Image* arrow = imageTutorialArrow[i].Get();
        engine::GameObject* object = arrow->GetGameObject();
        object->SetActive(true);
        IntoEntityBand(levelView.GetEntityBand(), arrow);
        // Arrow positions are used as given, while ShowTutorialLock takes grid cells and converts
        // them.
        UIUtils::SetPosition(object->GetRectTransform(), pos[i]);
        const engine::Vector2 dir = towardDir[i];
        // The comparison is exact, so only the four unit vectors turn the arrow. With another
        // direction, such as zero, the picture keeps the angle left from its last use. The angles
        // must match the ones GetArrowTowardDir(float) reads back.
        if (dir == RIGHT)
            UIUtils::SetAngle(object->GetTransform(), 0.0f);
        else if (dir == UP)
            UIUtils::SetAngle(object->GetTransform(), -90.0f);
        else if (dir == LEFT)
            UIUtils::SetAngle(object->GetTransform(), -180.0f);
        else if (dir == DOWN)
            UIUtils::SetAngle(object->GetTransform(), -270.0f);
        object->SetName(ARROW_NAME);
        if (FrameAnimation* animation = OverlayAnimation(arrow))
            animation->PlayAnimation(AtlasHelper::GetInstance()->GetUICommonAtlas(), ARROW_FRAMES,
                                     true, true, false);
    }
}

std::vector<bool> UIPageScene::GetIsShowingArrow() const {
    // The result is never empty. With nothing recorded the three arrow getters each return one
    // default entry, and giving those back to ShowTutorialArrow makes a single slot that stays
    // hidden.
    if (arrowPoss.empty() || !HasAll(imageTutorialArrow)) return {false};
    std::vector<bool> shows;
    for (size_t i = 0; i < arrowPoss.size(); ++i)
        shows.push_back(IsShown(imageTutorialArrow[i].Get()));
    return shows;
}

std::vector<engine::Vector2> UIPageScene::GetArrowPos() const {
    if (arrowPoss.empty() || !HasAll(imageTutorialArrow)) return {engine::Vector2{}};
    // Starts from the recorded positions and replaces only those of visible arrows, so an arrow
    // that has been moved since reports its new place and a hidden one the place it was given.
    std::vector<engine::Vector2> poss = arrowPoss;
    for (size_t i = 0; i < poss.size(); ++i) {
        const engine::Image* arrow = imageTutorialArrow[i].Get();
        if (IsShown(arrow))
            poss[i] = UIUtils::GetPosition(arrow->GetGameObject()->GetRectTransform());
    }
    return poss;
}

std::vector<engine::Vector2> UIPageScene::GetArrowTowardDir() const {
    if (arrowDirs.empty() || !HasAll(imageTutorialArrow)) return {engine::Vector2{}};
    // For a visible arrow the direction is worked out from its present angle, not from the record,
    // so a turn made after ShowTutorialArrow is noticed.
    std::vector<engine::Vector2> dirs = arrowDirs;
    for (size_t i = 0; i < dirs.size(); ++i) {
        const engine::Image* arrow = imageTutorialArrow[i].Get();
        // A zero direction turned nothing and is kept as given.
        if (IsShown(arrow) && !(dirs[i] == engine::Vector2{}))
            dirs[i] = GetArrowTowardDir(UIUtils::GetAngle(arrow->GetGameObject()->GetTransform()));
    }
    return dirs;
}

engine::Vector2 UIPageScene::GetArrowTowardDir(float angle) {
    // The tolerance absorbs rounding in an angle read back from a transform: -90.4 is within 1
    // degree of -90 and gives UP, while -45 matches nothing and gives the zero vector.
    const auto near = [angle](float target) {
        return std::fabs(angle - target) <= ANGLE_TOLERANCE;
    };
    // Facing right has two readings, since an angle a little short of a full turn, such as -359.6,
    // is the same heading as 0.
    if (near(0.0f) || near(-360.0f)) return RIGHT;
    if (near(-90.0f)) return UP;
    if (near(-180.0f)) return LEFT;
    if (near(-270.0f)) return DOWN;
    return {};
}

// ---- lock markers ----

void UIPageScene::HideTutorialLock() {
    // Only the markers disappear here. The boxes and switches under them stay locked until
    // ShowTutorialUnLock or ShowTutorialUnLockAll is called.
    HideAll(imageTutorialLock);
}

void UIPageScene::ShowTutorialLock(const std::vector<bool>& isShowArrow,
                                   const std::vector<engine::Vector2>& pos) {
    if (RunMode::isPlayingFromEditor || !HasAll(imageTutorialLock)) return;
    HideTutorialLock();
    const size_t count = UsableCount(isShowArrow, pos);
    // Whole cells are stored, so a position of (4.6, 2.2) is kept as (4, 2). The same value then
    // picks the actors to lock and places the marker, which keeps the two in agreement.
    lockPoss.clear();
    for (size_t i = 0; i < count; ++i)
        lockPoss.push_back(CellOf(pos[i]));
    for (size_t i = 0; i < count; ++i) {
        if (!isShowArrow[i]) continue;
        const engine::Vector2 cell = lockPoss[i];
        // Locking depends on the flag alone, and an empty cell simply gets a marker. Cells with a
        // false flag are recorded but lock nothing.
        SetLockedIn(&cell, true);
        engine::Image* marker = imageTutorialLock[i].Get();
        engine::GameObject* object = marker->GetGameObject();
        marker->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, LOCK_PICTURE));
        object->SetActive(true);
        IntoEntityBand(levelView.GetEntityBand(), marker);
        const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(
            engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
        UIUtils::SetPosition(object->GetRectTransform(), centre.XY());
    }
}

void UIPageScene::ShowTutorialUnLock(const std::vector<int>& index) {
    // Unlike showing, unlocking is not barred in a test play from the editor.
    if (!HasAll(imageTutorialLock)) return;
    for (int i : index) {
        // Indexes outside 0 to 4 are ignored in both passes, and a repeated index does no harm
        // because hiding and unlocking give the same result twice.
        if (i < 0 || i >= static_cast<int>(OVERLAY_COUNT)) continue;
        imageTutorialLock[static_cast<size_t>(i)]->GetGameObject()->SetActive(false);
    }
    for (int i : index) {
        if (i < 0 || i >= static_cast<int>(OVERLAY_COUNT)) continue;
        // The cell comes from the marker's own position, which hiding it in the first pass does
        // not change. lockPoss is not consulted, so the list may be shorter than the index.
        const engine::Vector2 cell = CellOfImage(imageTutorialLock[static_cast<size_t>(i)].Get());
        SetLockedIn(&cell, false);
    }
}

void UIPageScene::ShowTutorialUnLockAll() {
    ShowTutorialUnLock({0, 1, 2, 3, 4});
    // This sweep also frees actors that no longer stand under a marker, for example a box that has
    // left its cell, and it runs even when a marker picture is missing and the call above did
    // nothing.
    SetLockedIn(nullptr, false);
}

std::vector<bool> UIPageScene::GetIsShowingLock() const {
    if (lockPoss.empty() || !HasAll(imageTutorialLock)) return {false};
    std::vector<bool> shows;
    for (size_t i = 0; i < lockPoss.size(); ++i)
        shows.push_back(IsShown(imageTutorialLock[i].Get()));
    return shows;
}

std::vector<engine::Vector2> UIPageScene::GetLockPos() const {
    if (lockPoss.empty() || !HasAll(imageTutorialLock)) return {engine::Vector2{}};
    std::vector<engine::Vector2> cells = lockPoss;
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Image* marker = imageTutorialLock[i].Get();
        // A visible marker reports the cell it stands in now, and a hidden one the cell last
        // recorded for it.
        if (IsShown(marker)) cells[i] = CellOfImage(marker);
    }
    return cells;
}

// ---- hand ----

void UIPageScene::CreatHand() {
    // Made on first use and kept afterwards. Without the phone part there is no parent for it, so
    // nothing is made and a later ShowHandClick tries again.
    if (imageHand || !uiPagePhonePart) return;
    engine::Image* hand = UIUtils::CreatImage();
    hand->GetGameObject()->SetName(HAND_NAME);
    hand->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, HAND_NAME));
    // The hand lies over the control it points at, so it must not catch the touch meant for that
    // control.
    hand->SetRaycastTarget(false);
    UIUtils::SetParent(hand->GetGameObject()->GetTransform(),
                       uiPagePhonePart->GetGameObject()->GetTransform(), false);
    UIUtils::SetNativeSize(hand);
    hand->GetGameObject()->GetTransform()->SetLocalScale({HAND_SCALE, HAND_SCALE, 1.0f});
    imageHand = hand;
}

void UIPageScene::ShowHandClick(engine::Vector2 pos) {
    // The target is stored without the hand's offset, and before the hand is known to exist, so
    // the request is remembered even when nothing can be drawn.
    handClickPos = pos;
    CreatHand();
    engine::Image* hand = imageHand.Get();
    if (!hand) return;
    // A tween still moving the hand would carry it off the position set next, so it is ended
    // first.
    engine::Tweens::Kill(hand->GetGameObject()->GetTransform());
    // With a screen ratio of 1, a target of (100, 200) puts the hand at (170, 150). Only the x
    // offset grows with the ratio.
    UIUtils::SetPosition(
        hand->GetGameObject()->GetRectTransform(),
        {pos.x + HAND_OFFSET_X * MathUtil::GetRealScreenRatio(), pos.y + HAND_OFFSET_Y});
    if (FrameAnimation* animation = OverlayAnimation(hand)) {
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetUIPhoneAtlas(), HAND_FRAMES, true,
                                 true, false);
        animation->SetIsStaticSize(true);
    }
    hand->GetGameObject()->SetActive(true);
}

void UIPageScene::ShowHandMove() {
    // This shows the background of the direction buttons, not the hand picture, and HideHand does
    // not hide it again.
    if (imageDirButtonBG) imageDirButtonBG->GetGameObject()->SetActive(true);
}

void UIPageScene::HideHand() {
    handClickPos.reset();
    if (imageHand) imageHand->GetGameObject()->SetActive(false);
}

engine::Image* UIPageScene::GetHand() const {
    return imageHand.Get();
}

// ---- emote bubble ----

void UIPageScene::ShowEventBG(engine::RectTransform* parent, engine::Vector2 pos,
                              const std::string& spriteName) {
    // Recorded before the bubble is looked for. The animated emotes arrive with EVENT_PAD, so the
    // name tells that a bubble was asked for but not which emote plays on it.
    eventBGSprite = spriteName;
    engine::Image* bubble = imageEventBG.Get();
    if (!bubble) return;
    engine::GameObject* object = bubble->GetGameObject();
    object->SetActive(true);
    // A null parent leaves the bubble where the last emote put it, which after ShowEventBG_Dot can
    // be the player band.
    if (parent) UIUtils::SetParent(object->GetTransform(), parent, false);
    UIUtils::SetPosition(object->GetRectTransform(), pos);
    object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // An emote still running would draw its next frame over the sprite set below.
    if (FrameAnimation* animation = ExistingAnimation(bubble)) animation->StopAnimation();
    bubble->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, spriteName));
    UIUtils::SetAngle(object->GetTransform(), 0.0f);
}

void UIPageScene::ShowEventBG_Surprise(engine::RectTransform* parent, engine::Vector2 pos) {
    PlayEventBG(parent, pos, "warning_", false, 3.0f);
    AudioController::GetInstance()->Play(SoundType::event_suprise);
}

void UIPageScene::ShowEventBG_Qusetion(engine::RectTransform* parent, engine::Vector2 pos) {
    PlayEventBG(parent, pos, "wenhao_", false, 1.8f);
    AudioController::GetInstance()->Play(SoundType::event_question);
}

void UIPageScene::ShowEventBG_Confuse(engine::RectTransform* parent, engine::Vector2 pos) {
    // A call repeated while the bubble animates would restart the loop from its first frame. The
    // test does not ask which emote is playing, so a surprise or question in progress is left to
    // run as well.
    if (IsEventBGAnimating()) return;
    PlayEventBG(parent, pos, "yun_", true, 1.0f);
}

void UIPageScene::ShowEventBG_Sleep(engine::RectTransform* parent, engine::Vector2 pos) {
    if (IsEventBGAnimating()) return;
    PlayEventBG(parent, pos, "sleep_", true, 1.0f);
}

void UIPageScene::ShowEventBG_Dot(engine::RectTransform* parent, engine::Vector2 pos) {
    PlayEventBG(parent, pos, "talk_", true, 1.0f);
    if (!GameData::isFinishAllTutorial)
        AudioController::GetInstance()->Play(SoundType::door_inside_call_name);
    engine::Image* bubble = imageEventBG.Get();
    if (!bubble || !levelView.GetPlayerBand()) return;
    // Drawn over the player.
    if (Actor* actor = bubble->GetGameObject()->GetComponent<Actor>()) actor->SetLayer(TALK_LAYER);
    // This has to follow PlayEventBG, which may put the bubble under `parent` and would undo the
    // move.
    MathUtil::SetInParent(levelView.GetPlayerBand()->GetGameObject()->GetTransform(),
                          bubble->GetGameObject()->GetTransform(), TALK_LAYER, true);
}

void UIPageScene::PlayEventBG(engine::RectTransform* parent, engine::Vector2 pos,
                              const char* frames, bool isLoop, float speed) {
    // The order matters: ShowEventBG stops the old animation and sets the still picture, so
    // calling it after PlayAnimation would end the new emote at once.
    ShowEventBG(parent, pos, EVENT_PAD);
    FrameAnimation* animation = OverlayAnimation(imageEventBG.Get());
    if (!animation) return;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetUICommonAtlas(), frames, true, isLoop,
                             false);
    animation->SetScale(speed);
}

bool UIPageScene::IsEventBGAnimating() const {
    const FrameAnimation* animation = ExistingAnimation(imageEventBG.Get());
    // All three conditions are needed, since a hidden bubble may still have an animation that
    // reports playing.
    return IsShown(imageEventBG.Get()) && animation && animation->IsPlaying();
}

void UIPageScene::HideEventBG() {
    eventBGSprite.clear();
    if (imageEventBG) imageEventBG->GetGameObject()->SetActive(false);
}

engine::Image* UIPageScene::GetEventBG() const {
    return imageEventBG.Get();
}

// ---- memory tip ----

void UIPageScene::ShowimageMemoryTip() {
    // The close button's interactable flag doubles as the sign that no fade is running: it is set
    // here, cleared by HideimageMemoryTip and tested there.
    if (buttonCloseMemoryTip) buttonCloseMemoryTip->SetInteractable(true);
    if (!imageMemoryTip) return;
    // Zero means no routine. A fade left running would go on lowering the alpha that is set back
    // to 1 below.
    if (fadeMemoryTipRoutine != 0) StopRoutine(fadeMemoryTipRoutine);
    fadeMemoryTipRoutine = 0;
    // The sprite is fetched on the first show only, while colour and text are set each time, all
    // before the picture is made active.
    if (!imageMemoryTip->GetSprite())
        imageMemoryTip->SetSprite(
            AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, MEMORY_TIP_PICTURE));
    SetWhite(imageMemoryTip.Get(), 1.0f);
    for (engine::Text* text :
         imageMemoryTip->GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        TextHelper::SetText(text, GameString::GetString(LINE_MEMORY_TIP));
    imageMemoryTip->GetGameObject()->SetActive(true);
}

void UIPageScene::HideimageMemoryTip() {
    // A second fade would run beside the first.
    if (buttonCloseMemoryTip && !buttonCloseMemoryTip->GetInteractable()) return;
    if (buttonCloseMemoryTip) buttonCloseMemoryTip->SetInteractable(false);
    if (!imageMemoryTip) return;
    fadeMemoryTipRoutine = StartRoutine(FadeMemoryTip());
}

engine::Routine UIPageScene::FadeMemoryTip() {
    while (imageMemoryTip) {
        engine::Image* picture = imageMemoryTip.Get();
        // The alpha is read back from the picture, so the picture itself holds the progress of the
        // fade. At 3 per second a frame of 0.02 s takes off 0.06, and the whole fade lasts about a
        // third of a second.
        const float alpha = UIUtils::GetAlpha(picture);
        if (alpha <= 0.0f) {
            picture->GetGameObject()->SetActive(false);
            break;
        }
        SetWhite(picture, alpha - MEMORY_TIP_FADE * TimeHelper::GetDeltaTime());
        // The loop tests imageMemoryTip again after each wait, so the routine ends quietly if the
        // picture has gone in the meantime.
        co_await engine::NextFrame();
    }
    fadeMemoryTipRoutine = 0;
}

}  // namespace twofold
