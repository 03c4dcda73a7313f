// The lever and TV switches and the TV block in the game scene: the action key works a lever in
// its cell, its light follows its state, and TV blocks turn solid and hold boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/core/ActorManager.h"
#include "game/core/FrameAnimation.h"
#include "game/core/GameController.h"
#include "game/core/MathUtil.h"
#include "game/core/UIUtils.h"
#include "game/objects/LightLine.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::Switch;

twofold::SpriteData CellWith(const char* name, int col, int row, int layer, const char* config) {
    twofold::SpriteData record = twofold::test::Cell(name, col, row, layer);
    record.config = config;
    return record;
}

// A floor over row 0 and the given records, opened as the game scene with the player landed.
struct SwitchLevel {
    explicit SwitchLevel(std::vector<twofold::SpriteData> extra) {
        GameData::isFinishAllTutorial = true;
        twofold::test::WriteFrames(t, "light_switch_mark_on_", 2);
        twofold::test::WriteFrames(t, "light_switch_mark_off_", 2);
        twofold::test::WriteFrames(t, "switch_a_on_", 3);
        twofold::MapData map;
        map.mapID = 99;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        for (int col = 0; col < 16; ++col)
            records.push_back(twofold::test::Cell("m", col, 0, -56));
        for (auto& record : extra)
            records.push_back(std::move(record));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        player = twofold::GameController::GetInstance()->GetPlayer();
    }
    Actor* First(AbilityType type) {
        const auto& list = twofold::ActorManager::GetInstance()->GetAbilityActors(type);
        return list.empty() ? nullptr : list.front().Get();
    }
    // Puts the player down at the centre of `col` and waits until it stands idle.
    bool PlaceAt(int col) {
        const float y = twofold::UIUtils::GetPosition(player->GetRectTransform()).y;
        twofold::UIUtils::SetPosition(player->GetRectTransform(),
                                      {twofold::MathUtil::GetScreenPosByGirdPos(col, 1).x, y});
        return t.RunFramesUntilAtMost([&] { return IsIdle(); }, 400);
    }
    bool IsIdle() {
        return player->IsGrounded() && player->IsInState(twofold::PlayerStateIdle::GetInstance());
    }
    // The action key, then the frames until the player is idle again.
    bool Act() {
        t.TapKey(GameData::KeyCode_Action);
        t.RunFrames(2);
        return t.RunFramesUntilAtMost([&] { return IsIdle(); }, 400);
    }

    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
};

std::string LightPrefix(Actor* actor) {
    const auto* line = actor->GetAbility<twofold::LightLine>(AbilityType::LIGHTLINE);
    if (!line || !line->GetLightActor()) return "";
    const auto* animation =
        line->GetLightActor()->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    return animation ? animation->GetCurSpriteName() : "";
}

TEST(LeverSwitch, TheActionKeyInItsCellTogglesItsTriggersAndItsLight) {
    SwitchLevel level({CellWith("switch_a_on_01", 6, 1, -59, "5")});
    ASSERT_NE(level.player, nullptr);
    Actor* leverActor = level.First(AbilityType::WRENCHSWITCH);
    ASSERT_NE(leverActor, nullptr);
    Switch* lever = leverActor->GetAbility<Switch>(AbilityType::SWITCH);
    ASSERT_NE(lever, nullptr) << "the catalogue's lever is a switch";
    // A receiver of the lever's id and one of another id.
    auto receiver = [](const char* config) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->SetConfig(config);
        actor->AddAbility(AbilityType::TRIGGER);
        return actor->GetAbility<twofold::Trigger>(AbilityType::TRIGGER);
    };
    twofold::Trigger* same = receiver("5");
    twofold::Trigger* other = receiver("6");
    EXPECT_EQ(LightPrefix(leverActor), "light_switch_mark_off_") << "shown from the start";

    ASSERT_TRUE(level.PlaceAt(9));
    ASSERT_TRUE(level.Act());
    EXPECT_FALSE(lever->IsOn()) << "out of its cell the key does nothing";

    ASSERT_TRUE(level.PlaceAt(6));
    ASSERT_TRUE(level.Act());
    EXPECT_TRUE(lever->IsOn());
    EXPECT_TRUE(same->IsOn());
    EXPECT_FALSE(other->IsOn());
    EXPECT_EQ(LightPrefix(leverActor), "light_switch_mark_on_");
    const auto* frames =
        leverActor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->GetCurSpriteName(), "switch_a_on_");
    EXPECT_FALSE(frames->GetIsReverse());

    ASSERT_TRUE(level.Act());
    EXPECT_FALSE(lever->IsOn());
    EXPECT_FALSE(same->IsOn());
    EXPECT_EQ(LightPrefix(leverActor), "light_switch_mark_off_");
    EXPECT_TRUE(frames->GetIsReverse()) << "the same frames backwards";
}

}  // namespace
