#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/crypto/Base64.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameEffect.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Camera;
using engine::Canvas;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;
using namespace twofold::test;

class Renderer : public DrawThreads {};
INSTANTIATE_TEST_SUITE_P(Threads, Renderer, ::testing::Values(1, 4), ThreadsName);

TEST_P(Renderer, DrawOrderFollowsSortingOrderThenCreationThenSiblings) {
    RenderFixture f;
    Canvas* top = f.MakeCanvas(5, "Top");
    Canvas* bottom = f.MakeCanvas(-3, "Bottom");
    Canvas* tie = f.MakeCanvas(5, "Tie");  // same order as Top, made later: above it
    f.MakeImage(bottom, {0, 0}, {400, 400}, Color(1, 0, 0));
    f.MakeImage(top, {100, 0}, {400, 400}, Color(0, 1, 0));
    f.MakeImage(tie, {300, 0}, {200, 200}, Color(0, 0, 1));
    // Later siblings draw over earlier ones; a nested canvas without its own sorting is
    // just part of its parent's tree.
    Image* under = f.MakeImage(bottom, {-300, 300}, {100, 100}, Color(1, 1, 1));
    Image* over = f.MakeImage(bottom, {-300, 300}, {100, 100}, Color(0, 0, 1));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-150, 0), RED);
    EXPECT_EQ(f.AtCanvas(150, 0), GREEN);
    EXPECT_EQ(f.AtCanvas(350, 0), BLUE);
    EXPECT_EQ(f.AtCanvas(-300, 300), BLUE);
    over->GetGameObject()->SetAsFirstSibling();
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-300, 300), WHITE);
    (void)under;

    // A nested canvas that overrides sorting is drawn as a layer of its own.
    auto* nested = under->GetGameObject()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    under->SetColor(Color(1, 1, 0));
    f.MakeImage(top, {-150, 0}, {20, 20}, Color(0, 1, 0));
    f.MakeImage(under->GetGameObject(), {0, 0}, {20, 20}, Color(1, 0, 1));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-150, 0), GREEN);                          // Top (5) is above Bottom (-3)
    EXPECT_EQ(f.AtCanvas(-300, 300), (Color32{255, 0, 255, 255}));  // the child of the layer
    EXPECT_EQ(f.AtCanvas(-330, 330), (Color32{255, 255, 0, 255}));  // the layer above Bottom
    const auto order = f.Renderer().CanvasesInDrawOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], bottom);
    EXPECT_EQ(order[3], nested);
}

TEST_P(Renderer, ImagesAcrossTheFrameEdgesDrawTheirInsidePart) {
    // Images mostly off the frame are still drawn where they reach into it.
    struct Case {
        const char* name;
        Vector2 centre, size;
        float turn, mirror;  // degrees about z and y
        Vector2 inside;      // a canvas point just inside the frame that the image covers
    };
    const Case cases[] = {
        {"left", {-960, 0}, {100, 100}, 0, 0, {-955, 0}},
        {"right", {960, 0}, {100, 100}, 0, 0, {955, 0}},
        {"top", {0, 540}, {100, 100}, 0, 0, {0, 535}},
        {"bottom", {0, -540}, {100, 100}, 0, 0, {0, -535}},
        {"turned corner", {-1010, 590}, {200, 200}, 45, 0, {-955, 535}},
        {"mirrored", {1000, 0}, {200, 100}, 0, 180, {955, 0}},
        {"wide, centred far off", {-2000, 0}, {2200, 100}, 0, 0, {-915, 0}},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        Image* image = f.MakeImage(f.MakeCanvas(), c.centre, c.size, Color(0, 1, 0));
        image->GetTransform()->SetLocalEulerAngles({0, c.mirror, c.turn});
        f.Draw();
        EXPECT_EQ(f.AtCanvas(c.inside.x, c.inside.y), GREEN) << c.name;
    }
}

TEST_P(Renderer, BackgroundInactiveAndDisabledGraphics) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    Image* hidden = f.MakeImage(canvas, {0, 0}, {200, 200}, Color(1, 0, 0));
    Image* disabled = f.MakeImage(canvas, {400, 0}, {200, 200}, Color(1, 0, 0));
    f.MakeImage(hidden->GetGameObject(), {0, 0}, {50, 50}, Color(0, 1, 0));
    hidden->GetGameObject()->SetActive(false);
    disabled->SetEnabled(false);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(0, 0), BLACK);  // no camera: black
    EXPECT_EQ(f.AtCanvas(400, 0), BLACK);

    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>()->SetBackgroundColor(Color(0, 0, 1, 0.2f));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(0, 0), BLUE);  // the frame is opaque whatever the alpha
    EXPECT_EQ(Camera::Main(), eye->GetComponent<Camera>());
}

