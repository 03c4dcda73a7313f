/*
 * Checks the UI helper functions for rotation, mirroring, colour, focus marks, native size, scale,
 * parenting, image conversion and the pop and slide animations. The tests share a fixture that
 * starts an engine and collects error log messages, so a test can also check that bad input is
 * reported. Most tests run a table of cases on newly made elements and compare the result with
 * numbers worked out by hand. Angles are in the game's own sense, clockwise and read back between
 * -360 and 0, which is the negative of the engine's z rotation.
 */
#include "game/ui/UIUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/render/Texture.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::RectTransform;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using twofold::AtlasHelper;
using twofold::UIUtils;
using twofold::test::TestEngine;

namespace {

// For values that went through trigonometry, rotation conversion or a tween, where exact equality
// would fail on rounding.
constexpr float TOLERANCE = 1e-3f;

void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class UIUtilsTest : public ::testing::Test {
  protected:
    // The callback captures this and writes to errors, so it must be unsubscribed in TearDown,
    // before the fixture is destroyed. Only errors are kept; other log kinds do not affect the
    // counts.
    void SetUp() override {
        logId = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& m) {
            if (kind == engine::LogKind::Error) errors.push_back(m);
        });
    }
    void TearDown() override { engine::Log::Unsubscribe(logId); }

    // On screen: an unmirrored clockwise turn by the game angle `angle`.
    static void ExpectTurnedOnScreen(const RectTransform* element, float angle) {
        // The world matrix shows what is drawn, however the rotation is split between the element
        // and its parents. For angle 90, rad is -90 degrees and the matrix is a = 0, b = -1, c =
        // 1, d = 0. A mirrored element would have one axis negated and fail, even if its angle
        // read back correctly.
        const engine::Affine2D m = element->WorldMatrix();
        const float rad = -angle * engine::Mathf::DEG2RAD;
        EXPECT_NEAR(m.a, std::cos(rad), TOLERANCE);
        EXPECT_NEAR(m.b, std::sin(rad), TOLERANCE);
        EXPECT_NEAR(m.c, -std::sin(rad), TOLERANCE);
        EXPECT_NEAR(m.d, std::cos(rad), TOLERANCE);
    }
    static RectTransform* MakeElement(const char* name, GameObject* parent = nullptr) {
        return GameObject::CreateUI(name, parent)->GetRectTransform();
    }

    TestEngine engine;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(UIUtilsTest, AnglesAreWorldRotationsReadBackInMinus360To0) {
    struct Case {
        const char* name;
        float angle;
        Vector3 parentEuler;  // of the element's parent
        float readBack;
    };
    // A clockwise angle is a negative z rotation, brought into 0 to 360 and negated on reading. So
    // 90 gives z -90, which is 270 and reads as -270; 450 wraps to the same value; -90 gives z 90
    // and reads as -90. Code comparing angles must therefore not expect to read back the value it
    // set.
    const Case cases[] = {
        {"quarter turn reads as -270", 90, {0, 0, 0}, -270},
        {"minus a quarter stays", -90, {0, 0, 0}, -90},
        {"zero", 0, {0, 0, 0}, 0},
        {"whole turn is zero", 360, {0, 0, 0}, 0},
        {"beyond a turn wraps", 450, {0, 0, 0}, -270},
        {"under a turned parent", 45, {0, 0, 30}, -315},
        {"under a mirrored parent", 30, {0, 180, 10}, -330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeElement("Parent");
        parent->SetLocalEulerAngles(c.parentEuler);
        RectTransform* element = MakeElement("Element", parent->GetGameObject());
        // Starts mirrored and tilted, so the checks below also prove that SetAngle replaces the
        // old rotation, including the half turn about y, and does not add to it.
        element->SetLocalEulerAngles({0, 180, 77});

        UIUtils::SetAngle(element, c.angle);
        EXPECT_NEAR(UIUtils::GetAngle(element), c.readBack, TOLERANCE);
        // Whatever the parent does.
        ExpectTurnedOnScreen(element, c.angle);
    }
}

// The element and its parent have no rotation of their own, so a shortcut that looked only at
// those two would read 0 and set the wrong angle. The grandparent turned by 90 must read as -90
// before anything is set.
TEST_F(UIUtilsTest, TurnsAboveUnturnedParentsStillCount) {
    struct Case {
        const char* name;
        Vector3 topEuler;  // of the element's grandparent; its parent and itself are unturned
        float angle;
        float readBefore;  // the element's angle before SetAngle
    };
    const Case cases[] = {
        {"turned grandparent", {0, 0, 90}, 30, -90},
        {"mirrored grandparent", {0, 180, 10}, 45, -10},
        {"nothing turned", {0, 0, 0}, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* top = MakeElement("Top");
        top->SetLocalEulerAngles(c.topEuler);
        RectTransform* parent = MakeElement("Parent", top->GetGameObject());
        RectTransform* element = MakeElement("Element", parent->GetGameObject());
        EXPECT_NEAR(UIUtils::GetAngle(element), c.readBefore, TOLERANCE);

        UIUtils::SetAngle(element, c.angle);
        ExpectTurnedOnScreen(element, c.angle);
    }
}

// Mirroring keeps the z rotation and leaves the angle readable: 30 still reads as -330. Switching
// the mirror off resets all three axes, so the turn of 30 is lost as well and a caller that needs
// it must set the angle again.
TEST_F(UIUtilsTest, MirrorAddsAHalfTurnAboutYAndUnmirrorClearsTheRotation) {
    RectTransform* element = MakeElement("Element");
    UIUtils::SetAngle(element, 30);
    UIUtils::SetMirror(element, true);
    ExpectVector(element->GetLocalEulerAngles(), {0, 180, -30});
    // A negative determinant means that the element is drawn flipped.
    EXPECT_LT(element->WorldMatrix().Determinant(), 0.0f);
    EXPECT_NEAR(UIUtils::GetAngle(element), -330, TOLERANCE);

    UIUtils::SetMirror(element, false);
    ExpectVector(element->GetLocalEulerAngles(), {0, 0, 0});
    EXPECT_EQ(UIUtils::GetAngle(element), 0.0f);
}

// Alpha on an Image or RawImage is held between 0 and 1, while on a Text it is only capped at 1,
// so -0.5 stays -0.5. Red, green and blue must come through SetAlpha unchanged.
TEST_F(UIUtilsTest, AlphaAndColourLimitsDependOnTheElementKind) {
    auto* image = GameObject::CreateUI("Image")->AddComponent<engine::Image>();
    auto* raw = GameObject::CreateUI("Raw")->AddComponent<engine::RawImage>();
    auto* text = GameObject::CreateUI("Text")->AddComponent<engine::Text>();
    struct Case {
        float requested, image, raw, text;
    };
    const Case cases[] = {
        {2.0f, 1.0f, 1.0f, 1.0f}, {-0.5f, 0.0f, 0.0f, -0.5f}, {0.4f, 0.4f, 0.4f, 0.4f}};
    // The colour is set afresh for each case, so a result cannot be left over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{image, raw, text})
            g->SetColor({0.2f, 0.3f, 0.4f, 0.9f});
        UIUtils::SetAlpha(image, c.requested);
        UIUtils::SetAlpha(raw, c.requested);
        UIUtils::SetAlpha(text, c.requested);
        ExpectColor(image->GetColor(), {0.2f, 0.3f, 0.4f, c.image});
        ExpectColor(raw->GetColor(), {0.2f, 0.3f, 0.4f, c.raw});
        ExpectColor(text->GetColor(), {0.2f, 0.3f, 0.4f, c.text});
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(text), c.text);
    }
    // The cast names the element kind, which a bare nullptr would leave open.
    UIUtils::SetAlpha(static_cast<engine::Image*>(nullptr), 0.5f);  // ignored

    UIUtils::SetColor(text, 2.0f, 0.5f, 0.0f, 3.0f);
    ExpectColor(text->GetColor(), {1.0f, 0.5f, 0.0f, 1.0f});
    UIUtils::SetColor(text, -1.0f, 0.5f, 0.0f, -2.0f);  // only capped, never floored
    ExpectColor(text->GetColor(), {-1.0f, 0.5f, 0.0f, -2.0f});
}

