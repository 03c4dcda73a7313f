/*
 * Builds the start scene in code: a camera, a UI root with its pages, and the login controller.
 * Small helpers make pictures, buttons, labels, panels and entries, and the Build functions place
 * them and store in UIPageMain the parts it has to reach later. The main page is kept inactive
 * until its parts exist, and the finished pages are then registered with UIRootMain. Positions are
 * pixel offsets from the parent's centre, with y growing upward, and creation order matters
 * because later siblings lie over earlier ones.
 */
#include "game/frontend/StartSceneBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/community/UIPageUGC.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/SceneParts.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/level_ui/UIPageShare.h"
#include "game/look/AtlasHelper.h"
#include "game/online/LoginController.h"
#include "game/ui/MyText.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

// Language lines the scene shows.
constexpr int TEXT_BOARD = 915;

// Layers of the page's own canvases: the touch blocker over every page, the waiting panels over
// the blocker.
constexpr int BLOCKER_SORTING = 100;
// Must stay greater than BLOCKER_SORTING, or the blocker would cover the waiting panels and take
// their touches.
constexpr int WAITING_SORTING = 110;

constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
// Invisible but still a picture, so a panel in this colour can catch touches without dimming the
// screen.
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr int TEXT_SIZE = 36;

// A picture of the phone atlas `size` px at `position` from its parent's centre; decoration
// unless isCatchTouches.
engine::Image* Picture(const char* name, engine::GameObject* parent, engine::Vector2 size,
                       engine::Vector2 position, const char* spriteName,
                       bool isCatchTouches = false) {
    auto* image =
        UIUtils::CreatePlaced(name, parent, size, position)->AddComponent<engine::Image>();
    // Without a sprite name the picture stays plain; the login title uses that for a holder that
    // shows nothing itself.
    if (spriteName)
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    // Set either way: a decoration that caught touches would block the buttons beneath it.
    image->SetRaycastTarget(isCatchTouches);
    return image;
}

engine::Button* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 position, const char* spriteName) {
    return UIUtils::CreatePhoneButton(name, parent, size, position, spriteName);
}

engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 size,
                    engine::Vector2 position, int fontSize = TEXT_SIZE) {
    return UIUtils::CreateLabel(name, parent, size, position, fontSize);
}

// A full-screen panel of the page: a dim picture that catches every touch meant for what
// lies below it.
engine::Image* Panel(const char* name, engine::GameObject* parent, engine::Color colour = DIM) {
    return UIUtils::CreateTouchPanel(name, parent, colour);
}

engine::InputField* Entry(const char* name, engine::GameObject* parent, engine::Vector2 position) {
    constexpr engine::Vector2 SIZE{600.0f, 90.0f};  // px
    // The background picture takes the touches and carries the input field. The text inside is 560
    // by 80 in a 600 by 90 box, which leaves 20 px at the sides and 5 px above and below.
    engine::Image* back = Picture(name, parent, SIZE, position, "input_bg", true);
    auto* field = back->GetGameObject()->AddComponent<engine::InputField>();
    engine::Text* text = Label("Text", back->GetGameObject(), {560.0f, 80.0f}, {});
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(text);
    return field;
}

// A picture that fades in with the menu (transparent at the start).
void FadesIn(UIPageMain* page, engine::Image* image) {
    // Both steps belong together: an image made transparent but not listed in imageChangeAlpha
    // would be missed by the menu's fade and stay invisible.
    UIUtils::SetAlpha(image, 0.0f);
    page->imageChangeAlpha.emplace_back(image);
}

engine::Button* MenuButton(UIPageMain* page, const char* name, engine::GameObject* parent,
                           engine::Vector2 size, engine::Vector2 position, const char* spriteName) {
    engine::Button* button = ButtonAt(name, parent, size, position, spriteName);
    // Fades the Image on the button's own object. A picture placed under the button needs its own
    // FadesIn call, as the pack logos below get.
    FadesIn(page, button->GetGameObject()->GetComponent<engine::Image>());
    return button;
}