TEST_P(Renderer, RotationMirrorAndScaleMapTheSprite) {
    // Left half red, right half blue; 200 x 100 canvas px -> 20 x 10 screen px.
    const auto picture = RenderFixture::Picture({"RB"}, {{'R', RED}, {'B', BLUE}});
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 scale;
        Color32 left, right, up, down;  // samples 50 px from the centre
    };
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, RED, BLUE, BLACK, BLACK},
        {"mirror y turn", {0, 180, 0}, {1, 1, 1}, BLUE, RED, BLACK, BLACK},
        {"negative scale", {0, 0, 0}, {-1, 1, 1}, BLUE, RED, BLACK, BLACK},
        {"quarter turn", {0, 0, 90}, {1, 1, 1}, BLACK, BLACK, BLUE, RED},
        {"turn and mirror", {0, 180, 90}, {1, 1, 1}, BLACK, BLACK, BLUE, RED},
        {"half turn", {0, 0, 180}, {1, 1, 1}, BLUE, RED, BLACK, BLACK},
        {"double width", {0, 0, 0}, {2, 1, 1}, RED, BLUE, BLACK, BLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        Image* image = f.MakeImage(f.MakeCanvas(), {0, 0}, {200, 100}, Color::White(), picture);
        image->GetTransform()->SetLocalEulerAngles(c.euler);
        image->GetTransform()->SetLocalScale(c.scale);
        f.Draw();
        EXPECT_EQ(f.AtCanvas(-55, 5), c.left);
        EXPECT_EQ(f.AtCanvas(55, 5), c.right);
        EXPECT_EQ(f.AtCanvas(5, 55), c.up);
        EXPECT_EQ(f.AtCanvas(5, -55), c.down);
    }
    {
        // Scaled twice as wide, the sprite reaches 200 px from the centre.
        RenderFixture f;
        Image* image = f.MakeImage(f.MakeCanvas(), {0, 0}, {200, 100}, Color::White(), picture);
        image->GetTransform()->SetLocalScale({2, 1, 1});
        f.Draw();
        EXPECT_EQ(f.AtCanvas(-195, 5), RED);
        EXPECT_EQ(f.AtCanvas(205, 5), BLACK);
    }
}

TEST_P(Renderer, TintAlphaAndCanvasGroupsBlendPremultiplied) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    f.MakeImage(canvas, {0, 0}, {1920, 1080}, Color(0, 0, 1));
    const auto white = RenderFixture::Picture({"W"}, {{'W', WHITE}});
    const auto halfRed = RenderFixture::Picture({"r"}, {{'r', Color32{255, 0, 0, 128}}});
    f.MakeImage(canvas, {-400, 0}, {100, 100}, Color(1, 0, 0, 0.5f), white);  // tinted sprite
    f.MakeImage(canvas, {-200, 0}, {100, 100}, Color::White(), halfRed);      // texel alpha
    f.MakeImage(canvas, {0, 0}, {100, 100}, Color(0, 1, 0, 1), nullptr);      // no sprite

    GameObject* group = GameObject::CreateUI("Group", canvas->GetGameObject());
    auto* outer = group->AddComponent<engine::CanvasGroup>();
    outer->SetAlpha(0.5f);
    Image* inGroup = f.MakeImage(group, {200, 0}, {100, 100}, Color(1, 0, 0));
    GameObject* inner = GameObject::CreateUI("Inner", inGroup->GetGameObject());
    inner->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    f.MakeImage(inner, {200, 200}, {100, 100}, Color(1, 0, 0));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-400, 0), (Color32{128, 0, 127, 255}));
    EXPECT_EQ(f.AtCanvas(-200, 0), (Color32{128, 0, 127, 255}));
    EXPECT_EQ(f.AtCanvas(0, 0), GREEN);
    EXPECT_EQ(f.AtCanvas(200, 0), (Color32{128, 0, 127, 255}));
    EXPECT_EQ(f.AtCanvas(400, 200), (Color32{64, 0, 191, 255}));  // groups multiply

    inner->GetComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
    inner->GetComponent<engine::CanvasGroup>()->SetAlpha(1.0f);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(400, 200), RED);
}

