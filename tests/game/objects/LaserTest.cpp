// Lasers in the game scene: the beam's reach, look and hit effect, the fire direction of each
// kind, the player's death in the beam, and the switch network turning a beam dark.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Laser.h"
#include "game/objects/Portal.h"
#include "game/objects/Switch.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateReborn.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::Laser;
using twofold::MathUtil;
using twofold::UIUtils;

constexpr float CELL = MathUtil::GIRD_LENGTH;
constexpr int LASER_COL = 10;
constexpr int LASER_ROW = 3;  // above the player's head, who stands in row 1

// World positions, because the beam's images are children of the emitter: their local positions
// could not be compared with the emitter's centre.
engine::Vector2 WorldOf(const engine::Image* image) {
    return UIUtils::GetWorldPosition(image->GetGameObject()->GetTransform());
}

// A null image counts as hidden, as a laser that has not needed its hit effect yet may have none.
// The whole hierarchy is asked, so an image under an inactive parent is hidden too.
bool IsShown(const engine::Image* image) {
    return image && image->GetGameObject()->ActiveInHierarchy();
}

// The game scene on map 99: a floor over row 0 and `records` on it, the player landed in row 1
// near the left edge, snapshots allowed.
class LaserTest : public ::testing::Test {
  protected:
    // The sprites are written before a test opens a scene, so that the lasers find their frames
    // when they are made. The member t is already constructed when this body runs.
    LaserTest() {
        twofold::GameData::isFinishAllTutorial = true;
        for (const char* prefix : {"laser_on_", "laser_ud_on_", "laser_", "laser_ud_",
                                   "laser_light_", "laser_ud_light_", "unlaser_"})
            twofold::test::WriteFrames(t, prefix, 3);
        for (const char* tail : {"laser_light", "laser_ud_light"})
            t.WriteSpritePng("Scene", tail, 27, 27, {255, 60, 60, 255});
    }

    // The floor is appended after the caller's records, so the lasers keep the order in which the
    // caller listed them. A failed ASSERT leaves only this function, not the test that called it.
    // Pointers to lasers, boxes and blocks are fetched anew after each call, since it opens a new
    // scene.
    void Open(std::vector<twofold::SpriteData> records) {
        twofold::MapData map;
        map.mapID = 99;
        map.memoryCount = 1;
        for (int col = 0; col < 18; ++col)
            records.push_back(twofold::test::Cell("m", col, 0, -56));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        player = twofold::GameController::GetInstance()->GetPlayer();
        ASSERT_NE(player, nullptr);
        // The player drops onto the floor first. The limit of 300 frames turns a player who never
        // lands into a failed test instead of an endless loop.
        for (int i = 0; i < 300 && !player->IsGrounded(); ++i)
            t.RunFrames(1);
        ASSERT_TRUE(player->IsGrounded());
        page = twofold::GameController::GetUIPageScene();
        ASSERT_NE(page, nullptr);
    }

    static twofold::SpriteData LaserAt(const char* name, int col, int row, int angle,
                                       const char* config = "") {
        // The angle means different things for the two kinds: laser_01 fires right at 180 and left
        // at 0, laser_ud_01 up at 0 and down at 180. The config is the id by which a switch finds
        // the laser.
        twofold::SpriteData laser = twofold::test::Cell(name, col, row, -57);
        laser.angle = angle;
        laser.config = config;
        return laser;
    }
    static engine::Vector2 CentreOf(const Laser* laser) {
        return UIUtils::GetWorldPosition(laser->GetActor()->GetGameObject()->GetTransform());
    }

    // The lasers of the scene in placing order.
    static std::vector<Laser*> Lasers() {
        // Null entries are skipped, so an index matches the placing order as long as no laser has
        // been destroyed.
        std::vector<Laser*> lasers;
        for (const auto& actor :
             twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::LASER))
            if (actor) lasers.push_back(actor->GetAbility<Laser>(AbilityType::LASER));
        return lasers;
    }

    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
    twofold::UIPageScene* page = nullptr;
};