// The menu under the dialogs: background, title, the three main buttons, the settings group
// top right, the chapter packs on the right and the link row along the bottom.
void BuildMenu(UIPageMain* page, engine::GameObject* object) {
    // Created first so that the rest of the menu lies over it.
    auto* background =
        UIUtils::CreateStretched("ImageMenuBG", object)->AddComponent<engine::Image>();
    background->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, "menu_bg"));
    background->SetRaycastTarget(false);
    FadesIn(page, background);
    FadesIn(page, Picture("ImageTitle", object, {900.0f, 240.0f}, {-380.0f, 300.0f}, "menu_title"));

    constexpr engine::Vector2 MAIN{420.0f, 110.0f};  // px
    MenuButton(page, "ButtonStart", object, MAIN, {-380.0f, 60.0f}, "btn_start");
    MenuButton(page, "ButtonOpenUGC", object, MAIN, {-380.0f, -80.0f}, "btn_community");
    MenuButton(page, "ButtonTutorial", object, MAIN, {-380.0f, -220.0f}, "btn_tutorials");

    // The group is an object of its own, and the page keeps its transform, so the button inside
    // moves along with it.
    engine::GameObject* settings =
        UIUtils::CreatePlaced("Settings", object, {140.0f, 140.0f}, {840.0f, 420.0f});
    page->settings = settings->GetRectTransform();
    MenuButton(page, "ButtonSetting", settings, {120.0f, 120.0f}, {}, "btn_settings");

    engine::GameObject* view =
        UIUtils::CreatePlaced("ScrollView", object, {480.0f, 480.0f}, {560.0f, 0.0f});
    page->scrollView = view->GetRectTransform();
    engine::GameObject* content = UIUtils::CreateStretched("Content", view);
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "ButtonDLC" + std::to_string(n);
        // Three packs to a row, filled left to right and top down: n = 1 stands at (-150, 150), n
        // = 5 at (0, 0) and n = 9 at (150, -150). With 130 px buttons the grid reaches 215 px from
        // the centre, inside the 240 px half of the view.
        const float x = -150.0f + 150.0f * static_cast<float>((n - 1) % 3);
        const float y = 150.0f - 150.0f * static_cast<float>((n - 1) / 3);
        engine::Button* pack =
            MenuButton(page, name.c_str(), content, {130.0f, 130.0f}, {x, y}, "btn_pack");
        // Sits on the pack's upper right corner: centred at 40 and 60 px wide, it ends at 70, 5 px
        // beyond the button's edge at 65.
        FadesIn(page, Picture("ImageLogo", pack->GetGameObject(), {60.0f, 60.0f}, {40.0f, 40.0f},
                              "pack_new"));
    }

    constexpr engine::Vector2 LINK{90.0f, 90.0f};  // px
    const char* const links[][2] = {
        {"ButtonPrivacyPolicy", "btn_privacy"}, {"ButtonTermsOfUse", "btn_terms"},
        {"ButtonFacebook", "btn_facebook"},     {"ButtonInstagram", "btn_instagram"},
        {"ButtonTwitter", "btn_twitter"},       {"ButtonYoutube", "btn_youtube"},
    };
    // Six links 120 px apart run from -300 to 300 and so are centred. The start does not follow
    // the length of the table: a seventh link would need it at -360.
    float x = -300.0f;
    for (const auto& link : links) {
        MenuButton(page, link[0], object, LINK, {x, -460.0f}, link[1]);
        x += 120.0f;
    }
}

