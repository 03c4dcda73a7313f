// Bubble guns and their bubbles: the shot timing and the bubbles' speed in both worlds, the
// pool, turning off, and what a bubble does to the player outside (a launch or only a burst)
// and inside (a death: a rewind with a snapshot, else a health point).

#include "game/objects/BubbleGun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Bubble.h"
#include "game/objects/Collision.h"
#include "game/objects/Portal.h"
#include "game/objects/Switch.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::Bubble;
using twofold::BubbleGun;
using twofold::MathUtil;

constexpr int GUN_LAYER = -56;

void WriteGunFrames(twofold::test::TestEngine& t) {
    twofold::test::WriteFrames(t, "gun_", 9);
    for (const char* prefix : {"bubble_a_birth_", "bubble_a_fly_", "bubble_a_burst_",
                               "bubble_b_birth_", "bubble_b_fly_", "bubble_b_burst_"})
        twofold::test::WriteFrames(t, prefix, 3);
    for (const char* still : {"pop_water_05_01", "pop_water_06_02", "pop_water_07_03",
                              "pop_water_08_04", "pop_water_09_05"})
        t.WriteSpritePng("Scene", still, 27, 10, engine::Color32{80, 140, 220, 255});
}

float JumpMax() {
    return MathUtil::GetDirJumpMax(engine::Physics2D::Get().GetGravity().y,
                                   twofold::TimeHelper::GetFixedDeltaTime())
        .y;
}

class BubbleGunTest : public ::testing::Test {
  protected:
    BubbleGunTest() {
        WriteGunFrames(t);
        // Snapshots are taken only once the tutorials are done.
        twofold::GameData::isFinishAllTutorial = true;
        level = twofold::test::OpenLevelFlow(t, 3, 1);
    }

    BubbleGun* PlaceGun(int col, int row) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        image->GetGameObject()->SetName("gun_01");
        twofold::UIUtils::SetNativeSize(image);
        twofold::UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(),
                                      MathUtil::GetScreenPosByGirdPos(col, row).XY());
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->SetLayer(GUN_LAYER);
        actor->AddAbility(AbilityType::BUBBLEGUN);
        return actor->GetAbility<BubbleGun>(AbilityType::BUBBLEGUN);
    }
    static void SetInside(bool inside) {
        twofold::GameDataController::GetInstance()->SetIsInside(inside);
    }
    static float YOf(const engine::Ref<Actor>& a) {
        return twofold::UIUtils::GetPosition(a->GetRectTransform()).y;
    }
    // Seconds from now at which the gun's bubbles are born, over `seconds`.
    std::vector<float> BirthTimes(BubbleGun& gun, float seconds) {
        std::vector<float> births;
        std::vector<float> lastY;
        for (const engine::Ref<Actor>& bubble : gun.GetBubbles())
            lastY.push_back(bubble->IsShowingGameObject() ? YOf(bubble) : 1e9f);
        const int frames = static_cast<int>(std::lround(seconds / 0.02f));
        for (int f = 1; f <= frames; ++f) {
            t.RunFrames(1);
            const auto& bubbles = gun.GetBubbles();
            for (size_t i = 0; i < bubbles.size(); ++i) {
                const bool isShown = bubbles[i]->IsShowingGameObject();
                const float y = isShown ? YOf(bubbles[i]) : 1e9f;
                if (i >= lastY.size()) lastY.push_back(1e9f);
                if (isShown && y < lastY[i]) births.push_back(f * 0.02f);
                lastY[i] = y;
            }
        }
        return births;
    }

    twofold::test::TestEngine t;
    twofold::test::LevelFlow level;
};

