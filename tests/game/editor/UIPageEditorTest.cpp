#include "game/editor/UIPageEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/GameSetting.h"
#include "game/content/ItemsData.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/editor/MyAttribute.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/editor/UIPageItem.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using test::TestEngine;

constexpr float CELL = 108.0f;

// The centre of grid cell (col, row) in canvas px.
const auto X = &test::CellX;
const auto Y = &test::CellY;

std::string SpriteOf(Actor* actor) {
    engine::Image* image = actor ? actor->GetImage() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

// The number after "cube_a_" / "cube_b_" of the tile's sprite; -1 for any other sprite.
int TileNumber(Actor* actor) {
    const std::string name = SpriteOf(actor);
    if (name.rfind("cube_a_", 0) != 0 && name.rfind("cube_b_", 0) != 0) return -1;
    return std::stoi(name.substr(7));
}

engine::Vector2 PositionOf(Actor* actor) {
    return actor->GetRectTransform()->GetAnchoredPosition();
}

const auto Live = &test::LiveActors;

bool InModel(UIPageEditor* model, Actor* actor) {
    const auto& images = *model->GetImages();
    return std::any_of(images.begin(), images.end(),
                       [actor](const auto& entry) { return entry.Get() == actor->GetImage(); });
}

// The open phone editor with the scene atlas holding the ground and stone tiles of every theme
// and the theme-0 plants (10 x 8 sprite px: 40 x 32 canvas px).
class EditorModel : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* family : {"cube_a_", "cube_b_"})
            for (int n = 1; n <= 40; ++n)
                t.WriteSpritePng("Scene", family + std::to_string(n), 27, 27, {90, 70, 50, 255});
        for (char letter = 'a'; letter <= 'k'; ++letter)
            t.WriteSpritePng("Scene", std::string("plant_") + letter + "_01", 10, 8,
                             {40, 160, 60, 255});
        engine::Random::InitState(20261231);
        // Each case builds its own scene: the template and the backdrop go first.
        scene = test::OpenEmptyEditorScene(t);
        ASSERT_NE(scene.model, nullptr);
        ASSERT_NE(scene.page, nullptr);
        model = scene.model;
        page = scene.page;
    }

    Actor* Place(const std::string& name, int col, int row) {
        model->SetCurSpriteName(name);
        return model->AddSpriteInScene(X(col), Y(row));
    }
    Actor* Ground(int col, int row = 6) { return Place("cube_a_1", col, row); }

    // An object built as a level read builds it: no replacement, no tiling, no decorations.
    Actor* Build(const std::string& name, int col, int row, int32_t layer) {
        SpriteData record = test::Cell(name, col, row, layer);
        Actor* actor = LevelView::Current()->ShowImageBySpriteData(record, 0);
        model->AddImage(actor->GetImage());
        return actor;
    }

    void SetTheme(int topic) { page->topicIndex = topic; }

    TestEngine t;
    test::EditorScene scene;
    UIPageEditor* model = nullptr;
    UIPageEditorPhone* page = nullptr;
};

// Ground tiles placed in order along row 6; each tile's variant afterwards, by column.
struct TilingCase {
    const char* what;
    std::vector<int> columns;
    std::map<int, int> variants;
};

TEST_F(EditorModel, GroundTilesTakeTheVariantOfTheirNeighbours) {
    const TilingCase cases[] = {
        {"alone", {5}, {{5, 1}}},
        {"a right neighbour", {5, 6}, {{5, 2}, {6, 4}}},
        {"a left neighbour", {6, 5}, {{5, 2}, {6, 4}}},
        {"three in a row", {5, 6, 7}, {{5, 2}, {6, 3}, {7, 4}}},
        {"a gap filled", {5, 7, 6}, {{5, 2}, {6, 3}, {7, 4}}},
        {"one cell apart", {5, 7}, {{5, 1}, {7, 1}}},
    };
    for (const TilingCase& c : cases) {
        SCOPED_TRACE(c.what);
        model->ClearImages();
        std::map<int, Actor*> tiles;
        for (int col : c.columns)
            tiles[col] = Ground(col);
        for (const auto& [col, variant] : c.variants)
            EXPECT_EQ(SpriteOf(tiles[col]), "cube_a_" + std::to_string(variant))
                << "column " << col;
        t.RunFrames(1);
    }
}

