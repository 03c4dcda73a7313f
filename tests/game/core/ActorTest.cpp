/*
 * Exercises actors as carriers of abilities: adding, finding and removing them, passing engine and
 * level hooks on to them, swapping the image material, copying and destruction. An ability given
 * to an actor is owned by it and also listed with the shared actor registry, so many tests check
 * both sides. Probe abilities log each hook under a tag, and some run an action inside a hook to
 * change the actor while it is walking its abilities. Frames advance only when a test runs them,
 * which makes the logged order exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/Portal.h"
#include "game/objects/Pushable.h"
#include "tests/support/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Ref;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::GameDataController;
using twofold::MaterialHelper;
using twofold::test::TestEngine;

namespace {

// Writes "tag.Hook" lines; optional actions run inside chosen hooks.
class ProbeAbility : public twofold::Ability {
  public:
    // The log is borrowed and has to outlive the probe. Setting the type by hand lets a probe
    // stand under any type, whatever class the factory would make for it.
    ProbeAbility(AbilityType type, std::vector<std::string>* log, std::string tag)
        : log_(log), tag_(std::move(tag)) {
        abilityType = type;
    }

    // The callback is handed the probe itself, so a test can reach the actor or remove the ability
    // without capturing a pointer to it.
    std::function<void(ProbeAbility&)> onTick;
    std::function<void(ProbeAbility&)> onInside;

    // The base hook runs before the line is written, here and in OnRemove, so the probe adds
    // logging without replacing what the base does.
    void OnAdd(Actor* actor) override {
        Ability::OnAdd(actor);
        Write("OnAdd");
    }
    void OnRemove() override {
        Ability::OnRemove();
        Write("OnRemove");
    }
    void Tick() override {
        Write("Tick");
        if (onTick) onTick(*this);
    }
    void FixedTick() override { Write("FixedTick"); }
    void OnContactStay(const engine::Collision2D&) override { Write("ContactStay"); }
    void OnChangeToInsideWorld() override {
        Write("Inside");
        if (onInside) onInside(*this);
    }
    void OnChangeToOutsideWorld() override { Write("Outside"); }
    void OnGameStateEnterStart() override { Write("Start"); }
    void OnDestroyed() override { Write("OnDestroyed"); }

  private:
    void Write(const char* hook) { log_->push_back(tag_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string tag_;
};

class ActorTest : public ::testing::Test {
  protected:
    // An active canvas image carrying an actor, created (and registered) at once.
    Actor* MakeActor(const std::string& name) {
        GameObject* o = GameObject::CreateUI(name);
        o->AddComponent<engine::Image>();
        return o->AddComponent<Actor>();
    }
    // The caller owns the probe until it is moved into AddAbility. A test that needs it later must
    // take it from the actor's list.
    std::unique_ptr<ProbeAbility> Probe(AbilityType type, const std::string& tag) {
        return std::make_unique<ProbeAbility>(type, &log, tag);
    }
    // Compares addresses. Dead entries read as null, so passing a null actor would match one of
    // them.
    static bool Listed(const ActorManager::ActorList& list, const Actor* actor) {
        for (const auto& r : list) {
            if (r.Get() == actor) return true;
        }
        return false;
    }

    std::vector<std::string> log;  // outlives the engine, whose shutdown still runs hooks
    TestEngine engine;
};

TEST_F(ActorTest, AddAbilityByTypeAddsOnlyClassedTypesInRange) {
    struct Case {
        int type;
        bool added;
        size_t companions = 0;  // added after it by its OnAdd
    };
    // Types run from 0 to 93 here, so -1 and 94 test both edges. A type within the range can still
    // have no class behind it, and then it adds nothing.
    const Case cases[] = {
        {-1, false},                 // NULL_
        {94, false},                 // one past CHECKPOINT
        {-7, false},   {48, false},  // HURTGROUND: no class
        {27, false},                 // GAPPLATFORM: no class
        {69, true},                  // LIGHTSIDE
        {79, true},                  // APPEND
        {93, true, 1},               // CHECKPOINT, with its trigger collider
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // All rounds share one engine and registry, so each takes a fresh actor and the checks
        // look for that actor instead of counting list entries.
        Actor* actor = MakeActor("a");
        const auto type = static_cast<AbilityType>(c.type);
        actor->AddAbility(type);
        ASSERT_NE(actor->GetAllAbilities(),
                  nullptr);  // the list exists even when nothing was added
        // CHECKPOINT brings one companion, so 1 + 1 = 2 abilities are expected; a plain type gives
        // 1 and a refused one 0.
        EXPECT_EQ(actor->GetAllAbilities()->size(), c.added ? 1u + c.companions : 0u);
        EXPECT_EQ(actor->IsExistAbility(type), c.added);
        if (c.added) {
            // A companion is added from within OnAdd and lands behind the ability that brought it,
            // so the requested type stays at the front.
            EXPECT_EQ(actor->GetAllAbilities()->front()->abilityType, type);
            EXPECT_EQ(actor->GetAllAbilities()->front()->selfActor, actor);
            EXPECT_TRUE(Listed(ActorManager::GetInstance()->GetAbilityActors(type), actor));
        }
    }
}

TEST_F(ActorTest, SecondAbilityOfAPresentTypeIsDroppedWithoutOnAdd) {
    Actor* actor = MakeActor("a");
    actor->AddAbility(AbilityType::LIGHTSIDE);
    twofold::Ability* first = actor->GetAllAbilities()->front().get();
    actor->AddAbility(AbilityType::LIGHTSIDE);
    // The second probe is handed over and dropped. The empty log below proves that its OnAdd never
    // ran.
    actor->AddAbility(Probe(AbilityType::LIGHTSIDE, "dup"));
    ASSERT_EQ(actor->GetAllAbilities()->size(), 1u);
    EXPECT_EQ(actor->GetAllAbilities()->front().get(), first);
    EXPECT_TRUE(log.empty());
    // The registry itself accepts duplicates, so a single entry shows that the actor refuses the
    // second ability before registering it.
    EXPECT_EQ(ActorManager::GetInstance()->GetAbilityActors(AbilityType::LIGHTSIDE).size(), 1u);
}

TEST_F(ActorTest, GetAndEnsureAbilityCheckTypeAndClass) {
    Actor* actor = MakeActor("a");
    EXPECT_EQ(actor->GetAbility<twofold::Pushable>(AbilityType::PUSHABLE), nullptr);  // no list
    // No class exists for this type, so nothing can be made and null comes back. The call still
    // creates the ability list, which the next line relies on.
    EXPECT_EQ(actor->EnsureAbility<twofold::Pushable>(AbilityType::GAPPLATFORM), nullptr);
    EXPECT_TRUE(actor->GetAllAbilities()->empty());
    auto* pushable = actor->EnsureAbility<twofold::Pushable>(AbilityType::PUSHABLE);
    ASSERT_NE(pushable, nullptr);
    // A second call returns the ability already there instead of making another.
    EXPECT_EQ(actor->EnsureAbility<twofold::Pushable>(AbilityType::PUSHABLE), pushable);
    // An ability of this type is present but its class is not Portal, so the lookup gives null and
    // not a wrongly typed pointer.
    EXPECT_EQ(actor->GetAbility<twofold::Portal>(AbilityType::PUSHABLE), nullptr);
}

TEST_F(ActorTest, RemoveAbilityCallsOnRemoveAndUnregisters) {
    Actor* actor = MakeActor("a");
    Actor* other = MakeActor("b");
    actor->AddAbility(Probe(AbilityType::SWITCH, "s"));
    other->AddAbility(Probe(AbilityType::SWITCH, "o"));
    // A reference to the live list, so the later checks see each change without asking again.
    auto& switches = ActorManager::GetInstance()->GetAbilityActors(AbilityType::SWITCH);

    // Another actor's ability is not removed through this one.
    actor->RemoveAbility(other->GetAllAbilities()->front().get());
    EXPECT_TRUE(Listed(switches, other));
    EXPECT_EQ(other->GetAllAbilities()->size(), 1u);

    actor->RemoveAbility(AbilityType::SWITCH);
    EXPECT_EQ(log, (std::vector<std::string>{"s.OnAdd", "o.OnAdd", "s.OnRemove"}));
    EXPECT_TRUE(actor->GetAllAbilities()->empty());
    EXPECT_FALSE(Listed(switches, actor));

    log.clear();
    // Dropping everything at once skips the hook that RemoveAbility runs, so an ability that
    // undoes its work in OnRemove gets no chance to do so here.
    other->RemoveAllAbilities();
    EXPECT_TRUE(other->GetAllAbilities()->empty());
    EXPECT_TRUE(log.empty());  // no OnRemove
}

TEST_F(ActorTest, ForwardingReachesAbilitiesAddedDuringTheWalk) {
    Actor* actor = MakeActor("a");
    auto first = Probe(AbilityType::SWITCH, "first");
    // The ability list grows while it is being walked, so the walk must not hold on to anything
    // that an append could invalidate.
    first->onTick = [this](ProbeAbility& self) {
        self.GetActor()->AddAbility(Probe(AbilityType::TRIGGER, "late"));
    };
    actor->AddAbility(std::move(first));
    log.clear();
    engine.RunFrames(1);
    // The fixed pass was already over when "late" was added, so it has no FixedTick line. Its Tick
    // comes in the same frame because the walk reaches entries appended behind the current one.
    EXPECT_EQ(log, (std::vector<std::string>{"first.FixedTick", "first.Tick", "late.OnAdd",
                                             "late.Tick"}));
}

TEST_F(ActorTest, AbilitiesAddedMidRunTickInTheActorsOwnPlace) {
    // Actors whose abilities do not tick are left out of the frame: one that gains a ticking
    // ability later must be ticked again, in creation order, without a tick twice in a frame.
    Actor* a = MakeActor("a");
    Actor* b = MakeActor("b");
    Actor* c = MakeActor("c");
    b->AddAbility(AbilityType::LIGHTSIDE);  // no Tick of its own
    auto pa = Probe(AbilityType::SWITCH, "a");
    pa->onTick = [&](ProbeAbility&) {
        // Without this return a new probe would be built on every frame, only to be dropped as a
        // duplicate.
        if (c->IsExistAbility(AbilityType::SWITCH)) return;
        // Later in the order: ticked in this same pass.
        auto pc = Probe(AbilityType::SWITCH, "c");
        pc->onTick = [&](ProbeAbility&) {
            // Earlier in the order: its first tick is the next frame's.
            if (!b->IsExistAbility(AbilityType::SWITCH))
                b->AddAbility(Probe(AbilityType::SWITCH, "b"));
        };
        c->AddAbility(std::move(pc));
    };
    a->AddAbility(std::move(pa));
    using Log = std::vector<std::string>;
    log.clear();
    engine.RunFrames(1);
    // The walk has already passed b when c's tick gives it a probe, so b logs only OnAdd. c lies
    // ahead of a and still ticks in this frame.
    EXPECT_EQ(log, (Log{"a.FixedTick", "a.Tick", "c.OnAdd", "c.Tick", "b.OnAdd"}));
    log.clear();
    engine.RunFrames(1);
    // The probes were gained in the order a, c, b, yet the passes run a, b, c: creation decides
    // the order. The whole fixed pass comes before the first Tick.
    EXPECT_EQ(log,
              (Log{"a.FixedTick", "b.FixedTick", "c.FixedTick", "a.Tick", "b.Tick", "c.Tick"}));
    // With no ability left, a drops out of both passes while the others keep their order.
    a->RemoveAllAbilities();
    log.clear();
    engine.RunFrames(1);
    EXPECT_EQ(log, (Log{"b.FixedTick", "c.FixedTick", "b.Tick", "c.Tick"}));
    // Gaining an ability again puts a back at its old place in front, not at the end.
    a->AddAbility(Probe(AbilityType::TRIGGER, "a2"));
    log.clear();
    engine.RunFrames(1);
    EXPECT_EQ(log,
              (Log{"a2.FixedTick", "b.FixedTick", "c.FixedTick", "a2.Tick", "b.Tick", "c.Tick"}));
}

TEST_F(ActorTest, AbilityRemovingItselfDuringTheWalkStaysAliveUntilItEnds) {
    Actor* actor = MakeActor("a");
    auto self = Probe(AbilityType::SWITCH, "self");
    self->onTick = [](ProbeAbility& me) {
        // The function now running is stored inside the probe being removed. The actor takes it
        // off the list at once but must keep the object until the walk is over, or this code would
        // be freed while it runs.
        me.GetActor()->RemoveAbility(&me);
        me.abilityType = AbilityType::SWITCH;  // touches the object after its removal
    };
    actor->AddAbility(std::move(self));
    engine.RunFrames(1);
    EXPECT_TRUE(actor->GetAllAbilities()->empty());
    EXPECT_EQ(log.back(), "self.OnRemove");
}

TEST_F(ActorTest, InsideSwitchGreysBeforeTheAbilitiesHearOfIt) {
    Actor* actor = MakeActor("a");
    actor->AddAbility(AbilityType::GREYINSIDE);
    auto probe = Probe(AbilityType::SWITCH, "p");
    std::shared_ptr<engine::Material> seen;
    // Records the material at the moment the hook runs. Looking only after the broadcast would not
    // show which came first.
    probe->onInside = [&seen](ProbeAbility& p) { seen = p.GetActor()->GetImageMaterial(); };
    actor->AddAbility(std::move(probe));
    const auto grey = MaterialHelper::GetInstance()->GetGreyMaterial();

    // The flag and the broadcast are separate steps; the flag goes first so that anything reading
    // it during the hook sees the new world.
    GameDataController::GetInstance()->SetIsInside(true);
    ActorManager::GetInstance()->OnGameChangeToInsideWorld();
    EXPECT_EQ(seen, grey);

    // Back outside, the grey-inside ability takes the grey off.
    GameDataController::GetInstance()->SetIsInside(false);
    ActorManager::GetInstance()->OnGameChangeToOutsideWorld();
    // Null means the image carries no material of its own, which is how it began.
    EXPECT_EQ(actor->GetImageMaterial(), nullptr);

    // Without GREYINSIDE nothing turns grey.
    Actor* plain = MakeActor("b");
    plain->AddAbility(Probe(AbilityType::TRIGGER, "q"));
    GameDataController::GetInstance()->SetIsInside(true);
    // Called on the actor directly, so the grey-inside actor from above takes no part in this
    // check.
    plain->OnChangeToInsideWorld();
    EXPECT_EQ(plain->GetImageMaterial(), nullptr);
}

TEST_F(ActorTest, LightBlendMaterialIsNeverReplaced) {
    Actor* actor = MakeActor("a");
    const auto light = MaterialHelper::GetInstance()->GetLightMaterial();
    // Once an image has this material, turning grey on or off leaves it alone. Switching grey off
    // matters as much as switching it on, since clearing the material would lose the light blend.
    actor->GetImage()->SetMaterial(light);
    actor->SetGrey(true);
    EXPECT_EQ(actor->GetImageMaterial(), light);
    actor->SetGrey(false);
    EXPECT_EQ(actor->GetImageMaterial(), light);

    // An image without the light material does change, and goes back to none when the effect is
    // switched off.
    Actor* other = MakeActor("b");
    other->SetResversalColor(true);
    EXPECT_EQ(other->GetImageMaterial(), MaterialHelper::GetInstance()->GetResversalMaterial());
    other->SetResversalColor(false);
    EXPECT_EQ(other->GetImageMaterial(), nullptr);
}

TEST_F(ActorTest, DestructionRunsAbilityHooksUnregistersAndDestroysChildren) {
    Actor* parent = MakeActor("parent");
    parent->AddAbility(Probe(AbilityType::SWITCH, "p"));
    Actor* child = MakeActor("child");
    Actor* goneChild = MakeActor("goneChild");
    parent->AddRandomThingChildren(child);
    parent->AddRandomThingChildren(goneChild);
    EXPECT_EQ(child->parentActor.Get(), parent);
    // A reference that turns false once the object is destroyed, so it can be tested after the
    // frame where a raw pointer could not.
    Ref<GameObject> childObject(child->GetGameObject());
    // One child is gone before its parent, so the parent must step over a dead entry when it
    // destroys its children.
    engine::DestroyImmediate(goneChild->GetGameObject());
    log.clear();

    ActorManager* manager = ActorManager::GetInstance();
    engine::Destroy(parent->GetGameObject());
    engine.RunFrames(1);

    EXPECT_EQ(log.back(), "p.OnDestroyed");
    // Destruction runs OnDestroyed but not OnRemove, so cleanup needed in both cases cannot live
    // in OnRemove alone.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.OnRemove"), 0);
    EXPECT_FALSE(childObject);
    EXPECT_TRUE(manager->GetAbilityActors(AbilityType::SWITCH).empty());
    // Left in the list, dead: only the two children, which never had abilities.
    ASSERT_EQ(manager->GetAllActors()->size(), 2u);
    for (const auto& r : *manager->GetAllActors())
        EXPECT_FALSE(r);
}

TEST_F(ActorTest, ActorWithoutAbilityListRunsNoDestructionStep) {
    Actor* parent = MakeActor("parent");
    Actor* child = MakeActor("child");
    // Only the child gets an ability. The parent never has a list, and that alone makes it skip
    // its destruction steps, including those for its children.
    child->AddAbility(Probe(AbilityType::SWITCH, "c"));
    parent->AddRandomThingChildren(child);
    Ref<GameObject> childObject(child->GetGameObject());
    ASSERT_EQ(ActorManager::GetInstance()->GetAllActors()->size(), 2u);

    engine::Destroy(parent->GetGameObject());
    engine.RunFrames(1);
    EXPECT_TRUE(childObject);  // its children are not destroyed
    // Its entry stays, dead, until pruned.
    ASSERT_EQ(ActorManager::GetInstance()->GetAllActors()->size(), 2u);
    // The parent was created first, so the front entry is the dead one.
    EXPECT_FALSE(ActorManager::GetInstance()->GetAllActors()->front());
}

TEST_F(ActorTest, IsNullActorWhenObjectOrImageIsGone) {
    Actor* actor = MakeActor("a");
    EXPECT_FALSE(actor->IsNullActor());
    actor->GetGameObject()->RemoveComponent<engine::Image>();
    EXPECT_TRUE(actor->IsNullActor());
    // The image looked up before is gone: a new one is found again.
    engine::Image* again = actor->GetGameObject()->AddComponent<engine::Image>();
    // The actor must not go on trusting the image it found earlier: it has to notice that it is
    // gone and look again.
    EXPECT_FALSE(actor->IsNullActor());
    EXPECT_EQ(actor->GetImage(), again);

    // Not created yet (its object was inactive): no cached scene object.
    GameObject* off = GameObject::CreateUI("off");
    // Switched off before the actor is added, so the actor's creation step has not run and it
    // counts as null even though an image is present.
    off->SetActive(false);
    off->AddComponent<engine::Image>();
    EXPECT_TRUE(off->AddComponent<Actor>()->IsNullActor());
}

TEST_F(ActorTest, RectTransformIsTheObjectsOwnAndNoneOnAPlainObject) {
    Actor* actor = MakeActor("ui");
    EXPECT_EQ(actor->GetRectTransform(), actor->GetGameObject()->GetRectTransform());
    // The width is the rectangle's own width times IMAGE_SCALE, not the raw size.
    EXPECT_FLOAT_EQ(
        actor->GetRectTansformWidth(),
        actor->GetGameObject()->GetRectTransform()->GetSize().x * twofold::MathUtil::IMAGE_SCALE);
    Actor* plain = GameObject::Create("plain")->AddComponent<Actor>();
    EXPECT_EQ(plain->GetRectTransform(), nullptr);
    // Without a rectangle the width is 0 instead of a null access.
    EXPECT_EQ(plain->GetRectTansformWidth(), 0.0f);
}

TEST_F(ActorTest, NotGameActorAndHandPlacedAbilityAtCreation) {
    GameObject* o = GameObject::CreateUI("placed");
    // The object is kept inactive while its fields are set, because creation reads them. On an
    // active object creation would run inside AddComponent, before either field had its value.
    o->SetActive(false);
    o->AddComponent<engine::Image>();
    Actor* actor = o->AddComponent<Actor>();
    actor->isNotGameActor = true;
    actor->abilityExternel = AbilityType::PUSHABLE;
    o->SetActive(true);
    EXPECT_TRUE(actor->IsExistAbility(AbilityType::PUSHABLE));
    // No other actor exists in this test, so a null list shows that isNotGameActor kept this one
    // from being registered at all.
    EXPECT_EQ(ActorManager::GetInstance()->GetAllActors(), nullptr);
}

TEST_F(ActorTest, InstantiatedCopyTakesPlainFieldsButNoAbilitiesOrChildren) {
    Actor* actor = MakeActor("a");
    // Set after creation, so the original does not get this ability; only the copy, whose creation
    // runs later, acts on it.
    actor->abilityExternel = AbilityType::LIGHTSIDE;
    actor->SetConfig("3;4");
    actor->SetLayer(-60);
    actor->SetAngle(90.0f);
    actor->AddAbility(Probe(AbilityType::SWITCH, "s"));
    actor->AddRandomThingChildren(MakeActor("child"));

    Actor* copy = engine::Instantiate(actor);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetConfig(), "3;4");
    EXPECT_EQ(copy->GetLayer(), -60);
    EXPECT_EQ(copy->GetAngle(), 90.0f);
    ASSERT_NE(copy->GetAllAbilities(), nullptr);
    // The original's probe under SWITCH is not carried over. The one ability comes from the copied
    // field: LIGHTSIDE, added when the copy was created.
    EXPECT_EQ(copy->GetAllAbilities()->size(), 1u);  // re-added from abilityExternel
    EXPECT_TRUE(copy->IsExistAbility(AbilityType::LIGHTSIDE));
    EXPECT_TRUE(copy->GetListChildren().empty());
    EXPECT_FALSE(copy->IsNullActor());
    const auto& all = *ActorManager::GetInstance()->GetAllActors();
    // The copy registers itself like any new actor, behind the original and the child.
    EXPECT_EQ(all.back().Get(), copy);
}

TEST_F(ActorTest, AbilityQueriesWithoutLevelFlowOrRoot) {
    Actor* actor = MakeActor("a");
    actor->AddAbility(Probe(AbilityType::SWITCH, "s"));
    twofold::Ability& ability = *actor->GetAllAbilities()->front();
    // With no player in the scene the queries fall back to plain answers: no body, never the
    // player, scene index 0.
    EXPECT_EQ(ability.GetPlayerBody(), nullptr);
    EXPECT_FALSE(ability.IsPlayer(actor->GetGameObject()));
    EXPECT_FALSE(ability.IsPlayer(nullptr));
    EXPECT_EQ(ability.GetSceneIndex(), 0);
    // Relies on the shared flag being false when a test starts, although other tests in this file
    // set it to true.
    EXPECT_FALSE(ability.IsInside());
    GameDataController::GetInstance()->SetIsInside(true);
    EXPECT_TRUE(ability.IsInside());
}

TEST_F(ActorTest, SetEnabledStopsTheAbilitiesTicks) {
    Actor* actor = MakeActor("a");
    actor->AddAbility(Probe(AbilityType::SWITCH, "s"));
    actor->SetEnabled(false);
    EXPECT_FALSE(actor->GetEnabled());
    // Clears the line written by OnAdd, so that anything logged afterwards must come from the two
    // frames.
    log.clear();
    engine.RunFrames(2);
    EXPECT_TRUE(log.empty());
}

}  // namespace

TEST_F(ActorTest, ActorHearsStaysOnlyWhileAnAbilityListensToThem) {
    Actor* actor = MakeActor("a");
    // Made by the factory, a class keeping the no-op hooks is deaf to both kinds of stay.
    actor->AddAbility(AbilityType::LIGHTSIDE);
    EXPECT_FALSE(actor->HearsContactStay());
    EXPECT_FALSE(actor->HearsOverlapStay());
    // The switch's override calls the base hook first, and still counts as listening.
    actor->AddAbility(AbilityType::SWITCH);
    // The two kinds of stay are tracked apart: the switch listens to overlaps only.
    EXPECT_FALSE(actor->HearsContactStay());
    EXPECT_TRUE(actor->HearsOverlapStay());
    // The answer has to be worked out again on removal, since the remaining ability is deaf to
    // both.
    actor->RemoveAbility(AbilityType::SWITCH);
    EXPECT_FALSE(actor->HearsOverlapStay());
    // A hand-made ability may listen to anything.
    actor->AddAbility(Probe(AbilityType::TRIGGER, "p"));
    EXPECT_TRUE(actor->HearsContactStay());
    // The probe overrides only the contact hook, yet the actor reports both. A hand-made ability
    // is taken to listen to everything, so it is never left out by mistake.
    EXPECT_TRUE(actor->HearsOverlapStay());
}

TEST_F(ActorTest, AnAbilityThatHearsStaysGetsThemMidContact) {
    // The physics step remembers who hears stays: an actor whose abilities start or stop
    // listening while it rests on the ground must be asked again.
    Actor* box =
        twofold::test::MakeBody("box", 0, 60, 100, 100)->GetGameObject()->AddComponent<Actor>();
    twofold::test::MakeBox("ground", 0, -50, 500, 100);
    box->AddAbility(AbilityType::LIGHTSIDE);  // deaf to stays
    // Gives the box time to come to rest, so that the contact already exists when the listener is
    // added.
    engine.RunFrames(30);
    auto stays = [this] { return twofold::test::Count(log, "p.ContactStay"); };
    EXPECT_EQ(stays(), 0);
    box->AddAbility(Probe(AbilityType::TRIGGER, "p"));
    engine.RunFrames(5);
    // One stay for each of the 5 frames. A count of 4 would mean that the physics step noticed the
    // new listener a frame late, and 0 that it never asked again.
    EXPECT_EQ(stays(), 5);
    box->RemoveAbility(AbilityType::TRIGGER);
    // Drops the five earlier lines, so the count below covers only the frames after the removal.
    log.clear();
    engine.RunFrames(3);
    EXPECT_EQ(stays(), 0);
}
