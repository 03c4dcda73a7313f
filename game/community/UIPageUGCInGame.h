#pragma once

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/ui/UIPage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The community page shown over a community level. For now the page (closed once set up), the
// level cover's image and the publish-play flags a level's exit reads and writes; its result
// dialogs arrive with the community pages.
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

    // Scene wiring: the cover of the community level being played, filled at its start; the
    // result page's player head, level name, player name and time.
    engine::Ref<engine::Image> imageTopic;
    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textMapName;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textTime;

  private:
    inline static bool isPublishPlay = false;
    inline static bool isPublishPlaySuccess = false;
    TWOFOLD_REGISTER_RESET(UIPageUGCInGame, Statics,
                           [] { isPublishPlay = isPublishPlaySuccess = false; });
};

}  // namespace twofold
