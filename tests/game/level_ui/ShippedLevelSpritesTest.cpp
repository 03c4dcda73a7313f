#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/content/ItemsData.h"
#include "game/content/LevelSource.h"
#include "game/content/MapData.h"
#include "game/content/MapUtils.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/level_ui/UIPageScene.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Copies the atlases the build generates into the test engine's assets.
void UseBuiltAtlases(twofold::test::TestEngine& t) {
    const fs::path built = TWOFOLD_ATLAS_DIR;
    for (const char* name : {"Scene.json", "Scene.png", "UIPhone.json", "UIPhone.png"}) {
        const auto bytes = engine::Files::ReadText(built / name);
        ASSERT_TRUE(bytes) << (built / name).string() << " is not there: build twofold_atlases";
        t.WriteAsset(fs::path("SpriteAtlas") / name, *bytes);
    }
}

// The names of level objects shown with no picture at all: their sprite is in no atlas.
std::set<std::string> ActorsWithoutPicture(engine::Engine& engine) {
    std::set<std::string> names;
    engine::Scene* scene = engine.Scenes().ActiveScene();
    if (!scene) return names;
    for (engine::GameObject* root : scene->Roots())
        for (twofold::Actor* actor : root->GetComponentsInChildren<twofold::Actor>()) {
            engine::Image* image = actor->GetImage();
            if (image && !image->GetSprite()) names.insert(actor->GetGameObject()->GetName());
        }
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Every shipped level, with the level page, its HUD, the pages built over it and the pause
// page, draws each of its sprites from the atlases: none is a name-coloured placeholder or a
// bare image.
TEST(ShippedLevelSprites, EveryShippedLevelDrawsOnlyAtlasPictures) {
    const std::vector<fs::path> levels = twofold::test::LevelSources(TWOFOLD_LEVELS_DIR);
    ASSERT_FALSE(levels.empty());
    for (const fs::path& file : levels) {
        SCOPED_TRACE(file.filename().string());
        twofold::test::ResetGameProcessState();  // each level as a fresh start of the game
        twofold::test::TestEngine t;
        UseBuiltAtlases(t);
        const auto text = engine::Files::ReadText(file);
        ASSERT_TRUE(text);
        twofold::MapFileError error;
        const auto level = twofold::LevelSource::Parse(*text, file.string(), &error);
        ASSERT_TRUE(level) << error.Message();
        twofold::test::OpenGameScene(t, *level, 30);
        // The pause page over the level (a story level's tutorials may hold the key back), its
        // panels slid in.
        twofold::GameController* controller = twofold::GameController::GetInstance();
        ASSERT_NE(controller, nullptr);
        controller->TryGamePause();
        t.RunSeconds(0.5);
        ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePause::GetInstance()));

        EXPECT_EQ(Joined(engine::SpriteAtlas::MissingSprites()), "")
            << "drawn as placeholders (list them in assets/sprites)";
        const std::set<std::string> bare = ActorsWithoutPicture(t.Get());
        EXPECT_EQ(Joined({bare.begin(), bare.end()}), "") << "level objects without a picture";
    }
}

// ---- the phone level editor ----

// The phone editor over its template, as a player opens it: the page, its bars, palette,
// panels and pen draw from the atlases.
TEST(ShippedLevelSprites, TheEditorPageDrawsOnlyAtlasPictures) {
    twofold::test::TestEngine t;
    UseBuiltAtlases(t);
    const twofold::test::EditorScene editor = twofold::test::OpenEditorScene(t, 30);
    ASSERT_NE(editor.page, nullptr);
    EXPECT_EQ(Joined(engine::SpriteAtlas::MissingSprites()), "")
        << "drawn as placeholders (list them in assets/sprites)";
}

// The phone-UI sprites the editor's states switch to by name (pen and eraser per direction and
// mode, the grid, palette and world toggles, the pads, tabs and bar icons, the palette items
// and every theme's ground and stone icon) are all in the phone atlas.
TEST(ShippedLevelSprites, EveryEditorStateHasItsPhonePicture) {
    twofold::test::TestEngine t;
    UseBuiltAtlases(t);
    const auto phone = engine::SpriteAtlas::Load("SpriteAtlas\\UIPhone");
    std::vector<std::string> names = {"editor_newgird",   "editor_line",      "grid_btn",
                                      "grid_btn_on",      "draw_on",          "draw_off",
                                      "clean_on",         "clean_off",        "box_on",
                                      "box_off",          "world_change_btn", "world_change_btn_on",
                                      "item_pad_on",      "item_pad_off",     "item_pad_null",
                                      "item_choosed_tip", "item_conveyor",    "item_lifts",
                                      "item_nog",         "item_tv",          "item_start"};
    for (const char* tip : {"a", "b", "c", "d"}) {
        names.push_back(std::string("draw_") + tip);
        names.push_back(std::string("clean_") + tip);
    }
    for (int k = 1; k <= 3; ++k) {
        names.push_back("package_" + std::to_string(k) + "_on");
        names.push_back("package_" + std::to_string(k) + "_off");
    }
    for (int theme = 1; theme <= 10; ++theme) {
        names.push_back("cube_a_" + std::to_string(theme));
        names.push_back("cube_b_" + std::to_string(theme));
        names.push_back("theme_cover_" + std::to_string(theme));
    }
    for (const twofold::Item& item : twofold::ItemsData::ItemsOnPhone())
        names.push_back(item.name);
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (!phone->HasSprite(name)) missing.push_back(name);
    EXPECT_EQ(Joined(missing), "");
}

