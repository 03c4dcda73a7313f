// Flags and their jet cubes on the game scene: the drop 24 cells up strictly after 0.8 s, the
// covered flag, cancelled drops, recalls, rocks, the rewind's mark and sinking above a zone.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/Flag.h"
#include "game/objects/Gravity.h"
#include "game/objects/Switch.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::Boom;
using twofold::Flag;
using twofold::MathUtil;
using twofold::Switch;
using twofold::UIUtils;

constexpr int FLAG_COL = 4;
constexpr float DROP = 24.0f * MathUtil::GIRD_LENGTH;  // px

engine::Vector2 PosOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}
engine::Vector2 CellPos(int col, int row) {
    const engine::Vector3 p = MathUtil::GetScreenPosByGirdPos(col, row);
    return {p.x, p.y};
}

class JetCubeTest : public ::testing::Test {
  protected:
    // A floor over row 0, the flag (id 1) on it at FLAG_COL, the extra records, a switch of id 1.
    void Open(std::vector<twofold::SpriteData> extra = {}) {
        twofold::MapData map;
        map.mapID = 99;
        map.memoryCount = 1;
        std::vector<twofold::SpriteData> records;
        for (int col = 0; col < 14; ++col)
            records.push_back(twofold::test::Cell("m", col, 0, -56));
        twofold::SpriteData flagRecord = twofold::test::Cell("marsk_01", FLAG_COL, 1, -58);
        flagRecord.config = "1";
        records.push_back(flagRecord);
        for (twofold::SpriteData& record : extra)
            records.push_back(std::move(record));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        twofold::ActorManager* actors = twofold::ActorManager::GetInstance();
        ASSERT_EQ(actors->GetAbilityActors(AbilityType::FLAG).size(), 1u);
        flagActor = actors->GetAbilityActors(AbilityType::FLAG).front().Get();
        flag = flagActor->GetAbility<Flag>(AbilityType::FLAG);
        sw = PlaceSwitch("1");
    }
    Switch* PlaceSwitch(const std::string& config) {
        engine::Image* image = UIUtils::CreatImage();
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->SetConfig(config);
        actor->AddAbility(AbilityType::SWITCH);
        return actor->GetAbility<Switch>(AbilityType::SWITCH);
    }
    // Turns the switch on and runs until the cube has dropped and come to rest.
    Boom* DropAndLand() {
        sw->TurnOn(false);
        t.RunFramesUntilAtMost([&] { return flag->GetBoom() != nullptr; }, 60);
        Boom* cube = flag->GetBoom();
        if (!cube) return nullptr;
        t.RunFramesUntilAtMost([&] { return flag->GetIsFadeOutLine(); }, 400);
        t.RunFrames(5);
        return cube;
    }
    bool IsShown(Boom* cube) { return cube->GetActor()->IsShowingGameObject(); }

    twofold::test::TestEngine t;
    Actor* flagActor = nullptr;
    Flag* flag = nullptr;
    Switch* sw = nullptr;
};

TEST_F(JetCubeTest, TheCubeDropsFromTwentyFourCellsUpStrictlyAfterTheDelayAndLandsOnTheFlag) {
    Open();
    // 0.2 s frames sum to exactly 0.8 s in four: the fourth reaches it, only the fifth passes it.
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i)
        sum += 0.2f;
    ASSERT_EQ(sum, Flag::FIRE_DELAY);
    t.SetFrameDelta(0.2);
    sw->TurnOn(false);
    EXPECT_TRUE(flag->GetIsWillFire());
    t.RunFrames(4);
    EXPECT_EQ(flag->GetBoom(), nullptr) << "not at exactly 0.8 s";
    t.RunFrames(1);
    Boom* cube = flag->GetBoom();
    ASSERT_NE(cube, nullptr);
    EXPECT_FALSE(flag->GetIsWillFire());
    EXPECT_EQ(flag->GetCurSwitch(), sw);
    const engine::Vector2 flagPos = PosOf(flagActor);
    EXPECT_NEAR(PosOf(cube->GetActor()).x, flagPos.x, 0.5f);
    // The flag's own body settles by a pixel or two on the floor within the frame.
    EXPECT_NEAR(PosOf(cube->GetActor()).y, flagPos.y + DROP, 2.0f);
    EXPECT_TRUE(IsShown(cube));
    EXPECT_FALSE(cube->IsFadedOut());

    t.SetFrameDelta(0.02);
    engine::Image* line = flag->GetImageLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(t.RunFramesUntilAtMost([&] { return flag->GetIsFadeOutLine(); }, 400))
        << "the landing fades the line";
    t.RunFrames(5);
    EXPECT_NEAR(PosOf(cube->GetActor()).y, flagPos.y + MathUtil::GIRD_LENGTH, 6.0f)
        << "resting on the flag";
    EXPECT_NEAR(PosOf(cube->GetActor()).x, flagPos.x, 0.5f);
    // The line finishes drawing (50 frames from the first Fire) before it fades at all.
    t.RunFramesUntilAtMost([&] { return line->GetFillAmount() >= 1.0f; }, 60);
    EXPECT_GE(line->GetFillAmount(), 1.0f);
    t.RunFrames(60);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(line), 0.0f);
}

