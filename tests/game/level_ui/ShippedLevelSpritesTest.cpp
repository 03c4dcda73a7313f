#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/content/LevelSource.h"
#include "game/content/MapUtils.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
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

}  // namespace