TEST_F(BubbleGunTest, ShotsComeAtTheWorldsIntervalAndBubblesRiseAtItsSpeed) {
    // A frame of the shot lasts 0.1 s / factor, rounded up to whole 20 ms ticks and once more
    // for the first strictly longer tick; the bubble is born as the fourth frame shows.
    const struct {
        const char* name;
        bool inside;
        bool shotInsideBefore;               // one shot inside first: the speed factor stays raised
        float firstBirthMin, firstBirthMax;  // s after TurnOn
        float interval;                      // s between births
        size_t births;                       // within 3.1 s
        float speed;                         // px/s
    } cases[] = {
        {"outside", false, false, 0.3f, 0.4f, 2.67f, 2, 300},
        {"inside", true, false, 0.1f, 0.15f, 0.3f, 10, 600},
        {"outside after a shot inside", false, true, 0.1f, 0.15f, 2.67f, 2, 300},
    };
    int col = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        col += 3;
        BubbleGun* gun = PlaceGun(col, 2);
        if (c.shotInsideBefore) {
            SetInside(true);
            gun->TurnOn();
            t.RunFrames(1);
            gun->TurnOff();
        }
        SetInside(c.inside);
        gun->TurnOn();
        const std::vector<float> births = BirthTimes(*gun, 3.1f);
        ASSERT_EQ(births.size(), c.births);
        EXPECT_GE(births[0], c.firstBirthMin);
        EXPECT_LE(births[0], c.firstBirthMax);
        for (size_t i = 1; i < births.size(); ++i)
            EXPECT_NEAR(births[i] - births[i - 1], c.interval, 0.03f) << "birth " << i;

        const engine::Ref<Actor>& first = gun->GetBubbles().front();
        EXPECT_EQ(first->GetLayer(), GUN_LAYER - 1);
        EXPECT_FLOAT_EQ(twofold::UIUtils::GetPosition(first->GetRectTransform()).x,
                        MathUtil::GetScreenPosByGirdPos(col, 2).x);
        const float y = YOf(first);
        t.RunSeconds(0.2);
        EXPECT_NEAR(YOf(first) - y, c.speed * 0.2f, c.speed * 0.021f);
        gun->TurnOff();
        gun->ClearBubbles();
        SetInside(false);
    }
}

TEST_F(BubbleGunTest, TurningOffShowsTheIdleSpriteAndAPauseHoldsTheShots) {
    BubbleGun* gun = PlaceGun(5, 2);
    gun->TurnOn();
    t.RunSeconds(0.5);
    ASSERT_EQ(gun->GetBubbles().size(), 1u);
    // Mid-shot the splash shows under the gun's cell, just behind the gun.
    Actor* splash = gun->GetBubbleWater();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsShowingGameObject());
    EXPECT_EQ(splash->GetImage()->GetSprite()->name.rfind("pop_water_0", 0), 0u);
    EXPECT_EQ(splash->GetTransform()->GetSiblingIndex() + 1,
              gun->GetActor()->GetTransform()->GetSiblingIndex());
    EXPECT_EQ(twofold::UIUtils::GetPosition(splash->GetRectTransform()),
              twofold::UIUtils::GetPosition(gun->GetActor()->GetRectTransform()) -
                  (engine::Vector2{0.0f, 54.0f}));
    const engine::Ref<Actor> bubble = gun->GetBubbles().front();
    gun->TurnOff();
    EXPECT_EQ(gun->GetActor()->GetImage()->GetSprite()->name, "gun_01");
    t.RunFrames(1);
    EXPECT_FALSE(gun->GetBubbleWater()->IsShowingGameObject()) << "no splash without a shot";
    const float y = YOf(bubble);
    EXPECT_TRUE(BirthTimes(*gun, 3.0f).empty());
    EXPECT_GT(YOf(bubble), y + 500) << "the bubble in the air lives on";

    gun->TurnOn();
    twofold::TimeHelper::SetTimeScale(0.0f);
    EXPECT_TRUE(BirthTimes(*gun, 1.0f).empty());
    twofold::TimeHelper::SetTimeScale(1.0f);
    EXPECT_EQ(BirthTimes(*gun, 0.4f).size(), 1u);
}

TEST_F(BubbleGunTest, BubblesHideAfterTheirLifeAndAreReused) {
    BubbleGun* gun = PlaceGun(5, 2);
    SetInside(true);
    gun->TurnOn();
    t.RunSeconds(5.2);
    // Born every 0.3 s, each hidden 5 s after its birth: about 17 at a time, then reuse.
    const size_t pooled = gun->GetBubbles().size();
    EXPECT_GE(pooled, 16u);
    EXPECT_LE(pooled, 18u);
    t.RunSeconds(3.0);
    EXPECT_EQ(gun->GetBubbles().size(), pooled);
    const std::vector<engine::Ref<Actor>> bubbles = gun->GetBubbles();
    engine::Destroy(gun->GetActor()->GetGameObject());
    t.RunFrames(1);
    for (const engine::Ref<Actor>& bubble : bubbles)
        EXPECT_FALSE(bubble) << "destroyed with the gun";
}

