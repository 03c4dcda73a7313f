/*
 * Checks the arithmetic of MathUtil on a 1920 x 1080 canvas with 108 px cells: positions to cells
 * and back, layer numbers to bands and containers, relations between actors, screen ratios, jump
 * speed, a curve and the sort of parallel lists. The plain tests call static functions on bare
 * numbers. The fixture tests need an engine, because they place actors, build container trees or
 * change the device's screen size. Expected values are written out as numbers, so a changed cell
 * size or band limit shows up here at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using twofold::Actor;
using twofold::LayerType;
using twofold::MathUtil;
using twofold::test::TestEngine;

namespace {

TEST(MathUtil, CellsOfPositionsAndLayerBands) {
    struct CellCase {
        Vector2 pos;
        Vector3 cell;
    };
    // A cell is the position measured from the lower-left corner, divided by 108 and cut toward
    // zero. For x = -852 that is (-852 + 960) / 108 = 1, and for x = -961 it is -1 / 108, which
    // still gives 0. So column 0 also takes in almost a whole cell left of the canvas, and -1
    // starts at -1068.
    const CellCase cells[] = {
        {{-960, -540}, {0, 0}},  // lower-left corner
        {{-906, -486}, {0, 0}},  // centre of cell (0, 0)
        {{-852, -432}, {1, 1}},  // a boundary belongs to the cell right of / above it
        {{-852.01f, -432.01f}, {0, 0}}, {{-961, 0}, {0, 5}},  // truncated toward zero, not down
        {{-1067.9f, -647.9f}, {0, 0}},  {{-1068, 0}, {-1, 5}}, {{0, 0}, {8, 5}},
        {{959.9f, 539.9f}, {17, 9}},  // top-right cell of the canvas
        {{960, 540}, {17, 10}},       // the canvas is 17.8 cells wide
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "pos " << c.pos.x << ", " << c.pos.y);
        const Vector3 got = MathUtil::GetGirdByUIPos(c.pos);
        EXPECT_EQ(got, c.cell);
        // Negative zero compares equal to zero, so the check above would miss it. Cutting -1 / 108
        // toward zero is a case where it could arise.
        EXPECT_FALSE(std::signbit(got.x) && got.x == 0.0f) << "negative zero column";
    }

    // Every cell's centre maps back to that cell.
    for (int x = 0; x < 18; ++x) {
        for (int y = 0; y < 10; ++y) {
            const Vector3 centre = MathUtil::GetScreenPosByGirdPos(x, y);
            EXPECT_EQ(MathUtil::GetGirdByUIPos(centre.XY()), Vector3(x, y, 0)) << x << "," << y;
        }
    }
    // A centre is the corner plus whole cells plus half a cell: -960 + 17 * 108 + 54 = 930, and
    // -540 + 9 * 108 + 54 = 486.
    EXPECT_EQ(MathUtil::GetScreenPosByGirdPos(0, 0), Vector3(-906, -486, 0));
    EXPECT_EQ(MathUtil::GetScreenPosByGirdPos(17, 9), Vector3(930, 486, 0));
    // This conversion measures from zero, not from the canvas corner, and keeps the fraction: 378
    // / 108 = 3.5 and 54 / 108 = 0.5.
    EXPECT_EQ(MathUtil::GetGirdPosByScreenPos(378, 54), Vector3(3.5f, 0.5f, 0));
    // A null image gives the zero vector, which is also a real cell, so the result cannot tell a
    // caller that there was no image.
    EXPECT_EQ(MathUtil::GetGirdByImage(nullptr), Vector3::Zero());

    struct BandCase {
        int layer;
        LayerType type;
        int container;
    };
    // Containers count from the start of their band, at -100, -60 and -20. Layer -61 is therefore
    // container 39 of the background, while -60 begins the next band at 0, and layer 2 gives 2 +
    // 20 = 22.
    const BandCase bands[] = {
        {-100, LayerType::BACKGROUND, 0}, {-61, LayerType::BACKGROUND, 39},
        {-60, LayerType::ENTITY, 0},      {-21, LayerType::ENTITY, 39},
        {-20, LayerType::PLAYER, 0},      {-10, LayerType::PLAYER, 10},
        {2, LayerType::PLAYER, 22},
    };
    for (const auto& b : bands) {
        EXPECT_EQ(MathUtil::GetLayerType(b.layer), b.type) << "layer " << b.layer;
        EXPECT_EQ(MathUtil::GetLayerInParent(b.layer), b.container) << "layer " << b.layer;
    }
}

class MathUtilSceneTest : public ::testing::Test {
  protected:
    Actor* MakeActor(Vector2 pos) {
        GameObject* o = GameObject::CreateUI("actor");
        o->AddComponent<engine::Image>();
        o->GetRectTransform()->SetAnchoredPosition(pos);
        return o->AddComponent<Actor>();
    }
    static Vector2 Centre(int x, int y) { return MathUtil::GetScreenPosByGirdPos(x, y).XY(); }
    static std::vector<std::string> Names(GameObject* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->ChildCount(); ++i)
            names.push_back(parent->GetChild(i)->GetName());
        return names;
    }

    // Built anew for each test of the fixture, so an engine exists before the body creates objects
    // or asks for the current device.
    TestEngine engine;
};

TEST_F(MathUtilSceneTest, RelationsBetweenActorCells) {
    struct Case {
        const char* what;
        Vector2 a;
        Vector2 b;
        int offsetX;
        int offsetY;
        bool neighbor;
        bool leftNeighbor;
        bool downNeighbor;
        bool cover;
    };
    const Vector2 c = Centre(4, 3);
    // Offsets are the cell of a minus the cell of b, so negative means left or below. Neighbours
    // share an edge, which leaves diagonals out. Cover goes by pixels instead of cells: at 107 px
    // the two are in neighbouring cells and still overlap, while at 108 px they merely touch.
    const Case cases[] = {
        {"same cell", c, c, 0, 0, false, false, false, true},
        {"left of", c, Centre(5, 3), -1, 0, true, true, false, false},
        {"right of", Centre(5, 3), c, 1, 0, true, false, false, false},
        {"below", c, Centre(4, 4), 0, -1, true, false, true, false},
        {"diagonal", c, Centre(5, 4), -1, -1, false, false, false, false},
        {"two apart", c, Centre(6, 3), -2, 0, false, false, false, false},
        {"107 px apart", c, c + Vector2(107, 0), -1, 0, true, true, false, true},
        {"108 px apart", c, c + Vector2(108, 0), -1, 0, true, true, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Actor* a = MakeActor(k.a);
        Actor* b = MakeActor(k.b);
        EXPECT_EQ(MathUtil::GetGirdOffsetX(a, b), k.offsetX);
        EXPECT_EQ(MathUtil::GetGirdOffsetY(a, b), k.offsetY);
        EXPECT_EQ(MathUtil::IsSameGird(a, b), k.offsetX == 0 && k.offsetY == 0);
        EXPECT_EQ(MathUtil::IsLeft(a, b), k.offsetX < 0);
        EXPECT_EQ(MathUtil::IsDown(a, b), k.offsetY < 0);
        EXPECT_EQ(MathUtil::IsNeighbor(a, b), k.neighbor);
        // Being a neighbour holds both ways round; the left and down variants depend on the order
        // of the arguments.
        EXPECT_EQ(MathUtil::IsNeighbor(b, a), k.neighbor);
        EXPECT_EQ(MathUtil::IsLeftNeighbor(a, b), k.leftNeighbor);
        EXPECT_EQ(MathUtil::IsDownNeighbor(a, b), k.downNeighbor);
        EXPECT_EQ(MathUtil::IsCover(a, b), k.cover);
    }
}

TEST_F(MathUtilSceneTest, AlmostInGirdAndSnapping) {
    const Vector2 c = Centre(2, 1);
    struct Case {
        Vector2 offset;
        bool almost;
    };
    // The 5 px limit is inclusive and applies to each axis on its own, so (-5, 5) passes although
    // it lies about 7 px from the centre.
    const Case cases[] = {
        {{5, 0}, true}, {{0, -5}, true}, {{-5, 5}, true}, {{5.01f, 0}, false}, {{0, 5.01f}, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(MathUtil::IsAlmostInGird(MakeActor(c + k.offset)), k.almost)
            << k.offset.x << ", " << k.offset.y;
    }

    // Both offsets used here stay below the half cell of 54 px, so the actor is still in cell (2,
    // 1) and snaps back to that centre. FixedPosX leaves the 30 px in y alone.
    Actor* actor = MakeActor(c + Vector2(40, -30));
    MathUtil::FixedPosX(actor);
    EXPECT_EQ(actor->GetRectTransform()->GetAnchoredPosition(), Vector2(c.x, c.y - 30));
    actor->GetRectTransform()->SetAnchoredPosition(c + Vector2(-50, 50));
    MathUtil::FixedPos(actor);
    EXPECT_EQ(actor->GetRectTransform()->GetAnchoredPosition(), c);
}

TEST_F(MathUtilSceneTest, SetInParentKeepsNumberedContainersInOrder) {
    GameObject* band = GameObject::CreateUI("LayerPlayer");
    for (const char* name : {"0", "Grid", "3", "7b", "10"})
        GameObject::CreateUI(name, band);

    GameObject* item = GameObject::CreateUI("item");
    item->GetTransform()->SetPosition({30, 40, 0});
    // Layer -15 is player container 5; names that are not whole numbers are passed over.
    MathUtil::SetInParent(band->GetTransform(), item->GetTransform(), -15, true);
    // The new container goes before the first larger whole number, here 10. That puts it after 7b,
    // which has no number to compare.
    EXPECT_EQ(Names(band), (std::vector<std::string>{"0", "Grid", "3", "7b", "5", "10"}));
    GameObject* five = band->FindChild("5");
    EXPECT_EQ(item->GetParent(), five);
    EXPECT_EQ(five->GetTransform()->GetLocalPosition(), Vector3::Zero());
    // With the last argument true the item keeps its world position while its parent changes.
    EXPECT_EQ(item->GetTransform()->GetPosition(), Vector3(30, 40, 0));

    // An existing container is reused; a number above all goes last.
    GameObject* second = GameObject::CreateUI("second");
    MathUtil::SetInParent(band->GetTransform(), second->GetTransform(), -15, false);
    EXPECT_EQ(second->GetParent(), five);
    // Layer 2 gives container 22, and the object leaves container 5 for it, so the call also moves
    // things that already have a parent.
    MathUtil::SetInParent(band->GetTransform(), second->GetTransform(), 2, false);
    EXPECT_EQ(Names(band), (std::vector<std::string>{"0", "Grid", "3", "7b", "5", "10", "22"}));
    EXPECT_EQ(second->GetParent()->GetName(), "22");

    // Only names that are not numbers: the container goes after them.
    GameObject* odd = GameObject::CreateUI("odd");
    GameObject::CreateUI("x", odd);
    GameObject::CreateUI("", odd);
    MathUtil::SetInParent(odd->GetTransform(), GameObject::CreateUI("y")->GetTransform(), -100,
                          false);
    EXPECT_EQ(Names(odd), (std::vector<std::string>{"x", "", "0"}));
}

TEST_F(MathUtilSceneTest, RealScreenRatiosFollowTheDevice) {
    struct Case {
        int width;
        int height;
        float ratio;
    };
    // The ratio is the screen's width over height divided by 1920 / 1080: 1024 x 768 gives 1.3333
    // / 1.7778 = 0.75, hence a real width of 1440. A height of zero yields 1 instead of a division
    // by zero.
    const Case cases[] = {
        {1920, 1080, 1.0f}, {1280, 720, 1.0f},         {2340, 1080, 2340.0f / 1920.0f},
        {1024, 768, 0.75f}, {1080, 1920, 0.31640625f}, {800, 0, 1.0f},
    };
    engine::Device& device = engine::Engine::Current().GetDevice();
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.width << "x" << k.height);
        device.SetScreenSize(k.width, k.height);
        EXPECT_FLOAT_EQ(MathUtil::GetRealScreenRatio(), k.ratio);
        EXPECT_FLOAT_EQ(MathUtil::GetRealWidth(), k.ratio * 1920.0f);
        EXPECT_FLOAT_EQ(MathUtil::GetAspect(), k.ratio * 1920.0f / 1080.0f);
    }
    EXPECT_FLOAT_EQ(MathUtil::GetScreenRatio(), 1.0f);
}

TEST(MathUtil, JumpSpeedFromGravityAndBezier) {
    // 65.856 is 2 * 9.8 * 3.36, the squared speed that gravity uses up over a rise of 3.36 units.
    EXPECT_FLOAT_EQ(MathUtil::GetDirJumpMax(-9.8f).y, std::sqrt(65.856f));
    EXPECT_EQ(MathUtil::GetDirJumpMax(-9.8f).x, 0.0f);
    EXPECT_EQ(MathUtil::GetDirSecondJumpMax(-9.8f), MathUtil::GetDirJumpMax(-9.8f));
    // With no gravity or an upward one there is no such speed, and the result is zero instead of
    // the root of a negative number.
    EXPECT_EQ(MathUtil::GetDirJumpMax(0.0f), Vector2::Zero());
    EXPECT_EQ(MathUtil::GetDirJumpMax(9.8f), Vector2::Zero());
    EXPECT_FLOAT_EQ(MathUtil::GetPixelJumpMax(), 140.0f);

    const Vector3 v0(0, 0), v1(4, 0), a0(2, 4);
    EXPECT_EQ(MathUtil::Bezier(0, v0, v1, a0), v0);
    EXPECT_EQ(MathUtil::Bezier(1, v0, v1, a0), v1);
    // The last argument is the control point, which pulls the curve without lying on it. Halfway
    // the weights are 1/4, 1/4 and 1/2, so y is 4 / 2 = 2.
    EXPECT_EQ(MathUtil::Bezier(0.5f, v0, v1, a0), Vector3(2, 2, 0));
}

TEST(MathUtil, SortManyArrayIsAStableDescendingSortCarryingCompanions) {
    std::vector<int> priority{1, 5, 5, 3};
    std::vector<std::string> ids{"a", "b", "c", "d"};
    std::vector<std::string> names{"A", "B", "C", "D"};
    std::vector<int> price{10, 50, 51, 30};
    std::vector<int> stock{1, 2, 3, 4};

    // With the first argument false the call leaves the lists as they are.
    MathUtil::SortManyArray(false, priority, ids, names, price, stock);
    EXPECT_EQ(priority, (std::vector<int>{1, 5, 5, 3}));
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c", "d"}));

    MathUtil::SortManyArray(true, priority, ids, names, price, stock);
    EXPECT_EQ(priority, (std::vector<int>{5, 5, 3, 1}));
    // The two keys of 5 keep their order, b before c. Stock and price move with them, so one index
    // still describes one item in each list.
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "c", "d", "a"}));
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_EQ(price, (std::vector<int>{50, 51, 30, 10}));
    EXPECT_EQ(stock, (std::vector<int>{2, 3, 4, 1}));

    // The shop's lists: ids and prices follow their priority.
    std::vector<int> pri{0, 2, 9, 2, 7};
    std::vector<int> gift{100, 101, 102, 103, 104};
    std::vector<int> cost{5, 6, 7, 8, 9};
    MathUtil::SortManyArray(true, pri, gift, cost);
    EXPECT_EQ(pri, (std::vector<int>{9, 7, 2, 2, 0}));
    EXPECT_EQ(gift, (std::vector<int>{102, 104, 101, 103, 100}));
    EXPECT_EQ(cost, (std::vector<int>{7, 9, 6, 8, 5}));

    // A companion shorter than the keys (a short server list) leaves everything as it was.
    std::vector<int> keys{1, 2, 3};
    std::vector<int> shortList{7, 8};
    std::vector<int> full{4, 5, 6};
    // The full list stands before the short one and is unchanged as well, so no list may be moved
    // before the length of each has been checked.
    MathUtil::SortManyArray(true, keys, full, shortList);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(full, (std::vector<int>{4, 5, 6}));
}

}  // namespace