TEST_P(Renderer, MasksClipDescendantsToTheirRectangle) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    Image* window = f.MakeImage(canvas, {0, 0}, {400, 200}, Color(0, 0, 1));
    auto* mask = window->GetGameObject()->AddComponent<engine::Mask>();
    Image* content = f.MakeImage(window->GetGameObject(), {0, 0}, {1000, 1000}, Color(1, 0, 0));
    f.MakeImage(content->GetGameObject(), {150, 0}, {200, 200}, Color(0, 1, 0));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-150, 50), RED);
    EXPECT_EQ(f.AtCanvas(-250, 50), BLACK);
    EXPECT_EQ(f.AtCanvas(150, 150), BLACK);
    EXPECT_EQ(f.AtCanvas(215, 50), BLACK);  // the grandchild is clipped too
    EXPECT_EQ(f.AtCanvas(195, 50), GREEN);

    // A turned mask clips to its turned rectangle; the mask graphic can be hidden.
    window->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    mask->SetShowMaskGraphic(false);
    content->SetColor(Color(1, 0, 0, 0.0f));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(5, 150), GREEN);  // the green square turned with its parents
    EXPECT_EQ(f.AtCanvas(5, 215), BLACK);
    EXPECT_EQ(f.AtCanvas(150, 5), BLACK);
    EXPECT_TRUE(mask->Contains({5, 150}));
    EXPECT_FALSE(mask->Contains({150, 5}));
    EXPECT_FALSE(engine::Mask::IsVisibleThroughMasks(content->GetGameObject(), {150, 5}));
}

TEST_P(Renderer, StretchedAndPivotedElementsDrawWhereTheirTransformsPlaceThem) {
    // The draw walk lays children out against their parents' rectangles; it must agree with
    // each transform's own layout at every depth.
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    Image* panel = f.MakeImage(canvas, {300, 200}, {-600, -400}, Color(0, 0, 1));
    Image* band = f.MakeImage(panel->GetGameObject(), {-100, -150}, {200, -100}, Color(1, 0, 0));
    Image* dot = f.MakeImage(band->GetGameObject(), {-80, -60}, {240, 240}, Color(0, 1, 0));
    struct Layout {
        Image* image;
        Vector2 anchorMin, anchorMax, pivot;
    };
    const Layout layouts[] = {
        {panel, {0, 0}, {1, 1}, {0, 0}},
        {band, {0.25f, 0.5f}, {0.75f, 1}, {1, 1}},
        {dot, {1, 1}, {1, 1}, {1, 1}},
    };
    for (const Layout& l : layouts) {
        auto* rt = l.image->GetGameObject()->GetRectTransform();
        rt->SetAnchorMin(l.anchorMin);
        rt->SetAnchorMax(l.anchorMax);
        rt->SetPivot(l.pivot);
    }
    f.Draw();
    const engine::Transform* root = canvas->GetGameObject()->GetTransform();
    const auto at = [&](Image* image, Vector2 local) {
        const Vector3 p = root->InverseTransformPoint(
            image->GetTransform()->TransformPoint({local.x, local.y, 0}));
        return f.AtCanvas(p.x, p.y);
    };
    const struct {
        Image* image;
        Color32 color;
    } drawn[] = {{panel, BLUE}, {band, RED}, {dot, GREEN}};
    for (const auto& d : drawn) {
        const Rect r = d.image->GetGameObject()->GetRectTransform()->GetRect();
        SCOPED_TRACE(&d - drawn);
        EXPECT_EQ(at(d.image, {r.x + 30, r.YMax() - 30}), d.color);
        EXPECT_EQ(at(d.image, r.Min() + Vector2{30, 30}), d.color);
        EXPECT_EQ(at(d.image, r.Max() - Vector2{30, 30}), d.color);
    }
    // Just past the dot's top-right corner lies the band, past the band's the panel.
    const Rect dotRect = dot->GetGameObject()->GetRectTransform()->GetRect();
    EXPECT_EQ(at(dot, dotRect.Max() + Vector2{30, 30}), RED);
    const Rect bandRect = band->GetGameObject()->GetRectTransform()->GetRect();
    EXPECT_EQ(at(band, bandRect.Max() + Vector2{30, 30}), BLUE);
}

