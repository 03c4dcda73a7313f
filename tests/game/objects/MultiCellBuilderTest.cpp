// The builders of multi-cell objects: where the pieces stand for a count, a direction and a
// mirror; lengthening and shortening a run; drawing order beside the owner; the pieces' end with
// their owner; the middle count read from a config string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/editor/MyDragBG.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Append.h"
#include "game/objects/Collision.h"
#include "game/objects/Expand.h"
#include "game/objects/Group.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::Expand;
using twofold::Group;
using twofold::UIUtils;

namespace {

// Whole numbers here and in the positions keep the float sums exact, so the tests can compare
// positions for equality.
constexpr float CELL = 108.0f;
const Vector2 OWNER_POS{100.0f, -50.0f};

// Gives each test its own engine and a layer with an owner on it. MakeOwner overwrites `parent` at
// each call, so a test that loops destroys the old layer before asking for the next owner.
class MultiCellBuilderTest : public ::testing::Test {
  protected:
    // An owner at OWNER_POS on a layer container named `parentName`, between two other images.
    Actor* MakeOwner(const std::string& parentName = "4") {
        parent = GameObject::CreateUI(parentName);
        // The images on either side give the owner neighbours, so the order checks run in a layer
        // that holds more than the owner and its pieces.
        UIUtils::CreatImage()->GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
        engine::Image* image = UIUtils::CreatImage();
        image->GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
        UIUtils::CreatImage()->GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), OWNER_POS);
        return image->GetGameObject()->AddComponent<Actor>();
    }
    static Vector2 PosOf(const engine::Ref<Actor>& a) {
        return UIUtils::GetPosition(a->GetRectTransform());
    }
    static int IndexOf(Actor* a) { return UIUtils::GetSiblingIndex(a->GetTransform()); }
    static bool IsMirrored(const engine::Ref<Actor>& a) {
        // Mirroring is read as a half turn about the y axis, so a piece flipped by a negative
        // scale would not count.
        return a->GetTransform()->GetLocalEulerAngles().y == 180.0f;
    }

    twofold::test::TestEngine t;
    GameObject* parent = nullptr;
};

// The owners' order of calls: flags, names, direction, origin/offset, the middle pieces, the
// end pieces, then the end pieces placed after the run.
void Build(Actor* owner, int count, Vector2 dir, bool isMirror, bool isAnimated) {
    const Vector2 offset{dir.x * CELL, dir.y * CELL};
    auto* expand = owner->EnsureAbility<Expand>(AbilityType::EXPAND);
    expand->SetIsMirror(isMirror);
    expand->SetIsAddFrameAnimation(isAnimated);
    // Asked of the middle pieces only; the group below gets no such call, which is why its end
    // pieces are expected without a box.
    expand->SetIsAddCollision(true);
    expand->SetExpandSpriteName("mid_01");
    expand->SetExpandDir(dir);
    // The origin is the cell of the start piece, and the first middle piece stands one step beyond
    // it. For count 2 and direction (1, 0) the origin is (208, -50), the middles stand at x 316
    // and 424, and the end piece at 532.
    expand->SetOriginPos(OWNER_POS + offset);
    for (int i = 0; i < count; ++i)
        expand->TryExpand(true);
    auto* group = owner->EnsureAbility<Group>(AbilityType::GROUP);
    group->SetIsMirror(isMirror);
    group->SetIsAddFrameAnimation(isAnimated);
    group->SetGroupDir(dir);
    group->SetOffset(offset);
    group->SetNameBeforeExpand({"start_01"});
    group->SetNameAfterExpand({"end_01"});
    group->CreatGroup();
    // The run must be built before this point, because the end piece is placed from its last
    // position. With no middle pieces there is no such position to pass, and the end piece is
    // expected one cell after the start piece.
    if (count != 0)
        group->RefreshPos(true, expand->GetLastPos());
    else
        group->RefreshPos(false, {});
}

