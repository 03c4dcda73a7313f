// A layer with a grid draws exactly what it draws without one, however its children move,
// come, go or change order, while the renderer visits only those near the screen.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/CullGrid.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::CullGrid;
using engine::GameObject;
using engine::Vector2;
using twofold::test::RenderFixture;

constexpr int COLUMNS = 40;
constexpr int ROWS = 12;
constexpr float CELL = 120.0f;  // canvas pixels; the screen shows 16 x 9 of them

// A canvas, a part that scrolls, and in it a layer of COLUMNS x ROWS tiles starting at the
// screen's left edge, a few of them turned, scaled or with a piece of their own far off.
struct Layer {
    RenderFixture f;
    GameObject* part = nullptr;
    GameObject* layer = nullptr;
    CullGrid* grid = nullptr;

    Layer() {
        engine::Canvas* canvas = f.MakeCanvas();
        part = GameObject::CreateUI("Part", canvas->GetGameObject());
        layer = GameObject::CreateUI("Layer", part);
        grid = layer->AddComponent<CullGrid>();
        for (int row = 0; row < ROWS; ++row) {
            for (int col = 0; col < COLUMNS; ++col) {
                const int n = row * COLUMNS + col;
                const engine::Color color{(n * 37 % 255) / 255.0f, (n * 91 % 255) / 255.0f,
                                          (n * 13 % 255) / 255.0f, n % 7 == 0 ? 0.5f : 1.0f};
                engine::Image* tile = RenderFixture::MakeImage(
                    layer, {-960.0f + 60.0f + col * CELL, -540.0f + 60.0f + row * CELL},
                    {CELL + 40.0f, CELL - 20.0f}, color);
                engine::RectTransform* rt = tile->GetGameObject()->GetRectTransform();
                if (n % 11 == 0) rt->SetLocalEulerAngles({0, 0, 30.0f});
                if (n % 13 == 0) rt->SetLocalScale({1.5f, 0.5f, 1});
                if (n % 17 == 0) {
                    // A piece three screens away from its tile.
                    RenderFixture::MakeImage(tile->GetGameObject(), {-3 * 1920.0f, 0.0f},
                                             {200.0f, 60.0f}, {1, 1, 1, 1});
                }
            }
        }
    }

    GameObject* Tile(int col, int row) const { return layer->GetChild(row * COLUMNS + col); }

    // Draws the frame with the grid and without; true when both are the same pixels.
    bool SameWithAndWithoutGrid() {
        f.Draw();
        const engine::Texture& frame = f.Renderer().Frame();
        const std::vector<engine::Color32> culled(frame.Pixels(),
                                                  frame.Pixels() + frame.Width() * frame.Height());
        CullGrid::SetEnabled(false);
        f.Renderer().Render();
        CullGrid::SetEnabled(true);
        return std::memcmp(culled.data(), frame.Pixels(),
                           culled.size() * sizeof(engine::Color32)) == 0;
    }
};

