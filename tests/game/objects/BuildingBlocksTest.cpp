#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/core/Actor.h"
#include "game/flow/GameController.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/Collision.h"
#include "game/objects/CollisionInside.h"
#include "game/objects/FixedPos.h"
#include "game/objects/GreyInside.h"
#include "game/objects/Health.h"
#include "game/objects/HideAtInside.h"
#include "game/objects/Moveable.h"
#include "game/objects/PolygonCollision.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateHurt.h"
#include "game/player/PlayerStateIdle.h"
#include "game/ui/UIUtils.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::Collision;
using twofold::GameDataController;
using twofold::UIUtils;
using twofold::test::TestEngine;

namespace {

class BuildingBlocksTest : public ::testing::Test {
  protected:
    // An actor on a fresh image drawn at the game scale, at canvas `pos` px.
    static Actor* MakeActor(Vector2 pos = {}) {
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetNativeSize(image);
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
        return image->GetGameObject()->AddComponent<Actor>();
    }
    static engine::BoxCollider2D* BoxOf(Actor* a) {
        return a->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    }
    static void SetInside(Actor* a, bool inside) {
        GameDataController::GetInstance()->SetIsInside(inside);
        if (inside) {
            a->OnChangeToInsideWorld();
        } else {
            a->OnChangeToOutsideWorld();
        }
    }

