/*
 * Checks level scenery by placing single objects in an open ground level and watching how their
 * abilities react. The shared fixture opens that level, and its Add helper builds a record from a
 * name, cell, layer and config and has the level view show it. Tests then fetch an ability from
 * the returned actor and either run frames to let time pass or call its overlap handlers directly,
 * with the player's collider or with null. The stone name table needs no level, and the closing
 * sign test opens a map of its own and steers the player by key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/ExitChooseDLC.h"
#include "game/objects/Firework.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantStone.h"
#include "game/objects/TipTriggerInside.h"
#include "game/objects/TipTriggerOutside.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateRun.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::SceneHelper;

namespace {

// Each TEST_F starts with a new fixture, while table rows looped inside one test share a single
// level and leave their actors in it.
class SceneryTest : public ::testing::Test {
  protected:
    // The plant frames are written before the level opens, so they are there when a test adds a
    // plant. A fatal assertion here makes gtest skip the test body, which is why the tests use the
    // controller and player without checking them again.
    void SetUp() override {
        t.WriteSpritePng("Scene", "plant_a_01", 4, 4, {0, 200, 0, 255});
        t.WriteSpritePng("Scene", "plant_a_02", 4, 4, {0, 180, 0, 255});
        twofold::test::OpenGroundLevel(t, twofold::test::FloorAnd());
        level.controller = twofold::GameController::GetInstance();
        ASSERT_NE(level.controller, nullptr);
        level.player = level.controller->GetPlayer();
        level.page = twofold::GameController::GetUIPageScene();
        ASSERT_NE(level.player, nullptr);
    }
    // The config goes into the record before the actor is shown, so an ability finds it whenever
    // it first reads it.
    Actor* Add(const char* name, int col, int row, int32_t layer, const char* config = "") {
        twofold::SpriteData record = twofold::test::Cell(name, col, row, layer);
        record.config = config;
        return level.page->GetLevelView().ShowImageBySpriteData(record, 0);
    }
    engine::BoxCollider2D* PlayerBody() {
        return level.player->myGameObject->GetComponent<engine::BoxCollider2D>();
    }

    // Members are destroyed in reverse order, so the engine outlives the level pointers declared
    // after it.
    twofold::test::TestEngine t;
    twofold::test::LevelFlow level;
};

TEST_F(SceneryTest, AFireworkNeverBangsInItsFirstEightSecondsThenTriesEveryFour) {
    // A fixed seed makes the delay and the bang chances the same on each run.
    engine::Random::InitState(7);
    Actor* actor = Add("fireworks_01", 3, 3, -59);
    auto* firework = actor->GetAbility<twofold::Firework>(AbilityType::FIREWORK);
    ASSERT_NE(firework, nullptr);
    auto* animation = actor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_GE(animation->GetDelay(), 0.0f);
    EXPECT_LE(animation->GetDelay(), 3.3f);
    EXPECT_TRUE(actor->IsExistAbility(AbilityType::HIDEATINSIDE));

    // A bang starts the timer at 0, a missed chance at 4: both show in passTime.
    t.SetFrameDelta(0.1);
    int bangs = 0;
    int misses = 0;
    float elapsed = 0.0f;
    float lastBang = 0.0f;
    float minGap = 1e9f;
    for (int i = 0; i < 3000; ++i) {
        // passTime grows by the frame delta, so a value that is not higher after the frame means a
        // chance was taken in it. For example, 7.95 grows to 8.05, passes 8 and drops to 4 on a
        // miss or to 0 on a bang.
        const float before = firework->passTime;
        t.RunFrames(1);
        elapsed += 0.1f;
        if (firework->passTime >= before) continue;
        EXPECT_GT(before + 0.1f, 8.0f) << "a chance only after 8 s";
        // Any limit between the two restart values tells them apart; 1.0 leaves room for a frame
        // step added after the restart.
        if (firework->passTime < 1.0f) {
            // lastBang starts at 0, so the first gap is measured from the start of the loop and
            // covers the opening wait too.
            minGap = std::min(minGap, elapsed - lastBang);
            lastBang = elapsed;
            ++bangs;
        } else {
            EXPECT_NEAR(firework->passTime, 4.0f, 0.11f) << "the next chance 4 s later";
            ++misses;
        }
    }
    // Without a bang minGap would still be 1e9 and the last check would pass without having tested
    // anything.
    EXPECT_GT(bangs, 0);
    EXPECT_GT(misses, bangs) << "nine in ten chances miss";
    EXPECT_GT(minGap, 8.0f) << "never within 8 s of the start or of the last bang";
}

TEST(PlantStoneFamilies, EveryFamilyGivesItsOwnVariants) {
    // The pick counts from zero and replaces the letter or number in the name: pick 3 turns
    // scene2_stone_a into scene2_stone_d, and pick 9 turns rd_03 into rd_10, padded to two digits.
    // w9_rd_04 has no family of its own and lands in the plain rd one. A count of 0 means no
    // variants, and the name comes back as it was.
    const struct {
        const char* name;
        int pick;
        const char* result;
        int count;
    } cases[] = {
        {"scene2_stone_a", 3, "scene2_stone_d", 4},
        {"w3_components_a", 4, "w3_components_e", 5},
        {"w4_dust_a", 7, "w4_dust_h", 8},
        {"w6_rd_03", 6, "w6_rd_07", 7},
        {"w7_rd_01", 0, "w7_rd_01", 6},
        {"w8_rd_05", 1, "w8_rd_02", 7},
        {"rd_03", 9, "rd_10", 10},
        {"rd_03", 0, "rd_01", 10},
        {"w9_rd_04", 4, "rd_05", 10},
        {"w6_2", 0, "w6_2", 0},
        {"w7_2", 0, "w7_2", 0},
        {"w10_2", 0, "w10_2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stone has no actor here; the name is worked out from the two arguments.
        twofold::PlantStone stone;
        EXPECT_EQ(twofold::PlantStone::GetFamilyCount(c.name), c.count);
        EXPECT_EQ(stone.GetRandomName(c.name, c.pick), c.result);
    }
}

TEST_F(SceneryTest, RandomLooksKeepTheFamilyAndDropTheCloneMark) {
    engine::Random::InitState(3);
    Actor* plant = Add("plant_a_01", 2, 2, -17);
    plant->GetGameObject()->SetName("plant_a_01(Clone)");
    auto* ability = plant->GetAbility<twofold::Plant>(AbilityType::PLANT);
    ASSERT_NE(ability, nullptr);
    std::set<std::string> seen;
    // With 11 equally likely looks, the chance that 200 draws miss one of them is below one in a
    // million, so the set can be expected to fill.
    for (int i = 0; i < 200; ++i) {
        // SetRandomSprite renames the object, so the name is put back to let each draw start from
        // the same one.
        plant->GetGameObject()->SetName("plant_a_01(Clone)");
        ability->SetRandomSprite();
        EXPECT_EQ(ability->finalName.find("(Clone)"), std::string::npos);
        EXPECT_EQ(plant->GetGameObject()->GetName(), ability->finalName + "(Clone)");
        seen.insert(ability->finalName);
    }
    EXPECT_EQ(seen.size(), 11u) << "plant_a_01 .. plant_k_01";
    EXPECT_TRUE(seen.count("plant_k_01"));

    // This name belongs to a family of zero variants, so the draw must leave it alone and add no
    // clone mark.
    Actor* keep = Add("w6_2", 4, 2, -16);
    auto* stone = keep->GetAbility<twofold::PlantStone>(AbilityType::PLANTSTONE);
    ASSERT_NE(stone, nullptr);
    stone->SetRandomSprite();
    EXPECT_EQ(keep->GetGameObject()->GetName(), "w6_2");
}

TEST_F(SceneryTest, APlantSwaysOnEntryAndForTheRunningPlayerOnlyOnceTheLastSwayEnded) {
    Actor* plant = Add("plant_a_01", 2, 2, -17);
    auto* ability = plant->GetAbility<twofold::Plant>(AbilityType::PLANT);
    auto* box = plant->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    // The box is 27 by 13.5.
    EXPECT_EQ(box->GetSize(), (engine::Vector2{108.0f / 4, 54.0f / 4}));

    ability->OnOverlapEnter(nullptr);  // a pushed block
    auto* animation = plant->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(animation->GetCurSpriteName(), "plant_a_");
    // Standing still inside does nothing; running waits for the sway to end.
    ability->OnOverlapStay(PlayerBody());
    level.player->GetStateMachine()->ChangeState(twofold::PlayerStateRun::GetInstance());
    // No frame runs between the two index reads, so a change could come only from the overlap
    // call.
    const int index = animation->GetCurSpriteIndex();
    ability->OnOverlapStay(PlayerBody());
    EXPECT_EQ(animation->GetCurSpriteIndex(), index) << "no restart mid-sway";
    // The limit of 200 frames turns an animation that never ends into a failed assertion below
    // instead of a hang.
    for (int i = 0; i < 200 && animation->IsPlaying(); ++i)
        t.RunFrames(1);
    ASSERT_FALSE(animation->IsPlaying());
    // The run state is set again because the frames just run may have moved the player out of it,
    // as no key is held.
    level.player->GetStateMachine()->ChangeState(twofold::PlayerStateRun::GetInstance());
    ability->OnOverlapStay(PlayerBody());
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(SceneryTest, TipSignsParseTheirIdOnceAndShowThePadForThePlayerInTheirWorld) {
    // Empty and non-numeric configs both give id 0 instead of an error.
    const struct {
        const char* config;
        int id;
    } cases[] = {{"3", 3}, {"", 0}, {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        Actor* sign = Add("help_pad_a", 5, 1, -44, c.config);
        auto* tip = sign->GetAbility<twofold::TipTriggerOutside>(AbilityType::TIPTRIGGEROUTSIDE);
        ASSERT_NE(tip, nullptr);
        auto* box = sign->GetGameObject()->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetSize(), (engine::Vector2{2.5f, 2.5f}));
        EXPECT_EQ(box->GetOffset(), (engine::Vector2{0.0f, -9.0f}));
        EXPECT_TRUE(box->IsTrigger());
        EXPECT_EQ(tip->GetID(), c.id);
        // The first GetID call fixes the id: the sign with config 3 still answers 3 after the
        // change to 7. The 0 from an empty or unreadable config is kept as well, so a failed parse
        // is not tried again.
        sign->SetConfig("7");
        EXPECT_EQ(tip->GetID(), c.id) << "read once";
    }
}

TEST_F(SceneryTest, EachSignShowsOnlyInItsWorld) {
    Actor* outside = Add("help_pad_a", 5, 1, -44, "1");
    Actor* inside = Add("help_pad_b", 6, 1, -44, "2");
    EXPECT_TRUE(outside->IsShowingGameObject());
    EXPECT_FALSE(inside->IsShowingGameObject());
    // The world flag is set before the actors are told, and they are told by hand, because this
    // bypasses the controller's own world change.
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    outside->OnChangeToInsideWorld();
    inside->OnChangeToInsideWorld();
    EXPECT_FALSE(outside->IsShowingGameObject());
    EXPECT_TRUE(inside->IsShowingGameObject());
}

TEST_F(SceneryTest, ThePackExitPutsTheRealSkinBackAndOpensTheStartScene) {
    // A temporary skin 5 gives way to the real skin 2, while a skin that is not temporary stays 5.
    const struct {
        bool isTemp;
        int expectedSkin;
    } cases[] = {{true, 2}, {false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isTemp);
        Actor* exit = Add("entrance_l", 8, 1, -58);
        auto* ability = exit->GetAbility<twofold::ExitChooseDLC>(AbilityType::EXITCHOOSEDLC);
        ASSERT_NE(ability, nullptr);
        EXPECT_TRUE(exit->GetGameObject()->GetComponent<engine::BoxCollider2D>()->IsTrigger());
        // These are static values which the row before has changed, so each row sets all three.
        GameData::indexOfRealPlayer = 2;
        GameData::indexOfPlayer = 5;
        GameData::isTempPlayer = c.isTemp;
        // Null stands for a collider that is not the player's. In the temporary row this shows the
        // skin stays 5 until the player enters.
        ability->OnOverlapEnter(nullptr);
        EXPECT_EQ(GameData::indexOfPlayer, 5) << "not the player";
        ability->OnOverlapEnter(PlayerBody());
        EXPECT_EQ(GameData::indexOfPlayer, c.expectedSkin);
        EXPECT_FALSE(GameData::isTempPlayer);
        EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_START);
    }
}

// Map 9 has a help row: the player running onto its outside sign gets the pad with the row's
// first text, which goes when the player has run past.
TEST(SignWalkTest, RunningOntoASignShowsItsHelpPadAndRunningOnHidesIt) {
    twofold::test::TestEngine t;
    twofold::test::WriteNumberedEnglish(t);
    twofold::MapData map;
    map.mapID = 9;
    map.memoryCount = 0;
    std::vector<twofold::SpriteData> records;
    for (const twofold::test::GridCell& c : twofold::test::FloorAnd())
        records.push_back(twofold::test::Cell("m", c.col, c.row, -56));
    twofold::SpriteData sign = twofold::test::Cell("help_pad_a", 6, 1, -44);
    sign.config = "1";
    records.push_back(sign);
    map.spriteDatas = std::move(records);
    twofold::test::OpenGameScene(t, map, 3);
    twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->imageTipHelpPad);
    // The lambda reads the active flag anew on each call, so it can serve as the condition for the
    // frame loops.
    const auto isPadShown = [&] { return page->imageTipHelpPad->GetGameObject()->ActiveSelf(); };
    t.RunFrames(60);
    ASSERT_FALSE(isPadShown());

    // The key stays down through both waits, so the same run carries the player onto the sign and
    // past it.
    engine::Input::InjectKey(GameData::KeyCode_Right, true);
    EXPECT_TRUE(t.RunFramesUntilAtMost(isPadShown, 200)) << "the pad shows over the sign";
    EXPECT_NE(page->textTiphelp->GetText().find("line 420"), std::string::npos);
    EXPECT_TRUE(t.RunFramesUntilAtMost([&] { return !isPadShown(); }, 200))
        << "and goes once the player has run past";
    // The key was pressed through a static call on Input and not through the test engine, so it is
    // let go by hand.
    engine::Input::InjectKey(GameData::KeyCode_Right, false);
}

}  // namespace