TEST_F(EditorModel, FillingAGapReTilesOnlyTheTwoNeighbours) {
    Actor* farLeft = Ground(3);
    Actor* left = Ground(4);
    Actor* right = Ground(6);
    // A stale picture one tile further out shows whether the fill reaches beyond the neighbours.
    farLeft->SetSprite("cube_a_9");
    Actor* middle = Ground(5);
    EXPECT_EQ(SpriteOf(middle), "cube_a_3");
    EXPECT_EQ(SpriteOf(left), "cube_a_3");
    EXPECT_EQ(SpriteOf(right), "cube_a_4");
    EXPECT_EQ(SpriteOf(farLeft), "cube_a_9");
}

TEST_F(EditorModel, OnlyGroundInTheSameRowCountsAsNeighbour) {
    Actor* ground = Ground(5);
    Place("cube_b_1", 6, 6);
    Ground(4, 7);  // one row up, one column left
    Ground(6, 5);  // one row down, one column right
    EXPECT_EQ(SpriteOf(ground), "cube_a_1");
}

TEST_F(EditorModel, DeletingTheMiddleTileLeavesTwoLoneTiles) {
    Actor* left = Ground(5);
    Actor* middle = Ground(6);
    Actor* right = Ground(7);
    page->DeleteImage(middle->GetImage());
    EXPECT_EQ(SpriteOf(left), "cube_a_1");
    EXPECT_EQ(SpriteOf(right), "cube_a_1");
    EXPECT_FALSE(InModel(model, middle));
    t.RunFrames(1);
    EXPECT_EQ(Live(AbilityType::GROUND).size(), 2u);
}

TEST_F(EditorModel, AThemeChangeKeepsEachGroundVariantAndDrawsStonesOfTheTheme) {
    Actor* a = Ground(5);
    Actor* b = Ground(6);
    Actor* c = Ground(7);
    std::vector<Actor*> stones;
    for (int col = 10; col < 22; ++col)
        stones.push_back(Place("cube_b_1", col, 6));
    for (Actor* stone : stones)
        EXPECT_TRUE(TileNumber(stone) >= 1 && TileNumber(stone) <= 4) << SpriteOf(stone);

    SetTheme(2);
    model->RefreshTopic();
    EXPECT_EQ(SpriteOf(a), "cube_a_10");
    EXPECT_EQ(SpriteOf(b), "cube_a_11");
    EXPECT_EQ(SpriteOf(c), "cube_a_12");
    std::vector<int> seen;
    for (Actor* stone : stones) {
        EXPECT_TRUE(TileNumber(stone) >= 9 && TileNumber(stone) <= 12) << SpriteOf(stone);
        seen.push_back(TileNumber(stone));
    }
    // Drawn anew for each tile, not once for all.
    EXPECT_GT(std::count(seen.begin(), seen.end(), seen.front()), 0);
    EXPECT_LT(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size()));

    // Placed in the new theme, and re-tiled from scratch.
    Actor* d = Ground(8);
    EXPECT_EQ(SpriteOf(d), "cube_a_12");
    EXPECT_EQ(SpriteOf(c), "cube_a_11");
    SetTheme(9);
    Actor* stone = Place("cube_b_1", 30, 6);
    EXPECT_TRUE(TileNumber(stone) >= 37 && TileNumber(stone) <= 40) << SpriteOf(stone);
    c->SetSprite("cube_a_1");  // stale: EnsureAllGround works it out again
    model->EnsureAllGround();
    EXPECT_EQ(SpriteOf(c), "cube_a_39");
    EXPECT_EQ(SpriteOf(a), "cube_a_38");
}

