/*
 * Plays two scripted scenes of the first level as steps on a clock. Each enter method zeroes
 * timeInStroy, places the pictures and clears the flags its update uses, so it has to run before
 * that update. The updates advance the clock and compare it with the S5_ and S6_ thresholds, while
 * flags keep one-time steps from repeating on later frames. Both end methods hand play back, hide
 * the event bubble and try a tutorial. The god and star pictures are shared state: scene 6 reuses
 * the god left by scene 5 and makes one only if there is none.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "game/content/GameString.h"
#include "game/content/TutorialType.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "game/look/FrameAnimation.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateFall.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The pictures' object names, whose stems up to the last "_" are their frame prefixes.
constexpr const char* GOD_NAME = "god_fly_01";
constexpr const char* STAR_NAME = "shine_memory_01";
// Sprites the pictures are made with.
constexpr const char* GOD_SPRITE_SCENE5 = "god";
constexpr const char* GOD_SPRITE_SCENE6 = "god_fly_01";
constexpr const char* STAR_SPRITE = "shine_memory_01";

// Cells of the first level.
constexpr int GOD_COL = 16, GOD_ROW = 10;
constexpr int STAR_COL = 15, STAR_ROW = 10;
constexpr int GOD_AWAY_COL = 19, GOD_AWAY_ROW = 6;
constexpr int STAR_WAIT_COL = 18, STAR_WAIT_ROW = 6;
constexpr int GOD_BACK_COL = 14, GOD_BACK_ROW = 4;
constexpr float GOD_AWAY_TIME = 3.0f;  // s

// Scene 5's clock (s).
constexpr float S5_QUESTION = 3.0f;
// From 4.5 s to 5.0 s the player runs right; from 5.0 s the hop to the left takes over.
constexpr float S5_RUN = 4.5f;
constexpr float S5_HOP = 5.0f;
constexpr float S5_HOP_MOVE_END = 7.0f;
// Scene 6's clock (s).
constexpr float S6_RUN_END = 1.5f;
constexpr float S6_GOD_SHOWN = 2.0f;
constexpr float S6_SURPRISE = 4.0f;
constexpr float S6_END = 5.5f;

// Line of the language file shown as a tip once the hop's landing is seen.
constexpr int LINE_TIP_GOD = 33;

const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};

engine::Vector2 CellPos(int col, int row) {
    const engine::Vector3 at = MathUtil::GetScreenPosByGirdPos(col, row);
    return {at.x, at.y};
}

engine::Image* CreatPicture(const char* sprite) {
    engine::Image* picture = UIUtils::CreatImage();
    picture->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, sprite));
    // Purely decorative, so it must not catch touches meant for what lies under it.
    picture->SetRaycastTarget(false);
    UIUtils::SetNativeSize(picture);
    return picture;
}

// Behind the level's other pictures under the player's parent, at `cell`, named and looping.
void PlaceFirstAndLoop(engine::Image& picture, Player* player, const char* name,
                       engine::Vector2 at) {
    engine::GameObject* object = picture.GetGameObject();
    engine::Transform* parent =
        player ? player->GetGameObject()->GetTransform()->GetParent() : nullptr;
    // The parent comes first because the sibling index set next counts within it. With no player
    // the picture keeps the parent it has.
    if (parent) UIUtils::SetParent(object->GetTransform(), parent, false);
    UIUtils::SetSiblingIndex(object->GetTransform(), 0);
    UIUtils::SetPosition(object->GetRectTransform(), at);
    // Named before the animation starts, since the name and not the sprite carries the frame
    // prefix: scene 5's god is made with "god" but named "god_fly_01".
    object->SetName(name);
    object->SetActive(true);
    if (FrameAnimation* frames = FrameAnimation::OfPagePicture(&picture))
        frames->PlayLoopAnimation();
}

void SetShown(const engine::Ref<engine::Image>& picture, bool isShown) {
    if (engine::Image* image = picture.Get()) image->GetGameObject()->SetActive(isShown);
}

void TryTutorial(TutorialType type) {
    if (TutorialController* tutorial = TutorialController::GetInstance())
        tutorial->TryTutorial(type);
}

}  // namespace

// ---- scene 5: the god and the memory star appear ----

void StroyController::OnEnterStroy5() {
    Record("OnEnterStroy5");
    timeInStroy = 0.0f;
    Player* player = ThePlayer();
    if (!imageMemory) imageMemory = CreatPicture(GOD_SPRITE_SCENE5);
    PlaceFirstAndLoop(*imageMemory.Get(), player, GOD_NAME, CellPos(GOD_COL, GOD_ROW));
    if (!imageMemoryStar) imageMemoryStar = CreatPicture(STAR_SPRITE);
    // Placed after the god, the star also takes sibling index 0 and so ends up behind it.
    PlaceFirstAndLoop(*imageMemoryStar.Get(), player, STAR_NAME, CellPos(STAR_COL, STAR_ROW));
    isShowedQuestion = false;
    isBackToIdle = false;
    isSecondJump = false;
}

void StroyController::OnUpdateStroy5() {
    Record("OnUpdateStroy5");
    UpdateTimeInStroy();
    Player* player = ThePlayer();
    if (!player) return;
    // The flag is set only once a player exists, so the idle request waits for one and is then
    // made a single time.
    if (!isBackToIdle) {
        isBackToIdle = true;
        player->TryIdle();
    }
    if (timeInStroy > S5_QUESTION && !isShowedQuestion) {
        ShowQuestionOverPlayer();
        isShowedQuestion = true;
    }
    if (timeInStroy <= S5_RUN) return;
    if (timeInStroy < S5_HOP) {
        if (UIPageScene* page = Page()) page->HideEventBG();
        player->SetForward(RIGHT);
        player->MoveHorizontal();
        player->TryRun();
        return;
    }
    // Hopping back to the left until a landing is seen.
    if (!isSecondJump) {
        // Repeated every frame until the landing, so a player already turned right at the star's
        // column is turned left again and caught anew below.
        player->SetForward(LEFT);
        player->TryJump();
        // A previous state of fall means that the player has come down; this stops further jumps
        // and shows the tip once.
        if (player->IsPreState(PlayerStateFall::GetInstance())) {
            isSecondJump = true;
            if (UIPageScene* page = Page()) page->ShowTip(GameString::GetString(LINE_TIP_GOD));
        }
    }
    if (timeInStroy < S5_HOP_MOVE_END) player->MoveHorizontal();
    // Caught at the star's column, facing the god.
    engine::RectTransform* rect = player->GetRectTransform();
    const float columnX = CellPos(STAR_COL, STAR_ROW).x;
    const engine::Vector2 pos = UIUtils::GetPosition(rect);
    // Only a player still facing left is caught. Setting x alone leaves the height of the hop
    // untouched.
    if (pos.x < columnX && !player->IsFacingRight()) {
        UIUtils::SetPosition(rect, columnX, pos.y);
        player->SetForward(RIGHT);
    }
    // Facing right marks the player as caught. Pinning x each frame cancels the MoveHorizontal
    // above, which goes on until 7 s and would otherwise carry the player off the column.
    if (player->IsFacingRight()) UIUtils::SetPosition(rect, columnX, UIUtils::GetPosition(rect).y);
}

void StroyController::OnStroy5End() {
    Record("OnStroy5End");
    if (engine::Image* god = imageMemory.Get()) {
        const engine::Vector2 away = CellPos(GOD_AWAY_COL, GOD_AWAY_ROW);
        // The god glides for 3 s to column 19, row 6, while the star is put at once one column to
        // its left.
        engine::Tweens::LocalMove(god->GetGameObject()->GetTransform(), {away.x, away.y, 0.0f},
                                  GOD_AWAY_TIME);
    }
    if (engine::Image* star = imageMemoryStar.Get())
        UIUtils::SetPosition(star->GetGameObject()->GetRectTransform(),
                             CellPos(STAR_WAIT_COL, STAR_WAIT_ROW));
    TryPlaying();
    if (UIPageScene* page = Page()) page->HideEventBG();
    TryTutorial(TutorialType::PutMemory);
}

// ---- scene 6: out of the portal, the god again ----

void StroyController::OnEnterStroy6() {
    Record("OnEnterStroy6");
    timeInStroy = 0.0f;
    if (!imageMemory) imageMemory = CreatPicture(GOD_SPRITE_SCENE6);
    engine::Image& god = *imageMemory.Get();
    // Whatever move the god was on ends here.
    engine::Tweens::Kill(god.GetGameObject()->GetTransform());
    PlaceFirstAndLoop(god, ThePlayer(), GOD_NAME, CellPos(GOD_BACK_COL, GOD_BACK_ROW));
    UIUtils::SetMirror(god.GetGameObject()->GetTransform(), true);
    // Placing the picture also activates it, so it is hidden again here until the clock passes 2
    // s.
    god.GetGameObject()->SetActive(false);
    isShowedQuestion = false;
}

void StroyController::OnUpdateStroy6() {
    Record("OnUpdateStroy6");
    UpdateTimeInStroy();
    Player* player = ThePlayer();
    if (!player) return;
    // The run lasts 1.5 s, then the player idles; the god stays hidden for another half second.
    if (timeInStroy < S6_RUN_END) {
        player->SetForward(LEFT);
        player->MoveHorizontal();
        player->TryRun();
        SetShown(imageMemory, false);
    } else {
        player->TryIdle();
    }
    if (timeInStroy > S6_GOD_SHOWN) SetShown(imageMemory, true);
    if (timeInStroy > S6_SURPRISE && !isShowedQuestion) {
        ShowSurpriseOverPlayer();
        // In this scene the flag guards the surprise bubble, not a question.
        isShowedQuestion = true;
    }
    // Kept after the step that shows the god: past 5.5 s that step still activates the picture in
    // the same call, and the end then hides it.
    if (timeInStroy > S6_END) OnStroy6End();
}

void StroyController::OnStroy6End() {
    Record("OnStroy6End");
    SetShown(imageMemory, false);
    SetShown(imageMemoryStar, false);
    TryPlaying();
    if (UIPageScene* page = Page()) page->HideEventBG();
    TryTutorial(TutorialType::GetPiece);
}

}  // namespace twofold
