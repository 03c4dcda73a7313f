// The community page's frame: the return path, opening, the notch shift, the message dialog, the
// menu panel and the dispatch of every button of the page.
#include "game/community/UIPageUGC.h"

#include <array>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/BadWords.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/content/PlatformHelper.h"
#include "game/content/UserInfo.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/online/NetworkController.h"
#include "game/ui/MyText.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Canvas units the corner buttons move by, per saved notch step.
constexpr std::array<float, 5> NOTCH_OFFSETS{0.0f, 30.0f, 50.0f, 80.0f, 100.0f};
constexpr float MENU_TWEEN = 0.5f;           // s
constexpr float MENU_OPEN_GAP = 20.0f;       // px left of the star button
constexpr float MENU_CLOSE_SHIFT = 1000.0f;  // px

void SetAnchored(const engine::Ref<engine::RectTransform>& rect, engine::Vector2 position) {
    if (rect) rect->SetAnchoredPosition(position);
}

engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetGameObject()->GetRectTransform() : nullptr;
}

// A missing rectangle gives a default position. Nothing is moved to it, because CheckOrientation
// skips the same missing parts.
engine::Vector2 AnchoredOf(const engine::RectTransform* rect) {
    return rect ? rect->GetAnchoredPosition() : engine::Vector2{};
}

// The later features' rows of the dispatch, one place per feature; true when handled.
bool ForPublishAndComments(UIPageUGC& page, std::string_view name) {
    // My levels and the level search; the return to own levels after publishing. Comments and
    // their keyboard act in UIPageUGCComments.cpp.
    if (name == "ShowDialog_MyMap") {
        // InitPage passes this name in after publishing; it stands for an action, not for one of
        // the buttons in the table.
        page.ShowDialog_MyMap();
        return true;
    }
    // The result tells the caller whether the name was taken; PUBLISH shows the not-in-build
    // message on false.
    return page.OnClickMyMapButton(std::string(name));
}

bool ForSocial(UIPageUGC& page, std::string_view name) {
    // Profiles with their head and country choosers, friends, notices, mail and rank boards.
    const std::string button(name);
    // The first handler that returns true ends the chain, so the order decides if two handlers
    // would take the same name.
    return page.OnClickProfileButton(button) || page.OnClickFriendsButton(button) ||
           page.OnClickNoticeButton(button) || page.OnClickMailButton(button) ||
           page.OnClickRankButton(button);
}

// The coin shop opens behind the main page's mosaic, on the start scene's shop page or, with
// that root gone, on the game scene's.
void ForFrontEndPeriphery(UIPageUGC&, std::string_view name) {
    if (name != "ButtonShop") return;
    // Captures nothing and looks the roots up when it runs. It may be called later from the
    // mosaic, when a page pointer taken now could be out of date.
    const auto openShop = [] {
        UIPageSendGiftAndShop* shop = nullptr;
        if (UIRootMain* mainRoot = UIRootMain::GetInstance())
            shop = mainRoot->GetPage<UIPageSendGiftAndShop>();
        else if (UIRoot* root = UIRoot::GetInstance())
            shop = root->GetPage<UIPageSendGiftAndShop>();
        // With neither root, or a root without the shop page, nothing opens.
        if (shop) shop->ShowDialog_Shop(false);
    };
    UIRootMain* mainRoot = UIRootMain::GetInstance();
    UIPageMain* main = mainRoot ? mainRoot->GetPage<UIPageMain>() : nullptr;
    // Without the main page there is no mosaic to hide behind, so the shop opens at once.
    if (main)
        main->AnimateMosaicEffectFull(openShop, true);
    else
        openShop();
}

void ShowNotInBuild(UIPageUGC& page) {
    page.ShowDialog(GameString::GetString(UIPageEditorPhone::TEXT_PART_NOT_IN_BUILD), true);
}

}  // namespace