// The tutorial replay list, the community-needs-online panel, the start notice and the
// bind suggestion.
void BuildMenuDialogs(UIPageMain* page, engine::GameObject* object) {
    // The close buttons are centred 30 px in from the top and right edges of their boards: the 900
    // by 700 board ends at (450, 350) and its button stands at (420, 320). A board of another size
    // needs this position worked out again.
    constexpr engine::Vector2 CLOSE{90.0f, 90.0f};  // px
    page->imageTutorial = Panel("ImageTutorial", object);
    // The board catches touches too, so a press beside its buttons ends at the board and does not
    // reach the dim panel behind it.
    engine::GameObject* tutorial =
        Picture("ImageTutorialBoard", page->imageTutorial->GetGameObject(), {900.0f, 700.0f}, {},
                "panel_board", true)
            ->GetGameObject();
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "ButtonTutorial" + std::to_string(n);
        // The same filling order as the chapter packs, with wider steps: n = 6 stands at (250, 0)
        // and n = 9 at (250, -180). Buttons of 200 by 140 leave gaps of 50 px across and 40 px
        // down.
        const float x = -250.0f + 250.0f * static_cast<float>((n - 1) % 3);
        const float y = 180.0f - 180.0f * static_cast<float>((n - 1) / 3);
        ButtonAt(name.c_str(), tutorial, {200.0f, 140.0f}, {x, y}, "btn_replay");
    }
    ButtonAt("ButtonCloseTutorial", tutorial, CLOSE, {420.0f, 320.0f}, "btn_close");

    page->imageWaitUGC = Panel("ImageWaitUGC", object);
    engine::GameObject* wait = Picture("ImageWaitUGCBoard", page->imageWaitUGC->GetGameObject(),
                                       {700.0f, 400.0f}, {}, "panel_board", true)
                                   ->GetGameObject();
    ButtonAt("ButtonCloseWaitUGC", wait, CLOSE, {320.0f, 170.0f}, "btn_close");

    page->imageGameStartNotice = Panel("ImageGameStartNotice", object);
    engine::GameObject* notice =
        Picture("ImageGameStartNoticeBoard", page->imageGameStartNotice->GetGameObject(),
                {1000.0f, 700.0f}, {}, "panel_board", true)
            ->GetGameObject();
    // The three texts share the board without overlapping: the title covers 240 to 320, the
    // content -220 to 220 and the sender line -320 to -260. A taller content box soon runs into
    // the other two.
    page->textNoticeTitle = Label("TextNoticeTitle", notice, {900.0f, 80.0f}, {0.0f, 280.0f}, 44);
    page->textNoticeContent = Label("TextNoticeContent", notice, {900.0f, 440.0f}, {0.0f, 0.0f});
    page->textNoticeFrom = Label("TextNoticeFrom", notice, {900.0f, 60.0f}, {0.0f, -290.0f});
    ButtonAt("ButtonCloseStartNotice", notice, CLOSE, {470.0f, 320.0f}, "btn_close");

    // A plain picture without a dim panel, so the menu stays usable around it. It covers -420 to
    // -300, just below the tutorial button, which ends at -275.
    page->imageSuggestBind =
        Picture("ImageSuggestBind", object, {500.0f, 120.0f}, {-380.0f, -360.0f}, "suggest_bind")
            ->GetGameObject();
}

// One login group of an edition at the login part's centre, with its buttons top down.
engine::GameObject* LoginGroup(const char* name, engine::GameObject* loginPart,
                               const std::vector<std::pair<const char*, const char*>>& buttons) {
    engine::GameObject* group = UIUtils::CreatePlaced(name, loginPart, {600.0f, 420.0f}, {});
    // Buttons stand at 130, 0 and -130. Three of them, each 110 px high, reach from 185 to -185
    // and fit the 420 px group; a fourth at -260 would fall outside it. A single button stands at
    // the top place, not in the middle.
    float y = 130.0f;
    for (const auto& [button, sprite] : buttons) {
        ButtonAt(button, group, {460.0f, 110.0f}, {0.0f, y}, sprite);
        y -= 130.0f;
    }
    return group;
}