TEST_F(MultiCellBuilderTest, PiecesStandCellByCellFromTheOwnerAlongTheDirection) {
    // The cases cover an empty run, both horizontal directions and a downward one. In the last,
    // five pieces stand at x 100 and y -158, -266, -374, -482 and -590.
    const struct {
        int count;
        Vector2 dir;
        bool isMirror;
        bool isAnimated;
    } cases[] = {
        {0, {1, 0}, false, true},
        {2, {1, 0}, false, false},
        {1, {-1, 0}, true, true},
        {3, {0, -1}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " dir " << c.dir.x << ","
                                        << c.dir.y << " mirror " << c.isMirror);
        Actor* owner = MakeOwner();
        Build(owner, c.count, c.dir, c.isMirror, c.isAnimated);
        const auto* expand = owner->GetAbility<Expand>(AbilityType::EXPAND);
        const auto* group = owner->GetAbility<Group>(AbilityType::GROUP);
        const Vector2 step{c.dir.x * CELL, c.dir.y * CELL};

        ASSERT_EQ(expand->GetExpandActor().size(), static_cast<size_t>(c.count));
        ASSERT_EQ(group->GetBeforeGroupActors().size(), 1u);
        ASSERT_EQ(group->GetAfterGroupActors().size(), 1u);
        // The list is put in order of distance from the owner: start, middles, end. The index then
        // gives the cell, with k + 1 below because the owner itself takes cell 0.
        std::vector<engine::Ref<Actor>> pieces = {group->GetBeforeGroupActors()[0]};
        for (const auto& m : expand->GetExpandActor())
            pieces.push_back(m);
        pieces.push_back(group->GetAfterGroupActors()[0]);
        for (size_t k = 0; k < pieces.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "piece " << k);
            const Vector2 expected = OWNER_POS + step * static_cast<float>(k + 1);
            EXPECT_EQ(PosOf(pieces[k]), expected);
            EXPECT_EQ(IsMirrored(pieces[k]), c.isMirror) << "mirrored whether animated or not";
            EXPECT_EQ(pieces[k]->GetTransform()->GetParent(), parent->GetTransform());
            const auto* append = pieces[k]->GetAbility<twofold::Append>(AbilityType::APPEND);
            ASSERT_NE(append, nullptr);
            EXPECT_EQ(append->GetMainActor(), owner);
            EXPECT_NE(pieces[k]->GetGameObject()->GetComponent<twofold::MyDragBG>(), nullptr);
            const auto* animation =
                pieces[k]->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
            // A missing animation ability and one that is not playing both count as not animated.
            EXPECT_EQ(animation != nullptr && animation->IsPlaying(), c.isAnimated);
            // Middle pieces asked for a box; the end pieces did not.
            const bool isMiddle = k != 0 && k + 1 != pieces.size();
            EXPECT_EQ(pieces[k]->IsExistAbility(AbilityType::COLLISION), isMiddle);
        }
        // Drawn beneath the owner at creation; the owner moved up past them.
        for (const auto& piece : pieces)
            EXPECT_LT(IndexOf(piece.Get()), IndexOf(owner));
        // Level start puts every piece above the owner, the last one moved directly above.
        owner->OnGameStateEnterStart();
        for (const auto& piece : pieces)
            EXPECT_GT(IndexOf(piece.Get()), IndexOf(owner));
        EXPECT_EQ(IndexOf(group->GetAfterGroupActors()[0].Get()), IndexOf(owner) + 1);
        // The pieces are children of this layer, so they go with it and the next case starts on a
        // fresh one.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(MultiCellBuilderTest, ShorteningDropsTheFirstPieceAndCloses) {
    Actor* owner = MakeOwner();
    auto* expand = owner->EnsureAbility<Expand>(AbilityType::EXPAND);
    const Vector2 origin{10.0f, 20.0f};
    expand->SetExpandSpriteName("mid_01");
    expand->SetExpandDir({1, 0});
    expand->SetOriginPos(origin);
    expand->TryExpand(false);
    EXPECT_EQ(expand->GetMiddleCountInEditor(), 0) << "nothing to drop";
    // With no middle pieces the last position falls back to the origin, so it can be read for an
    // empty run too.
    EXPECT_EQ(expand->GetLastPos(), origin);

    for (int i = 0; i < 3; ++i)
        expand->TryExpand(true);
    // A copy of the list, so the dropped piece can still be looked up after the ability has
    // removed it from its own.
    const std::vector<engine::Ref<Actor>> made = expand->GetExpandActor();
    expand->TryExpand(false);
    // The destruction is given a frame to take effect before the reference is tested.
    t.RunFrames(1);
    EXPECT_FALSE(made[0]) << "the first one made is the one destroyed";
    ASSERT_EQ(expand->GetMiddleCountInEditor(), 2);
    EXPECT_EQ(expand->GetExpandActor()[0], made[1]);
    // The survivors close up by one cell: made[1] goes from x 226 to 118 and made[2] from 334 to
    // 226, so the gap left at the front is filled and the run ends one cell sooner.
    EXPECT_EQ(PosOf(made[1]), (origin + Vector2{CELL, 0}));
    EXPECT_EQ(PosOf(made[2]), (origin + Vector2{2 * CELL, 0}));
    EXPECT_EQ(expand->GetLastPos(), (origin + Vector2{2 * CELL, 0}));
}

