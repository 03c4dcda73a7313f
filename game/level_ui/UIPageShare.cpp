/*
 * Lets the player share a level or a result as a picture. ShowShareChanelMenu stores the kind of
 * share and slides in a menu; the click on a channel has the matching card filled through an
 * event, waits for the frame to be drawn, cuts the square around the screen's centre and saves it
 * as PNG. HandOver then hides the card and raises the event that passes the file on. The capture
 * ends later than the click, so the kind of share is copied at the click and not read again from
 * curShareType.
 */
#include "game/level_ui/UIPageShare.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Equal to the side of CARD_SIZE. GetCaptureSquare scales it with the screen height, so card and
// capture must be changed together.
constexpr int CAPTURE_SIDE = 810;                     // px at the reference screen height
constexpr int REFERENCE_HEIGHT = 1080;                // px
constexpr engine::Vector2 MENU_SIZE{900.0f, 360.0f};  // px
constexpr engine::Vector2 CARD_SIZE{810.0f, 810.0f};  // px, the captured square at 1080 px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr engine::Color CARD_COLOR{0.93f, 0.9f, 0.82f, 1.0f};
constexpr engine::Color INFO_COLOR{0.2f, 0.2f, 0.25f, 0.85f};
constexpr engine::Color MASK_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int CARD_TEXT_SIZE = 34;                            // px
constexpr engine::Vector2 SHARE_BUTTON_SIZE{220.0f, 200.0f};  // px