// Runs a horizontal and an upward laser against no block and blocks one, two and three cells off.
// Those distances cover the cases of the look: no hit, a beam of no length, a head alone, and a
// head with a tail.
TEST_F(LaserTest, TheBeamStopsAtTheFirstBlockAndItsEffectGlowsHalfACellBeforeTheHit) {
    struct Case {
        const char* sprite;
        int angle;
        int dx, dy;  // the beam's direction in cells
    };
    for (const Case kind : {Case{"laser_01", 180, 1, 0}, Case{"laser_ud_01", 0, 0, 1}}) {
        // Blocks `gap` cells off (0: none within reach), in the beam's direction.
        for (const int gap : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(kind.sprite) + ", block " + std::to_string(gap));
            // Eight scenes are opened within one test, so the process-wide game state is reset
            // before each.
            twofold::test::ResetGameProcessState();
            std::vector<twofold::SpriteData> records{
                LaserAt(kind.sprite, LASER_COL, LASER_ROW, kind.angle)};
            if (gap > 0)
                records.push_back(twofold::test::Cell("m", LASER_COL + gap * kind.dx,
                                                      LASER_ROW + gap * kind.dy, -56));
            Open(records);
            t.RunFrames(2);
            ASSERT_EQ(Lasers().size(), 1u);
            Laser* laser = Lasers().front();
            // The length runs from the emitter's edge to the near face of the block, which takes
            // half a cell off at both ends: a block 3 cells off gives 324 - 54 - 54 = 216 px, one
            // next to the emitter 0. With nothing hit it is the full reach of 20 cells, 2160 px.
            const float expectedL = gap == 0 ? 2160.0f : (gap - 1) * CELL;
            // The level page's right border stands within 20 cells: out of the way.
            const engine::RaycastHit2D& first = laser->GetRaycastHit2D();
            // Only the pass without a block can meet this border. Its collider is turned off and a
            // frame is run, so that the laser casts again; the hit is then read anew below.
            if (gap == 0 && first.gameObject && first.gameObject->GetName() == "ColliderRight") {
                first.collider->SetEnabled(false);
                t.RunFrames(1);
            }
            EXPECT_NEAR(laser->GetLaserLength(laser->GetRaycastHit2D()), expectedL, 1.0f);

            engine::Image* head = laser->GetImageLasterHead();
            engine::Image* tail = laser->GetImageLasterTail();
            ASSERT_TRUE(head && tail);
            const engine::Vector3 headScale = head->GetTransform()->GetLocalScale();
            const float headAlong = kind.dx ? headScale.x : headScale.y;
            // The head grows to one cell at most and the tail takes the rest. Gap 1 gives a head
            // scale of 0, gap 2 a scale of 1, and gap 3 a scale of 1 with a tail of 216 - 108 =
            // 108 px.
            EXPECT_NEAR(headAlong, std::min(expectedL, CELL) / CELL, 0.02f);
            // The head stays active even at gap 1, where its scale is about 0.
            EXPECT_TRUE(IsShown(head));
            // What shows of the tail (physics noise may leave a sliver at exactly one cell).
            const engine::Vector3 tailScale = tail->GetTransform()->GetLocalScale();
            // The tail is scaled along the beam, with scale 1 covering one cell; at full reach it
            // is (2160 - 108) / 108 = 19. A hidden tail counts as 0, whatever scale it still
            // holds.
            const float tailShown = IsShown(tail) ? (kind.dx ? tailScale.x : tailScale.y) : 0.0f;
            EXPECT_NEAR(tailShown * CELL, std::max(expectedL - CELL, 0.0f), 1.0f);
            // The head begins at the emitter's edge on the beam side.
            const engine::Vector2 origin = CentreOf(laser);
            const engine::Vector2 headAt = WorldOf(head);
            EXPECT_NEAR(headAt.x, origin.x + kind.dx * Laser::BEAM_EDGE, 0.5f);
            EXPECT_NEAR(headAt.y, origin.y + kind.dy * Laser::BEAM_EDGE, 0.5f);

            engine::Image* effect = laser->GetImageHitEffect();
            // The effect needs a hit and at least one free cell to glow in. At gap 0 nothing is
            // hit; at gap 1 the block touches the emitter, which the laser reports as close.
            const bool isEffectShown = gap >= 2;
            EXPECT_EQ(IsShown(effect), isEffectShown);
            EXPECT_EQ(laser->GetIsRaycasterClose(), gap == 1);
            if (isEffectShown) {
                // Centred on the cell before the block, on the beam's line.
                const engine::Vector2 at = WorldOf(effect);
                // Measured from the emitter's centre: for gap 3 the block is 324 px away and the
                // effect 216 px, in the middle of the last free cell.
                EXPECT_NEAR(at.x, origin.x + kind.dx * (gap - 1) * CELL, 1.0f);
                EXPECT_NEAR(at.y, origin.y + kind.dy * (gap - 1) * CELL, 1.0f);
            }
            // Each image is made once, and the beam images come first among the children.
            t.RunFrames(3);
            // The same pointers after more frames show that the images are reused. The child count
            // would also give away a second set: two beam images, plus the effect if it was made.
            EXPECT_EQ(laser->GetImageLasterHead(), head);
            EXPECT_EQ(laser->GetImageHitEffect(), effect);
            EXPECT_EQ(laser->GetActor()->GetGameObject()->GetTransform()->ChildCount(),
                      effect ? 3 : 2);
        }
    }
}

