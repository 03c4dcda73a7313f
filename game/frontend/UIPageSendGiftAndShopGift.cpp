// The gift panel of the coin shop page: the seven gift buttons with their prices, the
// confirmation dialog with its count slider, sending, and the server's answer.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/core/GameUtils.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/AchievementType.h"
#include "game/online/ADHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Color MASK_COLOUR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Vector2 GIFT_BOARD_SIZE{1500.0f, 760.0f};
// Seven buttons 200 apart and 170 wide span 6 * 200 + 170 = 1370, which fits the board's width of
// 1500.
constexpr engine::Vector2 GIFT_BUTTON_SIZE{170.0f, 200.0f};
constexpr float GIFT_BUTTON_PITCH = 200.0f;  // px between the gift buttons' centres
constexpr float GIFT_BUTTON_Y = 40.0f;
constexpr float GIFT_PRICE_Y = -110.0f;
constexpr engine::Vector2 GIFT_CLOSE_AT{700.0f, 330.0f};
constexpr engine::Vector2 DIALOG_BOARD_SIZE{1000.0f, 640.0f};
constexpr engine::Vector2 DIALOG_CLOSE_AT{450.0f, 270.0f};
constexpr engine::Vector2 SLIDER_SIZE{600.0f, 60.0f};
constexpr engine::Vector2 SLIDER_AT{-40.0f, -20.0f};
constexpr engine::Vector2 HANDLE_SIZE{60.0f, 80.0f};
constexpr engine::Vector2 SEND_AT{0.0f, -240.0f};
constexpr engine::Vector2 SEND_SIZE{280.0f, 100.0f};
constexpr engine::Color TRACK_COLOUR{0.25f, 0.25f, 0.3f, 1.0f};
constexpr int FONT_SIZE = 40;
constexpr const char* GIFT_BUTTON = "ButtonSendGift";

engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 at,
                    engine::Vector2 size = {220.0f, 70.0f}) {
    return UIUtils::CreateLabel(name, parent, size, at, FONT_SIZE);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (text) text->SetText(shown);
}

// The number after the gift buttons' prefix: 1..7, or none for anything else.
std::optional<int> GiftButtonNumber(const std::string& name) {
    const size_t at = name.find(GIFT_BUTTON);
    if (at == std::string::npos) return std::nullopt;
    const std::string rest = name.substr(at + std::string(GIFT_BUTTON).size());
    // A single digit is accepted, so "ButtonSendGift10" gives none. The upper bound is the
    // character '0' + 7 = '7', which works while GiftCount stays below 10.
    if (rest.size() != 1 || rest[0] < '1' ||
        rest[0] > static_cast<char>('0' + UIPageSendGiftAndShop::GiftCount))
        return std::nullopt;
    return rest[0] - '0';
}

}  // namespace