TEST_F(JetCubeTest, ACoveredFlagDropsAtOnceAndTheLevelStartFiresAFlagWhoseSwitchIsOn) {
    Open();
    flagActor->HideGameObject();
    sw->TurnOn(false);
    ASSERT_NE(flag->GetBoom(), nullptr) << "no delay under a cover";
    EXPECT_FALSE(flag->GetIsWillFire());

    // A second switch of the id, on: the start rule arms the flag; the cube goes back up.
    flagActor->ShowGameObject();
    Boom* cube = flag->GetBoom();
    Switch* second = PlaceSwitch("1");
    second->SetIsOn(true);
    sw->SetIsOn(false);
    flag->OnGameStateEnterRestart();
    cube->OnGameStateEnterRestart();
    EXPECT_FALSE(IsShown(cube)) << "hidden at a restart";
    EXPECT_TRUE(flag->GetIsWillFire());
    t.RunFrames(42);
    EXPECT_TRUE(IsShown(cube)) << "dropped again, the same cube";
    EXPECT_EQ(flag->GetBoom(), cube);
}

// Before the mend, turning the switch off before the first drop left the line drawn for good.
TEST_F(JetCubeTest, TurningOffBeforeTheDropCancelsItAndHidesTheLine) {
    Open();
    sw->TurnOn(false);
    t.RunFrames(20);
    sw->TurnOff(false);
    EXPECT_FALSE(flag->GetIsWillFire());
    engine::Image* line = flag->GetImageLine();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf()) << "no line left without a cube";
    t.RunFrames(60);
    EXPECT_EQ(flag->GetBoom(), nullptr) << "the drop never comes";
    EXPECT_TRUE(twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::BOOM).empty());
}

TEST_F(JetCubeTest, ARecallRisesFadesAndHidesAndARefireDuringTheFadeIsSolidAndOpaqueAtOnce) {
    Open();
    Boom* cube = DropAndLand();
    ASSERT_NE(cube, nullptr);
    Actor* actor = cube->GetActor();
    auto* collision = actor->GetAbility<twofold::Collision>(AbilityType::COLLISION);
    const float restY = PosOf(actor).y;

    sw->TurnOff(false);
    EXPECT_TRUE(cube->IsFadedOut());
    EXPECT_TRUE(collision->IsTrigger()) << "plates, belts and players ignore it";
    EXPECT_FALSE(flag->GetImageLine()->GetGameObject()->ActiveSelf());
    t.RunFrames(12);
    EXPECT_TRUE(IsShown(cube));
    EXPECT_GT(PosOf(actor).y, restY + 50.0f) << "rising";
    EXPECT_LT(UIUtils::GetAlpha(actor->GetImage()), 1.0f) << "fading";
    t.RunFrames(20);
    EXPECT_FALSE(IsShown(cube)) << "hidden after 0.5 s";

    // Fired again while a recall fades: the pending hide is cancelled.
    sw->TurnOn(false);
    t.RunFramesUntilAtMost([&] { return IsShown(cube); }, 60);
    sw->TurnOff(false);
    t.RunFrames(10);
    sw->TurnOn(false);
    t.RunFramesUntilAtMost([&] { return !cube->IsFadedOut(); }, 60);
    EXPECT_FALSE(collision->IsTrigger());
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(actor->GetImage()), 1.0f);
    t.RunFrames(40);
    EXPECT_TRUE(IsShown(cube)) << "the old hide does not come";
}

