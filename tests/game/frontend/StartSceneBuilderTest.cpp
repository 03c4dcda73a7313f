// The start scene as its builder makes it: every part the main page and the menu name, the
// seven pages of its root, and the close buttons of the community and settings pages.
#include "game/frontend/StartSceneBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/level_ui/UIPageShare.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::SceneHelper;
using twofold::UIRootMain;
using twofold::test::TestEngine;

// Each test gets its own engine with the start scene already running. The root is a plain pointer
// into that scene: t owns the scene, so root is usable only while t lives, and it stays null if no
// root came up. The tests therefore assert on it before they use it.
class StartSceneBuilderTest : public ::testing::Test {
  protected:
    // The order counts. The scenes have to be registered before one can be loaded by its index,
    // and the network is switched off before the load so that the pages begin offline on each
    // machine. The root is fetched only after two frames have run, when the scene is up and its
    // components have begun.
    StartSceneBuilderTest() {
        twofold::RegisterGameScenes(t.Get());
        t.Get().GetDevice().SetReachabilityOverride(engine::Reachability::None);
        t.Get().Scenes().LoadScene(SceneHelper::SCENE_START);
        t.RunFrames(2);
        root = UIRootMain::GetInstance();
    }

    TestEngine t;
    UIRootMain* root = nullptr;
};