// The mark is stored in the colour itself: exactly red 0, green 1, blue 0. Green 0.99 is therefore
// no mark, and an image given pure green for another reason would count as focused.
TEST_F(UIUtilsTest, FocusMarkIsPureGreenWhateverTheAlpha) {
    auto* image = UIUtils::CreatImage();
    image->SetColor({0.0f, 0.99f, 0.0f, 1.0f});
    EXPECT_FALSE(UIUtils::IsFocusImage(image));
    image->SetColor({0.0f, 1.0f, 0.0f, 0.3f});
    EXPECT_TRUE(UIUtils::IsFocusImage(image));
    // Cancelling sets white and does not bring back the colour the image had before.
    UIUtils::CancelFocusImage(image);
    ExpectColor(image->GetColor(), Color::White());
    EXPECT_FALSE(UIUtils::IsFocusImage(image));
    UIUtils::ShowFoucsImage(image);
    ExpectColor(image->GetColor(), {0.0f, 1.0f, 0.0f, 0.8f});
    EXPECT_TRUE(UIUtils::IsFocusImage(image));
}

TEST_F(UIUtilsTest, AtlasImagesDrawAtFourTimesTheirPixelsButNeverTwiceScaled) {
    Texture picture(5, 3);
    picture.Fill({10, 20, 30, 255});
    const auto png = picture.EncodePng();
    ASSERT_TRUE(png);
    // The picture must be written before the sprite is requested, since the atlas lookup below
    // finds it by this folder and the name "Box".
    engine.WriteAsset("SpriteAtlas/Scene/Box.png", std::string(png->begin(), png->end()));

    // A level image on its own...
    engine::Image* image = UIUtils::CreatImage();
    EXPECT_EQ(image->GetGameObject()->GetParent(), nullptr);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(twofold::AtlasTpye::SCENE, "Box"));
    ASSERT_NE(image->GetSprite(), nullptr);
    // The size stays in picture pixels, 5 by 3, and the factor 4 goes into the local scale, so the
    // image covers 20 by 12 units.
    UIUtils::SetNativeSize(image);
    EXPECT_TRUE(image->GetPreserveAspect());
    EXPECT_EQ(UIUtils::GetSize(image->GetGameObject()->GetRectTransform()), (Vector2{5, 3}));
    ExpectVector(image->GetTransform()->GetLocalScale(), {4, 4, 1});

    // ...and one placed inside it keeps its own scale at most 1, so it is not magnified again.
    engine::Image* inner = UIUtils::CreatImage();
    // The parent must be set before SetNativeSize, which chooses the scale by the parent. With own
    // scale 1 under a parent at 4, the total is 4; applying 4 again would make it 16.
    UIUtils::SetParent(inner->GetTransform(), image->GetTransform());
    inner->SetSprite(image->GetSprite());
    UIUtils::SetNativeSize(inner);
    EXPECT_EQ(UIUtils::GetSize(inner->GetGameObject()->GetRectTransform()), (Vector2{5, 3}));
    ExpectVector(inner->GetTransform()->GetLossyScale(), {4, 4, 1});
}

