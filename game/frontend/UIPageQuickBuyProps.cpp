/*
 * Builds and runs a page that sells one prop at a time in three package sizes. CreatPage lays out
 * the widgets, InitPage closes the page, and InitAndShow assigns the shop's packages to three
 * slots, each made of a button, an item ID and a price text. A click on a buy button passes its
 * slot's ID and price text to Buy, which reads the price back from the text on screen. The three
 * parts of a slot must therefore stay in the same order everywhere.
 */
#include "game/frontend/UIPageQuickBuyProps.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameString.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 PANEL_SIZE{1300.0f, 760.0f};  // px
constexpr engine::Vector2 BUY_SIZE{340.0f, 150.0f};     // px
constexpr float BUY_Y = -190.0f;                        // px from the panel's centre
// With buttons 340 wide, a step of 400 leaves a gap of 60 between them.
constexpr float BUY_SPACING = 400.0f;                   // px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};

struct Package {
    const char* button;
    const char* count;
};
// In slot order: entry i goes with the i-th price text in CreatPage. The button names have to
// match those tested in OnClick.
constexpr Package PACKAGES[] = {
    {"ButtonBuyProps_1", "x1"}, {"ButtonBuyProps_10", "x10"}, {"ButtonBuyProps_50", "x50"}};

// The whole text as a decimal integer that fits an int, else nothing ("停售", an empty text).
std::optional<int> PriceOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    // from_chars also accepts a number with other text behind it, so the end is compared too: "30"
    // gives 30, "30 coins" gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null when the root, the level page or its panel does not exist; InitAndShow then only logs the
// problem.
CommonLoading* LevelPagePanel() {
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* page = root ? root->GetPage<UIPageScene>() : nullptr;
    return page ? page->commonLoading.Get() : nullptr;
}

}  // namespace

UIPageQuickBuyProps* UIPageQuickBuyProps::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateModalPage("UIPageQuickBuyProps", parent);
    auto* page = object->AddComponent<UIPageQuickBuyProps>();
    engine::GameObject* panel = UIUtils::CreatePlaced("ImageBG", object, PANEL_SIZE);
    panel->AddComponent<engine::Image>()->SetColor(PANEL_COLOR);
    page->imagePropsIcon =
        UIUtils::CreatePhonePicture("ImagePropsIcon", panel, {180.0f, 180.0f}, {-480.0f, 190.0f},
                                    {0.5f, 0.5f}, "save_item_icon");
    page->textPropsDescribe =
        UIUtils::CreateLabel("TextPropsDescribe", panel, {820.0f, 200.0f}, {80.0f, 190.0f}, 40);
    page->textMyCoinCount =
        UIUtils::CreateLabel("TextMyCoinCount", panel, {400.0f, 80.0f}, {0.0f, 20.0f}, 44);
    engine::Ref<engine::Text>* prices[] = {&page->textPropsPrice_1, &page->textPropsPrice_10,
                                           &page->textPropsPrice_50};
    // (i - 1) * BUY_SPACING puts the buttons at x = -400, 0 and 400.
    for (int i = 0; i < 3; ++i) {
        engine::Button* buy = UIUtils::CreatePhoneButton(
            PACKAGES[i].button, panel, BUY_SIZE, {(i - 1) * BUY_SPACING, BUY_Y}, "btn_green");
        UIUtils::CreateLabel("TextCount", buy->GetGameObject(), {300.0f, 60.0f}, {0.0f, 35.0f}, 40)
            ->SetText(PACKAGES[i].count);
        *prices[i] = UIUtils::CreateLabel("TextPrice", buy->GetGameObject(), {300.0f, 60.0f},
                                          {0.0f, -35.0f}, 40);
        (*prices[i])->SetText(NOT_FOR_SALE);
    }
    UIUtils::CreatePhoneButton("BtnCloseQuickBuyProps", panel, {100.0f, 100.0f}, {590.0f, 320.0f},
                               "btn_back");
    return page;
}

void UIPageQuickBuyProps::InitPage() {
    UIPage::InitPage();
    Close();
}