// The beam and its effect follow each change of what the cast meets or of where it starts.
TEST_F(LaserTest, TheBeamFollowsABlockMovedIntoItRemovedAgainAndTheEmitterMovedOrTurnedOff) {
    // Fired right at a block three cells off; a spare block waits two rows higher.
    Open({LaserAt("laser_01", LASER_COL, LASER_ROW, 180),
          twofold::test::Cell("m", LASER_COL + 3, LASER_ROW, -56),
          twofold::test::Cell("m", LASER_COL + 2, LASER_ROW + 2, -56)});
    t.RunFrames(2);
    ASSERT_EQ(Lasers().size(), 1u);
    Laser* laser = Lasers().front();
    Actor* spare = nullptr;
    // The spare block is found by its row: nothing else was placed in LASER_ROW + 2. This has to
    // happen before it is moved, as it then shares its row with the first block.
    for (const auto& actor :
         twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::COLLISION))
        if (actor && MathUtil::GetGirdY(actor.Get()) == LASER_ROW + 2) spare = actor.Get();
    ASSERT_NE(spare, nullptr);
    // The beam `length` px long from the emitter's edge, its effect glowing at its end.
    auto expectBeam = [&](float length, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(laser->GetLaserLength(laser->GetRaycastHit2D()), length, 1.0f);
        const engine::Image* head = laser->GetImageLasterHead();
        const engine::Image* tail = laser->GetImageLasterTail();
        const engine::Image* effect = laser->GetImageHitEffect();
        // A failed ASSERT leaves just this lambda, and the test goes on to its next step;
        // SCOPED_TRACE names the step that failed.
        ASSERT_TRUE(IsShown(head) && IsShown(tail) && IsShown(effect));
        const engine::Vector2 origin = CentreOf(laser);
        EXPECT_NEAR(WorldOf(head).x, origin.x + Laser::BEAM_EDGE, 0.5f);
        EXPECT_NEAR(WorldOf(head).y, origin.y, 0.5f);
        EXPECT_NEAR(tail->GetTransform()->GetLocalScale().x * CELL, length - CELL, 1.0f);
        // The length counts from the edge, yet the effect lies that far from the centre: the half
        // cell from centre to edge and the half cell from the effect to the block cancel out.
        EXPECT_NEAR(WorldOf(effect).x, origin.x + length, 1.0f);
        EXPECT_NEAR(WorldOf(effect).y, origin.y, 1.0f);
    };
    expectBeam(2 * CELL, "the first block");

    // The spare block now stands 2 cells from the emitter, before the one at 3, so the beam
    // shrinks from 216 to 108 px. Two frames are run after each change before the beam is read.
    UIUtils::SetPosition(spare->GetRectTransform(),
                         MathUtil::GetScreenPosByGirdPos(LASER_COL + 2, LASER_ROW).XY());
    t.RunFrames(2);
    expectBeam(CELL, "the spare block moved into the beam");

    // An inactive object no longer stops the cast, so the beam reaches the first block again.
    spare->GetGameObject()->SetActive(false);
    t.RunFrames(2);
    expectBeam(2 * CELL, "the spare block gone");

    // The emitter goes from column 10 to 9 while the block stays at 13: 4 cells between the
    // centres, 3 cells of beam.
    UIUtils::SetPosition(laser->GetActor()->GetRectTransform(),
                         MathUtil::GetScreenPosByGirdPos(LASER_COL - 1, LASER_ROW).XY());
    t.RunFrames(2);
    expectBeam(3 * CELL, "the emitter a cell further back");

    // Turning off must hide the effect as well as the beam; turning on again must give the same
    // length, as neither the emitter nor the block has moved.
    laser->SetIsOn(false);
    t.RunFrames(2);
    EXPECT_FALSE(IsShown(laser->GetImageLasterHead()));
    EXPECT_FALSE(IsShown(laser->GetImageLasterTail()));
    EXPECT_FALSE(IsShown(laser->GetImageHitEffect()));
    laser->SetIsOn(true);
    t.RunFrames(2);
    expectBeam(3 * CELL, "turned on again");
}

