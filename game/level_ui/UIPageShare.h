#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

enum class ShareType { NULL_ = 0, MAIN_UGCSTAGE = 1, GAME_UGCSTAGE = 2 };
enum class ShareChanel { NULL_ = 0, QQ = 1, WX = 2 };

// A screen-pixel square of the share capture: start from the bottom-left corner, and its side.
struct ShareCaptureSquare {
    int startX = 0;
    int startY = 0;
    int side = 0;
};

// Shares a community level as a picture: a channel menu, then the level card (start scene) or
// the result card (game scene) drawn, captured as a square from the screen's centre, written as
// "share.png" in the data folder and handed to the native side. Held by both scene roots;
// closed once set up, and sharing does not close it.
class UIPageShare : public UIPage {
  public:
    UIPageShare() = default;
    UIPageShare(const UIPageShare& other) = default;
    ENGINE_CLONEABLE(UIPageShare)

    static constexpr const char* SHARE_FILE = "share.png";
    static constexpr float MENU_HIDDEN_Y = -2000.0f;  // px
    static constexpr float MENU_MOVE_TIME = 0.4f;     // s, unscaled

    // The page with its menu and both cards, under `parent`.
    static UIPageShare* CreatPage(engine::GameObject* parent);

    // The edition's panel pictures, then closed.
    void InitPage() override;
    void ShowShareChanelMenu(ShareType shareType);
    void OnClick(engine::Button* button) override;
    void OnClickShare(ShareChanel shareChanel);
    void ShowShareMapBG(const engine::Image* topic, const engine::Image* head,
                        const std::string& stageName, const std::string& stageID,
                        const std::string& authorName, const std::string& authorID);
    // authorHead is not used: the level's start fills imageOwnerHead.
    void ShowShareGameBG(const engine::Image* cover, const engine::Image* authorHead,
                         const engine::Image* playerHead, const std::string& stageName,
                         const std::string& stageID, const std::string& authorName,
                         const std::string& authorID, const std::string& playerName,
                         const std::string& playerID, const std::string& spendTime,
                         const std::string& deathCount, const std::string& recallCount,
                         const std::string& collectCount);
    void HideShareMapBG();
    void HideShareGameBG();
    void HideShareChanelMenu();
    // At the end of this frame: the square read from the screen, written as an RGB PNG, then
    // callBack with the file's path, or, when writing failed, nothing after one log line.
    engine::Routine CutTextureAndSave(int startX, int startY, int wight, int hight,
                                      std::function<void(const std::string&)> callBack);

    // A square of 810 px at 1080 px of screen height, centred.
    static ShareCaptureSquare GetCaptureSquare(int screenWidth, int screenHeight);
    ShareType GetCurShareType() const { return curShareType; }

    // Scene wiring.
    engine::Ref<engine::Image> imageShareChanelMenuBG;
    engine::Ref<engine::Image> imageShareChanelMenu;
    engine::Ref<engine::Image> imageShareMapBG;
    engine::Ref<engine::Image> imageShareMapInfoBG;
    engine::Ref<engine::Image> imageCoverMap;
    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textStageName;
    engine::Ref<engine::Text> textStageID;
    engine::Ref<engine::Text> textOwnerName;
    engine::Ref<engine::Text> textOwnerID;
    engine::Ref<engine::Image> imageShareGameBG;
    engine::Ref<engine::Image> imageShareGameInfoBG;
    engine::Ref<engine::Image> imageCoverGame;
    // The level author's head on the result card, filled when a community level starts.
    engine::Ref<engine::Image> imageOwnerHead;
    engine::Ref<engine::Image> imagePlayerHead;
    engine::Ref<engine::Text> textStageName_Game;
    engine::Ref<engine::Text> textStageID_Game;
    engine::Ref<engine::Text> textOwnerName_Game;
    engine::Ref<engine::Text> textOwnerID_Game;
    engine::Ref<engine::Text> textPlayerName_Game;
    engine::Ref<engine::Text> textPlayerID_Game;
    engine::Ref<engine::Text> textSpendTime;
    engine::Ref<engine::Text> textDeathCount;
    engine::Ref<engine::Text> textRecallCount;
    engine::Ref<engine::Text> textCollectCount;

  private:
    // Fills and shows the card of curShareType; false for no card.
    bool FillCard();
    void HandOver(ShareChanel shareChanel, ShareType shownType, const std::string& path);

    ShareType curShareType = ShareType::NULL_;
};

}  // namespace twofold
