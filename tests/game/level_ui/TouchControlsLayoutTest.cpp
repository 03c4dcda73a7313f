// The touch controls over the shipped levels and their pictures: on a 16:9 screen of either
// common size, with every control a player who finished the tutorials sees, no button covers a
// pixel of a level's exit or portal while the view is where it is when the player stands there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/content/GameData.h"
#include "game/content/LevelSource.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::CameraConreoller;

namespace {

using Mask = std::vector<uint8_t>;

// The pixels `objects` change in the frame drawn now: drawn with them shown and hidden.
Mask Footprint(const std::vector<engine::GameObject*>& objects) {
    engine::Renderer& renderer = engine::Renderer::Current();
    renderer.Render();
    const engine::Texture shown = renderer.Frame();
    for (engine::GameObject* object : objects)
        object->SetActive(false);
    renderer.Render();
    for (engine::GameObject* object : objects)
        object->SetActive(true);
    const engine::Texture& hidden = renderer.Frame();
    const size_t n = static_cast<size_t>(shown.Width()) * static_cast<size_t>(shown.Height());
    Mask mask(n);
    for (size_t i = 0; i < n; ++i)
        mask[i] = shown.Pixels()[i] != hidden.Pixels()[i];
    return mask;
}

// Pixels in both masks.
int Overlap(const Mask& a, const Mask& b) {
    int n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a[i] && b[i];
    return n;
}

int Count(const Mask& mask) {
    return static_cast<int>(std::count(mask.begin(), mask.end(), uint8_t{1}));
}

// The view's x as the camera frames the player standing at canvas x `x` (world flip included).
float ViewXAt(const CameraConreoller* camera, float x) {
    float wanted = -x;
    if (twofold::GameController::IsInside())
        wanted += twofold::MathUtil::GetRealScreenRatio() * 2.0f * twofold::MathUtil::GIRD_LENGTH *
                  (camera->GetCurGird() - camera->GetGirdMin());
    const float lo = camera->GetRightSideX();
    const float hi = camera->GetLeftSideX();
    return wanted < lo ? lo : (wanted > hi ? hi : wanted);
}

// The view's y as the camera frames the player standing at canvas y `y`: a level taller than the
// screen is followed up and down.
float ViewYAt(const CameraConreoller* camera, float y) {
    const float lo = camera->GetDownSideY();
    const float hi = camera->GetUpSideY();
    return -y < lo ? lo : (-y > hi ? hi : -y);
}

// The exits and portals drawn in the current world, by the view (x, y) that frames each. The
// eagle that waits at the start flies off at the player's first step and is left out.
std::map<std::pair<float, float>, std::vector<twofold::Actor*>> TargetsByView(
    const CameraConreoller* camera) {
    std::map<std::pair<float, float>, std::vector<twofold::Actor*>> byView;
    for (const AbilityType type :
         {AbilityType::SUCCESSPOINT, AbilityType::PORTAL, AbilityType::EXITCHOOSEDLC}) {
        for (const auto& entry : twofold::ActorManager::GetInstance()->GetAbilityActors(type)) {
            twofold::Actor* target = entry.Get();
            if (!twofold::ActorManager::IsLive(entry) || !target->IsShowingGameObject() ||
                target->IsExistAbility(AbilityType::EAGLE))
                continue;
            const engine::Vector2 at = twofold::UIUtils::GetPosition(target->GetRectTransform());
            byView[{ViewXAt(camera, at.x), ViewYAt(camera, at.y)}].push_back(target);
        }
    }
    return byView;
}

TEST(TouchControlsLayout, NoButtonCoversAnExitOrAPortalOfAShippedLevel) {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
    GTEST_SKIP() << "the build makes no sprite atlases";
#else
    const struct { int width, height; } screens[] = {{1920, 1080}, {1280, 720}};
    const std::vector<std::filesystem::path> levels =
        twofold::test::LevelSources(TWOFOLD_LEVELS_DIR);
    ASSERT_FALSE(levels.empty());
    int checked = 0;
    for (const auto& screen : screens) {
        for (const std::filesystem::path& file : levels) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " +
                         file.filename().string());
            const std::optional<std::string> text = engine::Files::ReadText(file);
            ASSERT_TRUE(text);
            twofold::MapFileError error;
            const auto map = twofold::LevelSource::Parse(*text, file.filename().string(), &error);
            ASSERT_TRUE(map) << error.Message();
            // The town is walked through without the touch buttons: there are none to check.
            if (map->mapID == twofold::MapDataUtils::GetTownMapID()) continue;

            twofold::test::ResetGameProcessState();
            twofold::GameData::isFinishAllTutorial = true;
            twofold::test::TestEngine t;
            // The shipped pictures, so that everything is drawn at its own size.
            std::filesystem::copy(TWOFOLD_SPRITE_ATLAS_DIR, t.AssetsFolder() / "SpriteAtlas",
                                  std::filesystem::copy_options::recursive);
            t.Get().GetDevice().SetScreenSize(screen.width, screen.height);
            twofold::test::OpenGameScene(t, *map, 5);
            CameraConreoller* camera = CameraConreoller::GetInstance();
            ASSERT_NE(camera, nullptr);
            camera->SetIsFreeze(true);
            engine::GameObject* controls = twofold::UIRoot::GetInstance()
                                               ->GetPageFindingAgain<twofold::UIPagePhonePart>()
                                               ->GetGameObject();
            // The controls stand still on the screen whatever the view and the world.
            const Mask covered = Footprint({controls});
            ASSERT_GT(Count(covered), 0);

            for (const bool inside : {false, true}) {
                if (inside) twofold::GameController::GetInstance()->TryChangeToInsideWorld();
                t.RunFrames(1);
                for (const auto& [view, targets] : TargetsByView(camera)) {
                    std::string names;
                    std::vector<engine::GameObject*> objects;
                    for (twofold::Actor* target : targets) {
                        names += target->GetGameObject()->GetName() + " ";
                        objects.push_back(target->GetGameObject());
                    }
                    SCOPED_TRACE(names + (inside ? "inside" : "outside"));
                    camera->SetPosition(view.first, view.second, true);
                    controls->SetActive(false);
                    const Mask seen = Footprint(objects);
                    controls->SetActive(true);
                    EXPECT_EQ(Overlap(seen, covered), 0) << "pixels of them under a touch control";
                    checked += Count(seen) > 0;
                }
            }
        }
    }
    EXPECT_GE(checked, 2 * 10) << "views of the shipped exits and portals looked at";
#endif
}

}  // namespace