// Builds the gift board and the confirmation dialog as two children of the page, each on a dark
// mask. The dialog is added after the board, and the ShowDialog methods move their own panel to
// the front again.
void UIPageSendGiftAndShop::BuildGiftPanel() {
    engine::GameObject* page = GetGameObject();
    engine::GameObject* panel = UIUtils::CreateStretched("ImageSendGift", page);
    panel->AddComponent<engine::Image>()->SetColor(MASK_COLOUR);
    imageSendGift = panel->GetRectTransform();
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageSendGiftBoard", panel, GIFT_BOARD_SIZE, {}, {0.5f, 0.5f},
                                    "panel_board")
            ->GetGameObject();
    UIUtils::CreatePhoneButton("ButtonCloseSendGift", board, {90.0f, 90.0f}, GIFT_CLOSE_AT,
                               "btn_close");
    textGiftPrice.clear();
    for (int k = 1; k <= GiftCount; ++k) {
        // The integer half of 7 is 3, so the row is centred: button 1 at -600, button 4 at 0 and
        // button 7 at 600.
        const float x = static_cast<float>(k - 1 - GiftCount / 2) * GIFT_BUTTON_PITCH;
        const std::string name = GIFT_BUTTON + std::to_string(k);
        UIUtils::CreatePhoneButton(name.c_str(), board, GIFT_BUTTON_SIZE, {x, GIFT_BUTTON_Y},
                                   "gift_" + std::to_string(k - 1));
        // The free gift has no price: a video pays for it.
        if (k == 1) continue;
        const std::string label = "TextGiftPrice" + std::to_string(k - 1);
        textGiftPrice.emplace_back(Label(label.c_str(), board, {x, GIFT_PRICE_Y}));
    }

    engine::GameObject* dialog = UIUtils::CreateStretched("ImageSendGiftDialog", page);
    imageSendGiftDialog = dialog->AddComponent<engine::Image>();
    imageSendGiftDialog->SetColor(MASK_COLOUR);
    engine::GameObject* dialogBoard =
        UIUtils::CreatePhonePicture("ImageSendGiftDialogBoard", dialog, DIALOG_BOARD_SIZE, {},
                                    {0.5f, 0.5f}, "panel_board")
            ->GetGameObject();
    UIUtils::CreatePhoneButton("ButtonCloseSendGiftDialog", dialogBoard, {90.0f, 90.0f},
                               DIALOG_CLOSE_AT, "btn_close");
    imageGift =
        UIUtils::CreatePhonePicture("ImageGift", dialogBoard, {160.0f, 160.0f}, {-300.0f, 170.0f});
    textGiftName = Label("TextGiftName", dialogBoard, {0.0f, 220.0f}, {400.0f, 70.0f});
    textMyGiftCount = Label("TextMyGiftCount", dialogBoard, {0.0f, 130.0f});
    engine::GameObject* track =
        UIUtils::CreatePlaced("SliderSendGiftCount", dialogBoard, SLIDER_SIZE, SLIDER_AT);
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->SetColor(TRACK_COLOUR);
    engine::Image* handle = UIUtils::CreatePhonePicture("Handle", track, HANDLE_SIZE, {},
                                                        {0.5f, 0.5f}, "slider_handle");
    // Whole steps from 1 to MAX_SEND_GIFT_COUNT. InitPage adds the listener after this method
    // returns, so setting the range here does not reach OnSendCountChange.
    auto* slider = track->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(trackImage);
    slider->SetMinValue(1.0f);
    slider->SetMaxValue(static_cast<float>(MAX_SEND_GIFT_COUNT));
    slider->SetWholeNumbers(true);
    slider->SetHandleRect(handle->GetGameObject()->GetRectTransform());
    sliderSendGiftCount = slider;
    textSendGiftCount = Label("TextSendGiftCount", dialogBoard, {360.0f, -20.0f});
    textGiftMyCoinCount = Label("TextGiftMyCoinCount", dialogBoard, {-220.0f, -120.0f});
    textSendGiftCostCoin = Label("TextSendGiftCostCoin", dialogBoard, {220.0f, -120.0f});
    UIUtils::CreatePhoneButton("ButtonSend", dialogBoard, SEND_SIZE, SEND_AT, "btn_send");
}

// ---- the panel ----

void UIPageSendGiftAndShop::ShowDialog_SendGift() {
    Show();
    if (imageSendGift) {
        imageSendGift->GetGameObject()->SetActive(true);
        imageSendGift->GetGameObject()->SetAsLastSibling();
    }
    HideDialog_SendGiftDialog();
    // No callback is passed: OnResponseGetMyInfo writes the dialog's balance and gift count itself
    // when the reply is handled.
    NetworkController::GetInstance()->Common_GetMyInfo(nullptr);
    // Label j: the price of gift j + 1; blank while the mall list has not given it.
    for (size_t j = 0; j < textGiftPrice.size(); ++j) {
        const std::optional<int> price = GetGiftPrice(static_cast<int>(j) + 1);
        Write(textGiftPrice[j], price ? std::to_string(*price) : std::string());
    }
}

void UIPageSendGiftAndShop::HideDialog_SendGift() {
    UIUtils::SetShown(imageSendGift, false);
}