// A beam kept while nothing moves on it still meets what physics brings in and lets through
// what leaves (a pushed box, a box taken away, the walking player) and scrolls with the level.
TEST_F(LaserTest, AKeptBeamMeetsAPushedBoxLetsARemovedOneThroughHitsTheWalkingPlayerAndScrolls) {
    // From row 4 down to the floor in row 0 the beam is 3 cells long. A box in row 1 shortens it
    // to 2 cells.
    constexpr int BEAM_COL = 6;  // fired down from row 4 onto the floor; the player starts left
    const auto holdRight = [] {
        // Keys are injected and stay down until released, so earlier ones are let go first.
        engine::Input::InjectReleaseAll();
        engine::Input::InjectKey(twofold::GameData::KeyCode_Right, true);
    };
    const auto boxObject = [] {
        const auto& boxes =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE);
        return boxes.empty() ? nullptr : boxes.front()->GetGameObject();
    };
    {
        SCOPED_TRACE("a box pushed under the beam");
        // The box starts in column 4, between the player and the beam in column 6, so walking
        // right pushes it in.
        Open({LaserAt("laser_ud_01", BEAM_COL, 4, 180), twofold::test::Cell("box_a", 4, 1, -57)});
        t.RunFrames(30);
        Laser* laser = Lasers().front();
        EXPECT_NEAR(laser->GetLaserLength(laser->GetRaycastHit2D()), 3 * CELL, 1.0f);
        engine::GameObject* box = boxObject();
        ASSERT_NE(box, nullptr);
        holdRight();
        // Waits for the hit itself and not for a fixed time, because the walk and the push take a
        // number of frames that the test does not know.
        EXPECT_TRUE(t.RunFramesUntilAtMost(
            [&] { return laser->GetRaycastHit2D().gameObject == box; }, 600));
        engine::Input::InjectReleaseAll();
        // 2.5 cells lies between the 2 cells down to the box and the 3 down to the floor, which
        // leaves room for a box that is not quite settled.
        EXPECT_LT(laser->GetLaserLength(laser->GetRaycastHit2D()), 2.5f * CELL);
    }
    {
        SCOPED_TRACE("a box taken from under the beam");
        twofold::test::ResetGameProcessState();
        twofold::GameData::isFinishAllTutorial = true;
        Open({LaserAt("laser_ud_01", BEAM_COL, 4, 180),
              twofold::test::Cell("box_a", BEAM_COL, 1, -57)});
        t.RunFrames(30);
        Laser* laser = Lasers().front();
        engine::GameObject* box = boxObject();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(laser->GetRaycastHit2D().gameObject, box);
        // The box is removed while the beam rests on it and nothing else moves, so the laser has
        // to notice the loss by itself. The frames that follow give the removal time to take
        // effect.
        engine::Destroy(box);
        t.RunFrames(2);
        EXPECT_TRUE(laser->GetRaycastHit2D());
        EXPECT_NEAR(laser->GetLaserLength(laser->GetRaycastHit2D()), 3 * CELL, 1.0f);
    }
    {
        SCOPED_TRACE("the player walking into the beam");
        twofold::test::ResetGameProcessState();
        twofold::GameData::isFinishAllTutorial = true;
        Open({LaserAt("laser_ud_01", BEAM_COL, 4, 180)});
        t.RunFrames(30);
        // A count of 0 after 30 frames shows that the player was out of the beam at first, so the
        // later death comes from walking into it.
        ASSERT_EQ(page->GetDeathCount(), 0);
        holdRight();
        EXPECT_TRUE(t.RunFramesUntilAtMost([&] { return page->GetDeathCount() == 1; }, 600));
        engine::Input::InjectReleaseAll();
    }
    {
        SCOPED_TRACE("the level scrolled under a kept beam");
        twofold::test::ResetGameProcessState();
        twofold::GameData::isFinishAllTutorial = true;
        Open({LaserAt("laser_01", LASER_COL, LASER_ROW, 180),
              twofold::test::Cell("m", LASER_COL + 3, LASER_ROW, -56)});
        t.RunFrames(2);
        engine::Transform* space = engine::Physics2D::Get().GetSpaceRoot();
        ASSERT_NE(space, nullptr);
        // Moves the whole physics space under a beam that has no other reason to change. The beam
        // must go along with the level and not stay at its old place on the screen.
        space->SetPosition(space->GetPosition() + engine::Vector3{1000.0f, 200.0f, 0.0f});
        // The camera eases the level back; read once it stands still.
        bool isStill = false;
        for (int frame = 0; frame < 600 && !isStill; ++frame) {
            const engine::Vector3 before = space->GetPosition();
            t.RunFrames(1);
            // Still means exactly the same position before and after one frame. The limit of 600
            // frames ends the loop if the camera never settles.
            isStill = space->GetPosition() == before;
        }
        EXPECT_TRUE(isStill);
        const Laser* laser = Lasers().front();
        const engine::Vector2 origin = CentreOf(laser);
        const engine::RaycastHit2D& hit = laser->GetRaycastHit2D();
        ASSERT_TRUE(hit);
        // MULTCOUNT turns physics units into px. The near face of the block 3 cells off is 2.5
        // cells from the emitter's centre.
        EXPECT_NEAR(hit.point.x * MathUtil::MULTCOUNT, origin.x + 2.5f * CELL, 1.0f);
        // With GetIsNumb2Ray set, the hit point lies 10 px below the beam's line. The effect is
        // still expected on the line itself, as checked below.
        EXPECT_NEAR(hit.point.y * MathUtil::MULTCOUNT,
                    origin.y - (laser->GetIsNumb2Ray() ? 10.0f : 0.0f), 1.0f);
        EXPECT_NEAR(WorldOf(laser->GetImageHitEffect()).x, origin.x + 2 * CELL, 1.0f);
        EXPECT_NEAR(WorldOf(laser->GetImageHitEffect()).y, origin.y, 1.0f);
    }
}