    TestEngine t;
};

TEST_F(BuildingBlocksTest, BoxSizesInCanvasPixelsReachTheColliderInLocalUnits) {
    const struct {
        const char* name;
        std::vector<std::pair<char, float>> calls;  // 'w' 'h' 'x' 'y': size x/y, offset x/y (px)
        Vector2 size, offset;                       // local units
        float sizeY, offsetY;                       // px, as read back
    } cases[] = {
        {"default cell", {}, {27, 27}, {0, 0}, 108, 0},
        {"ledge", {{'h', 48}, {'y', 30}}, {27, 12}, {0, 7.5f}, 48, 30},
        {"slab", {{'w', 3780}, {'h', 432}}, {945, 108}, {0, 0}, 432, 0},
        {"shifted", {{'x', -20}, {'y', -30}}, {27, 27}, {-5, -7.5f}, 108, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* a = MakeActor({54, 54});
        a->AddAbility(AbilityType::COLLISION);
        auto* collision = a->GetAbility<Collision>(AbilityType::COLLISION);
        for (const auto& [what, value] : c.calls) {
            if (what == 'w') collision->SetColliderSizeX(value);
            if (what == 'h') collision->SetColliderSizeY(value);
            if (what == 'x') collision->SetColliderOffsetX(value);
            if (what == 'y') collision->SetColliderOffsetY(value);
        }
        engine::BoxCollider2D* box = BoxOf(a);
        ASSERT_EQ(collision->GetBoxCollider2D(), box);
        EXPECT_EQ(box->GetSize(), c.size);
        EXPECT_EQ(box->GetOffset(), c.offset);
        EXPECT_FLOAT_EQ(collision->GetColliderSizeY(), c.sizeY);
        EXPECT_FLOAT_EQ(collision->GetColliderOffsetY(), c.offsetY);
        EXPECT_TRUE(collision->IsEnable());
        EXPECT_FALSE(collision->IsTrigger());
        // The image's scale makes the local box one canvas-true box: 100 px per unit.
        const engine::Bounds2D bounds = box->GetBounds();
        EXPECT_NEAR(bounds.size.x, c.size.x * 4 / 100, 1e-4);
        EXPECT_NEAR(bounds.size.y, c.size.y * 4 / 100, 1e-4);
        EXPECT_NEAR(bounds.center.y, (54 + c.offsetY) / 100, 1e-4);
    }
}

TEST_F(BuildingBlocksTest, AnEqualSizeOrOffsetLeavesTheColliderUntouched) {
    Actor* a = MakeActor();
    a->AddAbility(AbilityType::COLLISION);
    auto* collision = a->GetAbility<Collision>(AbilityType::COLLISION);
    collision->SetColliderSizeY(48);
    collision->SetColliderOffsetY(30);
    // Written behind the ability's back: only a real change may overwrite it.
    BoxOf(a)->SetSize({1, 1});
    BoxOf(a)->SetOffset({2, 2});
    collision->SetColliderSizeY(48);
    collision->SetColliderOffsetY(30);
    collision->SetColliderSizeX(108);
    collision->SetColliderOffsetX(0);
    EXPECT_EQ(BoxOf(a)->GetSize(), (Vector2{1, 1}));
    EXPECT_EQ(BoxOf(a)->GetOffset(), (Vector2{2, 2}));
    collision->SetColliderSizeY(50);
    EXPECT_EQ(BoxOf(a)->GetSize(), (Vector2{27, 12.5f}));
    EXPECT_EQ(BoxOf(a)->GetOffset(), (Vector2{0, 7.5f}));

    // Fields written as a group reach the collider through RefreshColliderSize.
    collision->colliderSizeX = 216;
    collision->colliderOffsetX = 54;
    EXPECT_EQ(BoxOf(a)->GetSize().x, 27);
    collision->RefreshColliderSize();
    EXPECT_EQ(BoxOf(a)->GetSize(), (Vector2{54, 12.5f}));
    EXPECT_EQ(BoxOf(a)->GetOffset(), (Vector2{13.5f, 7.5f}));
}

TEST_F(BuildingBlocksTest, SwitchesAreNoOpsWithoutAColliderAndIdempotentWithOne) {
    Collision loose;
    loose.EnableCollider();
    loose.SetTrigger(true);
    loose.RefreshColliderSize();
    EXPECT_FALSE(loose.IsEnable());
    EXPECT_FALSE(loose.IsTrigger());
    twofold::PolygonCollision loosePolygon;
    loosePolygon.EnableCollider();
    EXPECT_FALSE(loosePolygon.IsEnable());

    Actor* a = MakeActor();
    a->AddAbility(AbilityType::COLLISION);
    auto* collision = a->GetAbility<Collision>(AbilityType::COLLISION);
    collision->SetEnable(false);
    collision->DisableCollider();
    EXPECT_FALSE(collision->IsEnable());
    collision->SetEnable(true);
    EXPECT_TRUE(BoxOf(a)->IsEnabled());
    collision->SetTrigger(true);
    EXPECT_TRUE(collision->IsTrigger());
    EXPECT_TRUE(BoxOf(a)->IsTrigger());
}

TEST_F(BuildingBlocksTest, PointedColliderIsTheCellWithALowerHalfNarrowingToTheBottomMiddle) {
    Actor* a = MakeActor({0, 54});
    a->AddAbility(AbilityType::POLYGONCOLLISION);
    auto* polygon = a->GetAbility<twofold::PolygonCollision>(AbilityType::POLYGONCOLLISION);
    auto* collider = a->GetGameObject()->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(polygon->GetPolygonCollider2D(), collider);
    EXPECT_EQ(collider->GetPoints(),
              (std::vector<Vector2>{
                  {0, -13.5f}, {-13.5f, 0}, {-13.5f, 13.5f}, {13.5f, 13.5f}, {13.5f, 0}}));
    EXPECT_TRUE(polygon->IsEnable());
    const engine::Bounds2D bounds = collider->GetBounds();
    EXPECT_NEAR(bounds.size.x, 1.08, 1e-4);
    polygon->DisableCollider();
    EXPECT_FALSE(polygon->IsEnable());
}

TEST_F(BuildingBlocksTest, CollisionInsideIsSolidInOneWorldOnlyAndNeverWhenInactive) {
    const struct {
        const char* name;
        bool active, reverse;
        bool solidOutside, solidInside;
    } cases[] = {
        {"plain", true, false, false, true},
        {"reversed", true, true, true, false},
        {"inactive", false, false, false, false},
        {"inactive reversed", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataController::GetInstance()->SetIsInside(false);
        Actor* a = MakeActor();
        a->GetGameObject()->SetActive(c.active);
        a->AddAbility(AbilityType::COLLISIONINSIDE);
        ASSERT_NE(a->GetAbility<Collision>(AbilityType::COLLISION), nullptr);
        a->GetAbility<twofold::CollisionInside>(AbilityType::COLLISIONINSIDE)
            ->SetReverse(c.reverse);
        EXPECT_EQ(BoxOf(a)->IsEnabled(), c.solidOutside);
        SetInside(a, true);
        EXPECT_EQ(BoxOf(a)->IsEnabled(), c.solidInside);
        SetInside(a, false);
        EXPECT_EQ(BoxOf(a)->IsEnabled(), c.solidOutside);
    }
}

TEST_F(BuildingBlocksTest, HideAtInsideShowsTheActorInOneWorldOnly) {
    GameDataController::GetInstance()->SetIsInside(true);
    Actor* a = MakeActor();
    a->AddAbility(AbilityType::HIDEATINSIDE);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf()) << "added while inside";
    auto* hide = a->GetAbility<twofold::HideAtInside>(AbilityType::HIDEATINSIDE);
    hide->SetReverse(true);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    SetInside(a, false);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());

    Actor* b = MakeActor();
    b->AddAbility(AbilityType::HIDEATINSIDE);
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    SetInside(b, true);
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    GameDataController::GetInstance()->SetIsInside(false);
    b->OnGameStateEnterRestart();
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
}

TEST_F(BuildingBlocksTest, HideAtInsideMadeReversedActsAsAddingItThenReversingIt) {
    // Whether the object is already as the unreversed add would leave it or not, the hooks the
    // object hears and its final state match the two-step form.
    struct Case {
        const char* name;
        bool inside;
        bool active;
    };
    const Case cases[] = {
        {"outside, shown", false, true},
        {"outside, hidden", false, false},
        {"inside, shown", true, true},
        {"inside, hidden", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataController::GetInstance()->SetIsInside(c.inside);
        twofold::test::Journal oneStep, twoSteps;
        Actor* a = MakeActor();
        Actor* b = MakeActor();
        a->GetGameObject()->AddComponent<twofold::test::Recorder>(&oneStep, "piece");
        b->GetGameObject()->AddComponent<twofold::test::Recorder>(&twoSteps, "piece");
        a->GetGameObject()->SetActive(c.active);
        b->GetGameObject()->SetActive(c.active);
        oneStep.lines.clear();
        twoSteps.lines.clear();

        a->AddAbility(std::make_unique<twofold::HideAtInside>(true));
        b->AddAbility(AbilityType::HIDEATINSIDE);
        b->GetAbility<twofold::HideAtInside>(AbilityType::HIDEATINSIDE)->SetReverse(true);

        EXPECT_EQ(oneStep.lines, twoSteps.lines);
        EXPECT_EQ(a->GetGameObject()->ActiveSelf(), c.inside) << "reversed: shown inside only";
        EXPECT_EQ(b->GetGameObject()->ActiveSelf(), c.inside);
        auto* hide = a->GetAbility<twofold::HideAtInside>(AbilityType::HIDEATINSIDE);
        ASSERT_NE(hide, nullptr);
        EXPECT_TRUE(hide->GetIsReverse());
        SetInside(a, !c.inside);
        EXPECT_EQ(a->GetGameObject()->ActiveSelf(), !c.inside) << "and follows the world after";
        // The journals end with this pass.
        engine::DestroyImmediate(a->GetGameObject());
        engine::DestroyImmediate(b->GetGameObject());
    }
    GameDataController::GetInstance()->SetIsInside(false);
}

TEST_F(BuildingBlocksTest, GreyInsideGreysInsideAndMatchesTheWorldAtStartAndRestart) {
    const auto grey = twofold::MaterialHelper::GetInstance()->GetGreyMaterial();
    ASSERT_NE(grey, nullptr);
    Actor* a = MakeActor();
    a->AddAbility(AbilityType::GREYINSIDE);
    SetInside(a, true);
    EXPECT_EQ(a->GetImageMaterial(), grey);
    SetInside(a, false);
    EXPECT_EQ(a->GetImageMaterial(), nullptr);

    for (bool inside : {true, false}) {
        GameDataController::GetInstance()->SetIsInside(inside);
        a->OnGameStateEnterStart();
        EXPECT_EQ(a->GetImageMaterial(), inside ? grey : nullptr);
        GameDataController::GetInstance()->SetIsInside(!inside);
        a->OnGameStateEnterRestart();
        EXPECT_EQ(a->GetImageMaterial(), inside ? nullptr : grey);
    }
}

TEST_F(BuildingBlocksTest, OneHitTakesThePlayersOnlyPointAndAsksForHurtOnce) {
    twofold::Health orphan;
    Actor* box = MakeActor();
    box->AddAbility(AbilityType::HEALTH);
    auto* boxHealth = box->GetAbility<twofold::Health>(AbilityType::HEALTH);
    boxHealth->DoDelta(-1);
    EXPECT_EQ(boxHealth->GetHealth(), 1) << "no player: nothing happens";

    auto* controller =
        GameObject::Create("GameController")->AddComponent<twofold::GameController>();
    controller->CreatPlayer();
    twofold::Player* player = controller->GetPlayer();
    ASSERT_NE(player, nullptr);
    auto* health = player->EnsureAbility<twofold::Health>(AbilityType::HEALTH);
    player->TryIdle();

    health->DoDelta(-1);
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(player->IsInState(twofold::PlayerStateHurt::GetInstance()));
    player->TryIdle();
    health->DoDelta(-1);
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(player->IsInState(twofold::PlayerStateIdle::GetInstance())) << "asked again";

    boxHealth->DoDelta(-3);
    EXPECT_EQ(boxHealth->GetHealth(), 0) << "floored; another actor's loss hurts nobody";
    EXPECT_TRUE(player->IsInState(twofold::PlayerStateIdle::GetInstance()));
    boxHealth->OnGameStateEnterRestart();
    health->OnGameStateEnterStart();
    EXPECT_EQ(boxHealth->GetHealth(), 1);
    EXPECT_EQ(health->GetHealth(), 1);
}

TEST_F(BuildingBlocksTest, FixedShiftLandsOnThePlacedPositionAfterEveryRestore) {
    const struct {
        const char* name;
        AbilityType kind;
        bool editor;
        Vector2 afterRestart;
    } cases[] = {
        {"portal on a built-in level", AbilityType::PORTAL, false, {-300 + 54, 120 + 54}},
        {"tv block on a built-in level", AbilityType::TV, false, {-300 + 54, 120 + 54}},
        {"tv block in the editor, left standing", AbilityType::TV, true, {-300, 120}},
        {"portal in the editor", AbilityType::PORTAL, true, {-300 + 54, 120 + 54}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::GameSetting::IS_OPEN_EDITOR = c.editor;
        Actor* a = MakeActor({-300, 120});
        a->AddAbility(c.kind);
        auto* fixed = a->EnsureAbility<twofold::FixedPos>(AbilityType::FIXEDPOS);
        // Portals and TV blocks shift themselves when added.
        EXPECT_EQ(UIUtils::GetPosition(a->GetRectTransform()), (Vector2{-300 + 54, 120 + 54}));
        for (int restart = 0; restart < 3; ++restart) {
            // The level restore puts every object back where it was placed first.
            UIUtils::SetPosition(a->GetRectTransform(), {-300, 120});
            fixed->OnGameStateEnterRestart();
            EXPECT_EQ(UIUtils::GetPosition(a->GetRectTransform()), c.afterRestart);
        }
        EXPECT_EQ(fixed->GetOffset(), (Vector2{54, 54}));
    }
}

TEST_F(BuildingBlocksTest, MoveableTravelsReversesOntoTheLimitAndPauses) {
    Actor* a = MakeActor({0, 0});
    a->AddAbility(AbilityType::MOVEABLE);
    auto* move = a->GetAbility<twofold::Moveable>(AbilityType::MOVEABLE);
    auto y = [&] { return UIUtils::GetPosition(a->GetRectTransform()).y; };
    EXPECT_TRUE(move->IsFreezing());
    move->SetIsVertical(true);
    move->SetVelocity({0, 100});  // 2 px per fixed step
    move->SetPosMin(-10);
    move->SetPosMax(3);
    move->SetTimeStopAtReverse(0.03f);  // two steps
    move->Move();
    EXPECT_EQ(y(), 0) << "not allowed to move yet";

    move->SetIsCanMove(true);
    move->Move();
    EXPECT_FLOAT_EQ(y(), 2);
    move->Move();  // 4 > 3: back onto the limit, now heading down
    EXPECT_FLOAT_EQ(y(), 3);
    EXPECT_LT(move->GetVelocity().y, 0);
    EXPECT_TRUE(move->IsFreezing());
    move->Move();
    EXPECT_FLOAT_EQ(y(), 3) << "pausing";
    move->Move();
    EXPECT_FLOAT_EQ(y(), 1);

    // Above the top while heading down is no reversal; a lowered top while rising is.
    move->SetPosMax(-20);
    move->Move();
    EXPECT_FLOAT_EQ(y(), -1);
    move->SetVelocity({0, 100});
    move->Move();
    EXPECT_FLOAT_EQ(y(), -20);
    EXPECT_LT(move->GetVelocity().y, 0);

    // A restart restarts the pause and keeps the direction.
    move->SetPosMax(100);
    move->SetPosMin(-100);
    move->Move();
    move->Move();
    EXPECT_FLOAT_EQ(y(), -22);
    a->OnGameStateEnterRestart();
    EXPECT_TRUE(move->IsFreezing());
    move->Move();
    EXPECT_FLOAT_EQ(y(), -22);
    move->Move();
    EXPECT_FLOAT_EQ(y(), -24);
}

}  // namespace
