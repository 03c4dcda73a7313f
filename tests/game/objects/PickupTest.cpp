/*
 * Checks what happens when a body touches a nut, a key, a picture piece or the hub's egg, and how
 * level event names are built. The pick-up tests call the overlap hook of every ability on an
 * actor directly, so hiding, effect, count, eagle and tutorial can be checked right after the
 * touch without running a frame. The egg tests open a hub map instead, and either run the player
 * across the egg on real frames or call the same hook. Skin choice lives in static GameData
 * fields, so it must be set before the hub opens and is read back from there afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Collect.h"
#include "game/objects/Eagle.h"
#include "game/objects/EffectController.h"
#include "game/objects/Pickable.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/PlayerStateRun.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::AbilityType;
using twofold::Actor;
using twofold::GameController;
using twofold::GameData;
using twofold::GameDataController;
using twofold::Pickable;
using twofold::test::TestEngine;

namespace {

// A game scene playing a written level, with its player.
class PickupTest : public ::testing::Test {
  protected:
    // The page and tutorial have to exist before a level is opened on them. Opening is left to
    // StartLevel because gtest's fatal assertions return from the function they stand in and
    // cannot be used in a constructor.
    PickupTest() {
        const twofold::test::LevelScene scene = twofold::test::BuildLevelScene();
        page = scene.page;
        tutorial = scene.tutorial;
        StartLevel(3);
    }

    void StartLevel(int mapID) {
        controller = twofold::test::OpenLevel(t, mapID);
        ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
        // A player is created only when opening the level has not made one, so there is never a
        // second one. The touch helpers below rely on it being there.
        if (!controller->GetPlayer()) controller->CreatPlayer();
        ASSERT_NE(controller->GetPlayer(), nullptr);
    }
    // An actor named after its first frame, carrying `type`.
    Actor* AddPickup(AbilityType type, const std::string& name) {
        engine::Image* image = twofold::UIUtils::CreatImage();
        // The name is set before the ability is added, so the ability finds it in place from the
        // start.
        image->GetGameObject()->SetName(name);
        auto* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(type);
        return actor;
    }
    // The level's own eagle, the first in the registry.
    Actor* AddEagle() {
        // A reference to the registry's own list, not a copy: adding the ability registers the new
        // actor there, so front() below finds it even when the list was empty at first.
        auto& eagles = twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::EAGLE);
        if (eagles.empty()) {
            auto* actor = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
            actor->AddAbility(std::make_unique<twofold::Eagle>());
        }
        return eagles.front().Get();
    }
    engine::GameObject* PlayerObject() { return controller->GetPlayer()->myGameObject.Get(); }
    // The pick-up touched by `object`'s body through the overlap hook.
    void Touch(Actor* actor, engine::GameObject* object) {
        // A body without a collider stops only this helper, not the calling test. Every ability
        // gets the hook, so a caller need not know which one reacts.
        auto* collider = object->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        for (auto& ability : *actor->GetAllAbilities())
            ability->OnOverlapEnter(collider);
    }
    bool IsEffectPlayed(const std::string& name) {
        // The list is null until a first effect is played, which counts as not played here. Names
        // stay in it, so a hit means the effect was played at some time in this test, not
        // necessarily by the last touch.
        const auto* names = twofold::EffectController::GetInstance()->GetStrEffectNames();
        return names && std::find(names->begin(), names->end(), name) != names->end();
    }
    int CollectCount() { return GameDataController::GetInstance()->GetCollectCount(); }

    TestEngine t;
    twofold::UIPageScene* page = nullptr;
    twofold::TutorialController* tutorial = nullptr;
    GameController* controller = nullptr;
};

TEST_F(PickupTest, PlayerTouchHidesPlaysEffectAndCountsOnlyNuts) {
    struct Case {
        AbilityType type;
        const char* name;
        const char* effect;
        int countAdded;
    };
    // The cases share one level, so each uses an effect name of its own; an earlier entry in the
    // list cannot stand in for a later one.
    const Case cases[] = {
        {AbilityType::COLLECT, "nut_01", "ef_nut_", 1},
        {AbilityType::OBJECTINSIDE, "chip_a_01", "key_get_", 0},
        {AbilityType::OBJECTSUCCESS, "chip_b_01", "pic_get_", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = AddPickup(c.type, c.name);
        // The count carries over between cases and is therefore compared with its value before the
        // touch: the nut brings it from 0 to 1, and the key and the piece must leave it at 1.
        const int before = CollectCount();
        Touch(actor, PlayerObject());
        EXPECT_FALSE(actor->IsShowingGameObject());
        EXPECT_TRUE(IsEffectPlayed(c.effect));
        EXPECT_EQ(CollectCount(), before + c.countAdded);
    }
}

TEST_F(PickupTest, OtherBodiesChangeNothing) {
    // A plain object with a collider but no player on it, so the pick-ups have to tell bodies
    // apart by more than the overlap itself.
    GameObject* box = GameObject::CreateUI("Box");
    box->AddComponent<engine::BoxCollider2D>();
    for (AbilityType type :
         {AbilityType::COLLECT, AbilityType::OBJECTINSIDE, AbilityType::OBJECTSUCCESS}) {
        Actor* actor = AddPickup(type, "nut_01");
        Touch(actor, box);
        EXPECT_TRUE(actor->IsShowingGameObject());
    }
    EXPECT_EQ(CollectCount(), 0);
    EXPECT_EQ(twofold::EffectController::GetInstance()->GetStrEffectNames(), nullptr);
}

TEST_F(PickupTest, PickUpsMakeAFortyPixelTrigger) {
    for (AbilityType type : {AbilityType::COLLECT, AbilityType::OBJECTINSIDE}) {
        Actor* actor = AddPickup(type, "nut_01");
        auto* collider = actor->GetGameObject()->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsTrigger());
        // The collider's size is held in unscaled units; multiplied by IMAGE_SCALE it gives the
        // width in pixels.
        EXPECT_FLOAT_EQ(collider->GetSize().x * twofold::MathUtil::IMAGE_SCALE, 40.0f);
    }
}

TEST_F(PickupTest, EagleComesOnlyAfterTheLastPicturePiece) {
    Actor* eagle = AddEagle();
    auto* eagleAbility = eagle->GetAbility<twofold::Eagle>(AbilityType::EAGLE);
    Actor* first = AddPickup(AbilityType::OBJECTSUCCESS, "chip_b_01");
    Actor* second = AddPickup(AbilityType::OBJECTSUCCESS, "chip_b_01");
    Actor* key = AddPickup(AbilityType::OBJECTINSIDE, "chip_a_01");

    // One piece is gone and one still shows, so neither this touch nor the key's may call the
    // eagle. Only the touch that hides the second piece leaves none showing.
    Touch(first, PlayerObject());
    Touch(key, PlayerObject());
    EXPECT_FALSE(eagleAbility->isCanAppear) << "a piece is still shown";
    Touch(second, PlayerObject());
    EXPECT_TRUE(eagleAbility->isCanAppear) << "called back";
}

TEST_F(PickupTest, KeysOnALevelWithoutPiecesNeverCallTheEagle) {
    auto* eagle = AddEagle()->GetAbility<twofold::Eagle>(AbilityType::EAGLE);
    // No piece is left to find here from the outset, yet that is not enough: the eagle is called
    // by taking a piece, not by any pick-up made while none remain.
    Touch(AddPickup(AbilityType::OBJECTINSIDE, "chip_a_01"), PlayerObject());
    Touch(AddPickup(AbilityType::COLLECT, "nut_01"), PlayerObject());
    EXPECT_FALSE(eagle->isCanAppear);
}

TEST_F(PickupTest, PieceDuringGetPieceTutorialStartsTheStoryStepAndNoEagle) {
    auto* eagle = AddEagle()->GetAbility<twofold::Eagle>(AbilityType::EAGLE);
    Actor* piece = AddPickup(AbilityType::OBJECTSUCCESS, "chip_b_01");
    // The piece is the only one, so outside this tutorial step its touch would call the eagle, as
    // in the test of the last piece. During the step the same touch moves the tutorial on instead.
    tutorial->TryTutorial(twofold::TutorialType::GetPiece);
    ASSERT_TRUE(tutorial->IsInTutorialType(twofold::TutorialType::GetPiece));

    Touch(piece, PlayerObject());
    EXPECT_FALSE(piece->IsShowingGameObject());
    EXPECT_TRUE(tutorial->IsInTutorialType(twofold::TutorialType::Stroy_7));
    EXPECT_FALSE(eagle->isCanAppear);
}

// Pack 3's hub (a floor in row 3) opened in the game scene, with the egg its level flow places.
class EggTest : public ::testing::Test {
  protected:
    void Open(int skin) {
        engine::Input::InjectReleaseAll();
        // The skin must be chosen before the scene opens, because the level flow decides while
        // opening whether to place an egg. With skin 2 none is placed and `egg` stays null.
        GameData::indexOfPlayer = skin;
        twofold::MapData hub;
        hub.mapID = 403;
        hub.memoryCount = 0;
        std::vector<twofold::SpriteData> floor;
        for (int col = 0; col < 18; ++col)
            floor.push_back(twofold::test::Cell("m", col, 3, -56));
        hub.spriteDatas = std::move(floor);
        twofold::test::OpenGameScene(t, hub, 10);
        t.DisableDrawing();
        player = GameController::GetCurPlayer();
        for (const auto& entry :
             twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::EGG)) {
            // The registry can hold entries that are no longer live, so these are passed over.
            // With several live eggs the last would be kept.
            if (twofold::ActorManager::IsLive(entry)) egg = entry.Get();
        }
    }
    ~EggTest() override { engine::Input::InjectReleaseAll(); }
    float PlayerX() { return twofold::UIUtils::GetPosition(player->GetRectTransform()).x; }
    // Holds one run key until the player is past x (px) in that direction, at most 300 frames.
    void RunPast(float x, bool isRight) {
        const int key = isRight ? GameData::KeyCode_Right : GameData::KeyCode_Left;
        engine::Input::InjectKey(key, true);
        // The position is tested before each frame, so a player already past x does not move at
        // all, and the key is let go on a timeout too. Nothing reports a timeout; callers notice
        // it by what the run should have caused.
        for (int i = 0; i < 300 && (isRight ? PlayerX() <= x : PlayerX() >= x); ++i)
            t.RunFrames(1);
        engine::Input::InjectKey(key, false);
    }

    TestEngine t;
    twofold::Player* player = nullptr;
    Actor* egg = nullptr;
};

TEST_F(EggTest, TheHubsLevelFlowPlacesAListedFullCellTriggerUnlessSkinTwoIsWorn) {
    Open(0);
    ASSERT_NE(egg, nullptr);
    // The expected size is a whole 108 px cell, unlike the 40 px of the other pick-ups, and the
    // egg's image must also be in the page's list of images.
    EXPECT_EQ(twofold::UIUtils::GetPosition(egg->GetRectTransform()), (engine::Vector2{-40, -58}));
    EXPECT_EQ(egg->GetLayer(), -45);
    auto* collider = egg->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_FLOAT_EQ(collider->GetSize().x * twofold::MathUtil::IMAGE_SCALE, 108.0f);
    EXPECT_FLOAT_EQ(collider->GetSize().y * twofold::MathUtil::IMAGE_SCALE, 108.0f);
    const auto& images = GameController::GetUIPageScene()->GetImagesList();
    EXPECT_NE(std::find(images.begin(), images.end(), egg->GetImage()), images.end());
}

TEST_F(EggTest, NoEggWhileSkinTwoIsWorn) {
    Open(2);
    EXPECT_EQ(egg, nullptr);
}

TEST_F(EggTest, RunningOverItPutsOnSkinTwoAsATrialOnceForTheLevel) {
    // Skin 4 is neither the egg's skin 2 nor the 0 used by other tests, so finding 4 in
    // indexOfRealPlayer shows that the worn skin was really saved.
    Open(4);
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(player, nullptr);
    // The egg stands at x -40, so running right to 100 crosses it, and the later run left to -300
    // crosses the same place again.
    RunPast(100.0f, true);
    EXPECT_EQ(GameData::indexOfPlayer, 2);
    EXPECT_TRUE(GameData::isTempPlayer);
    EXPECT_EQ(GameData::indexOfRealPlayer, 4) << "the real skin is kept";
    EXPECT_FALSE(egg->GetGameObject()->ActiveSelf());

    // Back over the egg's place: it is gone for the rest of the level.
    GameData::indexOfPlayer = 4;
    // Skin and trial flag are put back by hand so that a second pick-up would show: it would set
    // them to 2 and true again.
    GameData::isTempPlayer = false;
    RunPast(-300.0f, false);
    EXPECT_EQ(GameData::indexOfPlayer, 4);
    EXPECT_FALSE(GameData::isTempPlayer);
}

TEST_F(EggTest, ThePlayersTouchRebornsItAndAnotherBodysChangesNothing) {
    Open(0);
    ASSERT_NE(egg, nullptr);
    GameObject* box = GameObject::CreateUI("Box");
    auto* boxCollider = box->AddComponent<engine::BoxCollider2D>();
    // The other body goes first, while the egg is still active; after the player's touch this
    // check would prove nothing.
    for (auto& ability : *egg->GetAllAbilities())
        ability->OnOverlapEnter(boxCollider);
    EXPECT_EQ(GameData::indexOfPlayer, 0);
    EXPECT_TRUE(egg->GetGameObject()->ActiveSelf());

    // The player is put into Run so that the change to Reborn comes visibly from the touch. That
    // change happens inside the hook, before any frame; the single frame after it brings the
    // player to Idle, by which time skin 2 is on.
    player->TryRun();
    ASSERT_TRUE(player->IsInState(twofold::PlayerStateRun::GetInstance()));
    for (auto& ability : *egg->GetAllAbilities())
        ability->OnOverlapEnter(player->GetGameObject()->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(player->IsInState(twofold::PlayerStateReborn::GetInstance()));
    EXPECT_EQ(player->GetHealth(), twofold::MathUtil::HEALTH);
    t.RunFrames(1);
    EXPECT_TRUE(player->IsInState(twofold::PlayerStateIdle::GetInstance())) << "reborn";
    EXPECT_EQ(GameData::indexOfPlayer, 2);
}

TEST(PickupEventTest, LevelEventNamesFollowChapterAndLevel) {
    // The name is "Level", two digits of chapter, two digits of the level within it, then the
    // suffix unchanged. Id 7 is the first level of chapter 2, so chapter 1 has six. Chapters
    // differ in length: with six levels in each, id 32 would read 0602 instead of 0507.
    EXPECT_EQ(Pickable::GetLevelEventName(3, "K"), "Level0103K");
    EXPECT_EQ(Pickable::GetLevelEventName(7, "F"), "Level0201F");
    EXPECT_EQ(Pickable::GetLevelEventName(32, "userE"), "Level0507userE");
}

}  // namespace