// Both kinds turn clockwise by quarters but start apart: LASER goes left, up, right, down, and
// LASERUPDOWN up, right, down, left. Negative angles are brought into one turn before they are
// stored: -90 + 360 = 270 and -450 + 720 = 270. An angle between the quarters, such as 45, is kept
// as it is and fires like 0.
TEST_F(LaserTest, FireDirectionFollowsTheAngleAndTheKind) {
    Open({});
    struct Case {
        AbilityType kind;
        float angle;
        engine::Vector2 dir;
        float storedAngle;
    };
    const engine::Vector2 LEFT{-1, 0}, RIGHT{1, 0}, UP{0, 1}, DOWN{0, -1};
    using enum AbilityType;
    const Case cases[] = {
        {LASER, 0, LEFT, 0},
        {LASER, 90, UP, 90},
        {LASER, 180, RIGHT, 180},
        {LASER, 270, DOWN, 270},
        {LASER, -90, DOWN, 270},
        {LASER, 45, LEFT, 45},
        {LASERNOTRIGGER, 90, UP, 90},
        {LASERUPDOWN, 0, UP, 0},
        {LASERUPDOWN, 90, RIGHT, 90},
        {LASERUPDOWN, 180, DOWN, 180},
        {LASERUPDOWN, 270, LEFT, 270},
        {LASERUPDOWN, -450, LEFT, 270},
        {LASERUPDOWNNOTRIGGER, 180, DOWN, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.angle));
        Actor* actor = UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        // The angle comes before the ability, since the direction is read right after adding it,
        // with no frame in between.
        actor->SetAngle(c.angle);
        actor->AddAbility(c.kind);
        // Asked for as LASER whatever kind was added: the other three kinds must be found under it
        // too.
        const Laser* laser = actor->GetAbility<Laser>(AbilityType::LASER);
        ASSERT_NE(laser, nullptr);
        EXPECT_EQ(laser->GetFireDir(), c.dir);
        EXPECT_EQ(actor->GetAngle(), c.storedAngle);
        // The two kinds named NOTRIGGER are the ones that must not get the TRIGGER ability.
        const bool hasTrigger = c.kind == LASER || c.kind == LASERUPDOWN;
        EXPECT_EQ(actor->IsExistAbility(TRIGGER), hasTrigger);
        engine::DestroyImmediate(actor->GetGameObject());
    }
}