void UIPageQuickBuyProps::InitAndShow(PropsType propsType) {
    // Stored before the shop list is checked, so GetCurPropsType gives the requested prop even
    // when the list is missing.
    curPropsType = propsType;
    if (!GameUtils::itemPackages) {
        engine::Log::Warning("道具包为空,或未成功加载");
        if (CommonLoading* panel = LevelPagePanel())
            panel->ShowAsTipPanel(
                CommonLoadType::Panel, GameString::GetString(TEXT_NO_PACKAGES), "",
                GameString::GetString(TEXT_OK), nullptr, [panel] { panel->Hide(); }, false);
        return;
    }
    RefreshMyGoldCount();
    // The slots are emptied before they are filled. Otherwise a page opened for the save point
    // after the soul tip could keep "tip_2" in a slot whose package is missing, and that button
    // would order the wrong prop.
    btn1ItemID.clear();
    btn2ItemID.clear();
    btn3ItemID.clear();
    for (const auto& price : {textPropsPrice_1, textPropsPrice_10, textPropsPrice_50})
        if (price) price->SetText(NOT_FOR_SALE);

    // For a prop other than the two below the names stay null, no package matches and every slot
    // stays unsold.
    const char* names[3] = {nullptr, nullptr, nullptr};
    const bool isForeign = GameUtils::IsForeignVersion();
    if (propsType == PropsType::SOULTIP) {
        UIUtils::SetPhoneSprite(imagePropsIcon.Get(), "tip_item_icon");
        if (textPropsDescribe)
            textPropsDescribe->SetText(
                isForeign ? "Illusion' position: show the right position of illusions in this "
                            "level with white stars."
                          : "魂提示道具: 在游戏中使用后,星星显示通关放魂位置");
        // The suffix is the slot, not the amount: "tip_2" belongs to the button for 10 props.
        names[0] = "tip_1";
        names[1] = "tip_2";
        names[2] = "tip_3";
    } else if (propsType == PropsType::CHECKPOINT) {
        UIUtils::SetPhoneSprite(imagePropsIcon.Get(), "save_item_icon");
        if (textPropsDescribe)
            textPropsDescribe->SetText(
                isForeign ? "Quick Save: Create an save point at current position."
                          : "快速存档点: 在游戏中使用后,在角色当前位置创造一个存档点");
        names[0] = "checkpoint_1";
        names[1] = "checkpoint_2";
        names[2] = "checkpoint_3";
    }
    std::string* ids[3] = {&btn1ItemID, &btn2ItemID, &btn3ItemID};
    engine::Text* prices[3] = {textPropsPrice_1.Get(), textPropsPrice_10.Get(),
                               textPropsPrice_50.Get()};
    // A package "tip_2" with a price of 300 sets btn2ItemID to "tip_2" and the second price to
    // "300". If a name comes twice in the list, the later entry wins.
    for (const auto& package : *GameUtils::itemPackages) {
        for (int i = 0; i < 3; ++i) {
            if (!names[i] || package.PackageName() != names[i]) continue;
            *ids[i] = package.PackageName();
            // The bare number, because Buy parses this text; with a currency sign added, PriceOf
            // would return nothing and the button would stop buying.
            if (prices[i]) prices[i]->SetText(std::to_string(package.Price()));
        }
    }
    Show();
}

void UIPageQuickBuyProps::OnClick(engine::Button* button) {
    if (AudioController* audio = AudioController::GetInstance()) audio->Play(SoundType::button);
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name == "ButtonBuyProps_1")
        Buy(btn1ItemID, textPropsPrice_1.Get());
    else if (name == "ButtonBuyProps_10")
        Buy(btn2ItemID, textPropsPrice_10.Get());
    else if (name == "ButtonBuyProps_50")
        Buy(btn3ItemID, textPropsPrice_50.Get());
    else if (name == "BtnCloseQuickBuyProps")
        Close();
}

void UIPageQuickBuyProps::Buy(const std::string& itemID, const engine::Text* priceText) {
    if (itemID.empty() || !priceText) return;
    const std::optional<int> price = PriceOf(priceText->GetText());
    // Coins equal to the price are enough: 300 coins buy a package of 300, 299 do not.
    if (!price || UIPageSendGiftAndShop::myCoinCount < *price) return;
    // Only sends the request; the coin count and its text are not changed here.
    if (NetworkController* network = NetworkController::GetInstance())
        network->Common_BuyItem(itemID, nullptr);
}

void UIPageQuickBuyProps::RefreshMyGoldCount() {
    if (textMyCoinCount)
        textMyCoinCount->SetText(std::to_string(UIPageSendGiftAndShop::myCoinCount));
}

}  // namespace twofold