// Builds the whole page in code: the stretched object, its canvas, the page component, and then
// each part. The builders receive the page and its object, so both must exist before the first of
// them runs.
UIPageUGC* UIPageUGC::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageUGC", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageUGC>();
    ugc_builder::BuildFrame(*page, object);
    ugc_builder::BuildLists(*page, object);
    ugc_builder::BuildDetail(*page, object);
    ugc_builder::BuildMyMap(*page, object);
    ugc_builder::BuildSearch(*page, object);
    ugc_builder::BuildProfile(*page, object);
    ugc_builder::BuildFriends(*page, object);
    ugc_builder::BuildNotice(*page, object);
    ugc_builder::BuildMail(*page, object);
    ugc_builder::BuildPlayerRank(*page, object);
    // Collected after the last builder so that the texts of all parts are included. OnCreate fills
    // the same list, so it is emptied first to keep a text from being listed twice.
    page->_myTexts.clear();
    for (MyText* text : object->GetComponentsInChildren<MyText>(true))
        page->_myTexts.push_back(text);
    object->AddComponent<BadWords>();
    return page;
}

void UIPageUGC::OnCreate() {
    UIPage::OnCreate();
    _myTexts.clear();
    for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
        _myTexts.push_back(text);
}

// Remembers where the layout put the corner buttons. CheckOrientation adds its shift to these
// positions and not to the current ones, so a shift of 50 applied on every tick stays 50.
void UIPageUGC::OnBegin() {
    UIPage::OnBegin();
    prebuttonShopPos = AnchoredOf(buttonShop.Get());
    prebuttonMenuStarPos = AnchoredOf(buttonMenuStar.Get());
    prebuttonSearchMapPos = AnchoredOf(buttonSearchMap.Get());
    // The two entries are tested one by one because the list may hold fewer than six images.
    // CheckOrientation uses the same indices, so they have to change together.
    if (imageItems.size() > 5) preimageAllMapPos = AnchoredOf(RectOf(imageItems[5]));
    if (imageItems.size() > 1) preimageRankPos = AnchoredOf(RectOf(imageItems[1]));
    preButtonEndLessPos = AnchoredOf(buttonEndLess.Get());
}

// The orientation can change while the page is open, so the shift is worked out again on each
// tick.
void UIPageUGC::Tick() {
    CheckKeyboard();
    CheckOrientation();
}

// Puts the page into its starting state. It closes dialogs left open, decides from the return
// flags whether the page opens, and then asks the server for fresh lists if the player is logged
// in.
void UIPageUGC::InitPage() {
    UIPage::InitPage();
    for (engine::GameObject* dialog :
         {imageMapInfo.Get(), imageMyFriends.Get(), imageMyInfo.Get(), imageMyMap.Get(),
          imageOtherUserInfo.Get(), imageSearch.Get(), imageEmail.Get(), imageNotice.Get()})
        if (dialog && dialog->ActiveSelf()) dialog->SetActive(false);
    if (imageDialog && imageDialog->GetGameObject()->ActiveSelf()) HideDialog();
    UIUtils::SetShown(buttonEditor, true);
    UIUtils::SetShown(buttonMyMap, true);

    // The first match wins: a published level comes before a played one, and that before a return
    // from the editor. With none of them the page starts closed.
    if (isPublishedMap) {
        Show();
        // The flag is used up here, so the next InitPage does not open the own levels again.
        isPublishedMap = false;
        ForPublishAndComments(*this, "ShowDialog_MyMap");
    } else if (PlayedSid > 0) {
        Show();
        OnPlayedNetworkMap();
    } else if (isExistFromEditor) {
        Show();
        isExistFromEditor = false;
    } else {
        Close();
    }

    // Reached on every path above, so a page that was just closed also loads its lists ahead of
    // being opened.
    if (!UIPageMain::IsLogin) return;
    NetworkController* client = NetworkController::GetInstance();
    // One request per sort order, each starting at entry 0 and asking for PAGE_LENGTH entries.
    for (const char* order : {"time_publish", "played", "support", "reward"})
        client->Stage_List_All(order, nullptr, 0, PAGE_LENGTH);
    client->Common_Email(false);
    client->Common_Notice();
}