TEST_F(LaserTest, EachKindShowsItsOwnTurnOnFramesThenLoopsItsBody) {
    Open({LaserAt("laser_01", LASER_COL, LASER_ROW, 180),
          LaserAt("laser_ud_01", LASER_COL + 2, LASER_ROW, 0)});
    const std::vector<Laser*> lasers = Lasers();
    ASSERT_EQ(lasers.size(), 2u);
    struct Case {
        const char* turnOn;
        const char* body;
        const char* tail;
    } cases[] = {{"laser_on_", "laser_", "laser_light"},
                 {"laser_ud_on_", "laser_ud_", "laser_ud_light"}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].turnOn);
        auto* animation =
            lasers[i]->GetActor()->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
        ASSERT_NE(animation, nullptr);
        // Open has run frames until the player landed, and that is long enough for the turn-on
        // frames to end and the loop to begin.
        EXPECT_EQ(animation->GetCurSpriteName(), cases[i].body) << "the turn-on frames ended";
        EXPECT_EQ(lasers[i]->GetImageLasterTail()->GetGameObject()->GetName(), cases[i].tail);
        // Turning off plays the turn-on frames backwards, turning on plays them forwards. No frame
        // is run between the calls and the checks, so SetIsOn itself must switch the animation and
        // hide the beam.
        lasers[i]->SetIsOn(false);
        EXPECT_EQ(animation->GetCurSpriteName(), cases[i].turnOn);
        EXPECT_TRUE(animation->GetIsReverse());
        EXPECT_FALSE(IsShown(lasers[i]->GetImageLasterHead()));
        lasers[i]->SetIsOn(true);
        EXPECT_EQ(animation->GetCurSpriteName(), cases[i].turnOn);
        EXPECT_FALSE(animation->GetIsReverse());
    }
}

