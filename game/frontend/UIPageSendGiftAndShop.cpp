/*
 * Builds and fills the coin shop panel with its theme and skin tabs, routes the page's clicks and
 * takes in the player-info reply. A reply refills the static balances and owned lists; showing a
 * tab then turns default items, owned items and mall entries, in that order, into one run of rows,
 * and ShowRows lays the run out and swaps the containers. Row k is child k of its container, so a
 * tab has to be filled from the front without gaps. The gift panel shares the page and its click
 * handler.
 */
#include "game/frontend/UIPageSendGiftAndShop.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/core/GameUtils.h"
#include "game/frontend/SkinInShop.h"
#include "game/frontend/ThemeInShop.h"
#include "game/frontend/UIPageMain.h"
#include "game/look/ResourcesHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 SHOP_SIZE = {1600.0f, 900.0f};
// The width doubles as the column pitch: three columns of 420 fill the 1260 wide mall view. The
// height leaves a gap of 60 in the default shelf of 540.
constexpr engine::Vector2 ROW_SIZE = {420.0f, 480.0f};

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The id after `prefix` in an assets key, when the rest is decimal digits that fit an int.
std::optional<int> IdAfter(const std::string& key, const std::string& prefix) {
    const size_t at = key.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    // The prefix is cut out and whatever stands before it is kept, so "theme_12" gives 12, while
    // "x_theme_12" leaves "x_12" and gives none.
    const std::string rest = key.substr(0, at) + key.substr(at + prefix.size());
    // Nine digits reach 999999999 at most, which an int holds, so stoi below cannot go out of
    // range. A sign or a space fails the digit test too.
    if (rest.empty() || rest.size() > 9 ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(rest);
}

// An integer member of the object, or none when the key is missing, the value is a string or a
// fraction, or it does not fit 32 bits, as with 3000000000. Callers then leave their field as it
// was.
std::optional<int> IntOf(const engine::OrderedJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector2 size,
                          engine::Vector2 position) {
    return UIUtils::CreatePlaced(name, parent, size, position);
}

engine::Button* RowButton(engine::GameObject* row, const char* name, engine::Vector2 position) {
    engine::GameObject* object = Child(row, name, {300.0f, 90.0f}, position);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

engine::Text* RowText(engine::GameObject* parent, const char* name, engine::Vector2 position) {
    auto* text = Child(parent, name, {140.0f, 80.0f}, position)->AddComponent<engine::Text>();
    // On a buy button the text lies over the button, so it must not catch the touch meant for it.
    text->SetRaycastTarget(false);
    return text;
}

void RowMark(engine::GameObject* row, const char* name, engine::Vector2 position) {
    engine::GameObject* mark = Child(row, name, {120.0f, 60.0f}, position);
    mark->AddComponent<engine::Image>()->SetRaycastTarget(false);
    mark->SetActive(false);
}

engine::GameObject* LoadRowTemplate(const char* path) {
    engine::Resources& resources = engine::Engine::Current().GetResources();
    if (!resources.HasTemplate(path))
        resources.RegisterTemplate(path, path == std::string(UIPageSendGiftAndShop::THEME_ROW)
                                             ? UIPageSendGiftAndShop::BuildThemeRowTemplate
                                             : UIPageSendGiftAndShop::BuildSkinRowTemplate);
    return ResourcesHelper::Load<engine::GameObject>(path);
}

}  // namespace

// ---- templates and set-up ----

engine::GameObject* UIPageSendGiftAndShop::BuildThemeRowTemplate() {
    // The child names are a contract: ShowShop_Theme finds ImageOwnedTheme and ButtonBuyTheme by
    // name in a row, and a renamed child would be skipped silently.
    engine::GameObject* row = engine::GameObject::CreateUI("ImageTheme");
    row->GetRectTransform()->SetSizeDelta(ROW_SIZE);
    row->AddComponent<engine::Image>();
    engine::Button* buy = RowButton(row, "ButtonBuyTheme", {0.0f, -190.0f});
    RowText(buy->GetGameObject(), "TextCostCoin", {-70.0f, 0.0f});
    RowText(buy->GetGameObject(), "TextCostCoinS", {70.0f, 0.0f});
    RowMark(row, "ImageOwnedTheme", {0.0f, -190.0f});
    RowMark(row, "TagHot", {-150.0f, 200.0f});
    RowMark(row, "TagNew", {-150.0f, 200.0f});
    row->AddComponent<ThemeInShop>();
    return row;
}

engine::GameObject* UIPageSendGiftAndShop::BuildSkinRowTemplate() {
    engine::GameObject* row = engine::GameObject::CreateUI("ImageSkin");
    row->GetRectTransform()->SetSizeDelta(ROW_SIZE);
    row->AddComponent<engine::Image>();
    engine::Button* buy = RowButton(row, "ButtonBuySkin", {0.0f, -190.0f});
    RowText(buy->GetGameObject(), "TextCostCoin", {0.0f, 0.0f});
    // Equip lies exactly over buy, so it starts hidden; the code that fills a row shows one and
    // hides the other, as ShowShop_Skin does for the default skins.
    RowButton(row, "ButtonEquipSkin", {0.0f, -190.0f})->GetGameObject()->SetActive(false);
    RowMark(row, "ImageEquipedSkin", {150.0f, 200.0f});
    RowMark(row, "TagHot", {-150.0f, 200.0f});
    RowMark(row, "TagNew", {-150.0f, 200.0f});
    row->AddComponent<SkinInShop>();
    return row;
}

// Creates the panel's objects and keeps Refs to those written later. The button names matter:
// OnClick compares them, and the tab methods look the tab buttons up by them.
void UIPageSendGiftAndShop::BuildShopPanel() {
    engine::GameObject* page = GetGameObject();
    engine::GameObject* panel = UIUtils::CreatePlaced("ImageShop", page, SHOP_SIZE);
    imageShop = panel->AddComponent<engine::Image>();
    UIUtils::CreatePhoneButton("ButtonCloseShop", panel, {90.0f, 90.0f}, {760.0f, 410.0f},
                               "btn_close");
    UIUtils::CreatePhoneButton("ButtonShopTheme", panel, {260.0f, 90.0f}, {-640.0f, 300.0f},
                               "btn_nav_theme_selecteed");
    UIUtils::CreatePhoneButton("ButtonShopSkin", panel, {260.0f, 90.0f}, {-640.0f, 190.0f},
                               "btn_nav_skin");
    textShopMyCoinCount = RowText(panel, "TextShopMyCoinCount", {300.0f, 410.0f});
    textShopMyCoinSCount = RowText(panel, "TextShopMyCoinSCount", {550.0f, 410.0f});
    engine::GameObject* view =
        UIUtils::CreatePlaced("ScrollMall", panel, {1260.0f, 760.0f}, {120.0f, -50.0f});
    // The content starts with no height and hangs from its top edge, so the height that
    // FixSizeAndPosOfContentMall gives it grows downwards.
    engine::GameObject* content =
        UIUtils::CreatePlaced("ContentMall", view, {1260.0f, 0.0f}, {}, {0.5f, 1.0f});
    content->GetRectTransform()->SetPivot({0.5f, 1.0f});
    contentMall = content->GetRectTransform();
    objShopTheme = UIUtils::CreateStretched("ObjShopTheme", content);
    objShopSkin = UIUtils::CreateStretched("ObjShopSkin", content);
}

// A panel that is already there is kept. Both builders run before the base class sets the page up,
// so that their buttons exist by then.
void UIPageSendGiftAndShop::InitPage() {
    if (!imageShop) BuildShopPanel();
    if (!imageSendGift) BuildGiftPanel();
    UIPage::InitPage();
    if (sliderSendGiftCount) {
        engine::Ref<UIPageSendGiftAndShop> self(this);
        // The Ref is tested when the slider moves, because the page may be gone by then.
        sliderSendGiftCount->OnValueChanged().AddListener([self](float value) {
            if (self) self->OnSendCountChange(value);
        });
    }
    UIUtils::SetShown(imageShop, false);
    HideDialog_SendGift();
    HideDialog_SendGiftDialog();
    EnsureInitAssets();
    Close();
}

void UIPageSendGiftAndShop::OnClick(engine::Button* button) {
    const std::string& name = button->GetGameObject()->GetName();
    // Gift buttons carry a number after this text, so they are matched by part of the name. The
    // buttons below do not contain it: "ButtonSend" is shorter, and "ButtonCloseSendGift" has
    // "Close" in between.
    if (name.find("ButtonSendGift") != std::string::npos) {
        OnClickGiftButton(name);
    } else if (name == "ButtonCloseSendGift") {
        HideDialog_SendGift();
    } else if (name == "ButtonCloseSendGiftDialog") {
        HideDialog_SendGiftDialog();
    } else if (name == "ButtonSend") {
        OnClikSendGift();
    } else if (name == "ButtonCloseShop") {
        engine::Ref<UIPageSendGiftAndShop> self(this);
        // The step may run after a transition, so the page is tested again and isFromSendGift is
        // read at that moment. Over the gift panel just the shop panel hides; otherwise the whole
        // page closes.
        const auto closeStep = [self] {
            if (!self) return;
            if (self->isFromSendGift)
                self->HideDialog_Shop();
            else
                self->Close();
        };
        // The start scene closes behind the main menu's mosaic transition.
        UIRootMain* mainRoot = UIRootMain::GetInstance();
        UIPageMain* main = mainRoot ? mainRoot->GetPage<UIPageMain>() : nullptr;
        if (main && !uiRoot)
            main->AnimateMosaicEffectFull(closeStep, true);
        else
            closeStep();
    } else if (name == "ButtonShopTheme") {
        ShowShop_Theme();
    } else if (name == "ButtonShopSkin") {
        ShowShop_Skin();
    }
}

// ---- the shop panel ----

void UIPageSendGiftAndShop::ShowDialog_Shop(bool isFromSendGiftPanel) {
    isFromSendGift = isFromSendGiftPanel;
    Show();
    if (imageShop) {
        imageShop->GetGameObject()->SetActive(true);
        imageShop->GetGameObject()->SetAsLastSibling();
    }
    ShowShop_Theme();
    engine::Ref<UIPageSendGiftAndShop> self(this);
    NetworkController::GetInstance()->Common_GetMyInfo([self] {
        if (self) self->WriteBalances();
    });
}

void UIPageSendGiftAndShop::HideDialog_Shop() {
    UIUtils::SetShown(imageShop, false);
}

void UIPageSendGiftAndShop::WriteBalances() {
    SetText(textShopMyCoinCount, myCoinCount);
    SetText(textShopMyCoinSCount, myCoinSCount);
}

engine::GameObject* UIPageSendGiftAndShop::RowAt(engine::GameObject* container, int k,
                                                 const char* templatePath) {
    // Rows are reused by position. A new row is added as the last child, so it lands at index k
    // just when k equals the child count; callers must ask for rows in rising order.
    if (engine::GameObject* row = container->GetChild(k)) {
        row->SetActive(true);
        return row;
    }
    engine::GameObject* original = LoadRowTemplate(templatePath);
    if (!original) return nullptr;
    engine::GameObject* row = engine::Instantiate(original, container);
    row->SetActive(true);
    return row;
}

void UIPageSendGiftAndShop::ShowRows(engine::GameObject* shown, engine::GameObject* hidden,
                                     int count) {
    FixSizeAndPosOfContentMall(count);
    // Rows left over from a longer list are switched off, not destroyed, and RowAt turns them on
    // again when they are needed.
    for (int k = std::max(count, 0); k < shown->ChildCount(); ++k)
        shown->GetChild(k)->SetActive(false);
    // Three rows a shelf, left to right, top down.
    for (int k = 0; k < std::min(count, shown->ChildCount()); ++k) {
        // With the default shelf of 540, row 4 is column 1 on shelf 1: x = (1 - 1) * 420 = 0 and y
        // = -540 * 1.5 = -810, the middle of the second shelf.
        const float x = static_cast<float>(k % 3 - 1) * ROW_SIZE.x;
        const float y = -static_cast<float>(shelfHeight) * (static_cast<float>(k / 3) + 0.5f);
        shown->GetChild(k)->GetRectTransform()->SetAnchoredPosition({x, y});
    }
    shown->SetActive(true);
    hidden->SetActive(false);
}

void UIPageSendGiftAndShop::ShowShop_Theme() {
    isShowSkinTab = false;
    if (engine::Button* b = GetButton("ButtonShopTheme"))
        SetNavSprite(b, "btn_nav_theme_selecteed");
    if (engine::Button* b = GetButton("ButtonShopSkin")) SetNavSprite(b, "btn_nav_skin");
    engine::GameObject* container = objShopTheme.Get();
    if (!container || !objShopSkin) return;
    const int d = static_cast<int>(defaultTheme.size());
    for (int i = 0; i < d; ++i) {
        // The default rows come first and their list is constant, so a row built by an earlier
        // call is right as it is.
        if (container->GetChild(i)) continue;
        engine::GameObject* row = RowAt(container, i, THEME_ROW);
        if (!row) return;
        UIUtils::SetPhoneSprite(row->GetComponent<engine::Image>(),
                                "icon_theme_" + std::to_string(defaultTheme[i]));
        if (engine::GameObject* own = row->FindChild("ImageOwnedTheme")) own->SetActive(true);
        if (engine::GameObject* buy = row->FindChild("ButtonBuyTheme")) buy->SetActive(false);
    }
    // n counts the entries passed over, so that the rows close up. With defaults {1, 2} and
    // myTheme {1, 5, 7}, theme 1 makes n 1, theme 5 goes to row 2 + 1 - 1 = 2 and theme 7 to row
    // 3.
    int n = 0;
    const int owned = static_cast<int>(myTheme.size());
    for (int index = 0; index < owned; ++index) {
        const int id = myTheme[index];
        if (IsDefaultTheme(id)) {
            ++n;
            continue;
        }
        engine::GameObject* row = RowAt(container, d + index - n, THEME_ROW);
        ThemeInShop* theme = row ? row->GetComponent<ThemeInShop>() : nullptr;
        if (!theme) return;
        UIUtils::SetPhoneSprite(row->GetComponent<engine::Image>(),
                                "icon_theme_" + std::to_string(id));
        theme->ShowOwn();
        if (theme->buttonBuyTheme) theme->buttonBuyTheme->SetActive(false);
    }
    // The mall lists run in parallel: topicId and topicPriority are read by the same i and must be
    // at least as long as topicCostCoin.
    const int mall = static_cast<int>(GameUtils::topicCostCoin.size());
    for (int i = 0; i < mall; ++i) {
        const int id = GameUtils::topicId[i];
        if (IsDefaultTheme(id) || IsOwnTheme(id)) {
            ++n;
            continue;
        }
        // The count carries on: with two defaults, three owned and n = 1, the first mall theme
        // takes row 2 + 3 + 0 - 1 = 4, right after the last owned one.
        engine::GameObject* row = RowAt(container, d + owned + i - n, THEME_ROW);
        ThemeInShop* theme = row ? row->GetComponent<ThemeInShop>() : nullptr;
        if (!theme) return;
        theme->SetTheme(id, i);
        const int priority = GameUtils::topicPriority[i];
        // One of the three calls runs for each mall row, since a reused row may have shown another
        // theme before. Priority 200 already counts as new and 300 as hot.
        if (priority < PRIORITY_NEW)
            theme->Init();
        else if (priority < PRIORITY_HOT)
            theme->ShowNew();
        else
            theme->ShowHot();
    }
    ShowRows(container, objShopSkin.Get(), d + owned + mall - n);
}

void UIPageSendGiftAndShop::ShowShop_Skin() {
    isShowSkinTab = true;
    if (engine::Button* b = GetButton("ButtonShopTheme")) SetNavSprite(b, "btn_nav_theme");
    if (engine::Button* b = GetButton("ButtonShopSkin")) SetNavSprite(b, "btn_nav_skin_selecteed");
    engine::GameObject* container = objShopSkin.Get();
    if (!container || !objShopTheme) return;
    const int d = static_cast<int>(defaultSkin.size());
    for (int i = 0; i < d; ++i) {
        // Skipping rows that exist also keeps the equip listener from being added twice.
        if (container->GetChild(i)) continue;
        engine::GameObject* row = RowAt(container, i, SKIN_ROW);
        if (!row) return;
        const int id = defaultSkin[i];
        UIUtils::SetPhoneSprite(row->GetComponent<engine::Image>(),
                                "icon_skin_" + std::to_string(id));
        engine::GameObject* marker = row->FindChild("ImageEquipedSkin");
        if (engine::GameObject* buy = row->FindChild("ButtonBuySkin")) buy->SetActive(false);
        if (engine::GameObject* equip = row->FindChild("ButtonEquipSkin")) {
            equip->SetActive(true);
            engine::Ref<UIPageSendGiftAndShop> self(this);
            engine::Ref<engine::GameObject> mark(marker);
            // The listener keeps the row's id and marker and hands both to ChangeEquipedSkin,
            // which needs the marker to hide it at the next change.
            equip->GetComponent<engine::Button>()->OnClick().AddListener([self, id, mark] {
                if (self) self->ChangeEquipedSkin(id, mark.Get());
            });
        }
        if (marker) {
            marker->SetActive(GameData::indexOfPlayer == id);
            if (GameData::indexOfPlayer == id) equiptSkin = marker;
        }
    }
    int n = 0;
    const int owned = static_cast<int>(mySkin.size());
    for (int index = 0; index < owned; ++index) {
        const int id = mySkin[index];
        if (IsDefaultSkin(id)) {
            ++n;
            continue;
        }
        engine::GameObject* row = RowAt(container, d + index - n, SKIN_ROW);
        SkinInShop* skin = row ? row->GetComponent<SkinInShop>() : nullptr;
        if (!skin) return;
        skin->Init();
        // Owned skins get -1 where mall skins get their index, as this row was not taken from the
        // mall lists.
        skin->SetSkin(id, -1);
    }
    const int mall = static_cast<int>(GameUtils::skinCostCoin.size());
    // skinId and skinPriority are indexed alongside skinCostCoin, so neither may be shorter. Rows
    // are numbered with n as on the theme tab.
    for (int i = 0; i < mall; ++i) {
        const int id = GameUtils::skinId[i];
        if (IsDefaultSkin(id) || IsOwnSkin(id)) {
            ++n;
            continue;
        }
        engine::GameObject* row = RowAt(container, d + owned + i - n, SKIN_ROW);
        SkinInShop* skin = row ? row->GetComponent<SkinInShop>() : nullptr;
        if (!skin) return;
        skin->SetSkin(id, i);
        const int priority = GameUtils::skinPriority[i];
        if (priority < PRIORITY_NEW)
            skin->Init();
        else if (priority < PRIORITY_HOT)
            skin->ShowNew();
        else
            skin->ShowHot();
    }
    ShowRows(container, objShopTheme.Get(), d + owned + mall - n);
}

void UIPageSendGiftAndShop::SetNavSprite(engine::Button* button, const char* spriteName) {
    engine::Image* image = button->GetGameObject()->GetComponent<engine::Image>();
    if (!image) return;
    UIUtils::SetPhoneSprite(image, spriteName);
    UIUtils::SetNativeSize(image);
}

void UIPageSendGiftAndShop::FixSizeAndPosOfContentMall(int count) {
    if (!contentMall) return;
    const engine::Vector2 at = contentMall->GetAnchoredPosition();
    // Back to the top, so that a tab does not open scrolled to where the other one was.
    contentMall->SetAnchoredPosition({at.x, 0.0f});
    const engine::Vector2 size = contentMall->GetSizeDelta();
    // Rounds up to whole shelves: 7 rows give (7 + 2) / 3 = 3 shelves, 1620 at the default height,
    // and 0 rows give 2 / 3 = 0 and no height.
    contentMall->SetSizeDelta(
        {size.x, static_cast<float>(shelfHeight * ((std::max(count, 0) + 2) / 3))});
}

// ---- owned items ----

bool UIPageSendGiftAndShop::IsDefaultTheme(int themeID) {
    return Contains(defaultTheme, themeID);
}

bool UIPageSendGiftAndShop::IsOwnTheme(int themeID) {
    return Contains(myTheme, themeID);
}

bool UIPageSendGiftAndShop::IsDefaultSkin(int skinID) {
    return Contains(defaultSkin, skinID);
}

bool UIPageSendGiftAndShop::IsOwnSkin(int skinID) {
    return Contains(mySkin, skinID);
}

void UIPageSendGiftAndShop::ChangeEquipedSkin(int skin, engine::GameObject* equiped) {
    GameData::indexOfPlayer = skin;
    // The old marker goes off before the new one goes on; in the other order, equipping the same
    // skin again would end with its marker hidden. A null marker leaves none remembered.
    if (equiptSkin) equiptSkin->SetActive(false);
    equiptSkin = equiped;
    if (equiped) equiped->SetActive(true);
}

void UIPageSendGiftAndShop::OnResponseGetMyInfo(const engine::OrderedJson& reply) {
    const auto assets = reply.find("assets");
    if (assets != reply.end() && assets->is_object()) {
        // Counts start from 0 again, so a gift that the reply leaves out reads as none held.
        myGiftAssets.assign(GiftCount, 0);
        for (int i = 0; i < GiftCount; ++i) {
            if (const std::optional<int> count =
                    IntOf(*assets, ("gift_" + std::to_string(i)).c_str()))
                myGiftAssets[i] = *count;
        }
        EnsureInitAssets();
        // Cleared just when the reply has assets, so a reply without them keeps the lists. mySkin
        // is a reference to SkinCatalogue's list, which changes with it.
        mySkin.clear();
        myTheme.clear();
        for (const auto& [key, value] : assets->items()) {
            const bool isTheme = key.find("theme_") != std::string::npos;
            if (!isTheme && key.find("avatar_") == std::string::npos) continue;
            const std::optional<int> id = IdAfter(key, isTheme ? "theme_" : "avatar_");
            if (!id) {
                engine::Log::Warning("common_getMyInfo: asset key skipped: " + key);
                continue;
            }
            (isTheme ? myTheme : mySkin).push_back(*id);
        }
    }
    // A balance that is missing or does not fit an int keeps its last value.
    if (const std::optional<int> gold = IntOf(reply, "gold")) myCoinCount = *gold;
    if (const std::optional<int> gold = IntOf(reply, "s_gold")) myCoinSCount = *gold;
    // The profile's counts and the prop counts of "assets" are the game-server client's: it
    // reads them from the same reply right after this page (OnResponseGetMyInfo_JustData).
    SetText(textGiftMyCoinCount, myCoinCount);
    const bool hasGift =
        indexOfCurGift >= 0 && indexOfCurGift < static_cast<int>(myGiftAssets.size());
    SetText(textMyGiftCount, hasGift ? myGiftAssets[indexOfCurGift] : 0);
    WriteBalances();
}

}  // namespace twofold
