/*
 * Checks which contact and overlap events the 2D physics world sends while colliders meet, rest,
 * change and part. Each test creates a TestEngine first, then builds boxes and bodies and hangs
 * probes on them that append lines such as "box.ContactEnter:ground" (receiver, event, other
 * party) to a log vector. Running frames steps the world and fills the log; the test then counts
 * lines or compares the whole log. Clearing the log between phases limits a count to the frames
 * that follow. Positions are box centres, so a box of height 100 at y 60 has its bottom edge at
 * 10.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using engine::Vector2;
using twofold::test::Count;
using twofold::test::MakeBody;
using twofold::test::MakeBox;
using twofold::test::PhysicsProbe;
using twofold::test::TestEngine;

namespace {

// A frozen dynamic sensor (a bubble, a plate) resting inside a static tile.
struct SensorOnTile {
    // Both probes write here through its address, so an instance has to stay where it was built: a
    // copy's log would receive nothing.
    std::vector<std::string> log;
    Rigidbody2D* sensor = nullptr;
    GameObject* tile = nullptr;

    // The tile spans y -54 to 54 and the sensor 20 to 60, so they overlap by 34 from the start and
    // the first frame already raises the enter.
    SensorOnTile() {
        tile = MakeBox("tile", 0, 0, 108, 108);
        tile->AddComponent<PhysicsProbe>(&log, "tile");
        sensor = MakeBody("sensor", 0, 40, 80, 40);
        // The body stays dynamic, which is what lets it pair with a static tile, yet neither
        // gravity nor a push can carry it out of the overlap.
        sensor->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
        sensor->GetComponent<BoxCollider2D>()->SetTrigger(true);
        sensor->GetGameObject()->AddComponent<PhysicsProbe>(&log, "sensor");
    }
    BoxCollider2D* Box() const { return sensor->GetComponent<BoxCollider2D>(); }
};

}  // namespace

TEST(ColliderEvents, ContactEntersOnceThenStaysEveryStepOnBothSides) {
    TestEngine t;
    std::vector<std::string> log;
    Rigidbody2D* box = MakeBody("box", 0, 60, 100, 100);
    auto* boxProbe = box->GetGameObject()->AddComponent<PhysicsProbe>(&log, "box");
    GameObject* ground = MakeBox("ground", 0, -50, 500, 100);
    ground->AddComponent<PhysicsProbe>(&log, "ground");
    // The box starts 10 above the ground's top edge at 0, so these frames cover both the short
    // fall and the landing.
    t.RunFrames(30);
    EXPECT_EQ(Count(log, "box.ContactEnter:ground"), 1);
    EXPECT_EQ(Count(log, "ground.ContactEnter:box"), 1);
    // Normal from the other party toward the receiver: the ground pushes the box up.
    EXPECT_NEAR(boxProbe->lastNormal.y, 1.0f, 1e-4f);
    // The frame of landing is not pinned down, so the stays so far serve as a baseline. Five more
    // frames must add exactly five, one per frame, and the ground must have reached the same total
    // as the box.
    const int stays = Count(log, "box.ContactStay:ground");
    t.RunFrames(5);
    EXPECT_EQ(Count(log, "box.ContactStay:ground"), stays + 5);
    EXPECT_EQ(Count(log, "ground.ContactStay:box"), stays + 5);
    EXPECT_EQ(Count(log, "box.ContactExit:ground"), 0);
}

TEST(ColliderEvents, FrozenSensorSensesAStaticTileAndStaticPairsStaySilent) {
    TestEngine t;
    SensorOnTile s;
    std::vector<std::string> quiet;
    GameObject* a = MakeBox("a", 500, 0, 108, 108);
    a->AddComponent<PhysicsProbe>(&quiet, "a");
    // Spans x 496 to 604 against 446 to 554 for the other box, an overlap of 58. Neither has a
    // Rigidbody2D, so even with one of them a trigger the pair must report nothing.
    GameObject* b = MakeBox("b", 550, 0, 108, 108);
    b->GetComponent<BoxCollider2D>()->SetTrigger(true);
    // Frame 1 gives the enter, frames 2 and 3 the stays: hence one enter and two stays below.
    t.RunFrames(3);
    EXPECT_EQ(Count(s.log, "sensor.OverlapEnter:tile"), 1);
    EXPECT_EQ(Count(s.log, "tile.OverlapEnter:sensor"), 1);
    EXPECT_EQ(Count(s.log, "sensor.OverlapStay:tile"), 2);
    EXPECT_TRUE(quiet.empty());
    // Static sensor against the dynamic sensor: sensor pairs report too.
    s.tile->GetComponent<BoxCollider2D>()->SetTrigger(true);
    s.log.clear();
    // The switch to trigger happens mid-overlap, and the pair has to carry on with a stay instead
    // of ending and starting over.
    t.RunFrames(1);
    EXPECT_EQ(Count(s.log, "sensor.OverlapStay:tile"), 1);
    EXPECT_EQ(Count(s.log, "sensor.OverlapExit:tile"), 0);
}

TEST(ColliderEvents, ResizingOrMovingATriggerWhileOverlappedRaisesNoExit) {
    TestEngine t;
    SensorOnTile s;
    t.RunFrames(1);
    // The shape changes before every frame but never leaves the tile: at i = 5 it is 85 by 35 with
    // its centre at y 35, spanning 17.5 to 52.5. The log is not cleared, so the single enter is
    // the one from the frame before the loop, and the six passes give six stays.
    for (int i = 0; i < 6; ++i) {
        s.Box()->SetSize({80.0f + i, 40.0f - i});
        s.Box()->SetOffset({0.0f, -static_cast<float>(i)});
        t.RunFrames(1);
    }
    EXPECT_EQ(Count(s.log, "sensor.OverlapEnter:tile"), 1);
    EXPECT_EQ(Count(s.log, "sensor.OverlapExit:tile"), 0);
    EXPECT_EQ(Count(s.log, "sensor.OverlapStay:tile"), 6);
}

TEST(ColliderEvents, LeavingTheWorldSendsExitAndComingBackSendsEnter) {
    enum class How { DisableCollider, DeactivateObject, DestroyObject };
    // Every way of leaving gets a new engine and scene, so no pair or log line carries over from
    // the case before.
    for (How how : {How::DisableCollider, How::DeactivateObject, How::DestroyObject}) {
        SCOPED_TRACE(static_cast<int>(how));
        TestEngine t;
        SensorOnTile s;
        t.RunFrames(1);
        s.log.clear();
        if (how == How::DisableCollider) s.Box()->SetEnabled(false);
        if (how == How::DeactivateObject) s.sensor->GetGameObject()->SetActive(false);
        if (how == How::DestroyObject) {
            // No frame runs between this call and the check, so the exit has to be delivered
            // inside the call. Comparing the whole log also shows that the destroyed side hears
            // nothing itself.
            engine::DestroyImmediate(s.sensor->GetGameObject());
            // The departing collider is gone: the other party hears of it at once.
            EXPECT_EQ(s.log, std::vector<std::string>{"tile.OverlapExit:sensor"});
            // The sensor pointer must not be used after the destruction, and there is nothing left
            // to bring back.
            continue;
        }
        // Unlike destruction, disabling and deactivating are checked after the next frame, which
        // must bring one exit and no stay beside it.
        t.RunFrames(1);
        EXPECT_EQ(Count(s.log, "tile.OverlapExit:sensor"), 1);
        EXPECT_EQ(Count(s.log, "tile.OverlapStay:sensor"), 0);
        s.log.clear();
        if (how == How::DisableCollider) s.Box()->SetEnabled(true);
        if (how == How::DeactivateObject) s.sensor->GetGameObject()->SetActive(true);
        t.RunFrames(1);
        EXPECT_EQ(Count(s.log, "tile.OverlapEnter:sensor"), 1);
        EXPECT_EQ(Count(s.log, "sensor.OverlapEnter:tile"), 1);
    }
}

TEST(ColliderEvents, TriggerSwitchedWhileTouchingChangesTheKindOfEvent) {
    TestEngine t;
    SensorOnTile s;
    t.RunFrames(1);
    s.log.clear();
    s.Box()->SetTrigger(false);
    // One frame both closes the overlap pair and opens a contact pair for the same two colliders.
    // The frozen body is not pushed out, so they still touch when the kind changes.
    t.RunFrames(1);
    EXPECT_EQ(Count(s.log, "sensor.OverlapExit:tile"), 1);
    EXPECT_EQ(Count(s.log, "sensor.ContactEnter:tile"), 1);
}

TEST(ColliderEvents, BodiesMadeInAContactHookJoinAfterTheStep) {
    TestEngine t;
    std::vector<std::string> log;
    Rigidbody2D* box = MakeBody("box", 0, 55, 100, 100);
    auto* probe = box->GetGameObject()->AddComponent<PhysicsProbe>(&log, "box");
    MakeBox("ground", 0, -50, 500, 100);
    Rigidbody2D* spawned = nullptr;
    // The hook captures locals by reference, so it may run only while this test's variables are
    // alive. It fires from within a frame, but once the step itself is over, which is why creating
    // bodies and resizing colliders is allowed here.
    probe->onContactEnter = [&](const engine::Collision2D&) {
        EXPECT_FALSE(Physics2D::Get().IsStepping());
        spawned = MakeBody("spawned", 0, 300, 50, 50);
        // Changes to the colliders in touch are taken in too.
        box->GetComponent<BoxCollider2D>()->SetSize({90.0f, 100.0f});
    };
    t.RunFrames(8);
    ASSERT_NE(spawned, nullptr);
    // Taken after the landing, so the spawned body is already counted. An equal count one frame
    // later shows that no further body joins, and the drop below 300 shows that the new one is
    // really simulated.
    const int bodies = Physics2D::Get().BodyCount();
    t.RunFrames(1);
    EXPECT_EQ(Physics2D::Get().BodyCount(), bodies);
    EXPECT_LT(spawned->GetTransform()->GetPosition().y, 300.0f);
    EXPECT_EQ(Count(log, "box.ContactExit:ground"), 0);
}

TEST(ColliderEvents, CollisionMatrixAndRuntimeLayerChanges) {
    TestEngine t;
    Physics2D& world = Physics2D::Get();
    // Set as (9, 8) and read back below as (8, 9): the matrix is symmetric, so the order of the
    // layers does not matter.
    world.SetLayerCollision(9, 8, false);
    std::vector<std::string> log;
    Rigidbody2D* player = MakeBody("player", 0, 60, 70, 88);
    player->GetGameObject()->SetLayer(9);
    player->GetGameObject()->AddComponent<PhysicsProbe>(&log, "player");
    player->SetGravityScale(0.0f);
    // With gravity off, the player drifts down slowly from 16 above the ground and sinks into it,
    // as the two layers ignore each other. That gives the overlap the layer change below depends
    // on.
    player->SetVelocity({0.0f, -0.5f});
    GameObject* ground = MakeBox("ground", 0, -50, 500, 100);
    ground->SetLayer(8);
    t.RunFrames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(world.GetLayerCollision(8, 9));
    // Moving the tile to a colliding layer while they overlap starts the pair.
    ground->SetLayer(0);
    t.RunFrames(1);
    EXPECT_EQ(Count(log, "player.ContactEnter:ground"), 1);
    // Forbidding the layers during a live contact has to end it with an exit at the next frame,
    // though neither collider moved.
    world.SetLayerCollision(9, 0, false);
    t.RunFrames(1);
    EXPECT_EQ(Count(log, "player.ContactExit:ground"), 1);
}

namespace {

// Hears contact enter and exit only: the class keeps the no-op stay hooks.
struct EnterExitProbe : engine::Component {
    // Not owned: the vector belongs to the test and must outlive the frames in which events are
    // sent.
    std::vector<std::string>* log = nullptr;
    explicit EnterExitProbe(std::vector<std::string>* l) : log(l) {}
    void OnContactEnter(const engine::Collision2D&) override { log->push_back("enter"); }
    void OnContactExit(const engine::Collision2D&) override { log->push_back("exit"); }
};

}  // namespace

TEST(ColliderEvents, StaysReachOnlyComponentsThatHearThemAndLateListenersJoin) {
    TestEngine t;
    std::vector<std::string> log;
    Rigidbody2D* box = MakeBody("box", 0, 60, 100, 100);
    box->GetGameObject()->AddComponent<EnterExitProbe>(&log);
    GameObject* ground = MakeBox("ground", 0, -50, 500, 100);
    t.RunFrames(30);
    // Neither side hears stays: enter still arrives, once.
    EXPECT_EQ(Count(log, "enter"), 1);
    // The class does not override the stay hook, and the engine can tell that from the component.
    EXPECT_FALSE(box->GetGameObject()->GetComponent<EnterExitProbe>()->HearsContactStay());
    // A listener added to one side mid-contact hears every later stay, with its contact data.
    ground->AddComponent<PhysicsProbe>(&log, "ground");
    // The new listener gets one stay per frame at once. The enter count stays at 1, so adding it
    // does not restart the pair.
    t.RunFrames(5);
    EXPECT_EQ(Count(log, "ground.ContactStay:box"), 5);
    EXPECT_EQ(Count(log, "enter"), 1);
    // Lifts the box's bottom edge to 350, too far to fall back within two frames, so one exit per
    // side is all that can follow.
    box->GetGameObject()->GetTransform()->SetPosition({0, 400, 0});
    t.RunFrames(2);
    EXPECT_EQ(Count(log, "exit"), 1);
    EXPECT_EQ(Count(log, "ground.ContactExit:box"), 1);
}

TEST(ColliderEvents, ASleepingPairMovedByHandLeavesAndComesBack) {
    // Woken by the move, or resting where moved (its partner is woken then): either way the
    // pair is looked at again.
    for (bool restsWhereMoved : {false, true}) {
        SCOPED_TRACE(restsWhereMoved);
        TestEngine t;
        Physics2D::Get().SetGravity({0.0f, 0.0f});
        std::vector<std::string> log;
        Rigidbody2D* a = MakeBody("a", 0, 0, 100, 100);
        // Both boxes are 100 wide, so b's left edge meets a's right edge at x 50. With gravity at
        // zero nothing pulls them apart.
        Rigidbody2D* b = MakeBody("b", 100, 0, 100, 100);
        a->GetGameObject()->AddComponent<PhysicsProbe>(&log, "a");
        t.RunFrames(1);
        a->Sleep();
        b->Sleep();
        // Both bodies sleep now, yet each frame still sends a stay, as the two stay lines below
        // show.
        t.RunFrames(2);
        EXPECT_EQ(log, (std::vector<std::string>{"a.ContactEnter:b", "a.ContactStay:b",
                                                 "a.ContactStay:b"}));
        auto moveB = [&](float x) {
            b->GetTransform()->SetPosition({x, 0.0f, 0.0f});
            // Has to come after the move, since moving wakes the body: this puts it back to sleep
            // at its new place before the frame runs.
            if (restsWhereMoved) b->Sleep();
            log.clear();
            t.RunFrames(1);
        };
        // Leaves a gap of 300 between the edges. Only a has a probe and the log was cleared just
        // before the frame, so the whole log must be this one line.
        moveB(400.0f);
        EXPECT_EQ(log, std::vector<std::string>{"a.ContactExit:b"});
        moveB(100.0f);
        EXPECT_EQ(log, std::vector<std::string>{"a.ContactEnter:b"});
    }
}

namespace {

// The number of contact points each contact stay carries.
class StayPoints : public engine::Component {
  public:
    explicit StayPoints(std::vector<int>* counts) : counts_(counts) {}
    // A copy shares the pointer, so a cloned component records into the same vector as its source.
    StayPoints(const StayPoints&) = default;
    ENGINE_CLONEABLE(StayPoints)
    void OnContactStay(const engine::Collision2D& c) override {
        counts_->push_back(c.contactCount);
    }

  private:
    std::vector<int>* counts_;
};

}  // namespace

TEST(ColliderEvents, APairWhoseContactsEndAndBeginInOneStepOnlyStays) {
    enum class How { ReEnableCollider, MoveOffANotch };
    for (How how : {How::ReEnableCollider, How::MoveOffANotch}) {
        SCOPED_TRACE(static_cast<int>(how));
        TestEngine t;
        std::vector<std::string> log;
        std::vector<int> points;
        // The floor is split into triangles at a notch: a box over the notch touches several,
        // and moved aside it keeps touching one of them.
        GameObject* floor = GameObject::Create("floor");
        // The notch is 20 wide and 10 deep around x 0. The box covers x -50 to 50 with its bottom
        // level with the floor's top, so it bridges the notch and rests on both sides of it.
        floor->AddComponent<engine::PolygonCollider2D>(std::vector<Vector2>{
            {-400, -100}, {400, -100}, {400, 0}, {10, 0}, {0, -10}, {-10, 0}, {-400, 0}});
        Rigidbody2D* box = MakeBody("box", 0, 50, 100, 100);
        box->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
        box->GetGameObject()->AddComponent<PhysicsProbe>(&log, "box");
        box->GetGameObject()->AddComponent<StayPoints>(&points);
        t.RunFrames(30);
        // Stops the test here if the box is not resting on the floor, as the rest would prove
        // nothing without a live pair.
        ASSERT_EQ(Count(log, "box.ContactEnter:floor"), 1);
        log.clear();
        points.clear();
        // Both branches replace contacts while the pair as a whole goes on touching: one takes the
        // fixture out and puts it back, the other slides the box to x -250 to -150 on the flat
        // part, keeping its height.
        if (how == How::ReEnableCollider) {
            box->GetComponent<BoxCollider2D>()->SetEnabled(false);
            Physics2D::Get().SyncTransforms();  // the fixture leaves the world here
            box->GetComponent<BoxCollider2D>()->SetEnabled(true);
        } else {
            box->GetTransform()->SetPosition({-200.0f, box->GetTransform()->GetPosition().y, 0});
        }
        // The first frame is the one in which contacts are exchanged, the second an ordinary one.
        // Both must log a plain stay, with no exit or enter around the exchange.
        t.RunFrames(2);
        EXPECT_EQ(log,
                  (std::vector<std::string>{"box.ContactStay:floor", "box.ContactStay:floor"}));
        // Has to hold before the elements are read. The counts above zero then show that the stay
        // sent during the exchange carries the new contact's points.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_GT(points[0], 0);
        EXPECT_GT(points[1], 0);
    }
}

TEST(ColliderEvents, APileOfPlatesInOneCellMeetsAndPartsPairByPair) {
    // Hundreds of pairs begin in one step: each plate hears every other once; then half the pile
    // moves off and each pair that parts exits once, on both sides, while the rest stay.
    TestEngine t;
    std::vector<std::string> log;
    // Both must be constant expressions: the size_t{...} products below would otherwise be
    // narrowing conversions from int and not compile.
    constexpr int COUNT = 40, MOVED = COUNT / 2;
    std::vector<Rigidbody2D*> plates;
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "p" + std::to_string(i);
        Rigidbody2D* plate = MakeBody(name, 0, 0, 80, 40);
        plate->SetGravityScale(0.0f);
        plate->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
        plate->GetComponent<BoxCollider2D>()->SetTrigger(true);
        plate->GetGameObject()->AddComponent<PhysicsProbe>(&log, name);
        plates.push_back(plate);
    }
    // Each line of `kind` once; how many there were.
    auto distinct = [&log](const std::string& kind) {
        // Counting per line catches a doubled event that a plain total could hide behind a lost
        // one. The dot and colon in kind keep the search on the event part of a line.
        std::map<std::string, int> seen;
        for (const std::string& line : log) {
            if (line.find(kind) != std::string::npos) ++seen[line];
        }
        for (const auto& [line, n] : seen)
            EXPECT_EQ(n, 1) << line;
        return seen.size();
    };
    t.RunFrames(1);
    // 40 plates each hear the other 39: 1560 lines for 780 pairs.
    EXPECT_EQ(distinct(".OverlapEnter:"), size_t{COUNT * (COUNT - 1)});
    log.clear();
    for (int i = 0; i < MOVED; ++i)
        plates[i]->GetGameObject()->GetTransform()->SetPosition({1000.0f, 0.0f, 0.0f});
    t.RunFrames(1);
    // Each of the 20 moved plates parts from the 20 left behind, 400 pairs heard on both sides:
    // 800 lines.
    EXPECT_EQ(distinct(".OverlapExit:"), size_t{2 * MOVED * (COUNT - MOVED)});
    EXPECT_EQ(Count(log, "p0.OverlapExit:p39"), 1);
    // p0 and p1 moved to the same spot together, so their pair never parted.
    EXPECT_EQ(Count(log, "p0.OverlapExit:p1"), 0);
    EXPECT_EQ(distinct(".OverlapEnter:"), size_t{0});
    // Two piles of 20 remain, each giving 20 * 19 stays: 760 lines.
    EXPECT_EQ(distinct(".OverlapStay:"),
              size_t{MOVED * (MOVED - 1) + (COUNT - MOVED) * (COUNT - MOVED - 1)});
}