// Pointers that later lines dereference are checked with ASSERT, which ends the test. The others
// use EXPECT, so that one run lists as many missing parts as it can.
TEST_F(StartSceneBuilderTest, EveryPartThePageNamesIsInTheScene) {
    ASSERT_NE(root, nullptr);
    twofold::UIPageMain* page = root->GetuiUIPageMain();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(root->GetUIPageUGC(), nullptr);
    EXPECT_NE(root->GetUiPageSettingPhone(), nullptr);
    EXPECT_NE(root->GetUiPageAchievement(), nullptr);
    EXPECT_NE(root->GetUiPageSendGiftAndShop(), nullptr);
    EXPECT_NE(root->GetUIPageCommonStartScene(), nullptr);
    EXPECT_NE(root->GetUIPageShare(), nullptr);
    // The page keeps its own references to the pages it opens. They must be the very objects the
    // root holds: a second copy would pass the null checks above, yet the menu would then open a
    // different page from the one the root hands out.
    EXPECT_EQ(page->uiPageUGC.Get(), root->GetUIPageUGC());
    EXPECT_EQ(page->uiPageSettingPhone.Get(), root->GetUiPageSettingPhone());
    // The root is drawn by the scene's camera, so the camera's effects reach the menu.
    EXPECT_EQ(
        root->GetComponent<engine::Canvas>()->EffectiveCamera(),
        t.Get().Scenes().ActiveScene()->FindRoot("Main Camera")->GetComponent<engine::Camera>());

    // Wired while the panels were active: every button the page handles is known to it.
    std::vector<std::string> buttons = {"ButtonStart",
                                        "ButtonSetting",
                                        "ButtonOpenUGC",
                                        "ButtonTutorial",
                                        "ButtonPrivacyPolicy",
                                        "ButtonTermsOfUse",
                                        "ButtonFacebook",
                                        "ButtonInstagram",
                                        "ButtonTwitter",
                                        "ButtonYoutube",
                                        "ButtonCloseTutorial",
                                        "ButtonCloseWaitUGC",
                                        "ButtonCloseStartNotice",
                                        "BtnCloseNoticeWithoutLogin",
                                        "ButtonGuestLogin",
                                        "ButtonFBGPLogin",
                                        "ButtonGoogleGPLogin",
                                        "ButtonQQLogin",
                                        "ButtonWeChatLogin",
                                        "ButtonKRChanelLogin",
                                        "ButtonAppleLoginCN",
                                        "ButtonOUTAppleLogin",
                                        "ButtonOUTFBLogin",
                                        "ButtonOffLineLogin",
                                        "ButtonPrivateAndUser",
                                        "ButtonPrivateAndUser1",
                                        "ButtonSetUserName",
                                        "BtnRegisterAntiAddiction",
                                        "BtnCloseRegisterAntiAddiction"};
    // The numbered names count from 1, not 0, and carry no leading zero: ButtonDLC1 to ButtonDLC9,
    // ButtonTutorial1 to ButtonTutorial9, and below them ButtonChooseHead1 to ButtonChooseHead16.
    for (int n = 1; n <= 9; ++n) {
        buttons.push_back("ButtonDLC" + std::to_string(n));
        buttons.push_back("ButtonTutorial" + std::to_string(n));
    }
    for (int n = 1; n <= 16; ++n)
        buttons.push_back("ButtonChooseHead" + std::to_string(n));
    // The name is streamed into each check because the loop would otherwise not say which button
    // failed. The first button that is missing or has no image ends the test, since the next line
    // would follow a null pointer; a missing sprite is only noted and the loop goes on.
    for (const std::string& name : buttons) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        auto* image = button->GetGameObject()->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << name;
        EXPECT_NE(image->GetSprite(), nullptr) << name << " has a picture";
    }
    for (int n = 1; n <= 9; ++n) {
        // The result is used without a null check because the loop above has already asserted
        // these same nine names.
        engine::Button* pack = page->GetButton("ButtonDLC" + std::to_string(n));
        EXPECT_NE(pack->GetGameObject()->FindChild("ImageLogo"), nullptr);
    }
    // The paths start at the notice board and go down one level per slash, so they check how the
    // parts are nested and not just that the names exist somewhere. ImageLoginBG/ImageLogin1/Text,
    // for example, must lie three levels below the board.
    engine::GameObject* board = page->imageNoticeAndLogin->GetGameObject();
    for (const char* path :
         {"ImageBoardNotice", "ImageBoardNotice/BtnCloseNoticeWithoutLogin", "ImageLoginBG",
          "ImageLoginBG/ImageLogin1/Text", "ImageLoginBG/ButtonOffLineLogin"})
        EXPECT_NE(board->Find(path), nullptr) << path;
    EXPECT_EQ(page->goImageLoginGP->FindChild("ButtonGuestLogin") != nullptr, true);
    EXPECT_NE(
        page->GetButton("ButtonAppleLoginCN")->GetGameObject()->FindChild("TextSignWithApple"),
        nullptr);
    EXPECT_NE(page->textNoticeTitle.Get(), nullptr);
    EXPECT_NE(page->inputfieldName.Get(), nullptr);
    EXPECT_NE(page->inputfieldIdCardNum.Get(), nullptr);
    EXPECT_NE(page->inputFieldSetUserName.Get(), nullptr);
    EXPECT_NE(page->commonLoading.Get(), nullptr);
    EXPECT_NE(page->mainWaitTips.Get(), nullptr);
    EXPECT_NE(page->settings.Get(), nullptr);
    EXPECT_NE(page->scrollView.Get(), nullptr);
    // The menu waits transparent for its fade-in.
    ASSERT_FALSE(page->imageChangeAlpha.empty());
    // The comparison with 0 is exact, so it also shows that the two frames run so far have not
    // started the fade. The emptiness check before the loop is needed because a loop over no
    // images would pass without testing anything.
    for (const auto& image : page->imageChangeAlpha)
        EXPECT_EQ(twofold::UIUtils::GetAlpha(image.Get()), 0.0f);
}

TEST_F(StartSceneBuilderTest, TheCommunityAndSettingsPagesCloseWithTheirButtons) {
    ASSERT_NE(root, nullptr);
    struct Case {
        twofold::UIPage* page;
        const char* button;
    };
    // The table reads its pages through the root, which is why the null check on the root comes
    // first. The pages take turns: the first is closed again before the second is shown.
    const Case cases[] = {{root->GetUIPageUGC(), "ButtonExit"},
                          {root->GetUiPageSettingPhone(), "ButtonCloseSetting"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.page->Show();
        t.RunFrames(1);
        // Without this check a page that never opened would pass the final one, which only asks
        // that the page is inactive.
        ASSERT_TRUE(c.page->GetGameObject()->ActiveInHierarchy());
        engine::Button* button = c.page->GetButton(c.button);
        ASSERT_NE(button, nullptr);
        // This runs the button's listeners directly and sends no touch, so nothing that lies over
        // the button can swallow the press. What is tested is the wiring of the button to the
        // closing of its page.
        button->OnClick().Invoke();
        // The community page leaves behind the mosaic transition.
        t.RunFrames(30);
        EXPECT_FALSE(c.page->GetGameObject()->ActiveInHierarchy());
    }
}

}  // namespace