bool UIPageSendGiftAndShop::IsShowingSendGift() const {
    // Tests the parents as well, so a panel left on under an inactive page does not count as
    // showing.
    return imageSendGift && imageSendGift->GetGameObject()->ActiveInHierarchy();
}

void UIPageSendGiftAndShop::OnClickGiftButton(const std::string& name) {
    const std::optional<int> k = GiftButtonNumber(name);
    if (!k) return;
    // Names count from 1 and gifts from 0: "ButtonSendGift3" chooses gift 2. The index is stored
    // before the dialog opens, because the dialog reads its name, picture and price by it.
    indexOfCurGift = *k - 1;
    if (*k != 1) return ShowDialog_SendGiftDialog();
    // The free gift: a watched video pays for it, and the video glue sends it.
    if (GameSetting::IS_SKIP_AD)
        ADHelper::HandleRewardBasedVideoRewarded();
    else
        ADHelper::PlayRewardVideoAD();
}

// ---- the confirmation dialog ----

std::optional<int> UIPageSendGiftAndShop::GetGiftPrice(int g) {
    if (g < 1 || g >= GiftCount) return std::nullopt;
    // The mall list comes sorted by priority: the price is the one listed under the gift's id.
    const size_t n = std::min(GameUtils::giftId.size(), GameUtils::giftCost.size());
    for (size_t i = 0; i < n; ++i) {
        // A negative price is passed over and the search goes on; 0 is a valid price.
        if (GameUtils::giftId[i] == g && GameUtils::giftCost[i] >= 0) return GameUtils::giftCost[i];
    }
    return std::nullopt;
}

int UIPageSendGiftAndShop::GetMyGiftCount(int g) const {
    if (g < 0 || g >= static_cast<int>(myGiftAssets.size())) return 0;
    // A negative count is read as 0, so that GetSendGiftCost does not charge for more gifts than
    // were chosen.
    return std::max(myGiftAssets[g], 0);
}

int UIPageSendGiftAndShop::GetSendGiftCount() const {
    if (!sliderSendGiftCount) return 1;
    const float value = sliderSendGiftCount->GetValue();
    // Converting NaN or infinity to int is undefined, so those are caught first. Otherwise 3.9
    // gives 3, and the clamp keeps the result within 1 to 10.
    if (!std::isfinite(value)) return 1;
    return std::clamp(static_cast<int>(value), 1, MAX_SEND_GIFT_COUNT);
}

// Gifts held are used first and coins pay for the rest: at a price of 30 with 2 held, a count of 5
// costs (5 - 2) * 30 = 90, and a count of 2 costs 0. None differs from 0: without a price even
// held gifts have no cost, and OnClikSendGift sends nothing.
std::optional<int> UIPageSendGiftAndShop::GetSendGiftCost() const {
    const std::optional<int> price = GetGiftPrice(indexOfCurGift);
    if (!price) return std::nullopt;
    const int held = GetMyGiftCount(indexOfCurGift);
    const int count = GetSendGiftCount();
    if (held >= count) return 0;
    return (count - held) * *price;
}

void UIPageSendGiftAndShop::WriteSendGiftCost() {
    const std::optional<int> cost = GetSendGiftCost();
    Write(textSendGiftCostCoin, cost ? std::to_string(*cost) : std::string());
}

void UIPageSendGiftAndShop::ShowDialog_SendGiftDialog() {
    Show();
    if (imageSendGiftDialog) {
        imageSendGiftDialog->GetGameObject()->SetActive(true);
        imageSendGiftDialog->GetGameObject()->SetAsLastSibling();
    }
    const int g = indexOfCurGift;
    Write(textGiftName, GameString::GetString(TEXT_GIFT_NAME + g));
    if (imageGift) {
        UIUtils::SetPhoneSprite(imageGift.Get(), "gift_" + std::to_string(g));
        UIUtils::SetNativeSize(imageGift.Get());
    }
    // Set without a notice, so OnSendCountChange does not run and the texts are written by hand
    // below. The reset has to come before WriteSendGiftCost, which reads the count back from the
    // slider and would otherwise show the cost of the old count.
    if (sliderSendGiftCount) sliderSendGiftCount->SetValueWithoutNotify(1.0f);
    Write(textSendGiftCount, "1");
    Write(textGiftMyCoinCount, std::to_string(myCoinCount));
    Write(textMyGiftCount, std::to_string(GetMyGiftCount(g)));
    WriteSendGiftCost();
}

