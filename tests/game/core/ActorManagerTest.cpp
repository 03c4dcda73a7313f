/*
 * Exercises the registry that keeps references to actors in one overall list and in one list per
 * ability type, and that passes level-state and world changes on to them. The fixture builds real
 * actors in a test engine: creating an actor puts it in the overall list, and giving it an ability
 * puts it in that type's list. Probe abilities write the hooks they receive into a log owned by
 * the fixture, so the tests can compare order as well as reach. Many checks depend on whether an
 * object is destroyed at once or queued until the next frame is run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/objects/EffectController.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Ref;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::test::TestEngine;

namespace {

// Logs the level-state and world hooks as "tag.Hook"; onStart runs inside the start hook.
class StateProbe : public twofold::Ability {
  public:
    // The probe borrows the log and never frees it, so the vector must live longer than the
    // ability. The type set here decides which per-type list the actor joins.
    StateProbe(AbilityType type, std::vector<std::string>* log, std::string tag)
        : log_(log), tag_(std::move(tag)) {
        abilityType = type;
    }

    std::function<void()> onStart;
    std::function<void()> onDestroyed;

    void OnGameStateEnterIdle() override { Write("Idle"); }
    void OnGameStateEnterStart() override {
        Write("Start");
        if (onStart) onStart();
    }
    void OnGameStateEnterRestart() override { Write("Restart"); }
    void OnGameStateEnterPlaying() override { Write("Playing"); }
    void OnChangeToInsideWorld() override { Write("Inside"); }
    void OnChangeToOutsideWorld() override { Write("Outside"); }
    // Destruction writes nothing to the log by itself; a test that wants to see it has to set
    // onDestroyed.
    void OnDestroyed() override {
        if (onDestroyed) onDestroyed();
    }

  private:
    void Write(const char* hook) { log_->push_back(tag_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string tag_;
};

class ActorManagerTest : public ::testing::Test {
  protected:
    // Looks the instance up on each call instead of keeping a reference, because one test drops
    // the registry and then needs the new one.
    ActorManager& Manager() { return *ActorManager::GetInstance(); }

    // The image goes on before the actor, since an actor without an image counts as null and is
    // skipped by broadcasts. The actor has no ability list yet, which also decides whether its
    // destruction takes it off the lists.
    Actor* MakeActor(const std::string& name) {
        GameObject* o = GameObject::CreateUI(name);
        o->AddComponent<engine::Image>();
        return o->AddComponent<Actor>();
    }
    // An actor whose probe (of the given type) logs under its name.
    Actor* MakeProbed(const std::string& name, AbilityType type = AbilityType::SWITCH) {
        Actor* a = MakeActor(name);
        a->AddAbility(std::make_unique<StateProbe>(type, &log, name));
        return a;
    }
    // Destroyed at once without leaving the lists (it never had abilities).
    void MakeDead(const std::string& name) {
        engine::DestroyImmediate(MakeActor(name)->GetGameObject());
    }
    // Dead entries come out as nullptr, so a comparison shows their places too. The overall list
    // must exist already: at least one actor has to be registered before this is called, or the
    // null list is dereferenced.
    std::vector<Actor*> AllActors() {
        std::vector<Actor*> out;
        for (const auto& r : *Manager().GetAllActors())
            out.push_back(r.Get());
        return out;
    }

    // Members are destroyed in reverse order of declaration, so swapping these two would leave the
    // probes writing to a vector that is already gone.
    std::vector<std::string> log;  // outlives the engine, whose shutdown still runs hooks
    TestEngine engine;
};

TEST_F(ActorManagerTest, BroadcastsBeforeAnyActorCreateNoList) {
    Manager().OnGameStateEnterStart();
    Manager().OnGameChangeToInsideWorld();
    Manager().RemoveNullActors();
    // Null means that no list was ever made; once actors have been registered and cleared, the
    // list is empty but not null.
    EXPECT_EQ(Manager().GetAllActors(), nullptr);
}

TEST_F(ActorManagerTest, BroadcastsReachLiveActorsInOrderAndSkipDeadOnes) {
    MakeProbed("a");
    Actor* noImage = MakeProbed("noImage");
    MakeDead("dead");
    MakeProbed("b");
    noImage->GetGameObject()->RemoveComponent<engine::Image>();  // IsNullActor, still listed

    struct Case {
        void (ActorManager::*broadcast)();
        const char* hook;
    };
    const Case cases[] = {
        {&ActorManager::OnGameStateEnterIdle, "Idle"},
        {&ActorManager::OnGameStateEnterStart, "Start"},
        {&ActorManager::OnGameStateEnterRestart, "Restart"},
        {&ActorManager::OnGameStateEnterPlaying, "Playing"},
        {&ActorManager::OnGameChangeToInsideWorld, "Inside"},
        {&ActorManager::OnGameChangeToOutsideWorld, "Outside"},
    };
    // Four actors are listed, but each round expects two lines, for example "a.Idle" and "b.Idle".
    // The actor without an image and the destroyed one sit between them and must not stop the
    // walk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        log.clear();
        (Manager().*c.broadcast)();
        EXPECT_EQ(log, (std::vector<std::string>{std::string("a.") + c.hook,
                                                 std::string("b.") + c.hook}));
    }
    log.clear();
    // The probe overrides neither a pause nor a resume hook, so this shows only that these two
    // calls set off none of the six hooks it logs.
    Manager().OnGameStateEnterPause();
    Manager().OnGameStateEnterResume();
    EXPECT_TRUE(log.empty());
}

TEST_F(ActorManagerTest, ActorRegisteredDuringABroadcastIsReachedInTheSamePass) {
    Actor* a = MakeProbed("a");
    MakeProbed("b");
    static_cast<StateProbe*>(a->GetAllAbilities()->front().get())->onStart = [this] {
        // The new actor is appended while the broadcast is walking the list, so the walk must cope
        // with growth and look at the current end. The list goes from two entries to three, and
        // the size check stops any further growth.
        if (!Manager().GetAllActors() || Manager().GetAllActors()->size() < 3) MakeProbed("late");
    };
    Manager().OnGameStateEnterStart();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "late.Start"}));
}

TEST_F(ActorManagerTest, RemoveNullActorsKeepsTheOrderOfLiveEntries) {
    Actor* a = MakeActor("a");
    MakeDead("d1");
    Actor* b = MakeActor("b");
    // d2 and d3 are neighbours on purpose: a removal that steps past the entry after an erased one
    // would leave d3 behind.
    MakeDead("d2");
    MakeDead("d3");
    Actor* c = MakeActor("c");
    // Dead entries still count until they are pruned: three live and three dead make six.
    ASSERT_EQ(Manager().GetAllActors()->size(), 6u);
    Manager().RemoveNullActors();
    EXPECT_EQ(AllActors(), (std::vector<Actor*>{a, b, c}));
}

TEST_F(ActorManagerTest, PerTypeListsAreMadeOnDemandAndAllowDuplicates) {
    auto& list = Manager().GetAbilityActors(AbilityType::ELEVATOR);
    EXPECT_TRUE(list.empty());
    // The same address must come back each time, because callers keep the reference while actors
    // are added and removed.
    EXPECT_EQ(&Manager().GetAbilityActors(AbilityType::ELEVATOR), &list);

    Actor* a = MakeActor("a");
    Actor* b = MakeActor("b");
    Manager().AddAbilityActor(a, AbilityType::ELEVATOR);
    Manager().AddAbilityActor(b, AbilityType::ELEVATOR);
    Manager().AddAbilityActor(a, AbilityType::ELEVATOR);
    // The list is a, b, a at this point. Only the first match is taken out, which leaves b, a.
    Manager().RemoveAbilityActor(a, AbilityType::ELEVATOR);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), b);
    EXPECT_EQ(list[1].Get(), a);
    Manager().RemoveAbilityActor(a, AbilityType::BIRD);  // no list: nothing happens

    // A ready-made ability with a type outside the slots is carried but never listed.
    a->AddAbility(std::make_unique<StateProbe>(AbilityType::NULL_, &log, "bad"));
    // Asking for a type without a slot gives an empty list instead of failing.
    EXPECT_TRUE(Manager().GetAbilityActors(AbilityType::NULL_).empty());
    a->RemoveAbility(AbilityType::NULL_);
}

// Actors destroyed in one frame, in any order, leave each list they are on once (the first
// entry), the others keeping their order; a list read while the level is torn down already lacks
// the actors gone before.
TEST_F(ActorManagerTest, ActorsDestroyedTogetherLeaveEveryListInAnyOrder) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;  // indices of the six actors, in the order of Destroy
    };
    const Case cases[] = {
        {"in creation order", {0, 1, 2, 3, 4, 5}},
        {"a front run", {0, 1, 2}},
        {"after a kept first one", {1, 2, 3, 4}},
        {"in reverse", {5, 4, 3}},
        {"in reverse with gaps", {5, 3, 1, 0}},
        {"interleaved", {1, 0, 4, 2}},
        {"the last alone", {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Actor*> actors;
        std::vector<std::string> seen;
        for (int i = 0; i < 6; ++i) {
            // Every actor is a switch; the even ones are lifts too.
            Actor* a = MakeProbed("a" + std::to_string(i));
            if (i % 2 == 0)
                a->AddAbility(std::make_unique<StateProbe>(AbilityType::ELEVATOR, &log, "lift"));
            actors.push_back(a);
            // The switch probe was added first, so it is at the front for even actors too. The
            // lift probe gets no callback, so each destroyed actor adds exactly one line to seen.
            auto* probe = static_cast<StateProbe*>(a->GetAllAbilities()->front().get());
            probe->onDestroyed = [this, &seen] {
                seen.push_back(
                    std::to_string(Manager().GetAllActors()->size()) + "/" +
                    std::to_string(Manager().GetAbilityActors(AbilityType::SWITCH).size()));
            };
        }
        // Listed twice: only the first entry leaves, the second stays as a dead entry.
        Manager().AddActor(actors[1]);
        for (const int i : c.destroyed)
            engine::Destroy(actors[static_cast<size_t>(i)]->GetGameObject());
        // Destroy only queues the objects; running the frame carries out all the queued
        // destructions together, in the order they were asked for.
        engine.RunFrames(1);

        // The expected lists are built from the survivors. For "interleaved", actors 1, 0, 4 and 2
        // go, so the switches are 3 and 5, no lift is left, and the overall list is 3, 5 and a
        // dead entry.
        std::vector<Actor*> all;
        std::vector<Actor*> switches;
        std::vector<Actor*> lifts;
        for (int i = 0; i < 6; ++i) {
            const bool gone =
                std::find(c.destroyed.begin(), c.destroyed.end(), i) != c.destroyed.end();
            if (gone) continue;
            all.push_back(actors[static_cast<size_t>(i)]);
            switches.push_back(actors[static_cast<size_t>(i)]);
            if (i % 2 == 0) lifts.push_back(actors[static_cast<size_t>(i)]);
        }
        // The extra entry for actor 1 stays last in either case: dead if that actor was destroyed,
        // otherwise live, as in "in reverse", where the list ends as 0, 1, 2, 1.
        const bool secondGone =
            std::find(c.destroyed.begin(), c.destroyed.end(), 1) != c.destroyed.end();
        all.push_back(secondGone ? nullptr : actors[1]);
        EXPECT_EQ(AllActors(), all);
        auto listed = [this](AbilityType type) {
            std::vector<Actor*> out;
            for (const auto& r : Manager().GetAbilityActors(type))
                out.push_back(r.Get());
            return out;
        };
        EXPECT_EQ(listed(AbilityType::SWITCH), switches);
        EXPECT_EQ(listed(AbilityType::ELEVATOR), lifts);
        // Each destroyed actor read the lists with those destroyed before it already gone.
        std::vector<std::string> expected;
        // An actor is still listed while its own hook runs, so the first reads all 7 entries and 6
        // switches. "In reverse" therefore gives "7/6", "6/5" and "5/4".
        for (size_t k = 0; k < c.destroyed.size(); ++k)
            expected.push_back(std::to_string(7 - k) + "/" + std::to_string(6 - k));
        EXPECT_EQ(seen, expected);

        // The survivors' callbacks hold a reference to seen, which ends with this round, so they
        // have to be destroyed before the loop goes on.
        Manager().ClearActors();
        engine.RunFrames(1);
    }
}

TEST_F(ActorManagerTest, TypeListsTellWhereTheNextBuildStartsDuringATeardown) {
    std::vector<Actor*> old;
    for (int i = 0; i < 3; ++i) {
        old.push_back(MakeProbed("old" + std::to_string(i)));
        // Queued only: the old actors stay listed for the whole test body until a frame is run.
        engine::Destroy(old.back()->GetGameObject());
    }
    EXPECT_EQ(Manager().LiveFrom(AbilityType::SWITCH), 0u) << "nothing marked yet";
    Manager().MarkListedLeaving();
    Actor* next = MakeProbed("next");
    const auto& switches = Manager().GetAbilityActors(AbilityType::SWITCH);
    // Three old entries were listed when the mark was set, so the next build starts at index 3.
    EXPECT_EQ(Manager().LiveFrom(AbilityType::SWITCH), 3u);
    EXPECT_EQ(Manager().LiveFrom(AbilityType::TRIGGER), 0u) << "a list that held none";
    // An early entry taken out moves the start with the entries behind it.
    Manager().RemoveAbilityActor(old[0], AbilityType::SWITCH);
    // The list is now old1, old2, next. A start left at 3 would point past the new actor.
    ASSERT_EQ(Manager().LiveFrom(AbilityType::SWITCH), 2u);
    EXPECT_EQ(switches[2].Get(), next);
    // Emptied lists refilled in the same frame start at once.
    Manager().ClearActors();
    MakeProbed("afterClear");
    EXPECT_EQ(Manager().LiveFrom(AbilityType::SWITCH), 0u);
    // The mark holds for its frame only.
    Manager().MarkListedLeaving();
    MakeProbed("nextFrame");
    engine.RunFrames(1);
    EXPECT_EQ(Manager().LiveFrom(AbilityType::SWITCH), 0u);
    // Marking neither destroys nor unlists anything, so afterClear and nextFrame are both still
    // there.
    EXPECT_EQ(switches.size(), 2u);
}

TEST_F(ActorManagerTest, StartTurnsOffActorsThatNeedNoTicks) {
    Actor* bare = MakeActor("bare");
    Actor* emptyList = MakeActor("emptyList");
    emptyList->AddAbility(AbilityType::HURTGROUND);  // list made, nothing added
    // The probe beside it does not keep this actor ticking: GROUND turns it off whatever else it
    // carries.
    Actor* ground = MakeProbed("ground");
    ground->AddAbility(AbilityType::GROUND);
    Actor* stone = MakeActor("stone");
    stone->AddAbility(AbilityType::STONE);
    Actor* wall = MakeActor("wall");
    wall->AddAbility(AbilityType::VIRTUALWALL);
    Actor* greyOnly = MakeActor("greyOnly");
    greyOnly->AddAbility(AbilityType::GREYINSIDE);
    // GREYINSIDE turns an actor off only when it is the sole ability; with a probe beside it the
    // actor stays on.
    Actor* greyAndMore = MakeProbed("greyAndMore");
    greyAndMore->AddAbility(AbilityType::GREYINSIDE);
    Actor* plain = MakeProbed("plain");

    Manager().OnGameStateEnterStart();
    const std::vector<std::pair<Actor*, bool>> expected = {
        {bare, false}, {emptyList, false}, {ground, false},     {stone, false},
        {wall, false}, {greyOnly, false},  {greyAndMore, true}, {plain, true},
    };
    for (const auto& [actor, enabled] : expected) {
        SCOPED_TRACE(actor->GetGameObject()->GetName());
        EXPECT_EQ(actor->GetEnabled(), enabled);
    }
    // Turned off, still reached by broadcasts.
    log.clear();
    Manager().OnGameStateEnterRestart();
    // bare and emptyList come earlier in the list but carry no probe, so the first line logged is
    // from ground.
    EXPECT_EQ(log.front(), "ground.Restart");
}

TEST_F(ActorManagerTest, ClearActorsDestroysLiveActorsAndEmptiesEveryList) {
    Ref<Actor> a = MakeProbed("a");
    Ref<Actor> b = MakeProbed("b", AbilityType::TRIGGER);
    // Taken before the clearing, to show that the list a caller already holds is emptied in place.
    auto& switches = Manager().GetAbilityActors(AbilityType::SWITCH);
    twofold::EffectController* effects = twofold::EffectController::GetInstance();
    effects->PlayEffect("ef_a_", 0.0f, 0.0f, false, false);
    ASSERT_NE(effects->GetStrEffectNames(), nullptr);
    // Checked first, since the later check for an empty list would mean nothing if no effect had
    // been recorded.
    ASSERT_FALSE(effects->GetStrEffectNames()->empty());
    Manager().ClearActors();
    EXPECT_TRUE(effects->GetStrEffectNames()->empty()) << "the level's effects go with it";
    ASSERT_NE(Manager().GetAllActors(), nullptr);
    EXPECT_TRUE(Manager().GetAllActors()->empty());
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(Manager().GetAbilityActors(AbilityType::TRIGGER).empty());
    EXPECT_TRUE(a);  // destroyed at the end of the frame
    engine.RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(ActorManagerTest, OnDestroyedForgetsTheRegistry) {
    Actor* a = MakeProbed("a");
    ActorManager::OnDestroyed();
    // An actor destroyed after the registry is gone does not bring it back.
    engine::DestroyImmediate(a->GetGameObject());
    // This has to come before the next Manager() call, which creates a new instance.
    EXPECT_TRUE(ActorManager::IsInstanceNull());
    EXPECT_EQ(Manager().GetAllActors(), nullptr);
    EXPECT_TRUE(Manager().GetAbilityActors(AbilityType::SWITCH).empty());

    // The level flow's end forgets it too.
    MakeProbed("b");
    // The actor just made has brought the registry back, so the last check can fail if the end of
    // the flow leaves it in place.
    GameObject* flow = GameObject::Create("GameController");
    flow->AddComponent<twofold::GameController>();
    ASSERT_EQ(twofold::GameController::GetInstance(),
              flow->GetComponent<twofold::GameController>());
    engine::DestroyImmediate(flow);
    EXPECT_EQ(twofold::GameController::GetInstance(), nullptr);
    EXPECT_TRUE(ActorManager::IsInstanceNull());
}

}  // namespace