// Opens the page, or asks for a name first. After the base class has shown it, the top head, the
// tab, the language and the red tip are brought up to date.
void UIPageUGC::Show() {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    // This nickname keeps the page closed and brings up the main page's name entry instead. The
    // callback given there is empty, so it does not open the page afterwards.
    if (UserInfo::nickname == "unknow") {
        if (main) main->ShowimageSetUserName([] {});
        return;
    }
    UIPage::Show();
    // A known head is drawn at once; an empty one has to be fetched with the player's data first.
    if (!UserInfo::head.empty()) {
        SetHead(imageTopHead.Get(), UserInfo::head);
    } else {
        const engine::Ref<UIPageUGC> self(this);
        NetworkController::GetInstance()->Common_GetMyInfo([self] {
            // The answer may come after the front end or the page has gone, so both are tested
            // before the head is set.
            if (!UIRootMain::GetInstance() || !self) return;
            self->SetHead(self->imageTopHead.Get(), UserInfo::head);
        });
    }
    // A negative index means no tab has been chosen yet. Otherwise the page opens again on the tab
    // it had.
    if (indexOfTopItems < 0) RefreshTopItems(0);
    if (languageChanged)
        for (const engine::Ref<MyText>& text : _myTexts)
            if (text) text->OnChangeLanguage();
    EnsureMenuStarRedTip();
}

// Moves the corner buttons away from the notch, on Android only. The side follows the screen
// orientation and the distance follows the saved step.
void UIPageUGC::CheckOrientation() {
    if (!PlatformHelper::IsAndroid()) return;
    const int step = GameData::liuhaiOffsetValue;
    // A step outside 0 to 4 gives no shift. The sign is tested before the cast, since a negative
    // step cast to an unsigned type would become a huge index.
    const float c = step >= 0 && step < static_cast<int>(NOTCH_OFFSETS.size())
                        ? NOTCH_OFFSETS[static_cast<std::size_t>(step)]
                        : 0.0f;
    const bool isLandscapeRight = engine::Engine::Current().GetDevice().Orientation() ==
                                  engine::Device::ScreenOrientation::LandscapeRight;
    // One of the two shifts is 0. Step 2 gives c = 50: in LandscapeRight left is 50 and right is
    // 0, in any other orientation it is the other way round.
    const float left = isLandscapeRight ? c : 0.0f;   // the notch on the left edge
    const float right = isLandscapeRight ? 0.0f : c;  // on the right edge
    const auto shifted = [](engine::Vector2 at, float dx) {
        return engine::Vector2{at.x + dx, at.y};
    };
    // The search button and images 1 and 5 move towards smaller x by `left`; the shop, star and
    // endless buttons below move towards larger x by `right`.
    SetAnchored(buttonSearchMap, shifted(prebuttonSearchMapPos, -left));
    // The entry itself may be empty, and RectOf would then return null, so it is tested before the
    // call.
    if (imageItems.size() > 1 && imageItems[1])
        RectOf(imageItems[1])->SetAnchoredPosition(shifted(preimageRankPos, -left));
    if (imageItems.size() > 5 && imageItems[5])
        RectOf(imageItems[5])->SetAnchoredPosition(shifted(preimageAllMapPos, -left));
    SetAnchored(buttonShop, shifted(prebuttonShopPos, right));
    SetAnchored(buttonMenuStar, shifted(prebuttonMenuStarPos, right));
    SetAnchored(buttonEndLess, shifted(preButtonEndLessPos, right));
}

// Shows a message with either OK alone or the pair Sure and Cancel. In OnClick, OK and Sure go to
// the detail handler, while Cancel just hides the dialog.
void UIPageUGC::ShowDialog(const std::string& text, bool isSingleButton) {
    if (!imageDialog) return;
    engine::GameObject* dialog = imageDialog->GetGameObject();
    dialog->SetAsLastSibling();
    dialog->SetActive(true);
    if (textDialog) {
        // The message is drawn as written, so any tags in it appear as characters.
        textDialog->SetRichText(false);
        textDialog->SetText(text);
    }
    if (objDialogButtonOK) objDialogButtonOK->SetActive(isSingleButton);
    if (objDialogButtonSure) objDialogButtonSure->SetActive(!isSingleButton);
    if (objDialogButtonCancel) objDialogButtonCancel->SetActive(!isSingleButton);
}

void UIPageUGC::HideDialog() {
    UIUtils::SetShown(imageDialog, false);
}

MapCover* UIPageUGC::GetCurMapCover() const {
    return mapCoverMapInfo.Get();
}

// The detail's cover is asked first, and curMapInfo serves until that cover has been filled. The
// result is a reference, so copy it if the values are needed after the level may have changed.
const MapInfo& UIPageUGC::GetCurMapinfo() const {
    if (mapCoverMapInfo && mapCoverMapInfo->HasMapInfo()) return mapCoverMapInfo->GetMapInfo();
    return curMapInfo;
}