void UIPageSendGiftAndShop::HideDialog_SendGiftDialog() {
    UIUtils::SetShown(imageSendGiftDialog, false);
}

bool UIPageSendGiftAndShop::IsShowingSendGiftDialog() const {
    return imageSendGiftDialog && imageSendGiftDialog->GetGameObject()->ActiveInHierarchy();
}

void UIPageSendGiftAndShop::OnSendCountChange(float val) {
    const int count =
        std::isfinite(val) ? std::clamp(static_cast<int>(val), 1, MAX_SEND_GIFT_COUNT) : 1;
    // The text follows val, but the cost is worked out from the slider's own value, so the slider
    // has to hold the new value by the time it notifies.
    Write(textSendGiftCount, std::to_string(count));
    WriteSendGiftCost();
}

void UIPageSendGiftAndShop::OnClikSendGift() {
    // A gift without a price sends nothing; too few coins neither, and the dialog stays.
    const std::optional<int> cost = GetSendGiftCost();
    // Exactly enough coins pass: a balance of 90 covers a cost of 90.
    if (!cost || myCoinCount < *cost) return;
    const int g = indexOfCurGift;
    // Keeps g a valid index into the array below; gift 0 goes through the video instead.
    if (g < 1 || g >= GiftCount) return;
    // One entry per gift kind, all 0 but the chosen one. It carries the full count chosen, held
    // gifts included, and no cost.
    std::array<int32_t, GiftCount> giftCount{};
    giftCount[g] = GetSendGiftCount();
    NetworkController* network = NetworkController::GetInstance();
    MapInfo level;
    // The level comes from the community page in the start scene and from the network controller
    // in the game scene. Without a scene root or a community page nothing is sent and the dialog
    // stays open.
    if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        const UIPageUGC* ugc = mainRoot->GetUIPageUGC();
        if (!ugc) return;
        level = ugc->GetCurMapinfo();
    } else if (UIRoot::GetInstance()) {
        level = network->GetCurMapInfo();
    } else {
        return;
    }
    network->Stage_Reward(level.sid, level.author_id, giftCount);
    // The panels hide without waiting for the answer; the page itself stays until one of the two
    // answer methods closes it. The coins and gift counts held here are not reduced by the send; a
    // player-info reply replaces them.
    HideDialog_SendGiftDialog();
    HideDialog_SendGift();
}

// ---- the server's answer ----

void UIPageSendGiftAndShop::OnResponseRewardChnage() {
    // Both were hidden by the send; a panel opened again since goes with the page.
    HideDialog_SendGiftDialog();
    HideDialog_SendGift();
    Close();
    // The roots are tried in the same order as in the send: the start scene refreshes the chosen
    // level's cover, the game scene puts up the message. A missing page or cover just skips that
    // step.
    if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        if (UIPageUGC* ugc = mainRoot->GetUIPageUGC()) {
            if (MapCover* cover = ugc->GetCurMapCover()) cover->ShowMapInfo();
        }
    } else if (UIRoot* root = UIRoot::GetInstance()) {
        if (UIPageUGCInGame* board = root->GetUIPageUGCInGame())
            board->ShowDialog(GameString::GetString(TEXT_GIFT_SENT), true, false);
    }
    // Outside the branches, so it is given even when no page could show the result.
    AchievementController::GetAchievement(AchievementType::UGC_SendGift);
}

void UIPageSendGiftAndShop::OnResponseRewardFail() {
    // The same closing as after a success, but with no refresh, message or achievement.
    HideDialog_SendGiftDialog();
    HideDialog_SendGift();
    Close();
}

}  // namespace twofold