TEST_F(EditorModel, APlacedObjectIsListedHandledAndPansTheView) {
    Actor* ground = Ground(5);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(InModel(model, ground));
    EXPECT_EQ(ground->GetGameObject()->GetName(), "cube_a_1");
    EXPECT_EQ(ground->GetLayer(), -56);
    EXPECT_NE(ground->GetGameObject()->GetComponent<MyAttribute>(), nullptr);
    EXPECT_NE(ground->GetGameObject()->GetComponent<MyDragBG>(), nullptr);
    EXPECT_EQ(PositionOf(ground).x, X(5));
    EXPECT_EQ(PositionOf(ground).y, Y(6));
    // A portal shifts itself by half a cell when its abilities come, and once more as placed.
    Actor* portal = Place("space_cracks_01", 10, 6);
    EXPECT_EQ(PositionOf(portal).x, X(10) + CELL);
    EXPECT_EQ(PositionOf(portal).y, Y(6) + CELL);
    // No sprite chosen: nothing is placed.
    UIPageEditor empty;
    EXPECT_EQ(empty.AddSpriteInScene(0.0f, 0.0f), nullptr);
}

TEST_F(EditorModel, ALevelHoldsOnePortalAndTheOldestEagleGoes) {
    Actor* first = Place("space_cracks_01", 5, 6);
    Actor* second = Place("space_cracks_01", 10, 6);
    EXPECT_EQ(Live(AbilityType::PORTAL), std::vector<Actor*>{second});
    EXPECT_FALSE(InModel(model, first));

    Actor* eagle1 = Build("eg_01", 3, 8, -58);
    Actor* eagle2 = Build("eg_01", 6, 8, -58);
    Actor* eagle3 = Place("eg_01", 9, 8);
    EXPECT_EQ(Live(AbilityType::EAGLE), (std::vector<Actor*>{eagle2, eagle3}));
    EXPECT_FALSE(InModel(model, eagle1));
    EXPECT_TRUE(InModel(model, eagle2));
    t.RunFrames(1);
    EXPECT_TRUE(second->GetGameObject() && !second->IsNullActor());
}

TEST_F(EditorModel, ABackgroundIsNeverDeleted) {
    engine::Image* image = UIUtils::CreatImage();
    image->GetGameObject()->SetName("bg_test");
    Actor* background = image->GetGameObject()->AddComponent<Actor>();
    background->AddAbility(AbilityType::BACKGROUND);
    ASSERT_TRUE(background->IsExistAbility(AbilityType::BACKGROUND));
    model->AddImage(image);
    page->DeleteImage(image);
    t.RunFrames(1);
    EXPECT_FALSE(background->IsNullActor());
    EXPECT_TRUE(InModel(model, background));
    EXPECT_EQ(Live(AbilityType::BACKGROUND), std::vector<Actor*>{background});
}

TEST_F(EditorModel, TheSavedLevelKeepsTheFirstEagleAndTheTemplateButNoHiddenDecoration) {
    Actor* w1 = Build("w1", 17, 1, -56);
    w1->SetIsInTemplate(true);
    Actor* eagle = Build("eg_01", 3, 8, -58);
    Build("eg_01", 6, 8, -58);
    Actor* ground = Ground(8);
    Actor* hidden = Build("plant_a_01", 12, 7, -17);
    hidden->GetGameObject()->SetActive(false);
    const std::vector<SpriteData> saved = model->GetAllSpriteDatas();
    std::map<std::string, int> count;
    for (const SpriteData& record : saved)
        ++count[record.spriteName.value_or("")];
    EXPECT_EQ(count["w1"], 1);
    EXPECT_EQ(count["eg_01"], 1);
    EXPECT_EQ(count["cube_a_1"], 1);
    EXPECT_EQ(count["plant_a_01"], 0);
    const auto first = std::find_if(saved.begin(), saved.end(),
                                    [](const SpriteData& r) { return r.spriteName == "eg_01"; });
    ASSERT_NE(first, saved.end());
    EXPECT_EQ(first->spritePosX, static_cast<int64_t>(PositionOf(eagle).x));
    // A deleted object is no longer saved.
    page->DeleteImage(ground->GetImage());
    t.RunFrames(1);
    for (const SpriteData& record : model->GetAllSpriteDatas())
        EXPECT_NE(record.spriteName, "cube_a_1");
}

