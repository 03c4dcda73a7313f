/*
 * Shows the inside of the home and, in its place, a board of picture pieces earned by clearing
 * story levels. The pieces sit in one flat array that GROUPS cuts into five runs, and GetCGSlot
 * maps a level to its slot there. InitPage has to fill that array before ShowCG can light pieces
 * from the saved progress. ShowCG and HideCG are a pair: what one does to the input, the player
 * and the scene's buttons, the other reverses. A click on a group plays its video once
 * IsCollectAllPiece finds its pieces lit.
 */
#include "game/story/UIPageHomeInside.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ButtonType.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/MaterialHelper.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/VideoController.h"
#include "game/ui/MyButton.h"

namespace twofold {

namespace {

// Per group: its first slot in imageCGs and its piece count (levels 1-6, 7-12, 13-19, 20-25,
// 26-32).
struct Group {
    int firstSlot;
    int size;
};
// Each first slot is the sum of the sizes before it: 0, 6, 12, 19, 25, with 32 pieces in all.
// GroupOfLevel adds up sizes while GetCGSlot uses the first slots, so a changed size means
// changing every later row.
constexpr std::array<Group, UIPageHomeInside::GROUP_COUNT> GROUPS{{
    {0, 6},
    {6, 6},
    {12, 7},
    {19, 6},
    {25, 7},
}};
// Must equal the size of the first row in GROUPS; ShowCG uses it both as a level count and as a
// slot limit.
constexpr int FIRST_GROUP_SIZE = 6;
constexpr int LINE_FIRST_GROUP_COMPLETE = 87;
constexpr int LINE_COLLECT_PIECES = 88;
constexpr const char* GROUP_BUTTON = "ImageCGBG";
constexpr const char* BACK_BUTTON = "ButtonBack";

// The group (0-based) of story level `levelIndex` (0-based), or -1 past the story.
int GroupOfLevel(int levelIndex) {
    int first = 0;
    // For level index 13 the ranges tried are 0 to 5, 6 to 11 and 12 to 18, so the answer is group
    // 2. A negative index falls in none and gives -1.
    for (int g = 0; g < UIPageHomeInside::GROUP_COUNT; ++g) {
        if (levelIndex >= first && levelIndex < first + GROUPS[g].size) return g;
        first += GROUPS[g].size;
    }
    return -1;
}

Player* CurrentPlayer() {
    GameController* controller = GameController::GetInstance();
    return controller ? controller->GetPlayer() : nullptr;
}

void SetShown(const engine::Ref<engine::Image>& image, bool isShown) {
    // Missing images are skipped, which lets the page work with a layout that lacks some of them.
    if (image) image->GetGameObject()->SetActive(isShown);
}

}  // namespace

int UIPageHomeInside::GetCGSlot(int levelIndex) {
    const int group = GroupOfLevel(levelIndex);
    if (group < 0) return -1;
    // The position counts from 1 within the group and need not follow level order. Level index 13
    // with position 3 gives slot 12 + 3 - 1 = 14; a position outside the group gives -1.
    const int pos = MapDataUtils::GetCGInBGPos(levelIndex);
    if (pos < 1 || pos > GROUPS[group].size) return -1;
    return GROUPS[group].firstSlot + pos - 1;
}

void UIPageHomeInside::OnCreate() {
    BaseBehaviour::OnCreate();
    engine::GameObject* home = GetGameObject()->FindChild("home_inside_01");
    imageHome = home ? home->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* stand = home ? home->FindChild("ImageHomeData") : nullptr;
    imageHomeData = stand ? stand->GetComponent<engine::Image>() : nullptr;
    // Hidden from the start; Show turns it on once all tutorials are finished.
    SetShown(imageHomeData, false);
}

void UIPageHomeInside::InitPage() {
    UIPage::InitPage();
    Close();
    engine::GameObject* self = GetGameObject();
    const auto imageOf = [](engine::GameObject* object) -> engine::Image* {
        return object ? object->GetComponent<engine::Image>() : nullptr;
    };
    imageBG = imageOf(self->FindChild("ImageBg"));
    engine::GameObject* tip = self->FindChild("TextTip");
    textTip = tip ? tip->GetComponent<engine::Text>() : nullptr;
    gameObjectCGs = self->FindChild("GameObjectCGs");
    // Emptied before the early return, so a missing board leaves null entries and not images from
    // an earlier call.
    imageCGs = {};
    if (!gameObjectCGs) return;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        // Folders and pieces are both numbered from 1: piece 4 in folder 3 lands in slot 12 + 4 -
        // 1 = 15.
        const std::string path = GROUP_PATH + std::to_string(g + 1) + "/";
        for (int n = 1; n <= GROUPS[g].size; ++n)
            imageCGs[GROUPS[g].firstSlot + n - 1] =
                imageOf(gameObjectCGs->Find(path + std::to_string(n)));
    }
}

