/*
 * Checks memory points from the moment the player puts one down to its release on restart, along
 * with the manager's eagle and empty actors. The fixture opens a level flow, StandOn chooses the
 * cell, and Put asks ActorManager to place a marker there or refuse. ToWorld then tells the actors
 * which world is shown, and a marker covers an object of its cell inside and gives it back
 * outside. Markers are reused: hiding one frees it, and it stays in the manager's list. Most tests
 * run no frames, so states such as a laser hit can be set by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameString.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/objects/Laser.h"
#include "game/player/MemoryPoint.h"
#include "game/player/Player.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::GameDataController;
using twofold::MathUtil;
using twofold::TutorialType;
using twofold::UIUtils;

namespace {

Vector2 CentreOf(int x, int y) {
    return MathUtil::GetScreenPosByGirdPos(x, y).XY();
}

// The marker's pictures, which the atlas must hold for a marker to show them.
constexpr const char* MARKER_PICTURES[] = {"memory_inside", "memory_box_inside", "memory_jet",
                                           "memory_mark", "memory_cube_inside"};

// The level page showing map 3 with three memory points allowed, the level flow with its
// player and the tutorial controller; no frame runs once the level flow exists.
class MemoryPointTest : public ::testing::Test {
  protected:
    MemoryPointTest() {
        // The pictures and frames are written before the level flow is opened, so they are in
        // place when the first marker asks for them.
        for (const char* name : MARKER_PICTURES)
            t.WriteSpritePng("Scene", name, 27, 27, engine::Color32{90, 160, 220, 255});
        twofold::test::WriteFrames(t, "memory_", 4);
        twofold::test::WriteFrames(t, "memory_outside_", 3);
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, 3, 3);
        page = level.page;
        player = level.player;
        tutorial = level.tutorial;
    }

    // Back to no memory point put and no tutorial.
    void ClearPoints() {
        // Points returns a copy of the list, so destroying the actors cannot disturb this loop.
        for (Actor* a : Points())
            engine::DestroyImmediate(a->GetGameObject());
        // The run state alone: a full reset would orphan the level flow's player and actors.
        GameDataController::OnDestroyed();
        tutorial->ResetCurTutorialType();
    }

    Actor* AddActor(AbilityType type, Vector2 pos) {
        engine::Image* image = UIUtils::CreatImage();
        // The position is set before the ability is added, because an ability can shift its
        // object, as the portal does.
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(type);
        return actor;
    }
    // The player stands `above` px over the bottom of cell (x, y).
    void StandOn(int x, int y, float above = 10.0f, float dx = 0.0f) {
        // The position is the player's feet. With the default of 10 px it lies 44 px below the
        // cell's centre.
        const Vector2 c = CentreOf(x, y);
        UIUtils::SetPosition(player->GetRectTransform(),
                             {c.x + dx, c.y - MathUtil::GIRD_LENGTH * 0.5f + above});
    }
    // Puts a point on the player's cell; the cooldown between points is waived.
    void Put() {
        // A put time far in the past lets a test put several points without waiting. The other
        // rules still apply, so a put can be refused.
        GameDataController::GetInstance()->SetTimePutMemory(-100.0);
        Manager().CreatMemoryPoint();
    }
    std::vector<Actor*> Points() {
        // Hidden markers are listed too, so the size counts the markers that exist, not the ones
        // in use.
        std::vector<Actor*> out;
        for (const auto& r : Manager().GetAbilityActors(AbilityType::MEMORYPOINT))
            out.push_back(r.Get());
        return out;
    }
    static Vector2 PosOf(Actor* a) { return UIUtils::GetPosition(a->GetRectTransform()); }
    static ActorManager& Manager() { return *ActorManager::GetInstance(); }

    twofold::test::TestEngine t;
    twofold::UIPageScene* page = nullptr;
    twofold::Player* player = nullptr;
    twofold::TutorialController* tutorial = nullptr;
};

TEST_F(MemoryPointTest, CellsAllowedAndRefused) {
    // Put back where the cases expect it after the portal's own half-cell shift.
    Actor* portal = AddActor(AbilityType::PORTAL, CentreOf(10, 4));
    UIUtils::SetPosition(portal->GetRectTransform(), CentreOf(10, 4));
    Actor* shown = AddActor(AbilityType::MEMORYPOINT, CentreOf(3, 3));
    AddActor(AbilityType::MEMORYPOINT, CentreOf(4, 3))->HideGameObject();
    (void)shown;
    // Each case changes nothing but where the player stands, as IsCanPutMemory only asks and puts
    // no point down.
    const struct {
        int x, y;
        float above;
        bool allowed;
    } cases[] = {
        // The portal's 2 x 2 block, top-right cell its own.
        {9, 3, 10, false},
        {10, 3, 10, false},
        {9, 4, 10, false},
        {10, 4, 10, false},
        {11, 4, 10, true},
        {10, 5, 10, true},
        // 9 px above the boundary the probe falls into the cell below: (10, 5) -> (10, 4).
        {10, 5, 9, false},
        {3, 3, 10, false},  // a shown point
        {4, 3, 10, true},   // a hidden one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") +" << c.above);
        StandOn(c.x, c.y, c.above);
        EXPECT_EQ(Manager().IsCanPutMemory(), c.allowed);
    }

    StandOn(11, 4);
    // In this tutorial step (11, 4) is refused although the table above allows it, and (18, 6) is
    // accepted.
    tutorial->TryTutorial(TutorialType::PutMemory_2);
    EXPECT_FALSE(Manager().IsCanPutMemory());
    StandOn(18, 6);
    EXPECT_TRUE(Manager().IsCanPutMemory());

    // The player has not moved since the accepted check, so the allowance is the sole reason for
    // the refusal.
    page->SetCurMapMemoryCount(0);  // allowance used up
    EXPECT_FALSE(Manager().IsCanPutMemory());
}

TEST_F(MemoryPointTest, AbilityTutorialBeforeItsMemoryStepRefusesWithTheDialog) {
    twofold::test::ShowMapId(page, 5, 3);  // the bubble tutorial's map
    StandOn(2, 2);
    tutorial->SetIndexOfTutorial(5);
    // The dialog is hidden first, so that the one found below must come from the check.
    // IsCanPutMemory is thus more than a question: in this tutorial a refusal also opens the
    // dialog.
    page->HideDialog(false);
    EXPECT_FALSE(Manager().IsCanPutMemory());
    EXPECT_TRUE(page->GetIsShowDialogText());
    EXPECT_EQ(page->GetDialogText(), twofold::GameString::GetString(110));
    // Step 6 is the first at which the point is allowed; the cell and the allowance stay the same.
    tutorial->SetIndexOfTutorial(6);
    EXPECT_TRUE(Manager().IsCanPutMemory());
}

TEST_F(MemoryPointTest, PutCreatesOnceAndReusesAHiddenPoint) {
    // The sound has to exist before the put, or there would be nothing for the audio controller to
    // play.
    t.WriteSound("put_memory", 1.0);
    StandOn(5, 2);
    Put();
    ASSERT_EQ(Points().size(), 1u);
    EXPECT_TRUE(twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::put_memory));
    Actor* first = Points()[0];
    EXPECT_EQ(first->GetGameObject()->GetName(), "MemoryPoint");
    EXPECT_EQ(first->GetLayer(), -20);
    EXPECT_EQ(first->GetGameObject()->GetParent(), player->GetGameObject()->GetParent());
    EXPECT_EQ(PosOf(first), CentreOf(5, 2));
    // This counts successful puts, not markers. The three puts of this test bring it to 3 while
    // two markers exist, because the second put reuses the first marker.
    EXPECT_EQ(GameDataController::GetInstance()->GetMemoryPointCount(), 1);

    Put();  // the same cell again: refused
    EXPECT_EQ(GameDataController::GetInstance()->GetMemoryPointCount(), 1);

    // Hiding the marker makes it free, so the next put moves and shows it instead of creating
    // another.
    first->HideGameObject();
    StandOn(7, 3);
    Put();
    ASSERT_EQ(Points().size(), 1u);
    EXPECT_TRUE(first->IsShowingGameObject());
    EXPECT_EQ(PosOf(first), CentreOf(7, 3));
    StandOn(8, 3);
    Put();
    EXPECT_EQ(Points().size(), 2u);
    EXPECT_EQ(GameDataController::GetInstance()->GetMemoryPointCount(), 3);
}

TEST_F(MemoryPointTest, PointStepsAsideFromAVerticalBeamThroughItsCell) {
    struct Case {
        const char* name;
        float angle;   // 90 fires up, 270 down
        int laserRow;  // the point goes to row 4
        int hitRow;
        float playerDx;  // player x against the cell centre, where the laser stands
        bool isOn;
        int column;  // where the point ends
    };
    // A point moves aside when its row lies between the laser and the hit, in the direction of the
    // beam. Firing up from row 2 to 7 passes row 4, but a hit in row 3 or a laser in row 7 does
    // not. The point then goes to the player's side of the beam: 20 px left gives column 5, 20 px
    // right gives column 7.
    const Case cases[] = {
        {"up, beam passes, laser right of player", 90, 2, 7, -20, true, 5},
        {"up, beam passes, laser left of player", 90, 2, 7, 20, true, 7},
        {"up, beam stops below the point", 90, 2, 3, -20, true, 6},
        {"down, beam passes", 270, 7, 2, -20, true, 5},
        {"laser off", 90, 2, 7, -20, false, 6},
        {"up from above: wrong side", 90, 7, 9, -20, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPoints();
        Actor* laserActor = AddActor(AbilityType::LASER, CentreOf(6, c.laserRow));
        laserActor->SetAngle(c.angle);
        Actor* hitActor = AddActor(AbilityType::COLLISION, CentreOf(6, c.hitRow));
        auto* laser = laserActor->GetAbility<twofold::Laser>(AbilityType::LASER);
        laser->isOn = c.isOn;
        // The hit is written by hand and stays as set, since no frame runs in which the laser
        // could cast its own beam.
        laser->raycastHit.collider =
            hitActor->GetGameObject()->AddComponent<engine::BoxCollider2D>();
        StandOn(6, 4, 10.0f, c.playerDx);
        Put();
        ASSERT_EQ(Points().size(), 1u);
        EXPECT_EQ(PosOf(Points()[0]), CentreOf(c.column, 4));
        // ClearPoints removes markers alone, so the laser and its target have to go here, or they
        // would stand in the next case's column.
        engine::DestroyImmediate(laserActor->GetGameObject());
        engine::DestroyImmediate(hitActor->GetGameObject());
    }
}

TEST_F(MemoryPointTest, FirstPutMemoryStepMovesToTheSecond) {
    tutorial->TryTutorial(TutorialType::PutMemory);
    StandOn(5, 2);
    Put();
    EXPECT_TRUE(tutorial->IsInTutorialType(TutorialType::PutMemory_2));
    EXPECT_TRUE(page->IsButtonDisabled(twofold::ButtonType::Button_PutMemory));

    // In a tutorial replay the step stays.
    ClearPoints();
    twofold::GameData::isPlayFromTutorial = true;
    tutorial->TryTutorial(TutorialType::PutMemory);
    StandOn(5, 2);
    Put();
    EXPECT_TRUE(tutorial->IsInTutorialType(TutorialType::PutMemory));
}

TEST_F(MemoryPointTest, EagleIsCreatedOnceAtItsPlace) {
    Manager().CreatEagle();
    Manager().CreatEagle();
    const auto& eagles = Manager().GetAbilityActors(AbilityType::EAGLE);
    // The second call found the first eagle and created nothing.
    ASSERT_EQ(eagles.size(), 1u);
    Actor* eagle = eagles[0].Get();
    EXPECT_EQ(eagle->GetGameObject()->GetName(), "Eagle");
    EXPECT_EQ(eagle->GetLayer(), -57);
    const Vector2 pos = twofold::MapDataUtils::GetEaglePos();
    // The eagle stands 242 px above the place that the map data gives for it.
    EXPECT_EQ(PosOf(eagle), (Vector2{pos.x, pos.y + 242.0f}));
    const GameObject* container = eagle->GetGameObject()->GetParent();
    ASSERT_NE(container, nullptr);
    // Layer -57 belongs to the entity band, which starts at -60, so its container is number 3.
    EXPECT_EQ(container->GetName(), "3");
    ASSERT_NE(container->GetParent(), nullptr);
    EXPECT_EQ(container->GetParent()->GetName(), "LayerEntity");

    // The old eagle is destroyed first; otherwise the empty list below could not show that play
    // from the editor creates none.
    engine::DestroyImmediate(eagle->GetGameObject());
    twofold::UIPageEditorPhone::IsPlayingFromEditor = true;
    Manager().CreatEagle();
    EXPECT_TRUE(Manager().GetAbilityActors(AbilityType::EAGLE).empty());
}

TEST_F(MemoryPointTest, EmptyActorRegistersOnlyUnderAShownParent) {
    Actor* shownParent = AddActor(AbilityType::GROUND, CentreOf(2, 2));
    Actor* hiddenParent = AddActor(AbilityType::GROUND, CentreOf(3, 2));
    hiddenParent->HideGameObject();
    auto registered = [](Actor* a) {
        for (const auto& r : *Manager().GetAllActors())
            if (r.Get() == a) return true;
        return false;
    };

    Actor* a = Manager().CreatEmptyActor(shownParent);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isNotGameActor);
    EXPECT_TRUE(registered(a));
    EXPECT_EQ(a->GetGameObject()->GetParent(), shownParent->GetGameObject());
    const engine::Transform* tr = a->GetGameObject()->GetTransform();
    EXPECT_EQ(tr->GetLocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(tr->GetLocalScale(), (engine::Vector3{1, 1, 1}));

    // Registration is decided at creation. Showing the parent afterwards does not add the actor to
    // the manager's list.
    Actor* b = Manager().CreatEmptyActor(hiddenParent);
    hiddenParent->ShowGameObject();
    EXPECT_FALSE(registered(b));

    EXPECT_EQ(Manager().CreatEmptyActor(nullptr), nullptr);
}

// ---- the marker ----

std::string PictureOf(Actor* actor) {
    const auto& sprite = actor->GetImage()->GetSprite();
    return sprite ? sprite->name : "";
}

void ToWorld(bool isInside) {
    // The flag changes before the actors are told, so whatever they read during the change already
    // belongs to the new world.
    GameDataController::GetInstance()->SetIsInside(isInside);
    if (isInside)
        ActorManager::GetInstance()->OnGameChangeToInsideWorld();
    else
        ActorManager::GetInstance()->OnGameChangeToOutsideWorld();
}

TEST_F(MemoryPointTest, InsideTheMarkerCoversTheFirstObjectOfItsCellInOrder) {
    // The order of preference is box, jet cube, flag. In the rows with two actors the one passed
    // over is added first, so the result cannot come from the order of creation. An actor that is
    // both pushable and a flag counts as a flag.
    const struct Case {
        const char* name;
        std::vector<std::vector<AbilityType>> cell;  // the actors in the marker's cell
        const char* picture;
        int covered;  // index into cell, -1 for none
    } cases[] = {
        {"a box", {{AbilityType::PUSHABLE}}, "memory_box_inside", 0},
        {"a flag, though pushable, as a flag",
         {{AbilityType::PUSHABLE, AbilityType::FLAG}},
         "memory_mark",
         0},
        {"a hidden pushable is not covered",
         {{AbilityType::PUSHABLE, AbilityType::PUSHABLEHIDEINSIDE}},
         "memory_inside",
         -1},
        {"a jet cube before a flag", {{AbilityType::FLAG}, {AbilityType::BOOM}}, "memory_jet", 1},
        {"a box before a jet cube",
         {{AbilityType::BOOM}, {AbilityType::PUSHABLE}},
         "memory_box_inside",
         1},
        {"an inside cube", {{AbilityType::CUBEINSIDE}}, "memory_cube_inside", 0},
        {"nothing", {}, "memory_inside", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPoints();
        StandOn(5, 2);
        Put();
        ASSERT_EQ(Points().size(), 1u);
        Actor* marker = Points()[0];
        std::vector<Actor*> actors;
        for (const auto& types : c.cell) {
            // The first type creates the actor and the others are added to the same one, so an
            // inner list stands for one object with several abilities.
            Actor* a = AddActor(types.front(), CentreOf(5, 2));
            for (size_t i = 1; i < types.size(); ++i)
                a->AddAbility(types[i]);
            actors.push_back(a);
        }
        // This box is one cell to the right and must stay visible, which shows that the marker
        // looks at its own cell alone.
        Actor* beside = AddActor(AbilityType::PUSHABLE, CentreOf(6, 2));

        ToWorld(true);
        EXPECT_EQ(PictureOf(marker), c.picture);
        // The covered object is hidden while the marker shows its picture. With covered at -1 no
        // index matches, so each actor must still be visible.
        for (size_t i = 0; i < actors.size(); ++i)
            EXPECT_EQ(actors[i]->IsShowingGameObject(), static_cast<int>(i) != c.covered) << i;
        EXPECT_TRUE(beside->IsShowingGameObject());

        ToWorld(false);
        for (Actor* a : actors)
            EXPECT_TRUE(a->IsShowingGameObject()) << "shown again in place";
        EXPECT_EQ(
            marker->GetAbility<twofold::MemoryPoint>(AbilityType::MEMORYPOINT)->GetActorBoom(),
            nullptr);
        // Objects left in the cell would be candidates for the next case's marker.
        for (Actor* a : actors)
            engine::DestroyImmediate(a->GetGameObject());
        engine::DestroyImmediate(beside->GetGameObject());
    }
}

TEST_F(MemoryPointTest, AFadedJetCubeIsPassedOverAndAFlyingOneUncovers) {
    StandOn(5, 2);
    Put();
    Actor* marker = Points()[0];
    auto* memory = marker->GetAbility<twofold::MemoryPoint>(AbilityType::MEMORYPOINT);
    Actor* faded = AddActor(AbilityType::BOOM, CentreOf(5, 2));
    // A faded jet cube is no candidate, so the marker goes on to the flag in the same cell and
    // leaves the cube as it is.
    faded->GetAbility<twofold::Boom>(AbilityType::BOOM)->SetIsFadedOut(true);
    Actor* flag = AddActor(AbilityType::FLAG, CentreOf(5, 2));
    ToWorld(true);
    EXPECT_EQ(PictureOf(marker), "memory_mark");
    EXPECT_TRUE(faded->IsShowingGameObject());
    EXPECT_FALSE(flag->IsShowingGameObject());
    ToWorld(false);
    // The flag is removed so that the cube, no longer faded, is the one object left to cover.
    engine::DestroyImmediate(flag->GetGameObject());

    // A covered cube shown again by its own flight: the marker lets it go.
    faded->GetAbility<twofold::Boom>(AbilityType::BOOM)->SetIsFadedOut(false);
    ToWorld(true);
    ASSERT_EQ(memory->GetActorBoom(), faded);
    EXPECT_FALSE(faded->IsShowingGameObject());
    // The check lets go of the cube only once it is visible again. While it is hidden the call
    // changes nothing, so it can be repeated.
    memory->CheckIsBoomFly();
    EXPECT_EQ(memory->GetActorBoom(), faded) << "still hidden: still covered";
    faded->ShowGameObject();
    memory->CheckIsBoomFly();
    EXPECT_EQ(memory->GetActorBoom(), nullptr);
    EXPECT_EQ(PictureOf(marker), "memory_inside");
}

TEST_F(MemoryPointTest, MarkerIsSolidInsideOnlyNeverMovesAndAHiddenOneIsInert) {
    StandOn(5, 2);
    Put();
    Actor* marker = Points()[0];
    auto* collision = marker->GetAbility<twofold::Collision>(AbilityType::COLLISION);
    auto* gravity = marker->GetAbility<twofold::Gravity>(AbilityType::GRAVITY);
    ASSERT_NE(collision, nullptr);
    ASSERT_NE(gravity, nullptr);
    // The marker has a gravity ability, yet it neither uses gravity nor lets its body move, so it
    // stays in its cell even in mid-air.
    EXPECT_FALSE(gravity->IsUseGravity());
    EXPECT_EQ(gravity->GetRigidbodyConstraints2D(), engine::RigidbodyConstraints2D::FREEZE_ALL);
    // Outside, the marker has no active collision and can be walked through; it becomes an
    // obstacle with the change to the inside world.
    EXPECT_FALSE(collision->IsEnable());
    ToWorld(true);
    EXPECT_TRUE(collision->IsEnable());
    ToWorld(false);
    EXPECT_FALSE(collision->IsEnable());

    // Hidden (free), it covers nothing.
    marker->HideGameObject();
    Actor* box = AddActor(AbilityType::PUSHABLE, CentreOf(5, 2));
    ToWorld(true);
    EXPECT_TRUE(box->IsShowingGameObject());
}

TEST_F(MemoryPointTest, PutDownPlaysOnceThenLoopsOutside) {
    StandOn(5, 2);
    Put();
    Actor* marker = Points()[0];
    const auto* animation =
        marker->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetCurSpriteName(), "memory_");
    // Frames run with the level flow held, so the level never starts.
    twofold::GameController::GetInstance()->SetEnabled(false);
    // The limit of 100 frames ends the loop if the first animation never gives way; the check
    // after it then reports the name.
    for (int i = 0; i < 100 && animation->GetCurSpriteName() == "memory_"; ++i)
        t.RunFrames(1);
    EXPECT_EQ(animation->GetCurSpriteName(), "memory_outside_");
    // The outside animation has three frames, and still playing after 50 more engine frames shows
    // that it did not stop at its end.
    t.RunFrames(50);
    EXPECT_TRUE(animation->IsPlaying()) << "the outside animation loops";
}

TEST_F(MemoryPointTest, RestartFreesEveryMarkerAndTheNextPutReusesTheFirst) {
    StandOn(5, 2);
    Put();
    StandOn(7, 2);
    Put();
    ASSERT_EQ(Points().size(), 2u);
    Actor* first = Points()[0];
    // Restart hides the markers without destroying them, which is why the pointer kept in first
    // can still be used below.
    ActorManager::GetInstance()->OnGameStateEnterRestart();
    for (Actor* a : Points())
        EXPECT_FALSE(a->IsShowingGameObject());
    // This clears the run's own data, so the next put starts from a fresh count.
    GameDataController::OnDestroyed();
    StandOn(9, 2);
    Put();
    EXPECT_TRUE(first->IsShowingGameObject());
    EXPECT_EQ(PosOf(first), CentreOf(9, 2));
    // Only the first free marker is taken; the second stays hidden until another put needs it.
    EXPECT_FALSE(Points()[1]->IsShowingGameObject());
}

}  // namespace
