#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/content/RunMode.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The community page of the game scene. After a community level is finished it shows the
// result board: the run's time, the player, the level and its best time, with buttons to
// collect, like, share and send a gift to the level and to go back to the community page. It
// also carries the message dialog the level editor shows its save and publish messages in, and
// the two flags of the editor's publish test play. Starts hidden. Main thread only.
class UIPageUGCInGame : public UIPage {
  public:
    // Texts of the board and of the collect waiting panel.
    static constexpr int TEXT_COLLECTING = 655;
    static constexpr int TEXT_MAP_ID = 658;
    static constexpr int TEXT_AUTHOR = 659;
    // The like effect rises from this y to the next over EFFECT_SECONDS of unscaled time.
    static constexpr float EFFECT_FROM_Y = 120.0f;
    static constexpr float EFFECT_TO_Y = 270.0f;
    static constexpr float EFFECT_SECONDS = 0.5f;

    UIPageUGCInGame() = default;
    UIPageUGCInGame(const UIPageUGCInGame& other) = default;
    ENGINE_CLONEABLE(UIPageUGCInGame)

    // The page under `parent` with its board, like effect and message dialog.
    static UIPageUGCInGame* CreatPage(engine::GameObject* parent);

    // Wires the buttons, then the page closes itself with its board, dialog and effect hidden.
    void InitPage() override;
    // Dispatch by the button's object name.
    void OnClick(engine::Button* button) override;

    // Shows the result board for a run of `time` ms: its time and the smaller of it and the
    // level's known best, the player and the level; the level page's panels and buttons hide
    // and the game stands still behind the board.
    void ShowDialogSuccess(float time);
    // The collect and like pictures after the played level's flags.
    void EnsureButtonState();
    // Leaves the level for the start scene, where the level's detail opens again.
    void OnClickCloseSuccess();
    // Opens the game scene's share page for the result card.
    void OnClickShare();
    // Collect or uncollect, like or unlike the played level.
    void OnClickCollection();
    void OnClickSupport();
    // Opens the game scene's gift page.
    void OnClickSendGift();

    // The answers of a collect or like asked on this page (1 done, 0 taken back): the played
    // level's record keeps the flag and the pictures follow it; a like plays the like effect.
    // The level's like count stays.
    void OnResponseCollectChange(int isCollect);
    void OnResponseSupportChange(int isSupport);
    // The like effect rises over the board and fades out, on unscaled time; it stays at alpha 0
    // until the board shows again.
    void PlaySupportEffect();
    void HideSupportEffect();

    // Shows the page with its message dialog on top, showing `text`: OK alone with
    // isSingleButton, else Sure and Cancel; isHideSuccess hides the result board.
    void ShowDialog(const std::string& text, bool isSingleButton, bool isHideSuccess = true);
    // Sure: the page closes and the editor's publish test play starts (its save panel hidden).
    void OnClickDialogSure();
    // Cancel: the page closes, nothing else changes.
    void OnClickDialogCancel();

    // The level is test-played before it is published.
    static bool GetIsPublishPlay() { return isPublishPlay; }
    static void SetIsPublishPlay(bool value) { isPublishPlay = value; }
    // The publish test play reached the exit.
    static bool GetIsPublishPlaySuccess() { return isPublishPlaySuccess; }
    static void SetIsPublishPlaySuccess(bool value) { isPublishPlaySuccess = value; }

    // The board is up (the page shows it).
    bool IsShowingSuccess() const;

    // The result board.
    engine::Ref<engine::Image> imageSuccess;
    // The message dialog: its mask, text and buttons.
    engine::Ref<engine::Image> imageDialog;
    engine::Ref<engine::Text> textDialog;
    engine::Ref<engine::GameObject> objDialogButtonSure;
    engine::Ref<engine::GameObject> objDialogButtonCancel;
    engine::Ref<engine::GameObject> objDialogButtonOK;
    // The player's head on the board.
    engine::Ref<engine::Image> imageHead;
    // The cover of the community level being played, filled at its start.
    engine::Ref<engine::Image> imageTopic;
    // The like effect that rises over the board.
    engine::Ref<engine::Image> imageSupportEffect;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textMapID;
    engine::Ref<engine::Text> textMapName;
    engine::Ref<engine::Text> textAuthorName;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textRecord;

  private:
    void OnClickDialogOK();
    // The player's head: built-in head `head` when it is a number (head 1 for an empty text or
    // a number no built-in head has), else a picture address.
    void SetHead(const std::string& head);

    // The publish-play flags; they live in RunMode.
    inline static bool& isPublishPlay = RunMode::isPublishPlay;
    inline static bool& isPublishPlaySuccess = RunMode::isPublishPlaySuccess;
};

}  // namespace twofold