void UIPageHomeInside::Show() {
    UIPage::Show();
    GetTransform()->SetLocalScale(engine::Vector3::One());
    // Opening the page starts in the room with the board closed, whatever state it was left in,
    // and gives input back.
    HideCG();
    if (GameData::isFinishAllTutorial) SetShown(imageHomeData, true);
}

void UIPageHomeInside::Tick() {
    BaseBehaviour::Tick();
    // Tick only hides the image; turning it on is left to Show.
    if (!GameData::isFinishAllTutorial) SetShown(imageHomeData, false);
}

void UIPageHomeInside::SetPieceShown(int slot, bool isShown) {
    // The range test also absorbs the -1 that GetCGSlot returns for a level without a slot.
    if (slot >= 0 && slot < CG_COUNT) SetShown(imageCGs[slot], isShown);
}

void UIPageHomeInside::ShowCG() {
    if (gameObjectCGs) gameObjectCGs->SetActive(true);
    SetShown(imageHome, false);
    // Input and player stay off until HideCG, so each way of closing the board has to go through
    // it.
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(true);
    if (Player* player = CurrentPlayer()) player->HideGameObject();

    // A saved count outside the story's 32 levels is taken as its nearest end.
    const int cleared = std::clamp(GameData::curLevel, 0, CG_COUNT);
    // All pieces are turned off first, since the branches below only turn pieces on and an earlier
    // showing may have lit more.
    for (int slot = 0; slot < CG_COUNT; ++slot)
        SetPieceShown(slot, false);
    if (cleared < FIRST_GROUP_SIZE) {
        for (int i = 0; i < cleared; ++i)
            SetPieceShown(GetCGSlot(i), true);
        // A low count with all levels finished still completes the first group, but none of the
        // others.
        if (GameData::isFinishAllLevel)
            for (int slot = 0; slot < FIRST_GROUP_SIZE; ++slot)
                SetPieceShown(slot, true);
    } else if (GameData::isFinishAllLevel) {
        for (int slot = 0; slot < CG_COUNT; ++slot)
            SetPieceShown(slot, true);
    } else {
        // With 8 levels cleared, indexes 0 to 7 light the six pieces of the first group and two of
        // the second.
        for (int i = 0; i < cleared; ++i)
            SetPieceShown(GetCGSlot(i), true);
    }

    cgIndex = 0;
    if (engine::RectTransform* rect = gameObjectCGs ? gameObjectCGs->GetRectTransform() : nullptr) {
        // Running tweens are stopped before the board is put back to the origin; one left alive
        // would move it away again.
        engine::Tweens::Kill(rect);
        engine::Tweens::Kill(gameObjectCGs->GetTransform());
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }

    if (textTip) {
        textTip->GetGameObject()->SetActive(true);
        // Has to follow the lighting of the pieces, because IsCollectAllPiece reads which images
        // are active. The text speaks for the first group, the one at index 0.
        textTip->SetText(GameString::GetString(IsCollectAllPiece(0) ? LINE_FIRST_GROUP_COMPLETE
                                                                    : LINE_COLLECT_PIECES));
    }

    if (UIPageScene* scene = GameController::GetUIPageScene()) {
        using enum ButtonType;
        scene->ShowButton(Button_HomeBack);
        scene->HideButton(Button_Pause);
        scene->HideButton(Button_PutMemory);
        scene->HideButton(Button_Action);
        scene->HideMoveButton();
    }
}