TEST_F(BubbleGunTest, AWorldChangeCarriesAMovingBubbleOnAndStartOrRestartEndIt) {
    BubbleGun* gun = PlaceGun(5, 2);
    const auto prefixOf = [](Actor* a) {
        return a->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION)
            ->GetCurSpriteName();
    };
    gun->ShootOneBubble();
    Actor* first = gun->GetBubbles().front().Get();
    EXPECT_EQ(prefixOf(first), "bubble_a_birth_");
    SetInside(true);
    first->OnChangeToInsideWorld();
    EXPECT_EQ(prefixOf(first), "bubble_b_fly_") << "the rest of the birth is skipped";
    const float y = YOf(gun->GetBubbles().front());
    t.RunSeconds(0.2);
    EXPECT_NEAR(YOf(gun->GetBubbles().front()) - y, 120.0f, 13.0f);

    first->OnGameStateEnterStart();
    EXPECT_EQ(prefixOf(first), "bubble_b_burst_");
    EXPECT_TRUE(first->GetAbility<Bubble>(AbilityType::BUBBLE)->GetIsBrusted());

    gun->ShootOneBubble();
    ASSERT_EQ(gun->GetBubbles().size(), 2u) << "a bursting bubble is not free yet";
    Actor* second = gun->GetBubbles().back().Get();
    second->OnGameStateEnterRestart();
    EXPECT_TRUE(second->GetAbility<Bubble>(AbilityType::BUBBLE)->IsAvailable());
    EXPECT_EQ(gun->GetAvailableBubble(), second->GetAbility<Bubble>(AbilityType::BUBBLE));
}

TEST_F(BubbleGunTest, TouchesLaunchOrBurstOutsideAndKillInside) {
    twofold::Player* player = level.player;
    ASSERT_NE(player, nullptr);
    engine::Collider2D* playerCollider =
        player->GetAbility<twofold::Collision>(AbilityType::COLLISION)->GetBoxCollider2D();
    ASSERT_NE(playerCollider, nullptr);
    auto* data = twofold::GameDataController::GetInstance();
    const struct {
        const char* name;
        bool inside;
        float playerVy;
        char touch;  // 'p' the player enters, 's' the player stays, 'g' its gun, 't' a sensor
        bool hasSnapshot;
        bool isPortalTransfering;
        bool bursts;
        bool launches;
        bool rewinds;
        int health;
    } cases[] = {
        {"outside, falling", false, -1, 'p', false, false, true, true, false, 1},
        {"outside, standing", false, 0, 'p', false, false, true, true, false, 1},
        {"outside, rising", false, 3, 'p', false, false, true, false, false, 1},
        {"outside, portal transfer", false, -1, 'p', false, true, true, false, false, 1},
        {"outside, staying", false, -1, 's', false, false, true, false, false, 1},
        {"its own gun", false, -1, 'g', false, false, false, false, false, 1},
        {"a sensor", false, -1, 't', false, false, false, false, false, 1},
        {"inside, portal transfer", true, -1, 'p', true, true, true, false, false, 1},
        {"inside, no snapshot", true, -1, 'p', false, false, true, false, false, 0},
        // Last: the rewind restores the scene saved; a forced rewind is the player's death.
        {"inside, a snapshot", true, -1, 'p', true, false, true, false, true, 0},
    };
    twofold::Portal* portal = nullptr;
    {
        engine::Image* image = twofold::UIUtils::CreatImage();
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(AbilityType::PORTAL);
        portal = actor->GetAbility<twofold::Portal>(AbilityType::PORTAL);
    }
    engine::Image* sensorImage = twofold::UIUtils::CreatImage();
    Actor* sensorActor = sensorImage->GetGameObject()->AddComponent<Actor>();
    sensorActor->AddAbility(AbilityType::COLLISION);
    auto* sensor = sensorActor->GetAbility<twofold::Collision>(AbilityType::COLLISION);
    sensor->SetTrigger(true);

    int col = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetFullHealth();
        data->ClearSaveScene();
        data->SetIsReadScene(false);
        if (c.hasSnapshot) data->SaveScene("memory_outside_01");
        portal->SetIsTransfering(c.isPortalTransfering);
        SetInside(c.inside);
        BubbleGun* gun = PlaceGun(col += 3, 2);
        gun->ShootOneBubble();
        Bubble* bubble = gun->GetBubbles().front()->GetAbility<Bubble>(AbilityType::BUBBLE);
        ASSERT_TRUE(bubble->IsCanMove());

        player->SetVelocity({0.0f, c.playerVy});
        engine::Collider2D* other =
            c.touch == 'g' ? gun->GetActor()
                                 ->GetAbility<twofold::Collision>(AbilityType::COLLISION)
                                 ->GetBoxCollider2D()
            : c.touch == 't' ? sensor->GetBoxCollider2D()
                             : playerCollider;
        if (c.touch == 's')
            bubble->OnOverlapStay(other);
        else
            bubble->OnOverlapEnter(other);

        EXPECT_EQ(bubble->GetIsBrusted(), c.bursts);
        EXPECT_EQ(bubble->IsCanMove(), !c.bursts);
        if (c.launches)
            EXPECT_FLOAT_EQ(player->GetVelocity().y, 2 * JumpMax());
        else
            EXPECT_FLOAT_EQ(player->GetVelocity().y, c.playerVy);
        EXPECT_EQ(data->GetIsReadScene(), c.rewinds);
        EXPECT_EQ(player->GetHealth(), c.health);
        // A burst bubble takes no second touch.
        if (c.bursts) {
            player->SetVelocity({0.0f, -1.0f});
            bubble->OnOverlapEnter(playerCollider);
            EXPECT_FLOAT_EQ(player->GetVelocity().y, -1.0f);
        }
    }
    portal->SetIsTransfering(false);
}