// A rock in the flag's column, the flag standing on it; the rewind's mark spares it.
TEST_F(JetCubeTest, ARockOfItsColumnHidesTheCubeAndTurnsTheSwitchOffUnlessTheCubeWasJustRestored) {
    Open({twofold::test::Cell("clod_a", FLAG_COL + 2, 1, -59)});
    Actor* rock = twofold::ActorManager::GetInstance()
                      ->GetAbilityActors(AbilityType::DAMAGEABLEROCK)
                      .front()
                      .Get();
    rock->EnsureAbility<twofold::Collision>(AbilityType::COLLISION);
    Boom* cube = DropAndLand();
    ASSERT_NE(cube, nullptr);
    ASSERT_TRUE(IsShown(cube));
    Actor* actor = cube->GetActor();
    twofold::Gravity* body = cube->GetGravity();

    // As a rewind leaves it: on the rock, frozen, marked.
    const engine::Vector2 onRock = CellPos(FLAG_COL + 2, 2);
    UIUtils::SetPosition(actor->GetRectTransform(), onRock);
    body->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
    cube->isResumeFromReadScene = true;
    t.RunFrames(30);
    EXPECT_TRUE(IsShown(cube)) << "a restored cube breaks no rock";
    EXPECT_TRUE(sw->IsOn());
    EXPECT_TRUE(cube->isResumeFromReadScene) << "resting keeps the mark";
    EXPECT_NE(body->GetRigidbodyConstraints2D(), engine::RigidbodyConstraints2D::FREEZE_ALL)
        << "released once the player can move";

    // Falling onto it again clears the mark and breaks through.
    UIUtils::SetPosition(actor->GetRectTransform(), CellPos(FLAG_COL + 2, 5));
    t.RunFramesUntilAtMost([&] { return !IsShown(cube); }, 200);
    EXPECT_FALSE(IsShown(cube));
    EXPECT_FALSE(cube->isResumeFromReadScene);
    EXPECT_FALSE(sw->IsOn()) << "its switch goes off";
}

// A zone tile at (7, 1) with a solid block in its cell: a cube on the block sinks no further.
TEST_F(JetCubeTest, AboveAZoneTheCubeSinksSlowlyAndReportsItsStopOncePerFiring) {
    constexpr int ZONE_COL = 7;
    Open({twofold::test::Cell("m", ZONE_COL, 1, -56)});
    engine::Image* image = UIUtils::CreatImage();
    Actor* zone = image->GetGameObject()->AddComponent<Actor>();
    UIUtils::SetPosition(zone->GetRectTransform(), CellPos(ZONE_COL, 1));
    zone->AddAbility(AbilityType::NOGRAVITY);
    Boom* cube = DropAndLand();
    ASSERT_NE(cube, nullptr);
    Actor* actor = cube->GetActor();

    UIUtils::SetPosition(actor->GetRectTransform(), CellPos(ZONE_COL, 2) + engine::Vector2{0, 50});
    flag->SetIsFadeOutLine(false);
    t.RunFrames(5);
    EXPECT_TRUE(cube->IsInNonGravity());
    EXPECT_NEAR(cube->GetGravity()->GetVelocityY(), -1.0f, 1e-4f) << "100 px/s down";
    EXPECT_FALSE(cube->GetGravity()->IsUseGravity());
    int reports = 0;
    for (int i = 0; i < 80; ++i) {
        t.RunFrames(1);
        if (flag->GetIsFadeOutLine()) ++reports;
        flag->SetIsFadeOutLine(false);
    }
    EXPECT_EQ(reports, 1) << "once it rests on the block, and only once";
    EXPECT_NEAR(PosOf(actor).y, CellPos(ZONE_COL, 2).y, 6.0f);

    // A new firing arms the test again.
    cube->Fire(flag, PosOf(actor) - engine::Vector2{0, DROP});
    for (int i = 0; i < 80; ++i) {
        t.RunFrames(1);
        if (flag->GetIsFadeOutLine()) ++reports;
        flag->SetIsFadeOutLine(false);
    }
    EXPECT_EQ(reports, 2);
}

}  // namespace