engine::Image* Picture(const char* name, engine::GameObject* parent, engine::Vector2 size,
                       engine::Vector2 position, engine::Color color = {1.0f, 1.0f, 1.0f, 1.0f}) {
    auto* image =
        UIUtils::CreatePlaced(name, parent, size, position)->AddComponent<engine::Image>();
    image->SetColor(color);
    // Pictures let clicks through unless a caller turns this on again, as CreatPage does for the
    // menu.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* CardText(const char* name, engine::GameObject* parent, engine::Vector2 position) {
    auto* text = UIUtils::CreatePlaced(name, parent, {380.0f, 50.0f}, position)
                     ->AddComponent<engine::Text>();
    text->SetFontSize(CARD_TEXT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    return text;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void CopyPicture(engine::Image* to, const engine::Image* from) {
    // A missing source leaves the old sprite in place, so a card shown again may keep the picture
    // of its last use.
    if (to && from) to->SetSprite(from->GetSprite());
}

void SetShown(engine::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

}  // namespace

// Builds the page in code: a canvas with two cards of equal size and place, of which HandOver and
// the menu hide the unused ones, and the channel menu after them, so that it lies above the cards.
// The fields filled here are what the other methods use later.
UIPageShare* UIPageShare::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageShare", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageShare>();

    // The level card.
    engine::Image* map = Picture("ImageShareMapBG", object, CARD_SIZE, {}, CARD_COLOR);
    page->imageShareMapBG = map;
    page->imageCoverMap =
        Picture("ImageCoverMap", map->GetGameObject(), {700.0f, 420.0f}, {0.0f, 150.0f});
    engine::Image* mapInfo = Picture("ImageShareMapInfoBG", map->GetGameObject(), {760.0f, 260.0f},
                                     {0.0f, -240.0f}, INFO_COLOR);
    page->imageShareMapInfoBG = mapInfo;
    // The head and the texts are children of the info panel, so their positions are relative to it
    // and move along with it.
    engine::GameObject* mapPanel = mapInfo->GetGameObject();
    page->imageHead = Picture("ImageHead", mapPanel, {120.0f, 120.0f}, {-290.0f, 40.0f});
    page->textStageName = CardText("TextStageName", mapPanel, {40.0f, 80.0f});
    page->textStageID = CardText("TextStageID", mapPanel, {40.0f, 25.0f});
    page->textOwnerName = CardText("TextOwnerName", mapPanel, {40.0f, -30.0f});
    page->textOwnerID = CardText("TextOwnerID", mapPanel, {40.0f, -85.0f});

    // The result card.
    engine::Image* game = Picture("ImageShareGameBG", object, CARD_SIZE, {}, CARD_COLOR);
    page->imageShareGameBG = game;
    page->imageCoverGame =
        Picture("ImageCoverGame", game->GetGameObject(), {700.0f, 300.0f}, {0.0f, 220.0f});
    engine::Image* gameInfo = Picture("ImageShareGameInfoBG", game->GetGameObject(),
                                      {760.0f, 400.0f}, {0.0f, -170.0f}, INFO_COLOR);
    page->imageShareGameInfoBG = gameInfo;
    // The result card follows the same pattern as the level card, with its own set of fields
    // ending in _Game, so filling one card does not touch the other.
    engine::GameObject* gamePanel = gameInfo->GetGameObject();
    page->imageOwnerHead =
        Picture("ImageOwnerHead", gamePanel, {100.0f, 100.0f}, {-310.0f, 130.0f});
    page->imagePlayerHead =
        Picture("ImagePlayerHead", gamePanel, {100.0f, 100.0f}, {-310.0f, -20.0f});
    page->textStageName_Game = CardText("TextStageName_Game", gamePanel, {-20.0f, 170.0f});
    page->textStageID_Game = CardText("TextStageID_Game", gamePanel, {-20.0f, 125.0f});
    page->textOwnerName_Game = CardText("TextOwnerName_Game", gamePanel, {-20.0f, 80.0f});
    page->textOwnerID_Game = CardText("TextOwnerID_Game", gamePanel, {-20.0f, 35.0f});
    page->textPlayerName_Game = CardText("TextPlayerName_Game", gamePanel, {-20.0f, -10.0f});
    page->textPlayerID_Game = CardText("TextPlayerID_Game", gamePanel, {-20.0f, -55.0f});
    page->textSpendTime = CardText("TextSpendTime", gamePanel, {-200.0f, -120.0f});
    page->textDeathCount = CardText("TextDeathCount", gamePanel, {200.0f, -120.0f});
    page->textRecallCount = CardText("TextRecallCount", gamePanel, {-200.0f, -170.0f});
    page->textCollectCount = CardText("TextCollectCount", gamePanel, {200.0f, -170.0f});

    // The channel menu over the cards.
    auto* menuBG =
        UIUtils::CreateStretched("ImageShareChanelMenuBG", object)->AddComponent<engine::Image>();
    // A half-transparent black over the whole page dims what lies behind the menu.
    menuBG->SetColor(MASK_COLOR);
    page->imageShareChanelMenuBG = menuBG;
    engine::Image* menu = Picture("ImageShareChanelMenu", object, MENU_SIZE, {}, PANEL_COLOR);
    // Picture turned this off. The menu needs it so that clicks beside its buttons end at the menu
    // and do not reach what lies behind.
    menu->SetRaycastTarget(true);
    page->imageShareChanelMenu = menu;
    // The names of the three buttons are the keys that OnClick compares, so a name changed here
    // has to be changed there too.
    UIUtils::CreatePhoneButton("BtnQQShare", menu->GetGameObject(), SHARE_BUTTON_SIZE,
                               {-200.0f, 0.0f}, "share_qq");
    UIUtils::CreatePhoneButton("BtnWXShare", menu->GetGameObject(), SHARE_BUTTON_SIZE,
                               {200.0f, 0.0f}, "share_wx");
    UIUtils::CreatePhoneButton("BtnCloseShareChanelMenu", menu->GetGameObject(), SHARE_BUTTON_SIZE,
                               {420.0f, 150.0f}, "btn_back");
    return page;
}

void UIPageShare::InitPage() {
    UIPage::InitPage();
    // The other info panels are used for just one combination of the two settings; otherwise the
    // panels keep the plain look from CreatPage.
    if (GameSetting::IS_IOS_IN_VERSION && !GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        UIPagePauseGame::SetPhoneSprite(imageShareMapInfoBG.Get(), "share_map_ioscn");
        UIPagePauseGame::SetPhoneSprite(imageShareGameInfoBG.Get(), "share_game_ioscn");
    }
    // The page stays closed from the start until ShowShareChanelMenu opens it.
    Close();
}

// Opens the page for one kind of share. Both cards are hidden first, so that a card left from an
// earlier share does not show behind the menu.
void UIPageShare::ShowShareChanelMenu(ShareType shareType) {
    Show();
    HideShareMapBG();
    HideShareGameBG();
    // FillCard reads this after the click on a channel and chooses the card by it, so it has to be
    // set before the player can click.
    curShareType = shareType;
    if (imageShareChanelMenuBG) imageShareChanelMenuBG->GetGameObject()->SetActive(true);
    if (!imageShareChanelMenu) return;
    engine::RectTransform* menu = imageShareChanelMenu->GetGameObject()->GetRectTransform();
    // The menu is put back to its hidden height on each opening, so the slide starts from the same
    // place even if the last one was broken off.
    menu->SetAnchoredPosition({0.0f, MENU_HIDDEN_Y});
    engine::Tweens::Kill(menu);
    engine::Tweens::AnchorPosY(menu, 0.0f, MENU_MOVE_TIME).SetUpdate(true);
}

void UIPageShare::OnClick(engine::Button* button) {
    if (!button) return;
    // The sound plays for each button that arrives here, also for one whose name matches none of
    // the cases below.
    AudioController::GetInstance()->Play(SoundType::button);
    const std::string& name = button->GetGameObject()->GetName();
    if (name == "BtnQQShare") {
        OnClickShare(ShareChanel::QQ);
    } else if (name == "BtnWXShare") {
        OnClickShare(ShareChanel::WX);
    } else if (name == "BtnCloseShareChanelMenu") {
        Close();
    }
}

// Gives the square in the middle of the screen that the card covers. At 1920 x 1080 the side is
// 810 and the corner lies at 960 - 405 = 555 and 540 - 405 = 135; at 1280 x 720 the side is 540
// and the corner lies at 370 and 90.
ShareCaptureSquare UIPageShare::GetCaptureSquare(int screenWidth, int screenHeight) {
    // By height, so that the card drawn at 810 of 1080 px is taken whole on any screen.
    const int side = CAPTURE_SIDE * std::max(screenHeight, 0) / REFERENCE_HEIGHT;
    return {screenWidth / 2 - side / 2, screenHeight / 2 - side / 2, side};
}

void UIPageShare::OnClickShare(ShareChanel shareChanel) {
    // Copied now because the callback runs in a later step, when the menu may already have been
    // opened for another kind of share.
    const ShareType shownType = curShareType;
    // The card has to be filled before the routine starts, as the capture takes what is on the
    // screen at the end of the frame. With no matching card there is nothing to capture.
    if (!FillCard()) return;
    const engine::Device& device = engine::Engine::Current().GetDevice();
    const ShareCaptureSquare square = GetCaptureSquare(device.ScreenWidth(), device.ScreenHeight());
    StartRoutine(CutTextureAndSave(square.startX, square.startY, square.side, square.side,
                                   [this, shareChanel, shownType](const std::string& path) {
                                       HandOver(shareChanel, shownType, path);
                                   }));
}

// Asks by event for the card that fits curShareType to be filled; the event carries this page,
// whose ShowShareMapBG and ShowShareGameBG take the values. Returns false for other kinds of
// share, and OnClickShare then stops.
bool UIPageShare::FillCard() {
    // The community pages fill what they know of the level; the level's own counts come from here.
    if (curShareType == ShareType::MAIN_UGCSTAGE) {
        // The level card has no counts, so those three texts stay empty.
        EventHub::Raise(CommunityShareCardWanted{this, false, "", "", ""});
        return true;
    }
    if (curShareType != ShareType::GAME_UGCSTAGE) return false;
    const UIPageScene* scene = GameController::GetUIPageScene();
    const int collectTotal = ActorManager::GetInstance()->CountLive(AbilityType::COLLECT);
    const int collected = GameDataController::GetInstance()->GetCollectCount();
    // The counts are sent as finished texts with their label: three deaths give "失败:3次", and two
    // of five crystals give "水晶:2/5". Without a level page the deaths and recalls are given as 0.
    EventHub::Raise(CommunityShareCardWanted{
        this, true, "失败:" + std::to_string(scene ? scene->GetDeathCount() : 0) + "次",
        "撤回:" + std::to_string(scene ? scene->GetRecallCount() : 0) + "次",
        "水晶:" + std::to_string(collected) + "/" + std::to_string(collectTotal)});
    return true;
}

void UIPageShare::ShowShareMapBG(const engine::Image* topic, const engine::Image* head,
                                 const std::string& stageName, const std::string& stageID,
                                 const std::string& authorName, const std::string& authorID) {
    CopyPicture(imageCoverMap.Get(), topic);
    CopyPicture(imageHead.Get(), head);
    SetText(textStageName.Get(), stageName);
    SetText(textStageID.Get(), stageID);
    SetText(textOwnerName.Get(), authorName);
    SetText(textOwnerID.Get(), authorID);
    // The card is switched on last, when its pictures and texts are already in place.
    SetShown(imageShareMapBG.Get(), true);
}

void UIPageShare::ShowShareGameBG(const engine::Image* cover, const engine::Image* authorHead,
                                  const engine::Image* playerHead, const std::string& stageName,
                                  const std::string& stageID, const std::string& authorName,
                                  const std::string& authorID, const std::string& playerName,
                                  const std::string& playerID, const std::string& spendTime,
                                  const std::string& deathCount, const std::string& recallCount,
                                  const std::string& collectCount) {
    (void)authorHead;
    CopyPicture(imageCoverGame.Get(), cover);
    CopyPicture(imagePlayerHead.Get(), playerHead);
    SetText(textStageName_Game.Get(), stageName);
    SetText(textStageID_Game.Get(), stageID);
    SetText(textOwnerName_Game.Get(), authorName);
    SetText(textOwnerID_Game.Get(), authorID);
    SetText(textPlayerName_Game.Get(), playerName);
    SetText(textPlayerID_Game.Get(), playerID);
    // The time and the three counts arrive as finished texts and are shown unchanged, including
    // their labels.
    SetText(textSpendTime.Get(), spendTime);
    SetText(textDeathCount.Get(), deathCount);
    SetText(textRecallCount.Get(), recallCount);
    SetText(textCollectCount.Get(), collectCount);
    SetShown(imageShareGameBG.Get(), true);
}

void UIPageShare::HideShareMapBG() {
    SetShown(imageShareMapBG.Get(), false);
}

void UIPageShare::HideShareGameBG() {
    SetShown(imageShareGameBG.Get(), false);
}

void UIPageShare::HideShareChanelMenu() {
    SetShown(imageShareChanelMenuBG.Get(), false);
}

// Runs as a coroutine over more than one step. callBack is taken by value for that reason: a
// reference could point to a function object that is gone when the routine resumes. The page
// captured in it has to live until then as well.
engine::Routine UIPageShare::CutTextureAndSave(int startX, int startY, int wight, int hight,
                                               std::function<void(const std::string&)> callBack) {
    // The card was switched on in this frame and is not drawn before its end; reading the pixels
    // earlier would give the screen without it.
    co_await engine::EndOfFrame();
    engine::Renderer& renderer = engine::Renderer::Current();
    const std::shared_ptr<engine::Texture> picture =
        renderer.ReadPixels({static_cast<float>(startX), static_cast<float>(startY),
                             static_cast<float>(wight), static_cast<float>(hight)});
    const std::filesystem::path file = engine::Engine::Current().DataFolder() / SHARE_FILE;
    const std::string path = file.string();
    // Stays empty when no pixels were read or the encoding failed. The test below checks it first,
    // so the bytes are read only if they exist.
    std::optional<std::vector<uint8_t>> png;
    if (picture) png = engine::ImageCodec::EncodePng(*picture, false);
    engine::Log::Info("保存截图" + path);
    // A failed write shares nothing: an older picture must not go out as this one.
    if (!png ||
        !engine::Files::WriteAtomic(
            file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()))) {
        engine::Log::Error("the share picture could not be written: " + path);
        co_return;
    }
    // An empty std::function would throw when called.
    if (callBack) callBack(path);
}

// Last step of a share: puts the card away and passes the picture on. It is reached only after the
// file was written, so the path names a finished picture.
void UIPageShare::HandOver(ShareChanel shareChanel, ShareType shownType, const std::string& path) {
    if (shownType == ShareType::MAIN_UGCSTAGE) {
        HideShareMapBG();
        // Without this setting the level card's share ends here, with the file saved and no event
        // raised.
        if (!GameSetting::IS_ANDROID_RIVPOD_VERSION) return;
    } else {
        HideShareGameBG();
    }
    // The flag in the event tells the two channels apart: true stands for WX, false for QQ.
    // Another channel raises nothing.
    if (shareChanel == ShareChanel::WX || shareChanel == ShareChanel::QQ)
        EventHub::Raise(ShareImageEvent{path, shareChanel == ShareChanel::WX});
}

}  // namespace twofold