void UIPageUGC::EnsureMenuStarRedTip() {
    // Both are asked, always.
    const bool isNotice = EnsureNoticeRedTip();
    // Kept in its own variable because calling both inside the || would skip this one whenever the
    // first is true, and its red tip would not be updated.
    const bool isEmail = EnsureEmailRedTip();
    UIUtils::SetShown(imageMenuStarRedTip, isNotice || isEmail);
}

// A head is either the number of a built-in picture or an address to load. Numbers are resolved
// from the page's own head buttons without a request; anything else goes to the network client.
void UIPageUGC::SetHead(engine::Image* image, const std::string& head) {
    if (!image) return;
    int32_t n = 0;
    const char* first = head.data();
    const char* last = first + head.size();
    const auto [end, error] = std::from_chars(first, last, n);
    // The whole string must be a number: "7" passes, while "7a" stops before the end and is loaded
    // as an address. An empty string and a number too large for 32 bits also take the address
    // path.
    if (!head.empty() && error == std::errc() && end == last) {
        // A built-in head; a number no head button has shows head 1.
        const int count = static_cast<int>(buttonMyInfoHeads.size());
        // With 12 head buttons, "5" picks 5, while "40" and "-1" both pick 1.
        const int index = n >= 0 && n < count ? n : 1;
        // Tested again because the fallback 1 is itself out of range when there are fewer than two
        // head buttons.
        if (index < count && buttonMyInfoHeads[static_cast<std::size_t>(index)]) {
            const auto* picture = buttonMyInfoHeads[static_cast<std::size_t>(index)]
                                      ->GetGameObject()
                                      ->GetComponent<engine::Image>();
            if (picture) image->SetSprite(picture->GetSprite());
        }
        // A built-in picture has nothing to wait for, so a loading sign left on the image is
        // turned off.
        if (engine::GameObject* spinner = image->GetGameObject()->FindChild("LoadingImg"))
            spinner->SetActive(false);
        return;
    }
    NetworkController::GetInstance()->SetImageFromUrl(image, head, 0);
}