TEST_F(MultiCellBuilderTest, APieceFollowsTheOwnerToAnotherParentAboveItOrAtItsIndexUnder21) {
    for (const char* name : {"4", "21"}) {
        SCOPED_TRACE(name);
        Actor* owner = MakeOwner("7");
        auto* expand = owner->EnsureAbility<Expand>(AbilityType::EXPAND);
        expand->SetExpandDir({1, 0});
        expand->TryExpand(true);
        GameObject* other = GameObject::CreateUI(name);
        UIUtils::CreatImage()->GetGameObject()->GetTransform()->SetParent(other->GetTransform());
        owner->GetTransform()->SetParent(other->GetTransform());
        // Read before the refresh, because under "21" the piece takes this index and pushes the
        // owner up by one. Under "4" the owner keeps it and the piece goes in at the next index.
        const int ownerIndex = IndexOf(owner);
        expand->RefreshPos();
        Actor* piece = expand->GetExpandActor()[0].Get();
        EXPECT_EQ(piece->GetTransform()->GetParent(), other->GetTransform());
        // The layer's name picks the rule. Turning it into a string compares the text, where two
        // plain char pointers would compare addresses.
        if (std::string(name) == "21") {
            EXPECT_EQ(IndexOf(piece), ownerIndex) << "drawn beneath the owner";
            EXPECT_EQ(IndexOf(owner), ownerIndex + 1);
        } else {
            EXPECT_EQ(IndexOf(piece), ownerIndex + 1) << "drawn just above the owner";
        }
        // Both layers need destroying: the owner has moved out of `parent`, so removing that one
        // alone would leave it behind.
        engine::DestroyImmediate(other);
        engine::DestroyImmediate(parent);
    }
}

TEST_F(MultiCellBuilderTest, PiecesDieWithTheirOwner) {
    Actor* owner = MakeOwner();
    Build(owner, 2, {1, 0}, false, true);
    // The references are copied out first, since the abilities that hold the lists belong to the
    // owner about to be destroyed. The pieces are siblings of the owner, not its children, so
    // losing the parent object does not explain their end; the abilities have to see to it.
    std::vector<engine::Ref<Actor>> pieces =
        owner->GetAbility<Expand>(AbilityType::EXPAND)->GetExpandActor();
    const auto* group = owner->GetAbility<Group>(AbilityType::GROUP);
    pieces.push_back(group->GetBeforeGroupActors()[0]);
    pieces.push_back(group->GetAfterGroupActors()[0]);
    engine::Destroy(owner->GetGameObject());
    t.RunFrames(1);
    for (const auto& piece : pieces)
        EXPECT_FALSE(piece);
}

TEST_F(MultiCellBuilderTest, MiddleCountOfAConfigIsBoundedAndNeverThrows) {
    // An empty config is a valid zero, while a sign, a space, a letter or a point anywhere makes
    // the whole text invalid with count 0. A number just over the bound is cut to 200 and still
    // marked invalid, but one too long for a 64-bit integer gives 0, not the bound.
    const struct {
        const char* config;
        int count;
        bool isValid;
    } cases[] = {
        {"", 0, true},      {"0", 0, true},      {"3", 3, true},
        {"200", 200, true}, {"201", 200, false}, {"99999999999999999999", 0, false},
        {"-1", 0, false},   {"2a", 0, false},    {" 2", 0, false},
        {"abc", 0, false},  {"1.5", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        // Starts as the opposite of the expected value, so a parser that left the flag unset would
        // fail.
        bool isValid = !c.isValid;
        EXPECT_EQ(Expand::ParseMiddleCount(c.config, isValid), c.count);
        EXPECT_EQ(isValid, c.isValid);
    }
    // A level's bad count builds what the bound allows and is reported once.
    std::vector<std::string> logged;
    // The listener writes to `logged` by reference, so it must be removed before that vector goes
    // out of scope. Unsubscribing ahead of the ASSERT below ensures this even when the assertion
    // ends the test early.
    const int listener =
        engine::Log::Subscribe([&](engine::LogKind, const std::string& m) { logged.push_back(m); });
    Actor* owner = MakeOwner();
    owner->SetConfig("100000");
    auto* expand = owner->EnsureAbility<Expand>(AbilityType::EXPAND);
    EXPECT_EQ(expand->GetMiddleCountInConfig(), Expand::MAX_MIDDLE_COUNT);
    // The second read must give the same bounded count without adding another message.
    EXPECT_EQ(expand->GetMiddleCountInConfig(), Expand::MAX_MIDDLE_COUNT);
    engine::Log::Unsubscribe(listener);
    ASSERT_EQ(logged.size(), 1u) << "once";
    // The message has to quote the bad text and mention a cell, so that the faulty entry can be
    // found in the level.
    EXPECT_NE(logged[0].find("\"100000\""), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("cell ("), std::string::npos) << logged[0];
}

}  // namespace
