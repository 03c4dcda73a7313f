#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/content/RunMode.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The community page shown over a community level. For now the page (closed once set up), the
// level cover's image, the publish-play flags a level's exit reads and writes, and the message
// dialog the editor shows its save problems in.
// TODO(wire): the result board and its buttons arrive with the community pages.
class UIPageUGCInGame : public UIPage {
  public:
    UIPageUGCInGame() = default;
    UIPageUGCInGame(const UIPageUGCInGame& other) = default;
    ENGINE_CLONEABLE(UIPageUGCInGame)

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // The level is test-played before it is published.
    static bool GetIsPublishPlay() { return isPublishPlay; }
    static void SetIsPublishPlay(bool value) { isPublishPlay = value; }
    // The publish test play reached the exit.
    static bool GetIsPublishPlaySuccess() { return isPublishPlaySuccess; }
    static void SetIsPublishPlaySuccess(bool value) { isPublishPlaySuccess = value; }

    // Opens the game scene's share page for the result card.
    void OnClickShare();

    // Shows the page with its message dialog on top, showing `text`: OK alone (closes the page)
    // with isSingleButton, else Sure and Cancel.
    void ShowDialog(const std::string& text, bool isSingleButton);
    // Sure: the page closes and the editor's publish test play starts (its save panel hidden).
    void OnClickDialogSure();
    // Cancel: the page closes, nothing else changes.
    void OnClickDialogCancel();

    // The answers of a collect or like asked on this page (1 done, 0 taken back): the played
    // level's record keeps the flag; its like count stays.
    // TODO(wire): the result board's collect and like pictures and the like effect follow, with
    // the result board.
    void OnResponseCollectChange(int isCollect);
    void OnResponseSupportChange(int isSupport);

    // Scene wiring: the cover of the community level being played, filled at its start; the
    // result page's player head, level name, player name and time.
    engine::Ref<engine::Image> imageTopic;
    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textMapName;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textTime;
    // The message dialog, made under the page when first shown: its panel, text and buttons.
    engine::Ref<engine::Image> imageDialog;
    engine::Ref<engine::Text> textDialog;
    engine::Ref<engine::GameObject> objDialogButtonSure;
    engine::Ref<engine::GameObject> objDialogButtonCancel;
    engine::Ref<engine::GameObject> objDialogButtonOK;

  private:
    // Makes the dialog once: a mask over the pages below, the panel, its text and buttons.
    void EnsureDialog();
    void OnClickDialogOK();

    // The publish-play flags; they live in RunMode.
    inline static bool& isPublishPlay = RunMode::isPublishPlay;
    inline static bool& isPublishPlaySuccess = RunMode::isPublishPlaySuccess;
};

}  // namespace twofold
