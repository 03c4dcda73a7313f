/*
 * Presses the phone editor's theme buttons and checks what a theme change does to the template
 * pieces, drawn tiles, palette, item bar, theme panel and undo history. The fixture writes the
 * theme templates as map assets first, then opens the editor scene, and the tests work on that
 * scene through its page and model. Topics count from 0, while owned themes, button names and log
 * lines count from 1, so topic 3 is theme 4. The owned themes live in the static Shop::myTheme,
 * which is emptied before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/AbilityType.h"
#include "game/content/LevelSource.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using test::TestEngine;
using Shop = UIPageSendGiftAndShop;

constexpr int THEME_COUNT = 10;

// A null image or one without a sprite gives an empty name, so a comparison fails with readable
// text instead of a crash.
std::string NameOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

// Both arms of the conditional have the image pointer type, so a null actor also ends in the
// overload above.
std::string NameOf(Actor* actor) {
    return NameOf(actor ? actor->GetImage() : nullptr);
}

// The number after "cube_a_" / "cube_b_" of a tile's picture.
int TileNumber(Actor* actor) {
    const std::string name = NameOf(actor);
    // Both prefixes are 7 characters long, so "cube_a_12" gives 12. A name of 7 characters or
    // fewer gives -1, which falls outside the ranges tested below.
    return name.size() > 7 ? std::stoi(name.substr(7)) : -1;
}

// The live template pieces in the level, left to right.
std::vector<Actor*> BigGrounds() {
    std::vector<Actor*> actors;
    // Pieces already marked for destruction are skipped, so a replaced template does not count
    // while its objects are still being removed.
    for (const auto& actor : ActorManager::GetInstance()->GetAbilityActors(AbilityType::BIGGROUND))
        if (ActorManager::IsLive(actor) && !actor->GetGameObject()->IsDestroyPending())
            actors.push_back(actor.Get());
    // Sorted by x, so that index 0 is the left piece whatever order the manager returns.
    std::sort(actors.begin(), actors.end(), [](Actor* a, Actor* b) {
        return UIUtils::GetPosition(a->GetRectTransform()).x <
               UIUtils::GetPosition(b->GetRectTransform()).x;
    });
    return actors;
}

bool Shown(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

// The phone editor opened with every shipped theme template in its assets, the tutorial and
// name help closed, and the player owning no theme beyond the two everyone has.
class EditorTopic : public ::testing::Test {
  protected:
    void SetUp() override {
        Shop::myTheme.clear();
        for (int topic = 1; topic < THEME_COUNT; ++topic) {
            // Topic 1 is stored under MapIDForTopic0 + 1, and so on up to topic 9; the same id
            // names both the level file read and the asset written.
            const int id = MapDataUtils::MapIDForTopic0 + topic;
            const std::string file = std::to_string(id) + ".lvl";
            const std::optional<std::string> source =
                engine::Files::ReadText(std::string(TWOFOLD_LEVELS_DIR "/") + file);
            // A fatal failure in SetUp keeps the test body from running, so a test does not start
            // with only some of the templates.
            ASSERT_TRUE(source) << file;
            MapFileError error;
            const std::optional<MapData> map = LevelSource::Parse(*source, file, &error);
            ASSERT_TRUE(map) << file << ": " << error.Message();
            t.WriteAsset("Map/" + std::to_string(id) + ".json", MapUtils::ToFileText(*map));
        }
        // The tiles of the first three themes, which a tile is told by after a change.
        for (int n = 1; n <= 12; ++n)
            for (const char* prefix : {"cube_a_", "cube_b_"})
                t.WriteSpritePng("Scene", prefix + std::to_string(n), 27, 27, {90, 70, 50, 255});
        const test::EditorScene scene = test::OpenEditorScene(t);
        page = scene.page;
        model = scene.model;
        ASSERT_NE(page, nullptr);
        ASSERT_NE(model, nullptr);
        page->HidePenTutorial();
        page->HideNameHelp();
    }
    void TearDown() override { Shop::myTheme.clear(); }

    void Press(const std::string& name) {
        // The click handler is invoked directly, so a topic button can be pressed while its panel
        // is closed. A failed ASSERT here leaves only Press; the calling test goes on.
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
    }
    static std::string TopicButton(int topic) {
        // Topic 0 gives "ButtonReadTopic01", topic 8 "ButtonReadTopic09" and topic 9
        // "ButtonReadTopic10".
        return "ButtonReadTopic" + std::string(topic < 9 ? "0" : "") + std::to_string(topic + 1);
    }
    engine::GameObject* Panel() const { return page->gameObjectReadTopic.Get(); }
    std::vector<std::string> Bar() const {
        std::vector<std::string> names;
        for (const auto& slot : page->imageItemDown)
            names.push_back(NameOf(slot.Get()));
        return names;
    }
    Actor* Draw(const std::string& name, int col, int row) {
        model->SetCurSpriteName(name);
        return model->AddSpriteInScene(test::CellX(col), test::CellY(row));
    }

    TestEngine t;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
};

TEST_F(EditorTopic, EachThemeBuildsItsOwnTemplateTwiceAndTakesAwayTheOldOne) {
    const char* const grounds[THEME_COUNT] = {"w1", "w2",   "w3", "w4", "w5",
                                              "w6", "w7_1", "w8", "w9", "w10"};
    // Themes 1 and 2 need no entry; the other eight do, or their buttons would be refused.
    Shop::myTheme = {3, 4, 5, 6, 7, 8, 9, 10};
    const float ratio = MathUtil::GetScreenRatio();
    // Round the themes and back to the first, each time from the one before.
    for (int step = 1; step <= THEME_COUNT; ++step) {
        // Steps 1 to 10 give topics 1, 2, up to 9 and then 0. The editor opens on topic 0, so each
        // press is a real change.
        const int topic = step % THEME_COUNT;
        SCOPED_TRACE(grounds[topic]);
        Press(TopicButton(topic));
        t.RunFrames(1);
        EXPECT_EQ(page->GetTopicIndex(), topic);
        const std::vector<Actor*> pieces = BigGrounds();
        // Fatal, because both pieces are indexed below.
        ASSERT_EQ(pieces.size(), 2u) << "the old template is still there or the new one is not";
        for (Actor* piece : pieces) {
            EXPECT_EQ(piece->GetGameObject()->GetName(), grounds[topic]);
            EXPECT_TRUE(piece->GetIsInTemplate());
        }
        const float x0 = UIUtils::GetPosition(pieces[0]->GetRectTransform()).x;
        const float x1 = UIUtils::GetPosition(pieces[1]->GetRectTransform()).x;
        // The start and the gap of 35 grid lengths are both scaled by the screen ratio, as UIUtils
        // positions are.
        EXPECT_FLOAT_EQ(x0, 930.0f * ratio);
        EXPECT_FLOAT_EQ(x1 - x0, 35.0f * MathUtil::GIRD_LENGTH * ratio);
        ASSERT_TRUE(page->listTemplate);
        EXPECT_EQ(page->listTemplate->size(), 2u);
    }
}

TEST_F(EditorTopic, AThemeChangeRetilesTheLevelAndGivesThePaletteAndBarItsIcons) {
    Shop::myTheme = {3};
    Actor* ground = Draw("cube_a_1", 5, 8);
    Actor* stone = Draw("cube_b_1", 8, 8);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(stone, nullptr);
    const std::vector<std::string> before = Bar();
    // Both old names must be in the bar, or the replacements below would change nothing and an
    // unchanged bar would pass.
    ASSERT_NE(std::find(before.begin(), before.end(), "cube_a_1"), before.end());
    ASSERT_NE(std::find(before.begin(), before.end(), "cube_b_1"), before.end());

    Press("ButtonMenuTopic");
    ASSERT_TRUE(Shown(Panel()));
    Press(TopicButton(2));
    t.RunFrames(1);

    EXPECT_FALSE(Shown(Panel()));
    // Icons are numbered by theme, so theme 3 shows picture 3 here, while its tiles in the level
    // use higher picture numbers.
    EXPECT_EQ(NameOf(page->imageItemGround.Get()), "cube_a_3");
    EXPECT_EQ(NameOf(page->imageItemStone.Get()), "cube_b_3");
    // The bar keeps its order; only its ground and stone slots change picture.
    std::vector<std::string> expected = before;
    std::replace(expected.begin(), expected.end(), std::string("cube_a_1"),
                 std::string("cube_a_3"));
    std::replace(expected.begin(), expected.end(), std::string("cube_b_1"),
                 std::string("cube_b_3"));
    EXPECT_EQ(Bar(), expected);
    // Theme 3's tiles are pictures 9 to 12.
    for (Actor* tile : {ground, stone}) {
        // The exact picture is left open; each one in the range passes, and the -1 of an unnamed
        // tile fails.
        EXPECT_GE(TileNumber(tile), 9) << NameOf(tile);
        EXPECT_LE(TileNumber(tile), 12) << NameOf(tile);
    }
}

TEST_F(EditorTopic, ThePanelHidesTheCoversOfOwnedThemesAndMarksTheCurrentOne) {
    // 42 is a theme this build does not have: it hides nothing.
    Shop::myTheme = {5, 3, 1, 42};
    Press("ButtonMenuTopic");
    ASSERT_TRUE(Shown(Panel()));
    ASSERT_EQ(page->imageThemeCover.size(), 8u);
    // Cover k belongs to theme k + 3, since the first two themes have none. Owning 3 and 5
    // therefore hides covers 0 and 2, and the entry for theme 1 affects no cover.
    for (size_t k = 0; k < page->imageThemeCover.size(); ++k)
        EXPECT_EQ(Shown(page->imageThemeCover[k]->GetGameObject()), k != 0 && k != 2)
            << "cover " << k;

    const auto expectMarkerOn = [&](int topic) {
        engine::GameObject* marker = page->imageCurTopicTag->GetGameObject();
        // The marker is moved under the current topic's button, so its place and scale are checked
        // relative to that button.
        ASSERT_NE(marker->GetParent(), nullptr);
        EXPECT_EQ(marker->GetParent()->GetName(), TopicButton(topic));
        EXPECT_TRUE(Shown(marker));
        const engine::Vector3 at = marker->GetTransform()->GetLocalPosition();
        EXPECT_EQ(at.x, -51.0f);
        EXPECT_EQ(at.y, 32.0f);
        EXPECT_EQ(marker->GetTransform()->GetLocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    };
    expectMarkerOn(0);
    Press(TopicButton(4));
    // An accepted change closes the panel, so it is opened again before the marker can count as
    // shown.
    Press("ButtonMenuTopic");
    expectMarkerOn(4);
}

TEST_F(EditorTopic, AThemeNeitherDefaultNorOwnedIsRefusedWithALogLine) {
    Shop::myTheme = {3};
    std::vector<std::string> warnings;
    // The handler holds a reference to the local list, so it has to be unsubscribed before the
    // test ends.
    const int id = engine::Log::Subscribe([&](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    Press("ButtonMenuTopic");
    Press(TopicButton(3));  // theme 4: not bought
    // No button stands for these indexes, so the method is called directly. The log adds one: 10
    // is reported as theme 11 and -1 as theme 0.
    page->ChangeTopic(10);  // no such theme
    page->ChangeTopic(-1);
    t.RunFrames(1);
    engine::Log::Unsubscribe(id);

    EXPECT_EQ(warnings,
              (std::vector<std::string>{"theme 4 is not owned: the level keeps its theme",
                                        "theme 11 does not exist: the level keeps its theme",
                                        "theme 0 does not exist: the level keeps its theme"}));
    EXPECT_EQ(page->GetTopicIndex(), 0);
    EXPECT_TRUE(Shown(Panel())) << "the panel stays open on a refused theme";
    EXPECT_EQ(NameOf(page->imageItemGround.Get()), "cube_a_1");
    const std::vector<Actor*> pieces = BigGrounds();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->GetGameObject()->GetName(), "w1");

    // The second theme everyone has.
    Press(TopicButton(1));
    EXPECT_EQ(page->GetTopicIndex(), 1);
}

TEST_F(EditorTopic, AThemeChangeForgetsTheUndoHistory) {
    Actor* box = Draw("box_a", 5, 8);
    ASSERT_NE(box, nullptr);
    const engine::Vector2 from = UIUtils::GetPosition(box->GetRectTransform());
    // The record is saved before the box moves, so it holds the old position. An undo that still
    // had it would put the box back at `from`.
    page->SaveEditorScene({engine::Ref<Actor>(box)}, UIPageEditorPhone::UndoAction::Move);
    const engine::Vector2 to{from.x + 3.0f * MathUtil::GIRD_LENGTH, from.y};
    UIUtils::SetPosition(box->GetRectTransform(), to);

    Press(TopicButton(1));
    Press("ButtonUndo");
    t.RunFrames(1);
    EXPECT_EQ(UIUtils::GetPosition(box->GetRectTransform()), to)
        << "undo took back a move made before the theme change";
}

}  // namespace
}  // namespace twofold