// The notice board (left) and the login part (right) over a dim screen, the consent row under
// them.
void BuildNoticeAndLogin(UIPageMain* page, engine::GameObject* object) {
    page->imageNoticeAndLogin = Panel("ImageNoticeAndLogin", object);
    engine::GameObject* panel = page->imageNoticeAndLogin->GetGameObject();

    engine::GameObject* board =
        Picture("ImageBoardNotice", panel, {860.0f, 760.0f}, {-440.0f, 40.0f}, "notice_board", true)
            ->GetGameObject();
    engine::Text* content = Label("TextNoticeOnLoginContent", board, {760.0f, 620.0f}, {});
    // The label gets no text here: MyText carries the number of the language line to show.
    content->GetGameObject()->AddComponent<MyText>()->IndexOfGameString = TEXT_BOARD;
    page->textNoticeOnLoginContent = content;
    ButtonAt("BtnCloseNoticeWithoutLogin", board, {90.0f, 90.0f}, {400.0f, 350.0f}, "btn_close");

    engine::GameObject* login =
        Picture("ImageLoginBG", panel, {700.0f, 760.0f}, {460.0f, 40.0f}, "login_bg", true)
            ->GetGameObject();
    // Holds the login title text. It ends at 190, just above the topmost login button, which
    // reaches up to 185.
    engine::GameObject* title =
        Picture("ImageLogin1", login, {640.0f, 160.0f}, {0.0f, 270.0f}, nullptr)->GetGameObject();
    // A picture without a sprite would be drawn as a plain block, so it is made fully transparent.
    title->GetComponent<engine::Image>()->SetColor(CLEAR);
    Label("Text", title, {620.0f, 150.0f}, {}, 30);

    // The login groups all lie at the same centre and cover one another, and nothing here chooses
    // between them. The page gets each as a separate field so that it can show the one that fits
    // the edition.
    engine::GameObject* riv = LoginGroup(
        "ImageLoginRiv", login, {{"ButtonQQLogin", "btn_qq"}, {"ButtonWeChatLogin", "btn_wechat"}});
    // Takes the place of a third button: the two above end at -55 and this text covers -90 to
    // -210. A third button in this group would land on it.
    Label("Text", riv, {600.0f, 120.0f}, {0.0f, -150.0f}, 26);
    page->goImageLoginRiv = riv;
    page->goImageLoginKR =
        LoginGroup("ImageLoginKR", login, {{"ButtonKRChanelLogin", "btn_korst"}});
    page->goImageLoginGP = LoginGroup("ImageLoginGP", login,
                                      {{"ButtonGuestLogin", "btn_guest"},
                                       {"ButtonFBGPLogin", "btn_facebook_login"},
                                       {"ButtonGoogleGPLogin", "btn_google"}});
    engine::GameObject* iosIn =
        LoginGroup("ImageLoginIosIn", login, {{"ButtonAppleLoginCN", "s_in_6"}});
    // Looks up the button that LoginGroup made just above by its name, so both strings must stay
    // equal.
    Label("TextSignWithApple", iosIn->FindChild("ButtonAppleLoginCN"), {440.0f, 100.0f}, {}, 30);
    page->goImageLoginIosIn = iosIn;
    page->goImageLoginIosOut = LoginGroup(
        "ImageLoginIosOut", login,
        {{"ButtonOUTAppleLogin", "btn_apple"}, {"ButtonOUTFBLogin", "btn_facebook_login"}});
    // Outside the groups: the offline board shows it alone.
    ButtonAt("ButtonOffLineLogin", login, {460.0f, 110.0f}, {0.0f, -290.0f}, "btn_offline");

    engine::GameObject* row =
        UIUtils::CreatePlaced("PrivateAndUser", panel, {900.0f, 80.0f}, {0.0f, -430.0f});
    page->ttansformPrivateAndUser = row->GetTransform();
    // The box has to catch touches because it is what the toggle is pressed on; the check mark
    // over it is decoration and lets them through.
    engine::Image* box =
        Picture("TogglePrivateAndUser", row, {64.0f, 64.0f}, {-380.0f, 0.0f}, "toggle_bg", true);
    auto* toggle = box->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetCheckGraphic(
        Picture("Checkmark", box->GetGameObject(), {48.0f, 48.0f}, {}, "toggle_check"));
    page->togglePrivateAndUser = toggle;
    ButtonAt("ButtonPrivateAndUser", row, {300.0f, 70.0f}, {-150.0f, 0.0f}, "btn_privacy_policy");
    ButtonAt("ButtonPrivateAndUser1", row, {300.0f, 70.0f}, {200.0f, 0.0f}, "btn_user_agreement");
    // A child of the panel, not of the row, so hiding the row would leave it standing. It begins
    // at -340, right beside the box that ends at -348, and is created after the row so that it
    // lies over the first link button.
    page->ttansformPrivateCheckTip =
        Picture("ImagePrivateCheckTip", panel, {120.0f, 80.0f}, {-280.0f, -430.0f}, "check_tip")
            ->GetTransform();
}

// The head choice, the nickname dialog and the real-name registration.
void BuildAccountDialogs(UIPageMain* page, engine::GameObject* object) {
    page->imageChooseHead = Panel("ImageChooseHead", object);
    engine::GameObject* heads =
        Picture("ImageChooseHeadBoard", page->imageChooseHead->GetGameObject(), {1000.0f, 700.0f},
                {}, "panel_board", true)
            ->GetGameObject();
    for (int n = 1; n <= 16; ++n) {
        const std::string name = "ButtonChooseHead" + std::to_string(n);
        const std::string sprite = "head_" + std::to_string(n);
        // Four heads to a row: n = 1 stands at (-330, 240), n = 6 at (-110, 80) and n = 16 at
        // (330, -240). The button and its sprite share the number n. A 17th head would start a row
        // at -400, outside the board that ends at -350.
        const float x = -330.0f + 220.0f * static_cast<float>((n - 1) % 4);
        const float y = 240.0f - 160.0f * static_cast<float>((n - 1) / 4);
        ButtonAt(name.c_str(), heads, {140.0f, 140.0f}, {x, y}, sprite.c_str());
    }

    page->imageSetUserName = Panel("ImageSetUserName", object);
    engine::GameObject* nickname =
        Picture("ImageSetUserNameBoard", page->imageSetUserName->GetGameObject(), {800.0f, 460.0f},
                {}, "panel_board", true)
            ->GetGameObject();
    page->inputFieldSetUserName = Entry("InputFieldSetUserName", nickname, {0.0f, 60.0f});
    ButtonAt("ButtonSetUserName", nickname, {300.0f, 100.0f}, {0.0f, -130.0f}, "btn_ok");

    page->imageAntiAddictionRegister = Panel("ImageAntiAddictionRegister", object);
    engine::GameObject* realName =
        Picture("ImageAntiAddictionBoard", page->imageAntiAddictionRegister->GetGameObject(),
                {900.0f, 600.0f}, {}, "panel_board", true)
            ->GetGameObject();
    page->inputfieldName = Entry("InputfieldName", realName, {0.0f, 130.0f});
    page->inputfieldIdCardNum = Entry("InputfieldIdCardNum", realName, {0.0f, 10.0f});
    ButtonAt("BtnRegisterAntiAddiction", realName, {300.0f, 100.0f}, {0.0f, -180.0f}, "btn_ok");
    // Of the close buttons built here, this one alone is also kept in a page field, so the page
    // can reach it directly.
    page->btnCloseRegisterAntiAddiction = ButtonAt("BtnCloseRegisterAntiAddiction", realName,
                                                   {90.0f, 90.0f}, {420.0f, 270.0f}, "btn_close");
}