TEST_F(EditorModel, DecorationsStandOnTheirTileAndGoWithIt) {
    std::vector<Actor*> tiles;
    for (int col = 2; col < 32; ++col)
        tiles.push_back(Ground(col, 6 + col % 2));
    int decorations = 0;
    for (Actor* tile : tiles) {
        const auto& children = tile->GetListChildren();
        EXPECT_LE(children.size(), 2u);
        for (const engine::Ref<Actor>& child : children) {
            ++decorations;
            Actor* plant = child.Get();
            EXPECT_TRUE(plant->IsExistAbility(AbilityType::PLANT));
            EXPECT_EQ(plant->parentActor.Get(), tile);
            EXPECT_TRUE(InModel(model, plant));
            const float w = plant->GetRectTansformWidth();
            const float h = plant->GetRectTansformHeight();
            EXPECT_EQ(w, 40.0f);
            const engine::Vector2 at = PositionOf(plant);
            const engine::Vector2 base = PositionOf(tile);
            EXPECT_FLOAT_EQ(at.y - h * 0.5f, base.y + CELL * 0.5f);
            EXPECT_GE(at.x - w * 0.5f, base.x - CELL * 0.5f - 0.01f);
            EXPECT_LE(at.x + w * 0.5f, base.x + CELL * 0.5f + 0.01f);
        }
    }
    EXPECT_GT(decorations, 0);
    EXPECT_EQ(Live(AbilityType::RandomThing).size(), static_cast<size_t>(decorations));

    Actor* tile = *std::find_if(tiles.begin(), tiles.end(),
                                [](Actor* a) { return !a->GetListChildren().empty(); });
    const engine::Ref<Actor> plant = tile->GetListChildren().front();
    page->DeleteImage(tile->GetImage());
    t.RunFrames(1);
    EXPECT_FALSE(plant);
}

TEST_F(EditorModel, TheLastThemeAndUnknownThemesHaveNoDecorations) {
    // 57 and -1: a theme read from a level file that no build knows.
    for (int topic : {9, 57, -1}) {
        SCOPED_TRACE(topic);
        model->ClearImages();
        SetTheme(topic);
        for (int col = 2; col < 32; ++col)
            Ground(col);
        for (int col = 2; col < 32; ++col)
            Place("cube_b_1", col, 8);
        model->RefreshRandomThing();
        EXPECT_TRUE(Live(AbilityType::RandomThing).empty());
        t.RunFrames(1);
    }
}

