/*
 * Tests the touch controls drawn over a level, from single direction buttons up to the page that
 * holds them. The first fixture builds two direction buttons by hand and checks that pointer
 * events reach the InputController's left and right flags and the alpha of three shared pictures.
 * The second takes the page from the built game UI and drives it by mode changes and by presses on
 * named buttons. Results are read back from global GameData fields, the SceneHelper's next scene
 * and the level page's count of shown hints, so the tests set those globals before they press.
 */
#include "game/level_ui/UIPagePhonePart.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/level_ui/DirButton.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::GameData;
using twofold::InputController;
using twofold::UIPagePhonePart;
using twofold::UIUtils;
using twofold::test::ShowMapId;

namespace {

float AlphaOf(const engine::Ref<engine::Image>& image) {
    return UIUtils::GetAlpha(image.Get());
}

// A pad of two direction buttons side by side on a pointer-driven screen, with the input
// controller they feed.
class DirButtonsTest : public ::testing::Test {
  protected:
    DirButtonsTest() {
        // On a phone the controller answers with the flags the buttons hold.
        s.t.Get().GetDevice().SetPlatform(engine::Device::PlatformKind::Android);
        input = GameObject::Create("InputController")->AddComponent<InputController>();
        leftImage = s.Box("ImageLeft1", nullptr, LEFT, SIZE)->GetComponent<engine::Image>();
        rightImage = s.Box("ImageRight1", nullptr, RIGHT, SIZE)->GetComponent<engine::Image>();
        midImage = s.Box("ImageMiddle", nullptr, {}, SIZE)->GetComponent<engine::Image>();
        // The pictures share the places of the buttons, so they must not take the pointer meant
        // for them.
        for (engine::Image* image : {leftImage, rightImage, midImage})
            image->SetRaycastTarget(false);
        pad = s.Box("Pad", nullptr, {}, {400, 200});
        pad->GetComponent<engine::Image>()->SetRaycastTarget(false);
        left = twofold::DirButton::AddLeftDirButton(*s.Box("ButtonLeft", pad, LEFT, SIZE));
        right = twofold::DirButton::AddRightDirButton(*s.Box("ButtonRight", pad, RIGHT, SIZE));
        // Both buttons hold the same three pictures, so whichever one is pressed can light its own
        // side and dim the others.
        left->imageLeft = right->imageLeft = leftImage;
        left->imageRight = right->imageRight = rightImage;
        left->imageMid = right->imageMid = midImage;
        s.t.RunFrames(1);
    }

    // The centres are 200 apart and each box is 200 wide, so the buttons meet without a gap and a
    // sliding finger goes straight from one to the other.
    static constexpr Vector2 LEFT{-100, 0};
    static constexpr Vector2 RIGHT{100, 0};
    static constexpr Vector2 SIZE{200, 200};
    twofold::test::UiTestScene s;
    InputController* input = nullptr;
    engine::Image* leftImage = nullptr;
    engine::Image* rightImage = nullptr;
    engine::Image* midImage = nullptr;
    GameObject* pad = nullptr;
    twofold::DirButton* left = nullptr;
    twofold::DirButton* right = nullptr;
};

TEST_F(DirButtonsTest, SlidingFromLeftOntoRightHandsTheDirectionOver) {
    s.Down(LEFT);
    EXPECT_TRUE(input->IsTouchLeft());
    EXPECT_FALSE(input->IsTouchRight());
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(leftImage), 1.0f);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(midImage), 0.0f);

    // There is no Up before this move: the finger stays down, so the left button has to give up
    // its flag because the pointer left it.
    s.Move(RIGHT);
    EXPECT_FALSE(input->IsTouchLeft());
    EXPECT_TRUE(input->IsTouchRight());
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(leftImage), 0.0f);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(rightImage), 1.0f);

    s.Up(RIGHT);
    EXPECT_FALSE(input->IsTouchRight());
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(rightImage), 0.0f);
    // The middle picture rests at half alpha and is fully clear while a direction is held.
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(midImage), 0.5f);
}

TEST_F(DirButtonsTest, HidingThePadWhileHeldClearsTheDirection) {
    s.Down(RIGHT);
    ASSERT_TRUE(input->IsTouchRight());
    pad->SetActive(false);
    EXPECT_FALSE(input->IsTouchRight());
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(rightImage), 0.0f);

    // The flag is set directly, with no pointer on a button, so activating the pad is what has to
    // clear it.
    input->SetIsTouchLeft(true);
    pad->SetActive(true);  // showing clears too
    EXPECT_FALSE(input->IsTouchLeft());
}