TEST_P(Renderer, MaterialsShadePixels) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    f.MakeImage(canvas, {0, 0}, {1920, 1080}, Color(0, 0, 0.5f));
    auto& library = f.Engine().System<engine::MaterialLibrary>();
    const auto red = RenderFixture::Picture({"R"}, {{'R', RED}});
    Image* grey = f.MakeImage(canvas, {-400, 0}, {100, 100}, Color::White(), red);
    grey->SetMaterial(library.Load("Materials\\Grey"));
    Image* light = f.MakeImage(canvas, {-200, 0}, {100, 100}, Color::White(), red);
    light->SetMaterial(library.Load("Materials\\LightBlend"));
    Image* reversed = f.MakeImage(canvas, {0, 0}, {100, 100}, Color::White(), red);
    reversed->SetMaterial(std::make_shared<engine::Material>("ReversalColor"));  // by name
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-400, 0), (Color32{76, 76, 76, 255}));
    EXPECT_EQ(f.AtCanvas(-200, 0), (Color32{255, 0, 128, 255}));  // added to the backdrop
    EXPECT_EQ(f.AtCanvas(0, 0), (Color32{0, 255, 255, 255}));
}

TEST_P(Renderer, TiledRepeatsTheSpriteFromTheBottomLeftAndCutsTheLastTiles) {
    // 2 x 2 sprite: red top-left, blue top-right, green bottom-left, white bottom-right.
    const auto split =
        RenderFixture::Picture({"RB", "GW"}, {{'R', RED}, {'B', BLUE}, {'G', GREEN}, {'W', WHITE}});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 2, 2};
    sprite->texture = split;
    RenderFixture f;
    // 5 x 3 local px at 40 canvas px each: two whole tiles and a cut one across, one whole and a
    // cut one up; the image's bottom-left corner at canvas (-100, -60).
    Image* image = f.MakeImage(f.MakeCanvas(), {0, 0}, {5, 3}, Color::White());
    image->SetSprite(sprite);
    image->SetType(Image::Type::Tiled);
    image->GetTransform()->SetLocalScale({40, 40, 1});
    f.Draw();
    const struct {
        float x, y;
        Color32 color;
    } points[] = {
        {-80, -40, GREEN}, {-40, -40, WHITE}, {0, -40, GREEN}, {40, -40, WHITE},
        {-80, 0, RED},     {40, 0, BLUE},     {80, 0, RED},     // the cut column: left part
        {-80, 40, GREEN},  {-40, 40, WHITE},  {80, 40, GREEN},  // the cut row: bottom part
        {-120, 0, BLACK},  {0, 80, BLACK},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(f.AtCanvas(p.x, p.y), p.color);
    }
}

TEST_P(Renderer, SlicedKeepsBordersAndFilledCuts) {
    // 3 x 3 sprite: green corners, red edges, blue centre, 1 px borders.
    const auto frame =
        RenderFixture::Picture({"GRG", "RBR", "GRG"}, {{'G', GREEN}, {'R', RED}, {'B', BLUE}});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 3, 3};
    sprite->borderMin = {1, 1};
    sprite->borderMax = {1, 1};
    sprite->texture = frame;
    {
        RenderFixture f;
        Image* image = f.MakeImage(f.MakeCanvas(), {0, 0}, {10, 10}, Color::White());
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
        image->GetTransform()->SetLocalScale({60, 40, 1});  // 600 x 400 canvas px on screen
        f.Draw();
        EXPECT_EQ(f.AtCanvas(-295, 195), GREEN);  // 1 local px = 60 x 40 canvas px corners
        EXPECT_EQ(f.AtCanvas(-255, 165), GREEN);
        EXPECT_EQ(f.AtCanvas(-275, 5), RED);
        EXPECT_EQ(f.AtCanvas(-225, 135), BLUE);
        EXPECT_EQ(f.AtCanvas(0, 195), RED);
        EXPECT_EQ(f.AtCanvas(285, -185), GREEN);
        image->SetFillCenter(false);
        f.Draw();
        EXPECT_EQ(f.AtCanvas(-225, 135), BLACK);
        EXPECT_EQ(f.AtCanvas(0, 195), RED);
    }
    const auto split =
        RenderFixture::Picture({"RB", "GW"}, {{'R', RED}, {'B', BLUE}, {'G', GREEN}, {'W', WHITE}});
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Color32 topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"left half", Image::FillMethod::Horizontal, 0, 0.5f, RED, BLACK, GREEN, BLACK},
        {"right half", Image::FillMethod::Horizontal, 1, 0.5f, BLACK, BLUE, BLACK, WHITE},
        {"bottom half", Image::FillMethod::Vertical, 0, 0.5f, BLACK, BLACK, GREEN, WHITE},
        {"top half", Image::FillMethod::Vertical, 1, 0.5f, RED, BLUE, BLACK, BLACK},
        // Clockwise from the bottom: the bottom-left quarter first, then the top-left one.
        {"radial quarter", Image::FillMethod::Radial360, 0, 0.26f, BLACK, BLACK, GREEN, BLACK},
        {"radial half", Image::FillMethod::Radial360, 0, 0.51f, RED, BLACK, GREEN, BLACK},
        {"radial from top", Image::FillMethod::Radial360, 2, 0.26f, BLACK, BLUE, BLACK, BLACK},
        {"empty", Image::FillMethod::Radial360, 0, 0.0f, BLACK, BLACK, BLACK, BLACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        Image* image = f.MakeImage(f.MakeCanvas(), {0, 0}, {400, 400}, Color::White(), split);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        f.Draw();
        EXPECT_EQ(f.AtCanvas(-105, 105), c.topLeft);
        EXPECT_EQ(f.AtCanvas(105, 105), c.topRight);
        EXPECT_EQ(f.AtCanvas(-105, -105), c.bottomLeft);
        EXPECT_EQ(f.AtCanvas(105, -105), c.bottomRight);
    }
}