// One sprite of an atlas as rows of pixels, top first; empty when the atlas lacks it.
using Pixels = std::vector<std::vector<uint32_t>>;
Pixels PixelsOf(const engine::SpriteAtlas& atlas, const std::string& name) {
    const auto sprite = atlas.FindSprite(name);
    if (!sprite || !sprite->texture) return {};
    const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    Pixels rows(static_cast<size_t>(sprite->rect.height));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(sprite->rect.width); ++x) {
            const engine::Color32 c = sprite->texture->GetPixel(x0 + x, y0 + y);
            rows[static_cast<size_t>(y)].push_back(static_cast<uint32_t>(c.r) << 24 |
                                                   static_cast<uint32_t>(c.g) << 16 |
                                                   static_cast<uint32_t>(c.b) << 8 | c.a);
        }
    return rows;
}

// A tile's side carries the rim: the whole column is the colour of its bottom-row pixel.
bool HasRim(const Pixels& tile, bool right) {
    const size_t x = right ? tile.front().size() - 1 : 0;
    return std::all_of(tile.begin(), tile.end(),
                       [&](const std::vector<uint32_t>& row) { return row[x] == tile.back()[x]; });
}

// The scene's ground tile "cube_a_" + (4 x theme + v) shows its variant by its rims (1 alone,
// 2 a left end, 3 a middle, 4 a right end: a rim only where no ground stands beside it), and
// every theme's ground and stone tiles look unlike every other theme's.
TEST(ShippedLevelSprites, EditorTilesShowTheirVariantAndTheirTheme) {
    twofold::test::TestEngine t;
    UseBuiltAtlases(t);
    const auto scene = engine::SpriteAtlas::Load("SpriteAtlas\\Scene");
    struct Variant {
        int v;
        bool leftRim;
        bool rightRim;
    };
    const Variant variants[] = {
        {1, true, true}, {2, true, false}, {3, false, false}, {4, false, true}};
    std::set<Pixels> grounds, stones;
    for (int theme = 0; theme < 10; ++theme) {
        for (const Variant& variant : variants) {
            const std::string name = "cube_a_" + std::to_string(4 * theme + variant.v);
            SCOPED_TRACE(name);
            const Pixels tile = PixelsOf(*scene, name);
            ASSERT_EQ(tile.size(), 27u);
            ASSERT_EQ(tile.front().size(), 27u);
            EXPECT_EQ(HasRim(tile, false), variant.leftRim);
            EXPECT_EQ(HasRim(tile, true), variant.rightRim);
            if (variant.v == 1) grounds.insert(tile);
        }
        std::set<Pixels> themeStones;
        for (int r = 1; r <= 4; ++r) {
            const std::string name = "cube_b_" + std::to_string(4 * theme + r);
            SCOPED_TRACE(name);
            const Pixels tile = PixelsOf(*scene, name);
            ASSERT_EQ(tile.size(), 27u);
            themeStones.insert(tile);
            if (r == 1) stones.insert(tile);
        }
        EXPECT_EQ(themeStones.size(), 4u) << "theme " << theme << ": four stone variants";
    }
    EXPECT_EQ(grounds.size(), 10u) << "ten themes of ground";
    EXPECT_EQ(stones.size(), 10u) << "ten themes of stone";
}

// ---- stones ----

// A stone of every catalogue kind, placed many times in a level of each scene, shows a picture
// of the Scene atlas wherever its "_a" look became a random variant: scene 0 has six looks,
// scenes 1 and 2 three, scene 3 keeps the placed one. Kinds without "_a" keep their look.
TEST(ShippedLevelSprites, EveryStoneShowsAScenePictureInEveryScene) {
    twofold::test::TestEngine t;
    UseBuiltAtlases(t);
    twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> kinds;
    for (const twofold::Item& item : twofold::ItemsData::Items())
        if (item.abilityType == twofold::AbilityType::STONE) kinds.push_back(item.name);
    ASSERT_FALSE(kinds.empty());
    // Enough copies that every look shows up (the seed makes the draw the same each run).
    constexpr int COPIES = 64;
    const struct {
        int mapID;
        size_t looks;
    } scenes[] = {{2, 6}, {7, 3}, {13, 3}, {20, 1}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE("map " + std::to_string(scene.mapID));
        twofold::MapData map;
        map.mapID = scene.mapID;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        for (int i = 0; i < COPIES * static_cast<int>(kinds.size()); ++i)
            records.push_back(twofold::test::Cell(kinds[i % kinds.size()], i % 100, i / 100, -58));
        map.spriteDatas = std::move(records);
        engine::Random::InitState(7);
        page->GetLevelView().ShowMap(map);
        std::map<std::string, std::set<std::string>> shown;  // kind -> pictures shown
        std::set<std::string> bare;
        for (const engine::Ref<engine::Image>& image : page->GetImagesList()) {
            if (!image) continue;
            const std::string& kind = image->GetGameObject()->GetName();
            const auto& sprite = image->GetSprite();
            if (sprite)
                shown[kind].insert(sprite->name);
            else
                bare.insert(kind);
        }
        EXPECT_EQ(Joined({bare.begin(), bare.end()}), "") << "stones without a picture";
        for (const std::string& kind : kinds) {
            const bool isVaried = kind.find("_a") != std::string::npos;
            EXPECT_EQ(shown[kind].size(), isVaried ? scene.looks : 1u) << kind;
        }
    }
    EXPECT_EQ(Joined(engine::SpriteAtlas::MissingSprites()), "")
        << "drawn as placeholders (list them in assets/sprites)";
}

}  // namespace