// The game scene's touch page as the scene builder makes it, after one frame: the pages have
// begun, and those that start hidden (the mechanic detail page among them) have closed.
class UIPagePhonePartTest : public ::testing::Test {
  protected:
    UIPagePhonePartTest() {
        rootObject = twofold::BuildGameUIRoot();
        root = rootObject->GetComponent<twofold::UIRoot>();
        phone = root->GetPageFindingAgain<twofold::UIPagePhonePart>();
        page = root->GetPage<twofold::UIPageScene>();
        t.RunFrames(1);
    }
    // Presses a HUD button the way a pointer down does.
    void Press(const char* name) { page->GetMyButton(name)->OnPress(); }
    // An image without a sprite reads as an empty name.
    std::string SpriteOf(const engine::Ref<engine::Image>& image) const {
        return image->GetSprite() ? image->GetSprite()->name : "";
    }

    twofold::test::TestEngine t;
    GameObject* rootObject = nullptr;
    twofold::UIRoot* root = nullptr;
    UIPagePhonePart* phone = nullptr;
    twofold::UIPageScene* page = nullptr;
};

TEST_F(UIPagePhonePartTest, SkinsTheControlsForEachModeAndKeepsThemForUnknownModes) {
    struct Case {
        int mode;
        bool arrowPad;
        float joystickAlpha;
        const char* left;
        const char* jump;
    };
    // The rows run in order on one page. The last row depends on this: mode 3 is unknown, so it
    // must still show the skin that mode 2 put on.
    const Case cases[] = {
        {0, true, 0.0f, "l_on", "btn_jump_up"},
        {1, false, 1.0f, "joystick", "btn_jump_up"},
        {2, false, 0.0f, "alpha0", "alpha0"},
        {3, false, 0.0f, "alpha0", "alpha0"},  // the previous skin stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameData::joyStickMode = c.mode;
        phone->CheckButtonMode();
        EXPECT_EQ(phone->goDirBG0->ActiveSelf(), c.arrowPad);
        EXPECT_FLOAT_EQ(AlphaOf(phone->imageDirButtonBG), c.joystickAlpha);
        if (!phone->imageLeft1->GetSprite()) continue;  // no atlas in this build's assets
        EXPECT_EQ(SpriteOf(phone->imageLeft1), c.left);
        EXPECT_EQ(SpriteOf(phone->imageButtonJump), c.jump);
    }
}

TEST_F(UIPagePhonePartTest, PauseOnAPackHubLeavesForTheStartSceneWithTheRealSkin) {
    ShowMapId(page, 401);
    // The player wears skin 5 for a trial while 2 is the real one, so leaving has to copy 2 back
    // and end the trial.
    GameData::isTempPlayer = true;
    GameData::indexOfRealPlayer = 2;
    GameData::indexOfPlayer = 5;
    Press("ButtonPause");
    EXPECT_FALSE(GameData::isTempPlayer);
    EXPECT_EQ(GameData::indexOfPlayer, 2);
    EXPECT_EQ(twofold::SceneHelper::GetNextSceneID(), twofold::SceneHelper::SCENE_START);
}

TEST_F(UIPagePhonePartTest, ADOnAPackLevelShowsTheMemoryHintAndStopsTheNudge) {
    ShowMapId(page, 201);
    // A long idle time sets the AD button moving, and the three frames that follow let it leave
    // its resting place before its x is sampled.
    page->OnIdleTimeChange(100.0f);
    GameObject* ad = page->GetMyButton("ButtonAD")->GetGameObject();
    t.RunFrames(3);
    const float nudgedX = ad->GetTransform()->GetLocalPosition().x;
    Press("ButtonAD");
    t.RunFrames(5);
    // Five more frames would have changed x if the nudge were still running.
    EXPECT_FLOAT_EQ(ad->GetTransform()->GetLocalPosition().x, nudgedX);
    EXPECT_EQ(page->GetADTipShows(), 1);

    // The button sits under the phone page and is passed to the handler directly, so its name is
    // the one thing that can decide the outcome.
    auto* other = GameObject::CreateUI("ButtonOther", phone->GetGameObject())
                      ->AddComponent<twofold::MyButton>();
    phone->OnClickMyButton(other);                         // unknown names are ignored
    phone->OnClickMyButton(std::string_view{"ButtonAD"});  // the back key acts only as Pause
    // The count is still 1 from the real press, so neither of the two calls added a hint.
    EXPECT_EQ(page->GetADTipShows(), 1);
}

TEST_F(UIPagePhonePartTest, PressesAreIgnoredWhileTheDetailPageShows) {
    // The detail page is opened before the press and stays open, so the press arrives while it
    // covers the HUD.
    root->ShowUIPageDetail();
    ShowMapId(page, 201);
    Press("ButtonAD");
    EXPECT_EQ(page->GetADTipShows(), 0);
}

}  // namespace