// A beam along row 1 meets the player from the right.
TEST_F(LaserTest, ThePlayerInTheBeamDiesOnce) {
    // What a hit does depends on the state of the game: with a snapshot it starts a rewind,
    // without one it takes the health point. While a portal waits or the player is being reborn it
    // does nothing.
    enum class Setup { Snapshot, NoSnapshot, PortalWaits, RebornNoSnapshot };
    const struct {
        const char* name;
        Setup setup;  // the health point left, counted deaths, a rewind started
        int deaths;
        int health;
        bool rewinds;
    } cases[] = {
        {"with a snapshot: a rewind", Setup::Snapshot, 1, 0, true},
        {"without: the health point", Setup::NoSnapshot, 1, 0, false},
        {"the portal waits: nothing", Setup::PortalWaits, 0, MathUtil::HEALTH, false},
        {"reborn, no snapshot: nothing", Setup::RebornNoSnapshot, 0, MathUtil::HEALTH, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        twofold::GameData::isFinishAllTutorial = true;
        // Fired away from the player until the case is set up.
        Open({LaserAt("laser_01", LASER_COL, 1, 180)});
        auto* data = twofold::GameDataController::GetInstance();
        if (c.setup == Setup::Snapshot) data->SaveScene("memory_outside_01");
        // Makes sure that the case starts as named. A snapshot left over or not written would lead
        // to the wrong kind of death.
        ASSERT_EQ(data->IsExisSaveScene(), c.setup == Setup::Snapshot);
        if (c.setup == Setup::PortalWaits) {
            Actor* portal = UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
            portal->AddAbility(AbilityType::PORTAL);
            portal->GetAbility<twofold::Portal>(AbilityType::PORTAL)->SetIsWait(true);
        }
        t.RunFrames(2);
        ASSERT_EQ(page->GetDeathCount(), 0);
        Laser* laser = Lasers().front();
        // At 180 the beam points right, away from the player; 0 turns it left along row 1, where
        // the player stands.
        laser->GetActor()->SetAngle(0.0f);
        if (c.setup == Setup::RebornNoSnapshot) {
            // The beam's ticks while the player is reborn (the state ends at its own tick).
            player->GetStateMachine()->ChangeState(twofold::PlayerStateReborn::GetInstance());
            // The laser is ticked by hand, as a whole frame would also tick the player and end the
            // reborn state. Five ticks show that the beam keeps sparing the player while the state
            // lasts.
            for (int i = 0; i < 5; ++i)
                laser->Tick();
        } else {
            // The beam stays on the player for ten frames, so a death counted per frame would give
            // more than the 1 expected.
            t.RunFrames(10);
        }
        EXPECT_EQ(page->GetDeathCount(), c.deaths);
        EXPECT_EQ(player->GetHealth(), c.health);
        EXPECT_EQ(data->GetIsReadScene(), c.rewinds);
        // The beam does reach the player in every case, so a missing death comes from the player's
        // or the portal's state and not from a beam that missed.
        EXPECT_TRUE(Laser::IsRaycastHitPlayer(laser->GetRaycastHit2D()));
        if (c.setup == Setup::RebornNoSnapshot) {
            // Once reborn, the beam takes the point and counts one death.
            t.RunFrames(10);
            EXPECT_EQ(page->GetDeathCount(), 1);
            EXPECT_EQ(player->GetHealth(), 0);
        }
    }
}

// The upward laser of a plate's id goes dark like the horizontal one.
TEST_F(LaserTest, ASwitchOnAtStartDarkensItsLaserButNotALaserWithoutTrigger) {
    // All three lasers share the id 5 with the switch. Only the middle one, of the kind without a
    // trigger, must ignore it.
    Open({LaserAt("laser_01", LASER_COL, LASER_ROW, 180, "5"),
          LaserAt("unlaser_01", LASER_COL, LASER_ROW + 2, 180, "5"),
          LaserAt("laser_ud_01", LASER_COL + 4, 1, 0, "5")});
    const std::vector<Laser*> lasers = Lasers();
    ASSERT_EQ(lasers.size(), 3u);
    Actor* swActor = UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
    // The switch is added after the scene has opened, so its start and restart are called by hand
    // below. Its id is the part before the semicolon, matching the lasers' config.
    swActor->SetConfig("5;1");
    swActor->AddAbility(AbilityType::SWITCH);
    auto* sw = swActor->GetAbility<twofold::Switch>(AbilityType::SWITCH);
    // The level start, then a restart: the switch ends on both times.
    for (const bool isRestart : {false, true}) {
        SCOPED_TRACE(isRestart ? "restart" : "start");
        if (isRestart)
            sw->OnGameStateEnterRestart();
        else
            sw->OnGameStateEnterStart();
        t.RunFrames(3);
        // A switch that is on means a dark laser. The flag, the head and the effect are checked
        // apart, as a laser could be off and still leave its images showing.
        for (const Laser* dark : {lasers[0], lasers[2]}) {
            EXPECT_FALSE(dark->GetIsOn());
            EXPECT_FALSE(IsShown(dark->GetImageLasterHead()));
            EXPECT_FALSE(IsShown(dark->GetImageHitEffect()));
        }
        // Shows that the others went dark because of their kind, since this one has the same id
        // and was lit throughout.
        EXPECT_TRUE(lasers[1]->GetIsOn());
        EXPECT_TRUE(IsShown(lasers[1]->GetImageLasterHead()));
    }
    // The reverse way: with the switch off, the two dark lasers must be lit again after a single
    // frame.
    sw->TurnOff(false);
    t.RunFrames(1);
    for (const Laser* lit : {lasers[0], lasers[2]}) {
        EXPECT_TRUE(lit->GetIsOn());
        EXPECT_TRUE(IsShown(lit->GetImageLasterHead()));
    }
}

}  // namespace