TEST_P(Renderer, PreserveAspectAndRawImageUvRect) {
    RenderFixture f;
    Canvas* canvas = f.MakeCanvas();
    const auto wide = RenderFixture::Picture({"RRRR", "RRRR"}, {{'R', RED}});  // 2:1
    Image* image = f.MakeImage(canvas, {-400, 0}, {400, 400}, Color::White(), wide);
    image->SetPreserveAspect(true);

    GameObject* o = GameObject::CreateUI("Raw", canvas->GetGameObject());
    o->GetRectTransform()->SetAnchoredPosition({300, 0});
    o->GetRectTransform()->SetSizeDelta({200, 200});
    auto* raw = o->AddComponent<engine::RawImage>();
    raw->SetTexture(RenderFixture::Picture({"RB", "GW"},
                                           {{'R', RED}, {'B', BLUE}, {'G', GREEN}, {'W', WHITE}}));
    raw->SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});  // the top-right texel only
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-400, 0), RED);
    EXPECT_EQ(f.AtCanvas(-400, 95), RED);
    EXPECT_EQ(f.AtCanvas(-400, 115), BLACK);  // letterboxed: 400 x 200 inside 400 x 400
    EXPECT_EQ(f.AtCanvas(250, -50), BLUE);
    EXPECT_EQ(f.AtCanvas(350, 50), BLUE);

    raw->SetUvRect({0.0f, 0.0f, 2.0f, 1.0f});  // repeats across
    f.Draw();
    EXPECT_EQ(f.AtCanvas(215, 50), RED);
    EXPECT_EQ(f.AtCanvas(265, 50), BLUE);
    EXPECT_EQ(f.AtCanvas(315, 50), RED);
    raw->SetNativeSize();
    EXPECT_EQ(o->GetRectTransform()->GetSizeDelta(), (Vector2{4, 2}));
}

TEST_P(Renderer, MissingSpriteDrawsItsPlaceholder) {
    RenderFixture f;
    const auto atlas = engine::SpriteAtlas::Load("SpriteAtlas\\Nowhere");
    f.warnings.clear();
    const auto sprite = atlas->GetSprite("Box_3");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size(), (Vector2{16, 16}));
    EXPECT_EQ(atlas->GetSprite("Box_3"), sprite);
    EXPECT_EQ(f.warnings.size(), 1u);  // once per name
    EXPECT_NE(atlas->GetSprite("Box_4")->texture->GetPixel(8, 8), sprite->texture->GetPixel(8, 8));
    EXPECT_EQ(atlas->FindSprite("Box_3"), nullptr);

    Image* image = f.MakeImage(f.MakeCanvas(), {0, 0}, {10, 10}, Color::White());
    image->SetSprite(sprite);
    image->SetNativeSize();
    image->GetTransform()->SetLocalScale({10, 10, 1});  // 160 px -> 16 screen px
    f.Draw();
    EXPECT_EQ(f.AtCanvas(0, 0), sprite->texture->GetPixel(8, 8));
    EXPECT_EQ(f.AtCanvas(-75, 75), sprite->texture->GetPixel(0, 0));  // the darker rim
    EXPECT_NE(f.AtCanvas(0, 0), f.AtCanvas(-75, 75));
}