TEST(CullGrid, AFrameIsTheSameWithAndWithoutTheGridWhateverTheLayerDoes) {
    Layer l;
    const struct Step {
        const char* name;
        std::function<void(Layer&)> change;
    } steps[] = {
        {"as built", [](Layer&) {}},
        {"scrolled a screen and a half",
         [](Layer& l) {
             l.part->GetRectTransform()->SetAnchoredPosition({-2880.0f, 0.0f});
         }},
        {"a far tile moved into view, over the others",
         [](Layer& l) {
             l.Tile(COLUMNS - 1, ROWS - 1)
                 ->GetRectTransform()
                 ->SetAnchoredPosition({2900.0f, 0.0f});
         }},
        {"a far tile's piece moved into view",
         [](Layer& l) {
             GameObject* tile = l.Tile(17, 0);  // 17: it has a piece
             tile->GetChild(0)->GetRectTransform()->SetAnchoredPosition({1500.0f, 300.0f});
         }},
        {"a shown tile nudged by a few pixels",
         [](Layer& l) {
             l.Tile(30, 4)->GetRectTransform()->SetAnchoredPosition({2703.5f, 1.5f});
         }},
        {"a shown tile moved off the screen while the view holds still",
         [](Layer& l) {
             l.Tile(31, 4)->GetRectTransform()->SetAnchoredPosition({-5000.0f, 0.0f});
         }},
        {"a shown tile destroyed", [](Layer& l) { engine::DestroyImmediate(l.Tile(25, 3)); }},
        {"a tile added in view",
         [](Layer& l) {
             RenderFixture::MakeImage(l.layer, {2880.0f, 100.0f}, {300.0f, 300.0f}, {0, 0, 1, 1});
         }},
        {"a shown tile put last, over its neighbours",
         [](Layer& l) { l.Tile(24, 4)->SetAsLastSibling(); }},
        {"a tile brought in from outside the layer",
         [](Layer& l) {
             engine::Image* stray =
                 RenderFixture::MakeImage(l.part, {0.0f, 0.0f}, {500.0f, 100.0f}, {1, 0, 1, 1});
             stray->GetGameObject()->SetParent(l.layer, true);
         }},
        {"a far tile given a text",
         [](Layer& l) {
             auto* text = l.Tile(5, 5)->AddComponent<engine::Text>();
             text->SetText("far");
         }},
        {"the layer turned and shrunk",
         [](Layer& l) {
             l.layer->GetRectTransform()->SetLocalEulerAngles({0, 0, 10.0f});
             l.layer->GetRectTransform()->SetLocalScale({0.5f, 0.5f, 1});
         }},
        {"scrolled back", [](Layer& l) { l.part->GetRectTransform()->SetAnchoredPosition({}); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(l);
        EXPECT_TRUE(l.SameWithAndWithoutGrid());
    }
    EXPECT_TRUE(l.f.warnings.empty());
}

TEST(CullGrid, NamesTheChildrenNearARectangleInOrderAndFilesMovesWithoutStartingOver) {
    Layer l;
    l.f.Draw();
    const int built = l.grid->Rebuilds();
    EXPECT_EQ(built, 1);
    // The screen's middle: the few tiles there, and those whose far piece lies across it (a
    // child counts with all of its subtree), out of 480.
    const engine::Rect middle{-100.0f, -100.0f, 200.0f, 200.0f};
    const engine::Rect own = l.layer->GetRectTransform()->GetRect();
    const std::vector<int> near = l.grid->ChildrenIn(&own, middle);
    EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
    EXPECT_LT(near.size(), 40u);
    int tilesThere = 0;
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const GameObject* tile = l.layer->GetChild(i);
        const Vector2 at = tile->GetRectTransform()->GetAnchoredPosition();
        const float off = std::max(std::abs(at.x), std::abs(at.y));
        const bool named = std::find(near.begin(), near.end(), i) != near.end();
        tilesThere += off < 100.0f;
        if (off < 100.0f) {
            EXPECT_TRUE(named) << i;
        } else if (named && off > 300.0f) {
            EXPECT_GT(tile->ChildCount(), 0) << i;
        }
    }
    EXPECT_GT(tilesThere, 0);
    // A tile moved there is named; moves are filed one by one, frame after frame.
    for (int frame = 0; frame < 5; ++frame) {
        l.Tile(COLUMNS - 1, ROWS - 1)
            ->GetRectTransform()
            ->SetAnchoredPosition({static_cast<float>(frame), 0.0f});
        l.f.Draw();
    }
    const std::vector<int> after = l.grid->ChildrenIn(&own, middle);
    EXPECT_NE(std::find(after.begin(), after.end(), COLUMNS * ROWS - 1), after.end());
    EXPECT_EQ(l.grid->Rebuilds(), built);
    // A child gone files the layer anew.
    engine::DestroyImmediate(l.Tile(0, 0));
    l.f.Draw();
    EXPECT_EQ(l.grid->Rebuilds(), built + 1);
}

}  // namespace