// The running game: a lever turned on drives the gun of its id, whose bubble launches the
// player dropped above it.
TEST(BubbleGunLevel, ALeverDrivesTheGunOfItsIdAndItsBubbleLaunchesThePlayer) {
    twofold::test::TestEngine t;
    WriteGunFrames(t);
    twofold::GameData::isFinishAllTutorial = true;
    twofold::MapData map;
    map.mapID = 99;
    map.memoryCount = 1;
    std::vector<twofold::SpriteData> records;
    for (int col = 0; col < 16; ++col)
        records.push_back(twofold::test::Cell("m", col, 0, -56));
    records.push_back(twofold::test::Cell("switch_a_on_01", 2, 1, -59));
    records.back().config = "2;1";
    records.push_back(twofold::test::Cell("gun_01", 9, 1, GUN_LAYER));
    records.back().config = "2";
    map.spriteDatas = std::move(records);
    twofold::test::OpenGameScene(t, map, 3);
    t.DisableDrawing();

    const auto& guns =
        twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::BUBBLEGUN);
    ASSERT_EQ(guns.size(), 1u);
    BubbleGun* gun = guns.front()->GetAbility<BubbleGun>(AbilityType::BUBBLEGUN);
    twofold::Player* player = twofold::GameController::GetInstance()->GetPlayer();
    ASSERT_TRUE(gun && player);
    // The lever's own switch arrives with the plates; the network is what is tried here.
    const auto& levers =
        twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::WRENCHSWITCH);
    ASSERT_EQ(levers.size(), 1u);
    levers.front()->AddAbility(AbilityType::SWITCH);
    levers.front()->GetAbility<twofold::Switch>(AbilityType::SWITCH)->TurnOn(false);
    EXPECT_TRUE(gun->GetIsOn());

    twofold::UIUtils::SetPosition(player->GetRectTransform(),
                                  MathUtil::GetScreenPosByGirdPos(9, 4).XY());
    player->SetVelocity({0.0f, 0.0f});
    EXPECT_TRUE(
        t.RunFramesUntilAtMost([&] { return player->GetVelocity().y > 1.5f * JumpMax(); }, 250))
        << "launched with twice the take-off speed";
    const auto& bubbles = gun->GetBubbles();
    ASSERT_FALSE(bubbles.empty());
    EXPECT_TRUE(bubbles.front()->GetAbility<Bubble>(AbilityType::BUBBLE)->GetIsBrusted());
}

}  // namespace