TEST_P(Renderer, FrameEffectsRunBetweenCameraAndOverlayCanvases) {
    RenderFixture f;
    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>();
    auto* effect = eye->AddComponent<SwapEffect>();
    Canvas* world = f.MakeCanvas(100, "CameraCanvas");
    world->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    f.MakeImage(world, {-200, 0}, {100, 100}, Color(1, 0, 0));
    Canvas* overlay = f.MakeCanvas(-100, "Overlay");
    f.MakeImage(overlay, {200, 0}, {100, 100}, Color(1, 0, 0));
    f.Renderer().DrawOverlayRect(Rect{0, 0, 10, 10}, Color(1, 0, 0), true);
    f.Draw();
    EXPECT_EQ(effect->runs, 1);
    EXPECT_EQ(f.AtCanvas(-200, 0), BLUE);  // drawn through the camera, then swapped
    EXPECT_EQ(f.AtCanvas(200, 0), RED);    // overlays come after the effects
    EXPECT_EQ(f.Renderer().Frame().GetPixel(5, RenderFixture::H - 5), RED);
    f.Draw();  // immediate drawing lasts one frame
    EXPECT_EQ(f.Renderer().Frame().GetPixel(5, RenderFixture::H - 5), BLACK);
    effect->SetEnabled(false);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-200, 0), RED);
}

TEST_P(Renderer, WorldSpaceCanvasFollowsTheCameraAndKeepsItsPicture) {
    RenderFixture f;
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    Canvas* canvas = f.MakeCanvas();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    Image* image = f.MakeImage(canvas, {300, 200}, {100, 100}, Color(1, 0, 0));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(300, 200), RED);

    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(300, 200), RED);  // the switch keeps it in place
    EXPECT_TRUE(Vector2::Approximately(canvas->GetWorldPosition(), {0, 0}, 1e-4f));
    EXPECT_NEAR(canvas->GetWorldUnitsPerPixel(), 0.01f, 1e-6f);

    // Zoomed out twice, the image sits half as far from the centre.
    camera->SetOrthographicSize(10.8f);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(150, 100), RED);
    EXPECT_EQ(f.AtCanvas(300, 200), BLACK);
    const Vector2 screen = canvas->CanvasToScreen(image->GetTransform()->GetPosition().XY());
    EXPECT_TRUE(Vector2::Approximately(screen, {96 + 15, 54 + 10}, 1e-3f));
    EXPECT_TRUE(Vector2::Approximately(canvas->ScreenToCanvas(screen), {300, 200}, 1e-3f));

    // Moving the camera one unit right moves the picture 100 canvas px (50 at this zoom) left.
    camera->SetPosition({1, 0});
    f.Draw();
    EXPECT_EQ(f.AtCanvas(100, 100), RED);
    const Vector3 world = camera->ScreenToWorldPoint({96, 54});
    EXPECT_TRUE(Vector3::Approximately(world, {1, 0, 0}, 1e-5f));
    EXPECT_TRUE(Vector2::Approximately(camera->WorldToScreenPoint({2, 0, 0}), {96 + 5, 54}));
}