UIPageMain* BuildPageMain(engine::GameObject* root) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageMain", root);
    object->AddComponent<engine::Canvas>();
    // The parts first, the page last: it collects its texts when it is created.
    object->SetActive(false);
    // Added before the parts because the builders write into its fields, while the inactive object
    // holds back the page's own creation until the end.
    auto* page = object->AddComponent<UIPageMain>();
    BuildMenu(page, object);
    BuildMenuDialogs(page, object);
    BuildNoticeAndLogin(page, object);
    BuildAccountDialogs(page, object);

    // The blocker and the waiting panels get layers with their own sorting order. As ordinary
    // children of this page they would end up under the pages that are added to the root later.
    page->imageAgainstTouch =
        Panel("ImageAgainstTouch", CreateLayer("AgainstTouch", object, BLOCKER_SORTING), CLEAR);
    engine::GameObject* waiting = CreateLayer("Waiting", object, WAITING_SORTING);
    page->commonLoading = CommonLoading::CreatPanel(waiting);
    page->mainWaitTips = WaitTips::CreatPanel(waiting);
    // Only now are all the parts in place, so this must stay after the last Build call and after
    // the waiting panels.
    object->SetActive(true);
    return page;
}

}  // namespace

// Returns the root without a camera: its canvas is in camera mode, so the caller has to set the
// world camera, as BuildStartScene does.
engine::GameObject* BuildStartUIRoot() {
    engine::GameObject* root = engine::GameObject::CreateUI("UIRootMain");
    // Drawn by the camera, so that the camera's mosaic effect reaches the menu.
    root->AddComponent<engine::Canvas>()->SetRenderMode(
        engine::Canvas::RenderMode::ScreenSpaceCamera);

    UIPageMain* main = BuildPageMain(root);

    // The main page gets direct pointers to the community and settings pages; the others are
    // reached through the root.
    UIPageUGC* ugc = UIPageUGC::CreatPage(root);
    main->uiPageUGC = ugc;

    UIPageSettingPhone* setting = UIPageSettingPhone::CreatPage(root);
    main->uiPageSettingPhone = setting;

    UIPageAchievement* achievement = UIPageAchievement::CreatPage(root);
    auto* shop = CreatePage<UIPageSendGiftAndShop>("UIPageSendGiftAndShop", root);
    UIPageCommonStartScene* startNotice = UIPageCommonStartScene::CreatPage(root);
    UIPageShare* share = UIPageShare::CreatPage(root);

    // Registration comes after all the pages exist. StartScenePage asks this component for a page
    // by its class, so a new page needs a SetPage call here as well as its creation above.
    auto* uiRoot = root->AddComponent<UIRootMain>();
    uiRoot->SetPage(main);
    uiRoot->SetPage(ugc);
    uiRoot->SetPage(setting);
    uiRoot->SetPage(achievement);
    uiRoot->SetPage(shop);
    uiRoot->SetPage(startNotice);
    uiRoot->SetPage(share);
    return root;
}

// The camera is made first so that it can be handed to the root's canvas. The login controller
// comes last, when the pages are built and registered.
void BuildStartScene(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = BuildStartUIRoot();
    root->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    engine::GameObject::Create("LoginController")->AddComponent<LoginController>();
}

}  // namespace twofold