TEST_F(EditorModel, AThemeChangeHidesTheOldDecorationsAndRollsNewOnes) {
    for (int col = 2; col < 22; ++col)
        Ground(col);
    const std::vector<Actor*> before = Live(AbilityType::RandomThing);
    ASSERT_FALSE(before.empty());
    model->RefreshRandomThing();
    for (Actor* old : before) {
        EXPECT_FALSE(old->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(InModel(model, old));
    }
    size_t shown = 0;
    for (Actor* now : Live(AbilityType::RandomThing))
        if (now->GetGameObject()->ActiveSelf()) ++shown;
    EXPECT_GT(shown, 0u);
    EXPECT_EQ(Live(AbilityType::RandomThing).size(), before.size() + shown);
}

TEST_F(EditorModel, ReadDecorationsAreTiedToTheStoneElseTheGroundBelow) {
    Place("cube_b_1", 5, 6);
    Ground(5, 6);  // the stone comes first, even with a ground tile in the same cell
    Actor* ground = Ground(8, 6);
    Actor* onStone = Build("plant_a_01", 5, 7, -17);
    Actor* onGround = Build("plant_a_01", 8, 7, -17);
    Actor* floating = Build("plant_a_01", 12, 7, -17);
    page->ResetRandomThingParent();
    Actor* stone = Live(AbilityType::STONE).front();
    EXPECT_EQ(onStone->parentActor.Get(), stone);
    EXPECT_EQ(onGround->parentActor.Get(), ground);
    EXPECT_FALSE(floating->parentActor);
    const auto& children = stone->GetListChildren();
    EXPECT_NE(std::find(children.begin(), children.end(), engine::Ref<Actor>(onStone)),
              children.end());
    // Tied once: a second pass adds nothing.
    const size_t tied = children.size();
    page->ResetRandomThingParent();
    EXPECT_EQ(stone->GetListChildren().size(), tied);
}

TEST_F(EditorModel, ClearingEmptiesTheModelAndTheRegistry) {
    for (int col = 2; col < 8; ++col)
        Ground(col);
    Place("eg_01", 10, 8);
    model->OnClickClearEditor();
    EXPECT_TRUE(model->GetImages()->empty());
    t.RunFrames(1);
    EXPECT_TRUE(Live(AbilityType::GROUND).empty());
    EXPECT_TRUE(Live(AbilityType::EAGLE).empty());
    EXPECT_FALSE(LevelView::Current()->IsExistMapData());
    // Placing works again afterwards.
    EXPECT_EQ(SpriteOf(Ground(4)), "cube_a_1");
}

TEST_F(EditorModel, TheSceneModelPageFindsItsPartsAndClosesInThePhoneEditor) {
    EXPECT_FALSE(model->IsShowing());
    ASSERT_NE(model->GetUIPageItem(), nullptr);
    EXPECT_FALSE(model->GetUIPageItem()->IsShowing());
    ASSERT_NE(model->GetImageBg(), nullptr);
    EXPECT_FALSE(model->GetImageBg()->GetGameObject()->ActiveSelf());
    model->SetCurSpriteName("cube_a_1(Clone)");
    EXPECT_EQ(model->GetCurSpriteName(), "cube_a_1");
    EXPECT_TRUE(model->GetImageBg()->GetGameObject()->ActiveSelf());
}

// The desktop editor: the scene-model page stays open and its picker lists every sprite.
TEST(EditorPicker, ButtonsStandTwelveToARowAndChooseTheirSprite) {
    TestEngine t;
    GameSetting::IS_OPEN_EDITOR = true;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
    RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_GAME);
    t.RunFrames(3);
    UIPageEditor* model = UIRoot::GetInstance()->GetUIPageEditor();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->IsShowing());
    UIPageItem* picker = model->GetUIPageItem();
    ASSERT_NE(picker, nullptr);
    picker->Show();
    t.RunFrames(1);
    engine::RectTransform* content =
        picker->GetGameObject()->GetComponentInChildren<engine::ScrollRect>(true)->GetContent();
    const std::vector<Item>& items = ItemsData::Items();
    ASSERT_EQ(static_cast<size_t>(content->GetGameObject()->ChildCount()), items.size());
    struct Slot {
        size_t index;
        engine::Vector2 at;
    };
    for (const Slot& slot : {Slot{0, {-660.0f, 1000.0f}}, Slot{11, {638.0f, 1000.0f}},
                             Slot{12, {-660.0f, 882.0f}}, Slot{25, {-542.0f, 764.0f}}}) {
        engine::GameObject* button =
            content->GetGameObject()->GetChild(static_cast<int>(slot.index));
        EXPECT_EQ(button->GetName(), items[slot.index].name);
        EXPECT_EQ(button->GetRectTransform()->GetAnchoredPosition(), slot.at) << slot.index;
    }
    engine::Button* chosen = content->GetGameObject()->GetChild(12)->GetComponent<engine::Button>();
    chosen->OnClick().Invoke();
    EXPECT_EQ(model->GetCurSpriteName(), items[12].name);
    EXPECT_FALSE(picker->IsShowing());
}

}  // namespace
}  // namespace twofold