// A level page under the overlay page tree, switched to world space: it becomes a root of its
// own that the camera zooms (keeping the view's bottom-left corner), drawn beneath the overlay
// pages, which keep their size.
TEST_P(Renderer, AWorldSpacePageUnderAnOverlayTreeZoomsAloneAndDrawsBeneathIt) {
    RenderFixture f;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas* root = f.MakeCanvas(0, "Root");
    auto page = [&](const char* name) {
        GameObject* o = GameObject::CreateUI(name, root->GetGameObject());
        o->GetRectTransform()->SetAnchorMin({0, 0});
        o->GetRectTransform()->SetAnchorMax({1, 1});
        o->GetRectTransform()->SetSizeDelta({0, 0});
        return o->AddComponent<Canvas>();
    };
    Canvas* level = page("Level");
    Canvas* hud = page("Hud");
    f.MakeImage(level, {-910, -490}, {100, 100}, Color(1, 0, 0));  // the bottom-left cell
    f.MakeImage(level, {300, 200}, {100, 100}, Color(1, 0, 0));
    f.MakeImage(hud, {-300, 200}, {100, 100}, Color(0, 1, 0));
    f.MakeImage(root, {600, 400}, {100, 100}, Color(0, 0, 1));
    f.Draw();
    ASSERT_EQ(f.AtCanvas(300, 200), RED);

    level->SetRenderMode(Canvas::RenderMode::WorldSpace);
    EXPECT_TRUE(level->IsRootCanvas());
    EXPECT_EQ(level->GetRootCanvas(), level);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(300, 200), RED) << "the switch keeps the picture in place";

    // Three rows more (13 instead of 10), the camera moved so the bottom-left corner stays.
    const float aspect = 1920.0f / 1080.0f;
    camera->SetOrthographicSize(5.4f + 3 * 0.54f);
    camera->SetPosition({3 * 0.54f * aspect, 3 * 0.54f});
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-920, -500), RED) << "the corner cell stays";
    EXPECT_EQ(f.AtCanvas(300, 200), BLACK);
    // (300, 200) from the centre is (1260, 740) from the corner, 10/13 of it on screen.
    EXPECT_EQ(f.AtCanvas(-960 + 1260 * 10 / 13.0f, -540 + 740 * 10 / 13.0f), RED);
    EXPECT_EQ(f.AtCanvas(-300, 200), GREEN) << "the overlay pages keep their size";
    EXPECT_EQ(f.AtCanvas(600, 400), BLUE);

    // The overlay root draws over the world-space page.
    f.MakeImage(root, {-960 + 1260 * 10 / 13.0f, -540 + 740 * 10 / 13.0f}, {60, 60},
                Color(0, 0, 1));
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-960 + 1260 * 10 / 13.0f, -540 + 740 * 10 / 13.0f), BLUE);
}

TEST_P(Renderer, ReadPixelsGivesAScreenRectangleAsPngAndBase64) {
    RenderFixture f;
    f.MakeImage(f.MakeCanvas(), {-910, -490}, {100, 100}, Color(1, 0, 0));  // bottom-left corner
    const auto pixels = f.Renderer().ReadPixels(Rect{0, 0, 12, 6});
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->Width(), 12);
    ASSERT_EQ(pixels->Height(), 6);
    EXPECT_EQ(pixels->GetPixel(0, 5), RED);     // drawn at once, without a frame
    EXPECT_EQ(pixels->GetPixel(11, 0), BLACK);  // outside the 10 x 10 square
    EXPECT_EQ(f.Renderer().ReadPixels(Rect{500, 500, 10, 10}), nullptr);
    const auto clipped = f.Renderer().ReadPixels(Rect{180, 100, 50, 50});
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(clipped->Width(), 12);
    EXPECT_EQ(clipped->Height(), 8);

    const std::string text = f.Renderer().ReadPixelsBase64(Rect{0, 0, 12, 6});
    const auto bytes = engine::Base64::Decode(text);
    ASSERT_TRUE(bytes.has_value());
    const auto decoded = Texture::Decode(*bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetPixel(0, 5), RED);
    EXPECT_EQ(decoded->GetPixel(11, 0), BLACK);
}

TEST_P(Renderer, FastAndShadedPathsAgree) {
    // The same turned, faded, partly transparent sprites drawn plain (the fast path) and through
    // the identity shader (the per-pixel path) must give the same picture.
    auto picture = Texture::Create(9, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            const uint8_t a = (x + y) % 4 == 0 ? 0 : (x * y) % 3 == 0 ? 140 : 255;
            picture->SetPixel(x, y,
                              {static_cast<uint8_t>(x * 28), static_cast<uint8_t>(y * 36), 200, a});
        }
    }
    const auto identity = std::make_shared<engine::Material>(
        "Default", engine::MaterialLibrary::FindShader("Shader/Default"));
    std::vector<Color32> pictures[2];
    for (int pass = 0; pass < 2; ++pass) {
        RenderFixture f;
        Canvas* canvas = f.MakeCanvas();
        f.MakeImage(canvas, {0, 0}, {1920, 1080}, Color(0.2f, 0.4f, 0.1f));
        for (int i = 0; i < 12; ++i) {
            Image* image = f.MakeImage(canvas, {-800.0f + i * 140, (i % 3 - 1) * 250.0f}, {90, 70},
                                       Color(1, 1, 1, i % 2 ? 0.6f : 1.0f), picture);
            image->GetTransform()->SetLocalEulerAngles({0, i % 4 == 1 ? 180.0f : 0.0f, i * 31.0f});
            image->GetTransform()->SetLocalScale({2.5f, 2.5f, 1});
            if (pass == 1) image->SetMaterial(identity);
        }
        const Texture& frame = f.Draw();
        pictures[pass].assign(frame.Pixels(), frame.Pixels() + frame.Width() * frame.Height());
    }
    int differing = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i) {
        const Color32 a = pictures[0][i], b = pictures[1][i];
        const auto near = [](uint8_t x, uint8_t y) { return std::abs(x - y) <= 1; };
        if (!near(a.r, b.r) || !near(a.g, b.g) || !near(a.b, b.b)) ++differing;
    }
    // Texel picks may differ where a pixel centre sits on a texel edge, nowhere else.
    EXPECT_LE(differing, 10);
}

