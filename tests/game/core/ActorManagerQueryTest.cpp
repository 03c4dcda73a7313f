/*
 * Checks what the actor manager answers about the actors now in the level: triggers by id, what
 * presses on or threatens the player, the outermost actors that bound the level, and which parts
 * belong to which object. The tests place bare actors by cell or position around a standing player
 * and call the queries directly. The outermost actors are remembered between calls in
 * actorRightest, actorLeftest and actorTopest, so a test that changes the scene sets these to null
 * before asking again, unless the memory itself is under test. An actor whose image is destroyed
 * stays registered but must be passed over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/MyAttribute.h"
#include "game/objects/Collision.h"
#include "game/objects/Expand.h"
#include "game/objects/Gravity.h"
#include "game/objects/Group.h"
#include "game/objects/Trigger.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ActorManager;
using twofold::MathUtil;
using twofold::RunMode;
using twofold::UIUtils;

namespace {

// Used below as the height of one row: at.y + G is the row above.
constexpr int G = MathUtil::GIRD_LENGTH;

// Turns a cell into a screen position with the depth dropped; a higher row gives a larger y.
Vector2 CentreOf(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

// The level page showing `mapID`, the level flow with its player standing on cell (5, 3), and
// nothing else; no frame runs, so only the actors a test places take part.
class ActorManagerQueryTest : public ::testing::Test {
  protected:
    ActorManagerQueryTest() { Open(3); }

    void Open(int mapID) {
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, mapID, 1);
        player = level.player;
        page = level.page;
        UIUtils::SetPosition(player->GetRectTransform(), CentreOf(5, 3));
        // No frame runs to find ground under the player, so the standing state is set by hand; the
        // head-press query depends on it.
        player->SetIsGrounded(true);
    }
    // An actor on a canvas image at `pos` holding `types`, in order.
    Actor* Place(Vector2 pos, std::initializer_list<AbilityType> types,
                 const std::string& config = "") {
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        // Set before the abilities are added, so the config is already there when each of them
        // attaches.
        actor->SetConfig(config);
        for (AbilityType type : types)
            actor->AddAbility(type);
        return actor;
    }
    // Listed but dead: its image is gone.
    static void KillImage(Actor* actor) { engine::DestroyImmediate(actor->GetImage()); }
    // Works only on an actor that holds a Collision ability.
    static void SetTrigger(Actor* actor, bool isTrigger) {
        actor->GetAbility<twofold::Collision>(AbilityType::COLLISION)->SetTrigger(isTrigger);
    }
    static ActorManager& Manager() { return *ActorManager::GetInstance(); }

    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
    twofold::UIPageScene* page = nullptr;
};

TEST_F(ActorManagerQueryTest, TriggersAreFoundByTheIdInTheirConfig) {
    Actor* first = Place({}, {AbilityType::TRIGGER}, "3");
    Place({}, {AbilityType::TRIGGER}, "0");
    Actor* second = Place({}, {AbilityType::TRIGGER}, "3");
    KillImage(Place({}, {AbilityType::TRIGGER}, "3"));
    Place({}, {AbilityType::TRIGGER}, "3x");

    const std::vector<twofold::Trigger*> found = Manager().GetTriggers(3);
    ASSERT_EQ(found.size(), 2u) << "the dead one and \"3x\" are not id 3";
    EXPECT_EQ(found[0]->GetActor(), first);
    EXPECT_EQ(found[1]->GetActor(), second);
    // Zero is what an unreadable config gives, so it stands for no id and matches nothing.
    EXPECT_TRUE(Manager().GetTriggers(0).empty()) << "even with a trigger of id 0";
    EXPECT_TRUE(Manager().GetTriggers(-3).empty());

    // Read again at every use: a config that is no longer a number connects nothing.
    auto* trigger = first->GetAbility<twofold::Trigger>(AbilityType::TRIGGER);
    first->SetConfig("seven");
    // "seven" reads as 0, which leaves only the second trigger with id 3.
    EXPECT_EQ(trigger->GetTriggerID(), 0);
    EXPECT_EQ(Manager().GetTriggers(3).size(), 1u);
}

TEST_F(ActorManagerQueryTest, MultiCellKindsAndTheEagleAreToldApart) {
    Actor* deadPortal = Place({}, {AbilityType::PORTAL});
    // The actor itself survives and was given PORTAL like the live one, so only the missing image
    // makes both answers false.
    KillImage(deadPortal);
    const struct {
        const char* name;
        Actor* actor;
        bool isUnnormal;
        bool isEagle;
    } cases[] = {
        {"none", nullptr, false, false},
        {"portal", Place({}, {AbilityType::PORTAL}), true, false},
        {"tv", Place({}, {AbilityType::TV}), true, false},
        {"eagle", Place({}, {AbilityType::EAGLE}), false, true},
        {"ground", Place({}, {AbilityType::COLLISION}), false, false},
        {"dead portal", deadPortal, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActorManager::IsUnnormalActor(c.actor), c.isUnnormal);
        EXPECT_EQ(ActorManager::IsEagle(c.actor), c.isEagle);
    }
}

TEST_F(ActorManagerQueryTest, ABodyOneRowAboveTheStandingPlayerPressesOnItsHead) {
    const Vector2 at = CentreOf(5, 3);
    struct Case {
        const char* name;
        Vector2 pos;
        bool isGravityOff;
        bool isTrigger;
        bool isHidden;
        bool presses;
    };
    // The first box hangs 4 units short of a full row above the player; each refused row changes
    // its position or one flag. Sideways, the reach ends somewhere between 60 units, which
    // presses, and 100 units, which does not.
    const Case cases[] = {
        {"straight above", {at.x, at.y + G - 4.0f}, false, false, false, true},
        {"leaning in from the next column",
         {at.x + 60.0f, at.y + G - 4.0f},
         false,
         false,
         false,
         true},
        {"one row up, out of reach", {at.x + 100.0f, at.y + G - 4.0f}, false, false, false, false},
        {"same row", {at.x + 40.0f, at.y}, false, false, false, false},
        {"without gravity", {at.x, at.y + G - 4.0f}, true, false, false, false},
        {"pass-through", {at.x, at.y + G - 4.0f}, false, true, false, false},
        {"hidden", {at.x, at.y + G - 4.0f}, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* box = Place(c.pos, {AbilityType::COLLISION, AbilityType::GRAVITY});
        if (c.isGravityOff)
            box->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->UseGravity(false);
        SetTrigger(box, c.isTrigger);
        if (c.isHidden) box->HideGameObject();
        EXPECT_EQ(Manager().IsBePress(), c.presses ? box : nullptr);
        // Removed so that the next row has no second body above the player that could answer for
        // it.
        engine::DestroyImmediate(box->GetGameObject());
    }
    // Only while the player stands (or floats in a zone).
    Actor* box = Place({at.x, at.y + G - 4.0f}, {AbilityType::GRAVITY});
    EXPECT_EQ(Manager().IsBePress(), box) << "a body without a collider blocks too";
    // The box has not moved; the answer changes only because the player no longer stands.
    player->SetIsGrounded(false);
    EXPECT_EQ(Manager().IsBePress(), nullptr);
}

TEST_F(ActorManagerQueryTest, BoxesZonesAndBombsAroundThePlayer) {
    const Vector2 at = CentreOf(5, 3);
    EXPECT_FALSE(Manager().IsSomeThingBePushing());
    Place(CentreOf(9, 3), {AbilityType::PUSHABLE, AbilityType::GRAVITY});
    EXPECT_FALSE(Manager().IsSomeThingBePushing());
    // A distance of 90 units counts as contact, while the box four columns away did not. Nothing
    // has to move, since no frame runs between placing and asking.
    Place({at.x + 90.0f, at.y}, {AbilityType::PUSHABLE, AbilityType::GRAVITY});
    EXPECT_TRUE(Manager().IsSomeThingBePushing()) << "the player stands against the box";

    // A zone one column away does not cover the player; the next one, on the player's own cell,
    // does.
    Place(CentreOf(6, 3), {AbilityType::NOGRAVITY});
    EXPECT_FALSE(Manager().IsPlayerInNoGravity());
    Actor* zone = Place(CentreOf(5, 3), {AbilityType::NOGRAVITY});
    EXPECT_TRUE(Manager().IsPlayerInNoGravity());
    EXPECT_TRUE(Manager().IsActorInNoGravity(player));
    EXPECT_FALSE(Manager().IsActorInNoGravity(nullptr));
    KillImage(zone);
    EXPECT_FALSE(Manager().IsPlayerInNoGravity());

    // The bombs hang in row 6, three rows above the player in row 3. Danger needs both downward
    // speed and closeness: falling in columns 5 and 6 counts, in column 7 it does not, and the
    // bomb in column 4 is near enough but has no speed.
    const struct {
        const char* name;
        int col;
        float vy;  // units/s
        bool isHidden;
        bool isBoom;
    } bombs[] = {
        {"falling one column aside", 6, -5.0f, false, true},
        {"falling over the player", 5, -5.0f, false, true},
        {"falling two columns aside", 7, -5.0f, false, false},
        {"resting", 4, 0.0f, false, false},
        {"hidden", 5, -5.0f, true, false},
    };
    for (const auto& c : bombs) {
        SCOPED_TRACE(c.name);
        Actor* bomb = Place(CentreOf(c.col, 6), {AbilityType::BOOM, AbilityType::GRAVITY});
        bomb->GetAbility<twofold::Gravity>(AbilityType::GRAVITY)->SetVelocityY(c.vy);
        if (c.isHidden) bomb->HideGameObject();
        EXPECT_EQ(Manager().IsWillBeBoom(), c.isBoom);
        engine::DestroyImmediate(bomb->GetGameObject());
    }
}

TEST_F(ActorManagerQueryTest, ExtremeActorsAreTheOutermostSolidOnesAndAreCached) {
    Actor* left = Place(CentreOf(1, 1), {AbilityType::COLLISION});
    Actor* right = Place(CentreOf(12, 1), {AbilityType::COLLISION});
    Actor* sameX = Place(CentreOf(12, 4), {AbilityType::COLLISION});
    Actor* top = Place(CentreOf(6, 8), {AbilityType::COLLISION});
    // Never the outermost: memory points, and the pass-through coin on the left.
    Place(CentreOf(0, 9), {AbilityType::MEMORYPOINT});
    // Column 0 lies left of the solid tile in column 1, so the coin would win the left limit if it
    // counted. SetTrigger relies on COLLECT having brought a Collision along, as none is asked for
    // here.
    Actor* coin = Place(CentreOf(0, 2), {AbilityType::COLLECT});
    SetTrigger(coin, true);
    (void)sameX;

    EXPECT_EQ(Manager().GetLeftestActor(), left);
    EXPECT_EQ(Manager().GetRightestActor(), right) << "equal x keeps the one registered first";
    EXPECT_EQ(Manager().GetTopestActor(), top);

    // Cached: a hidden cached actor stays the answer; a destroyed one is searched anew.
    Actor* further = Place(CentreOf(15, 1), {AbilityType::COLLISION});
    // The tile in column 15 is further right and the cached one in column 12 is now hidden, yet
    // the cached one is returned, because an actor that still exists ends the query before a new
    // search.
    right->HideGameObject();
    EXPECT_EQ(Manager().GetRightestActor(), right);
    RunMode::isPlayingFromEditor = true;
    EXPECT_EQ(Manager().GetRightestActor(), further) << "a test play searches on every call";
    RunMode::isPlayingFromEditor = false;
    EXPECT_EQ(Manager().GetRightestActor(), further) << "and leaves its answer cached";
    engine::DestroyImmediate(further->GetGameObject());
    // The cached actor is gone, so a search runs. Column 15 is destroyed and the first tile in
    // column 12 is hidden, which leaves the second tile in column 12.
    EXPECT_EQ(Manager().GetRightestActor(), sameX);

    // Counted for the right limit only: the pass-through coin, beyond everything.
    Actor* farCoin = Place(CentreOf(17, 2), {AbilityType::COLLECT});
    SetTrigger(farCoin, true);
    // Without this the cached tile in column 12 would be returned and the new coin in column 17
    // never looked at.
    Manager().actorRightest = nullptr;
    EXPECT_EQ(Manager().GetRightestActor(), farCoin);
    EXPECT_EQ(Manager().GetLeftestActor(), left);
}

TEST_F(ActorManagerQueryTest, ExtremeActorsDoNotDependOnTheOrderObjectsAreListedIn) {
    // Two solid tiles tie on the right; beyond them lie a pass-through tile and a hidden one,
    // left of everything a hidden tile: none of those three may bound the level.
    enum Kind { TIE_A, TIE_B, PASS_THROUGH, HIDDEN_RIGHT, HIDDEN_LEFT, SOLID_LEFT };
    // Starts in ascending order, as next_permutation needs in order to go through the complete
    // set: six kinds give 720 orders.
    std::vector<int> order = {TIE_A, TIE_B, PASS_THROUGH, HIDDEN_RIGHT, HIDDEN_LEFT, SOLID_LEFT};
    do {
        std::vector<Actor*> placed(order.size());
        for (int kind : order) {
            // The ties share column 12, the pass-through and hidden tiles lie beyond at 14 and 16,
            // and on the left a hidden tile at 0 comes before the solid one at 3. The row differs
            // by kind, so the ties are equal in x only.
            const int col = kind == TIE_A || kind == TIE_B ? 12
                            : kind == PASS_THROUGH         ? 14
                            : kind == HIDDEN_RIGHT         ? 16
                            : kind == HIDDEN_LEFT          ? 0
                                                           : 3;
            Actor* actor = Place(CentreOf(col, 1 + kind), {AbilityType::COLLISION});
            if (kind == PASS_THROUGH) SetTrigger(actor, true);
            if (kind == HIDDEN_RIGHT || kind == HIDDEN_LEFT) actor->HideGameObject();
            // Indexed by kind, not by placing order, so the expectations below can name an actor
            // whatever the order was.
            placed[static_cast<size_t>(kind)] = actor;
        }
        const bool isAFirst = std::find(order.begin(), order.end(), TIE_A) <
                              std::find(order.begin(), order.end(), TIE_B);
        // From the second round on, the cached answers belong to destroyed tiles; clearing them
        // makes each round start with a search.
        Manager().actorRightest = nullptr;
        Manager().actorLeftest = nullptr;
        ASSERT_EQ(Manager().GetRightestActor(), placed[isAFirst ? TIE_A : TIE_B])
            << "the tie goes to the one listed first";
        ASSERT_EQ(Manager().GetLeftestActor(), placed[SOLID_LEFT]);
        // Tiles left behind would be listed before those of the next round and win its ties.
        for (Actor* actor : placed)
            engine::DestroyImmediate(actor->GetGameObject());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ActorManagerQueryTest, TheRightLimitReadsPositionsThroughEachParentAsItIsNow) {
    // A child anchored at its parent's right edge sits as far right as the parent is wide; a
    // plain parent has no rectangle to anchor to.
    GameObject* wide = GameObject::CreateUI("wide");
    // The parent is centred on x 0, so its right edge lies at half the width, x 4000.
    wide->GetRectTransform()->SetSizeDelta({8000.0f, 100.0f});
    GameObject* plain = GameObject::Create("plain");
    plain->GetTransform()->SetLocalPosition({3000.0f, 0.0f, 0.0f});
    const auto placeIn = [this](GameObject* parent, Vector2 anchored) {
        Actor* actor = Place({}, {AbilityType::COLLISION});
        engine::RectTransform* rect = actor->GetRectTransform();
        UIUtils::SetParent(rect, parent->GetTransform());
        // Anchors the child to the middle of the parent's right edge. Under a parent without a
        // rectangle the anchors add nothing, and the child sits at the parent's position plus the
        // anchored offset.
        rect->SetAnchorMin({1.0f, 0.5f});
        rect->SetAnchorMax({1.0f, 0.5f});
        rect->SetAnchoredPosition(anchored);
        return actor;
    };
    Actor* atWideEdge = placeIn(wide, {0.0f, 0.0f});                   // x 4000
    Actor* inPlain = placeIn(plain, {100.0f, 0.0f});                   // x 3100
    Actor* atRoot = Place({3500.0f, 0.0f}, {AbilityType::COLLISION});  // x 3500
    const std::vector<Actor*> placed = {atWideEdge, inPlain, atRoot};
    // Works out the answer a second way, straight from the world positions, to compare with the
    // manager's search.
    const auto furthest = [&placed] {
        return *std::max_element(placed.begin(), placed.end(), [](Actor* a, Actor* b) {
            return UIUtils::GetWorldPosition(a->GetRectTransform()).x <
                   UIUtils::GetWorldPosition(b->GetRectTransform()).x;
        });
    };
    // Drops the cached answer first; otherwise the parents' changes below would go unnoticed.
    const auto search = [] {
        Manager().actorRightest = nullptr;
        return Manager().GetRightestActor();
    };

    EXPECT_EQ(search(), atWideEdge);
    // The wide parent narrows after its child's position was last read.
    (void)UIUtils::GetWorldPosition(atWideEdge->GetRectTransform());
    wide->GetRectTransform()->SetSizeDelta({2000.0f, 100.0f});  // edge child at x 1000
    // The edge child has dropped from 4000 to 1000, so 3500 at the root now beats 3100 under the
    // plain parent.
    EXPECT_EQ(search(), atRoot);
    plain->GetTransform()->SetLocalPosition({3600.0f, 0.0f, 0.0f});  // its child at x 3700
    // 3600 plus the offset of 100 gives 3700, past the 3500 at the root.
    EXPECT_EQ(search(), inPlain);
    EXPECT_EQ(search(), furthest());
}

TEST_F(ActorManagerQueryTest, TurnedAndScaledParentsPlaceTheirChildrenForTheLimits) {
    // A parent that only moves carries its children by its offset; a turned or scaled one
    // does more, and both limits must see where its children are now.
    GameObject* mirror = GameObject::Create("mirror");
    GameObject* scaled = GameObject::Create("scaled");
    const auto placeIn = [this](GameObject* parent, float x) {
        Actor* actor = Place({}, {AbilityType::COLLISION});
        UIUtils::SetParent(actor->GetRectTransform(), parent->GetTransform());
        actor->GetRectTransform()->SetAnchoredPosition({x, 0.0f});
        return actor;
    };
    Actor* mirrored = placeIn(mirror, -2000.0f);  // x 2000 once turned
    Actor* halved = placeIn(scaled, 3000.0f);     // x 1500 at half scale
    Actor* atRoot = Place({1800.0f, 0.0f}, {AbilityType::COLLISION});
    placeIn(scaled, -1000.0f);  // x -500 at half scale: not the leftmost then
    Actor* farLeft = Place({-800.0f, 0.0f}, {AbilityType::COLLISION});
    const auto search = [] {
        Manager().actorRightest = nullptr;
        Manager().actorLeftest = nullptr;
        return std::pair{Manager().GetRightestActor(), Manager().GetLeftestActor()};
    };

    // The plain offsets count here: 3000 is the largest and -2000 the smallest.
    EXPECT_EQ(search(), std::pair(halved, mirrored)) << "nothing turned or scaled yet";
    mirror->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    scaled->GetTransform()->SetLocalScale({0.5f, 1.0f, 1.0f});
    // Turned by 180 degrees about the vertical axis, -2000 becomes 2000 and beats 1800 and 1500.
    // On the left, -800 now lies beyond -500.
    EXPECT_EQ(search(), std::pair(mirrored, farLeft));
    mirror->GetTransform()->SetLocalEulerAngles({});
    // The mirrored child is back at -2000 while the scale stays at half, so the right limit goes
    // to 1800 and not to the child at 1500.
    EXPECT_EQ(search(), std::pair(atRoot, mirrored));
}

TEST_F(ActorManagerQueryTest, TheTopLimitTakesStonesAndLeavesBoxesOut) {
    Actor* ground = Place(CentreOf(3, 2), {AbilityType::COLLISION});
    Place(CentreOf(4, 9), {AbilityType::COLLISION, AbilityType::PUSHABLE});
    Actor* passThrough = Place(CentreOf(5, 8), {AbilityType::COLLISION});
    SetTrigger(passThrough, true);
    // The ground in row 2 wins although a pushable box stands in row 9 and a pass-through tile in
    // row 8, so neither of them counts for the top.
    EXPECT_EQ(Manager().GetTopestActor(), ground);

    Actor* stone = Place(CentreOf(6, 7), {AbilityType::COLLISION, AbilityType::STONE});
    SetTrigger(stone, true);
    // The ground was cached by the query above and would be returned again; the stone in row 7
    // only shows up in a new search.
    Manager().actorTopest = nullptr;
    EXPECT_EQ(Manager().GetTopestActor(), stone) << "a stone counts even as a trigger";
}

TEST_F(ActorManagerQueryTest, BigGroundBoundsTheRightOnlyOnStoryMaps) {
    // Map id 0 is a community level, and the phone editor flag turns its rule round: without the
    // flag big ground is ignored, with it big ground counts as on a story map.
    const struct {
        const char* name;
        int mapID;
        bool isPhoneEditor;
        bool ignores;
    } cases[] = {
        {"story map", 3, false, false},
        {"pack map", 201, false, true},
        {"community level", 0, false, true},
        {"community level in the phone editor", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ShowMapId(page, c.mapID, 1);
        twofold::GameSetting::IS_USE_FOR_PHONE_EDITOR = c.isPhoneEditor;
        // Plain ground in column 10 lies short of big ground in column 16, so the answer shows
        // whether big ground was allowed to count.
        Actor* ground = Place(CentreOf(10, 1), {AbilityType::COLLISION});
        Actor* big = Place(CentreOf(16, 1), {AbilityType::COLLISION, AbilityType::BIGGROUND});
        Manager().actorRightest = nullptr;
        EXPECT_EQ(Manager().IsRightestIgnoreBigGround(), c.ignores);
        EXPECT_EQ(Manager().GetRightestActor(), c.ignores ? ground : big);
        engine::DestroyImmediate(ground->GetGameObject());
        engine::DestroyImmediate(big->GetGameObject());
    }
    twofold::GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
    RunMode::isPlayingFromEditor = true;
    EXPECT_TRUE(Manager().IsRightestIgnoreBigGround()) << "editor test play";
}

TEST_F(ActorManagerQueryTest, PhoneEditorHandlesShowTheMirrorOfTurnedObjects) {
    // A near half turn is not enough for the mirror mark: 179.9 degrees gets a handle but no mark.
    // Outside the phone editor the object gets no handle at all.
    const struct {
        const char* name;
        bool isPhoneEditor;
        float yaw;  // degrees about the vertical axis
        bool hasHandle;
        bool showsMirror;
    } cases[] = {
        {"turned, phone editor", true, 180.0f, true, true},
        {"almost turned", true, 179.9f, true, false},
        {"turned, no editor", false, 180.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::GameSetting::IS_USE_FOR_PHONE_EDITOR = c.isPhoneEditor;
        GameObject* object = GameObject::CreateUI("piece");
        object->GetTransform()->SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        ActorManager::EnsureMyAttribute(object);
        const auto* handle = object->GetComponent<twofold::MyAttribute>();
        EXPECT_EQ(handle != nullptr, c.hasHandle);
        // The null test comes first, so a row without a handle compares as false instead of
        // reading through a null pointer.
        EXPECT_EQ(handle && handle->IsShowImageMirror(), c.showsMirror);
    }
    // The same object turned back keeps its one handle and hides the mark.
    twofold::GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
    GameObject* object = GameObject::CreateUI("piece");
    object->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    ActorManager::EnsureMyAttribute(object);
    object->GetTransform()->SetLocalEulerAngles({});
    // Calling again updates the handle already there rather than adding another: the count stays 1
    // and the mark follows the new angle.
    ActorManager::EnsureMyAttribute(object);
    EXPECT_EQ(object->GetComponents<twofold::MyAttribute>().size(), 1u);
    EXPECT_FALSE(object->GetComponent<twofold::MyAttribute>()->IsShowImageMirror());
}

TEST_F(ActorManagerQueryTest, PartsBelongToTheObjectThatBuiltThem) {
    Actor* middle = Place({}, {AbilityType::COLLISION});
    Actor* end = Place({}, {AbilityType::COLLISION});
    Actor* stranger = Place({}, {AbilityType::COLLISION});
    Actor* expanding = Place({}, {AbilityType::EXPAND});
    // The part lists are filled by hand, so ownership is tested without letting the objects build
    // their parts.
    expanding->GetAbility<twofold::Expand>(AbilityType::EXPAND)->middleActorList = {middle};
    Actor* grouped = Place({}, {AbilityType::EXPAND, AbilityType::GROUP});
    grouped->GetAbility<twofold::Group>(AbilityType::GROUP)->afterActors = {end};
    Actor* empty = Place({}, {AbilityType::GROUP});

    EXPECT_TRUE(ActorManager::isParentWithExpandActor(expanding, middle));
    EXPECT_FALSE(ActorManager::isParentWithExpandActor(expanding, end));
    EXPECT_TRUE(ActorManager::isParentWithExpandActor(grouped, end))
        << "an empty middle list still asks the group";
    EXPECT_FALSE(ActorManager::isParentWithExpandActor(grouped, stranger));
    // A group with no parts, on an actor without EXPAND, owns nothing.
    EXPECT_FALSE(ActorManager::isParentWithExpandActor(empty, stranger));
    // Either argument may be null, and the answer is then false.
    EXPECT_FALSE(ActorManager::isParentWithExpandActor(nullptr, middle));
    EXPECT_FALSE(ActorManager::isParentWithExpandActor(expanding, nullptr));
}

}  // namespace