// Dispatches a click in three steps: the top tabs by button identity, the head and country
// choosers by part of the name, then the table by exact name. A name found in none of them does
// nothing here.
void UIPageUGC::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (!button) return;
    for (std::size_t i = 0; i < buttonTops.size(); ++i) {
        // Tabs are compared as objects, so their names play no part, and the position in
        // buttonTops is the tab number.
        if (buttonTops[i] == button) {
            RefreshTopItems(static_cast<int>(i));
            return;
        }
    }
    // The object's name is the key from here on, so renaming a button object breaks its row. The
    // choosers match on a part of the name, which lets "ImageHead3" through as well. Their result
    // is ignored and the table is still searched.
    const std::string& name = button->GetGameObject()->GetName();
    // The head and country choosers of the own profile.
    if (name.find("ImageHead") != std::string::npos ||
        name.find("TextCountry") != std::string::npos)
        ForSocial(*this, name);

    using Action = void (*)(UIPageUGC&, const std::string&);
    // Action is a plain function pointer, so the handlers cannot capture anything and get the page
    // and the name as arguments. The names are views of string literals, which live as long as the
    // program.
    struct Row {
        std::string_view name;
        Action action;
    };
    // Until their pages are built, their buttons say so.
    static constexpr Action PUBLISH = [](UIPageUGC& p, const std::string& n) {
        // False means that no handler took the name, and the player is told so.
        if (!ForPublishAndComments(p, n)) ShowNotInBuild(p);
    };
    static constexpr Action SOCIAL = [](UIPageUGC& p, const std::string& n) {
        if (!ForSocial(p, n)) ShowNotInBuild(p);
    };
    static constexpr Action SHOP = [](UIPageUGC& p, const std::string& n) {
        ForFrontEndPeriphery(p, n);
    };
    static constexpr Action DETAIL = [](UIPageUGC& p, const std::string& n) {
        p.OnClickDetailButton(n);
    };
    // The row exists but the click has no effect beyond the base class's own handling.
    static constexpr Action NOTHING = [](UIPageUGC&, const std::string&) {};
    // Built once, on the first click that gets this far, and shared by later clicks. The array
    // takes its length from the rows, so a new button needs just a new row.
    static const std::array ROWS{
        Row{"ButtonExit",
            [](UIPageUGC& p, const std::string&) {
                UIRootMain* root = UIRootMain::GetInstance();
                UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
                // The mosaic may call back after the page has gone, so the callback holds a
                // reference and tests it.
                const engine::Ref<UIPageUGC> self(&p);
                // Without the main page there is no mosaic, so the page closes at once.
                if (!main) {
                    p.Close();
                    return;
                }
                // Close is handed over as the callback, which leaves the page open until the
                // mosaic calls it.
                main->AnimateMosaicEffectFull(
                    [self] {
                        if (self) self->Close();
                    },
                    true);
            }},
        Row{"ButtonEditor", PUBLISH}, Row{"ButtonMyMap", PUBLISH}, Row{"ButtonCloseMyMap", PUBLISH},
        Row{"ButtonMyUploadedMap", PUBLISH}, Row{"ButtonMyUnuploadMap", PUBLISH},
        Row{"ButtonDeleteMymap", PUBLISH}, Row{"ButtonFriend", SOCIAL},
        Row{"ButtonCloseMyFriends",
            [](UIPageUGC& p, const std::string&) {
                if (p.imageMyFriends) p.imageMyFriends->SetActive(false);
            }},
        Row{"ButtonFindPlayer", SOCIAL}, Row{"ButtonSearch", PUBLISH},
        Row{"ImageSearchBGBtn", PUBLISH}, Row{"ButtonCloseSearch", PUBLISH},
        // ---- the level detail's rows ----
        Row{"ButtonCloseMapInfo", DETAIL}, Row{"ButtonMapInfoPlay", DETAIL},
        Row{"ButtonMapInfoInfo", DETAIL}, Row{"ButtonMapInfoComment", DETAIL},
        Row{"ButtonMapInfoRecord", DETAIL}, Row{"ButtonMapInfoCollection", DETAIL},
        Row{"ButtonMapInfoSupport", DETAIL}, Row{"ButtonMapInfoWriteComment", DETAIL},
        Row{"ButtonMapInfoShare", DETAIL}, Row{"ButtonMapInfoReport", DETAIL},
        // ---- end of the level detail's rows ----
        Row{"ButtonMyFriendsFollowed", SOCIAL}, Row{"ButtonMyFriendsFriends", SOCIAL},
        Row{"ButtonCloseMyInfo",
            [](UIPageUGC& p, const std::string&) {
                if (p.imageMyInfo) p.imageMyInfo->SetActive(false);
            }},
        Row{"ButtonMale", SOCIAL}, Row{"ButtonFemale", SOCIAL},
        Row{"ButtonEditShowCountry", SOCIAL}, Row{"ButtonMyInfoEditHead", SOCIAL},
        Row{"ButtonEditHeadSure", SOCIAL}, Row{"ButtonMyInfoEditName", SOCIAL},
        Row{"ButtonMyInfoEditGender", SOCIAL}, Row{"ButtonEditGenderSure", SOCIAL},
        Row{"ButtonMyInfoEditCountry", SOCIAL}, Row{"ButtonEditCountrySure", SOCIAL},
        Row{"ButtonBindFacebook", NOTHING},
        Row{"ButtonCloseOtherUserInfo",
            [](UIPageUGC& p, const std::string&) {
                if (p.imageOtherUserInfo) p.imageOtherUserInfo->SetActive(false);
            }},
        Row{"ButtonFollowOtherUser", SOCIAL},
        Row{"ButtonAllMapNewest",
            [](UIPageUGC& p, const std::string&) { p.OnClickAllMapNewest(); }},
        Row{"ButtonAllMapHotest",
            [](UIPageUGC& p, const std::string&) { p.OnClickAllMapHotest(); }},
        Row{"ButtonAllMapLikest",
            [](UIPageUGC& p, const std::string&) { p.OnClickAllMapBestSupport(); }},
        Row{"ButtonAllMapRandom",
            [](UIPageUGC& p, const std::string&) { p.OnClickAllMapRandom(); }},
        Row{"ButtonMyMapNewest", PUBLISH}, Row{"ButtonMyMapLikest", PUBLISH},
        Row{"ButtonMyMapHotest", PUBLISH}, Row{"TextSearchFail", PUBLISH},
        Row{"ButtonMenuStar",
            [](UIPageUGC& p, const std::string&) {
                // Both parts are needed: the target is measured from the star button, and hiding
                // that button without a panel to open would leave no way into the menu.
                if (!p.menuStarBG || !p.buttonMenuStar) return;
                // With the star button at x 300 the panel slides to x 280. The target does not
                // depend on where the panel starts.
                engine::Tweens::LocalMoveX(p.menuStarBG.Get(),
                                           p.buttonMenuStar->GetLocalPosition().x - MENU_OPEN_GAP,
                                           MENU_TWEEN);
                p.buttonMenuStar->GetGameObject()->SetActive(false);
            }},
        Row{"ButtonCloseMenuStarBG",
            [](UIPageUGC& p, const std::string&) {
                if (!p.menuStarBG) return;
                // Measured from the panel's position at the time of the click: from x 280 it
                // slides to -720.
                engine::Tweens::LocalMoveX(p.menuStarBG.Get(),
                                           p.menuStarBG->GetLocalPosition().x - MENU_CLOSE_SHIFT,
                                           MENU_TWEEN);
                // The star button returns at once and does not wait for the half second of the
                // slide.
                if (p.buttonMenuStar) p.buttonMenuStar->GetGameObject()->SetActive(true);
            }},
        Row{"ButtonEmail", SOCIAL},
        Row{"ButtonCloseEmail",
            [](UIPageUGC& p, const std::string&) {
                if (p.imageEmail) p.imageEmail->SetActive(false);
            }},
        Row{"ButtonEmailStar", SOCIAL}, Row{"ButtonEmailDeleteAll", NOTHING},
        Row{"ButtonEmailRewardAll", SOCIAL}, Row{"ButtonEmailReward", SOCIAL},
        Row{"ButtonNotice", SOCIAL}, Row{"ButtonNoticeGift", SOCIAL},
        Row{"ButtonNoticeMessage", SOCIAL}, Row{"ButtonNoticeSupport", SOCIAL},
        Row{"ButtonCloseNotice",
            [](UIPageUGC& p, const std::string&) {
                if (p.imageNotice) p.imageNotice->SetActive(false);
            }},
        // ---- the level detail's rows ----
        Row{"ButtonDialogOK", DETAIL}, Row{"ButtonDialogSure", DETAIL},
        // ---- end of the level detail's rows ----
        Row{"ButtonDialogCancel", [](UIPageUGC& p, const std::string&) { p.HideDialog(); }},
        Row{"ButtonShop", SHOP}, Row{"ButtonMapInfoGift", DETAIL},
        Row{"ButtonRankMap",
            [](UIPageUGC& p, const std::string&) {
                // The two board tabs act as a pair: this one gets the selected picture and the
                // other the normal one before the level ranking is shown.
                if (engine::Button* map = p.GetButton("ButtonRankMap"))
                    UIUtils::SetPhoneSprite(map->GetGameObject()->GetComponent<engine::Image>(),
                                            "board_nav_1_selected");
                if (engine::Button* player = p.GetButton("ButtonRankPlayer"))
                    UIUtils::SetPhoneSprite(player->GetGameObject()->GetComponent<engine::Image>(),
                                            "board_nav_1_normal");
                p.ShowMapRank();
            }},
        Row{"ButtonRankPlayer", SOCIAL},
        // ---- the level detail's rows (tags) ----
        Row{"ButtonOpenAddTagBG", DETAIL}, Row{"ButtonCloseAddTag", DETAIL},
        Row{"ButtonAddTagPuzzle", DETAIL}, Row{"ButtonAddTagAction", DETAIL},
        Row{"ButtonAddTagBug", DETAIL}, Row{"ButtonAddTagJump", DETAIL},
        Row{"ButtonAddTagLaser", DETAIL}, Row{"ButtonAddTagSoul", DETAIL},
        Row{"ButtonAddTagEasy", DETAIL}, Row{"ButtonAddTagHard", DETAIL},
        Row{"ButtonAddTagPatience", DETAIL}, Row{"ButtonAddTagSpeed", DETAIL},
        Row{"ButtonAddTagBox", DETAIL}, Row{"ButtonOKAddStageTag", DETAIL},
        // ---- end of the level detail's rows ----
    };
    // Compares whole names from the top and stops at the first match, so a second row with the
    // same name would not be reached.
    for (const Row& row : ROWS) {
        if (row.name == name) {
            row.action(*this, name);
            return;
        }
    }
}

}  // namespace twofold