// Also called by Show when no board is open, so each step here must hold up when there is nothing
// to undo.
void UIPageHomeInside::HideCG() {
    if (gameObjectCGs) gameObjectCGs->SetActive(false);
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(false);
    SetShown(imageHome, true);
    if (Player* player = CurrentPlayer()) player->ShowGameObject();
    if (textTip) textTip->GetGameObject()->SetActive(false);

    if (UIPageScene* scene = GameController::GetUIPageScene()) {
        using enum ButtonType;
        scene->HideButton(Button_HomeBack);
        scene->ShowButton(Button_Pause);
        scene->SetButtonEnable(Button_Pause);
        scene->ShowButton(Button_PutMemory);
        // The memory and action buttons come back visible but disabled. TutorialController's Tick
        // enables the memory button again when its own conditions hold.
        scene->SetButtonDisable(Button_PutMemory);
        scene->ShowButton(Button_Action);
        scene->SetButtonDisable(Button_Action);
        scene->ShowMoveButton();
    }
}

bool UIPageHomeInside::IsShowingCG() const {
    // Asks for the state including parents, so a board under an inactive parent does not count as
    // showing.
    return gameObjectCGs && gameObjectCGs->ActiveInHierarchy();
}

bool UIPageHomeInside::IsCollectAllPiece(int index) const {
    // An index outside the groups counts as complete, so a caller that acts on the answer must
    // check the range first, as OnClick does.
    if (index < 0 || index >= GROUP_COUNT) return true;
    for (int n = 0; n < GROUPS[index].size; ++n) {
        const engine::Ref<engine::Image>& piece = imageCGs[GROUPS[index].firstSlot + n];
        // A missing image counts as not collected. The object's own flag is read, so the result
        // does not depend on whether the board itself is visible.
        if (!piece || !piece->GetGameObject()->ActiveSelf() || !piece->IsEnabled()) return false;
    }
    return true;
}

void UIPageHomeInside::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    // Past this test the name holds at least the group button's text, so it is not empty and has a
    // last character to read.
    if (name.find(GROUP_BUTTON) == std::string::npos) return;
    // Only a group's own digit names a group: any other last character touches nothing.
    const char last = name.back();
    if (last < '1' || last > '0' + GROUP_COUNT) return;
    // A name ending in 3 selects index 2. The index is stored even if the group is incomplete and
    // no video follows.
    cgIndex = last - '1';
    if (!IsCollectAllPiece(cgIndex)) return;
    if (VideoController* video = VideoController::GetInstance()) video->PlayVideo(cgIndex);
}

void UIPageHomeInside::OnClickMyButton(MyButton* myButton) {
    UIPage::OnClickMyButton(myButton);
    if (!myButton) return;
    if (myButton->GetGameObject()->GetName().find(BACK_BUTTON) == std::string::npos) return;
    AudioController::GetInstance()->Play(SoundType::button);
    // Closes the board only; the page stays open and shows the room again.
    HideCG();
}

void UIPageHomeInside::OnPause() {
    const std::shared_ptr<engine::Material> main = MaterialHelper::GetInstance()->GetMainMaterial();
    // The pieces on the board are not in this list, so their materials stay as they are; OnResume
    // must go through the same three images.
    for (engine::Image* image : {imageHome.Get(), imageBG.Get(), imageHomeData.Get()})
        if (image) image->SetMaterial(main);
}

void UIPageHomeInside::OnResume() {
    // A null material clears the one set in OnPause.
    for (engine::Image* image : {imageHome.Get(), imageBG.Get(), imageHomeData.Get()})
        if (image) image->SetMaterial(nullptr);
}

}  // namespace twofold