TEST_P(Renderer, OverlayLinesRectsAndLabelsDrawOnTopInWindowPixels) {
    RenderFixture f;
    f.MakeImage(f.MakeCanvas(100), {0, 0}, {1920, 1080}, Color(0, 0, 1));
    auto& r = f.Renderer();
    r.DrawOverlayLine({10, 20}, {60, 20}, Color(1, 0, 0), 2.0f);  // y up: row 108 - 20
    r.DrawOverlayRect(Rect{100, 10, 20, 10}, Color(0, 1, 0));     // outline only
    r.DrawOverlayLabel({130, 60}, "Hi", Color(1, 1, 1), 16);
    const Texture& frame = f.Draw();
    EXPECT_EQ(frame.GetPixel(30, RenderFixture::H - 20), RED);
    EXPECT_EQ(frame.GetPixel(30, RenderFixture::H - 24), BLUE);
    EXPECT_EQ(frame.GetPixel(70, RenderFixture::H - 20), BLUE);
    EXPECT_EQ(frame.GetPixel(100, RenderFixture::H - 15), GREEN);  // left edge
    EXPECT_EQ(frame.GetPixel(110, RenderFixture::H - 15), BLUE);   // inside
    // The label (glyphs or a box) covers something just above and right of its point.
    int lit = 0;
    for (int y = RenderFixture::H - 76; y < RenderFixture::H - 60; ++y) {
        for (int x = 130; x < 160; ++x)
            lit += frame.GetPixel(x, y) != BLUE;
    }
    EXPECT_GT(lit, 10);
}

TEST_P(Renderer, SpritesInOneCanvasDrawAsIfEachWereAlone) {
    // One canvas draws its sprites band by band and shares texel lines between look-alikes;
    // that must give the pixels of drawing each sprite on its own canvas, one after another.
    auto picture = Texture::Create(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            const uint8_t a = x == 0 ? 0 : (x + y) % 3 == 0 ? 120 : 255;
            picture->SetPixel(x, y,
                              {static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 50), 90, a});
        }
    }
    std::vector<Color32> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        RenderFixture f;
        f.Engine().GetDevice().SetScreenSize(1920, 1080);  // many bands of rows
        Canvas* shared = f.MakeCanvas();
        f.MakeImage(shared, {0, 0}, {1920, 1080}, Color(0.2f, 0.3f, 0.4f));  // every row, once
        for (int i = 0; i < 16; ++i) {
            Canvas* canvas = pass == 0 ? shared : f.MakeCanvas(i + 1);
            // Starts a fraction of a pixel apart, some mirrored, faded, tinted or clipped.
            Image* image = f.MakeImage(
                canvas, {-900.0f + i * 97.3f + (i % 3) * 0.01f, (i % 4) * 60.0f - 500}, {7, 5},
                Color(1, i % 5 == 2 ? 0.5f : 1, 1, i % 3 == 1 ? 0.6f : 1), picture);
            image->GetTransform()->SetLocalScale({40, 40, 1});
            if (i % 4 == 1) image->GetTransform()->SetLocalEulerAngles({0, 180, 0});
        }
        const Texture& frame = f.Draw();
        frames[pass].assign(frame.Pixels(), frame.Pixels() + frame.Width() * frame.Height());
    }
    ASSERT_EQ(frames[0].size(), frames[1].size());
    size_t differing = 0, uncovered = 0;
    for (size_t i = 0; i < frames[0].size(); ++i) {
        differing += frames[0][i] != frames[1][i];
        uncovered += frames[0][i] == BLACK;
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(uncovered, 0u);
}