// The parent's x scale decides. From 2 upwards, half of the usual 4, the request is ignored and
// each axis of the element's own scale is capped at 1, so {0.5, 2, 3} becomes {0.5, 1, 1}. Below
// 2, or without a parent, the request is applied as it is.
TEST_F(UIUtilsTest, ScaleFollowsTheParentRule) {
    struct Case {
        const char* name;
        float parentX;
        Vector3 own, requested, expected;
    };
    const Case cases[] = {
        {"scaled parent caps the own scale", 4, {4, 4, 1}, {7, 7, 7}, {1, 1, 1}},
        {"small own scale stays", 4, {0.5f, 2, 3}, {7, 7, 7}, {0.5f, 1, 1}},
        {"half the game scale counts as scaled", 2, {3, 3, 3}, {7, 7, 7}, {1, 1, 1}},
        {"just below half applies", 1.99f, {3, 3, 3}, {7, 6, 5}, {7, 6, 5}},
        {"unscaled parent applies", 1, {4, 4, 1}, {2, 3, 1}, {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeElement("Parent");
        parent->SetLocalScale({c.parentX, 1, 1});
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetParent(image->GetTransform(), parent);
        image->GetTransform()->SetLocalScale(c.own);
        UIUtils::SetScale(image, c.requested);
        ExpectVector(image->GetTransform()->GetLocalScale(), c.expected);
    }
    engine::Image* root = UIUtils::CreatImage();
    UIUtils::SetScale(root, {4, 4, 1});  // no parent: applied
    ExpectVector(root->GetTransform()->GetLocalScale(), {4, 4, 1});
}

// By default the local position is kept, so (10, 20) under a parent at (100, 50) lands at (110,
// 70) in the world. With the third argument true the world position is kept, and the element does
// not move on screen.
TEST_F(UIUtilsTest, ReparentingKeepsLocalValuesUnlessAskedToStayInPlace) {
    RectTransform* parent = MakeElement("Parent");
    parent->SetLocalPosition({100, 50, 0});
    RectTransform* a = MakeElement("A");
    RectTransform* b = MakeElement("B");
    a->SetLocalPosition({10, 20, 0});
    b->SetLocalPosition({10, 20, 0});

    UIUtils::SetParent(a, parent);
    UIUtils::SetParent(b, parent, true);
    EXPECT_EQ(UIUtils::GetParent(a), parent);
    EXPECT_EQ(UIUtils::GetWorldPosition(a), (Vector2{110, 70}));
    EXPECT_EQ(UIUtils::GetWorldPosition(b), (Vector2{10, 20}));
    EXPECT_EQ(UIUtils::GetSiblingIndex(b), 1);
    // Moving b to the front pushes a from index 0 to 1.
    UIUtils::SetSiblingIndex(b, 0);
    EXPECT_EQ(UIUtils::GetSiblingIndex(a), 1);
}

TEST_F(UIUtilsTest, PngRoundTripsThroughBase64AndBadTextGivesTheBlankTexture) {
    auto picture = Texture::Create(3, 2);
    // Transparent and nearly transparent pixels are included because their colour must survive the
    // round trip exactly, not only their alpha.
    const Color32 pixels[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255},
                              {1, 2, 3, 4},     {0, 0, 0, 0},     {255, 255, 255, 255}};
    // Fills row by row: i = 4 is x 1, y 1.
    for (int i = 0; i < 6; ++i)
        picture->SetPixel(i % 3, i / 3, pixels[i]);

    const std::string text = UIUtils::TextureToBase64(picture.get());
    ASSERT_FALSE(text.empty());
    const auto bytes = engine::Base64::Decode(text);
    ASSERT_TRUE(bytes && bytes->size() > 8);
    EXPECT_EQ((*bytes)[1], 'P');  // a PNG signature under standard Base64
    const auto back = UIUtils::Base64ToTexture(text);
    ASSERT_EQ(back->Width(), 3);
    ASSERT_EQ(back->Height(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back->GetPixel(i % 3, i / 3), pixels[i]) << i;

    const auto sprite = UIUtils::Base64ToSprite(text);
    EXPECT_EQ(sprite->rect.width, 3);
    EXPECT_EQ(sprite->rect.height, 2);
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(UIUtils::SpriteToBase64(sprite.get()), text);
    // The sprite's own texture is returned, not a copy, so changes to the result would show in the
    // sprite.
    EXPECT_EQ(UIUtils::SpriteToTexture2D(sprite.get()), sprite->texture);
    EXPECT_TRUE(errors.empty());

    // Covers text that is not Base64 and valid Base64 whose bytes are not an image. Both give a
    // usable 4 by 4 texture and one logged error, so a caller cannot detect the failure from a
    // null result.
    const std::string bads[] = {"not base64 at all!", engine::Base64::Encode("plain words"), ""};
    for (const std::string& bad : bads) {
        SCOPED_TRACE(bad);
        // Cleared for each text so that the count covers the Base64ToTexture call alone;
        // Base64ToSprite runs only after the count has been checked.
        errors.clear();
        const auto blank = UIUtils::Base64ToTexture(bad);
        EXPECT_EQ(blank->Width(), 4);
        EXPECT_EQ(blank->Height(), 4);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(UIUtils::Base64ToSprite(bad)->rect.width, 4);
    }
    errors.clear();
    EXPECT_EQ(UIUtils::TextureToBase64(nullptr), "");
    EXPECT_EQ(errors.size(), 1u);
}

// With the time scale at 0 only animations on unscaled time advance, so these helpers must work in
// a paused game.
TEST_F(UIUtilsTest, PopAndSlideAnimationsRunWhileTimeStandsStill) {
    engine::Time::SetTimeScale(0.0f);
    RectTransform* popup = MakeElement("Popup");
    // A running tween of the element is stopped first, so it cannot fight the pop.
    engine::Tweens::Scale(popup, 10.0f, 5.0f).SetUpdate(true);
    // The pop overshoots by a tenth, 2 to 2.2, at 0.1 seconds and is back at the requested size by
    // 0.3. If the earlier tween towards 10 were still running, the final check would miss 2.
    UIUtils::PlayOpenAnimation(popup, {2, 2});
    engine.RunSeconds(0.1);
    EXPECT_NEAR(popup->GetLocalScale().x, 2.2f, 0.05f);
    EXPECT_NEAR(popup->GetLocalScale().y, 2.2f, 0.05f);
    engine.RunSeconds(0.2);
    ExpectVector(popup->GetLocalScale(), {2, 2, 1});

    RectTransform* panel = MakeElement("Panel");
    // This position is discarded: the slide starts at (0, -1080) at once and ends at y 0, so the
    // helper suits only panels whose resting place is the centre.
    panel->SetAnchoredPosition({30, 40});
    UIUtils::PlayShowAnimation_FromDown(panel);
    EXPECT_EQ(panel->GetAnchoredPosition(), (Vector2{0, -1080}));
    engine.RunSeconds(0.25);
    // The wide tolerance allows for whole frames, as the panel is moving fast halfway through the
    // slide.
    EXPECT_NEAR(panel->GetLocalPosition().y, -540, 30);
    engine.RunSeconds(0.3);
    EXPECT_NEAR(panel->GetLocalPosition().y, 0, TOLERANCE);

    UIUtils::PlayHideAnimation_ToDown(panel);
    engine.RunSeconds(0.75);
    EXPECT_NEAR(panel->GetLocalPosition().y, -1080, TOLERANCE);
    // Hiding only moves the panel out of view. It stays active, so the caller has to deactivate it
    // if that is wanted.
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

}  // namespace
