// Vines and inside cubes closing over what stands in their cell, and opening again; the vine's
// sprite by world; water that never blocks and greys inside.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/CubeInside.h"
#include "game/objects/Grass.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::test::SetWorld;

using twofold::AbilityType;
using twofold::Actor;

// Serves two purposes: the fixture writes an asset for each name, and the cover test goes through
// the list to prove that a block shows none of them.
constexpr const char* COVER_SPRITES[] = {"vine_box_inside", "vine_jet",
                                         "vine_mark",       "cube_inside_box_inside",
                                         "cube_inside_jet", "cube_inside_mark"};

// All sprites and animation frames are written before the level flow opens, so they already exist
// when something looks them up by name.
class VinesAndCubesTest : public ::testing::Test {
  protected:
    VinesAndCubesTest() {
        for (const char* name : COVER_SPRITES)
            t.WriteSpritePng("Scene", name, 27, 27, engine::Color32{90, 160, 60, 255});
        t.WriteSpritePng("Scene", "vine_a", 27, 27, engine::Color32{90, 160, 60, 255});
        twofold::test::WriteFrames(t, "vine_outside_", 3);
        twofold::test::WriteFrames(t, "cube_inside_", 3);
        twofold::test::WriteFrames(t, "cube_inside_on_", 3);
        twofold::test::OpenLevelFlow(t, 3, 1);
    }

    // The default row suits tests that need only one row. Tests that place blocks repeatedly pass
    // their own, so that actors from an earlier pass do not share a cell with the new ones.
    static Actor* Place(std::initializer_list<AbilityType> types, int col, int row = 2) {
        return twofold::test::PlaceActor(types, col, row);
    }
    // An actor without a sprite gives an empty string instead of a null dereference, so a failed
    // comparison prints both names.
    static std::string SpriteOf(Actor* actor) {
        const auto& sprite = actor->GetImage()->GetSprite();
        return sprite ? sprite->name : "";
    }

    twofold::test::TestEngine t;
};

// `occupant` only refers to its list of types. The brace initialisation of the array below keeps
// those lists alive as long as the array itself; a list assigned to the member later would be gone
// at the end of that statement.
struct CoverCase {
    const char* name;
    std::initializer_list<AbilityType> occupant;
    bool isFadedOut;         // a jet cube occupant was recalled
    int col;                 // the occupant's column; the block stands in column 5
    const char* vineSprite;  // "": no cover picture
    const char* cubeSprite;
    bool isHidden;
};

// The box that is also a flag expects the mark picture, so the flag takes precedence over the box.
// The hidden box, the recalled jet cube and the box in column 6 are left alone: they stay visible
// and the block shows no cover picture.
const CoverCase COVER_CASES[] = {
    {"box", {AbilityType::PUSHABLE}, false, 5, "vine_box_inside", "cube_inside_box_inside", true},
    {"hidden box", {AbilityType::PUSHABLEHIDEINSIDE}, false, 5, "", "", false},
    {"box that is a flag",
     {AbilityType::PUSHABLE, AbilityType::FLAG},
     false,
     5,
     "vine_mark",
     "cube_inside_mark",
     true},
    {"flag", {AbilityType::FLAG}, false, 5, "vine_mark", "cube_inside_mark", true},
    {"jet cube", {AbilityType::BOOM}, false, 5, "vine_jet", "cube_inside_jet", true},
    {"recalled jet cube", {AbilityType::BOOM}, true, 5, "", "", false},
    {"box next door", {AbilityType::PUSHABLE}, false, 6, "", "", false},
};

TEST_F(VinesAndCubesTest, ClosingCoversTheFirstMatchInTheCellAndOpeningGivesItBack) {
    // Incremented before use, so the 2 x 7 combinations take rows 2 to 15. Each has a row to
    // itself, as the actors of earlier cases are not removed.
    int row = 1;
    for (const bool isVine : {true, false}) {
        for (const CoverCase& c : COVER_CASES) {
            SCOPED_TRACE(std::string(isVine ? "vine, " : "inside cube, ") + c.name);
            ++row;
            // A vine closes when the outside world comes, an inside cube when the inside does.
            const bool closedWorld = !isVine;
            // Puts the world in the block's open state before anything is placed, so the later
            // call is a real change. The list is empty because this case has no actors yet.
            SetWorld(!closedWorld, {});
            Actor* block = Place({isVine ? AbilityType::GRASS : AbilityType::CUBEINSIDE}, 5, row);
            Actor* occupant = Place(c.occupant, c.col, row);
            auto* boom = occupant->GetAbility<twofold::Boom>(AbilityType::BOOM);
            // The lookup gives null for occupants that are no jet cube; the flag means something
            // only for those that are.
            if (boom) boom->SetIsFadedOut(c.isFadedOut);
            SetWorld(closedWorld, {block, occupant});
            const std::string cover = isVine ? c.vineSprite : c.cubeSprite;
            EXPECT_EQ(occupant->IsShowingGameObject(), !c.isHidden);
            if (!cover.empty()) {
                EXPECT_EQ(SpriteOf(block), cover);
            }
            if (cover.empty()) {
                // Without an occupant to cover, the block keeps a look of its own that differs by
                // kind and world, so the check only rules out the cover pictures.
                for (const char* picture : COVER_SPRITES)
                    EXPECT_NE(SpriteOf(block), picture);
            }

            // Opening must bring every occupant back, including those that were never hidden, and
            // a block that showed a cover must drop it.
            SetWorld(!closedWorld, {block, occupant});
            EXPECT_TRUE(occupant->IsShowingGameObject());
            if (!cover.empty()) {
                EXPECT_NE(SpriteOf(block), cover);
            }
        }
    }
}

// The jet cube is placed and listed before the box, yet the box is the one covered. The choice
// goes by kind, then, not by order, and only one occupant is hidden.
TEST_F(VinesAndCubesTest, ABoxBeatsAJetCubeInTheSameCell) {
    for (const bool isVine : {true, false}) {
        SCOPED_TRACE(isVine ? "vine" : "inside cube");
        const int row = isVine ? 2 : 3;
        SetWorld(isVine, {});
        Actor* block = Place({isVine ? AbilityType::GRASS : AbilityType::CUBEINSIDE}, 5, row);
        Actor* cube = Place({AbilityType::BOOM}, 5, row);
        Actor* box = Place({AbilityType::PUSHABLE}, 5, row);
        SetWorld(!isVine, {block, cube, box});
        EXPECT_FALSE(box->IsShowingGameObject());
        EXPECT_TRUE(cube->IsShowingGameObject());
        EXPECT_EQ(SpriteOf(block), isVine ? "vine_box_inside" : "cube_inside_box_inside");
    }
}

// CheckIsBoomFly compares the remembered jet cube with what is visible: while the cube is hidden
// the cover stays, and once it shows again the block forgets it and returns to its own closed
// look.
TEST_F(VinesAndCubesTest, ACoveredJetCubeFiredOffGivesTheBlockItsOwnLookBack) {
    for (const bool isVine : {true, false}) {
        SCOPED_TRACE(isVine ? "vine" : "inside cube");
        const int row = isVine ? 2 : 3;
        SetWorld(isVine, {});
        Actor* block = Place({isVine ? AbilityType::GRASS : AbilityType::CUBEINSIDE}, 5, row);
        Actor* cube = Place({AbilityType::BOOM}, 5, row);
        SetWorld(!isVine, {block, cube});
        ASSERT_FALSE(cube->IsShowingGameObject());
        // Exactly one of these two is non-null in each pass, which the helper below and the later
        // choice between them rely on.
        auto* vine = block->GetAbility<twofold::Grass>(AbilityType::GRASS);
        auto* inside = block->GetAbility<twofold::CubeInside>(AbilityType::CUBEINSIDE);
        const auto checkFly = [&] {
            if (vine) vine->CheckIsBoomFly();
            if (inside) inside->CheckIsBoomFly();
        };
        checkFly();
        EXPECT_EQ(SpriteOf(block), isVine ? "vine_jet" : "cube_inside_jet") << "still hidden";
        // Showing the cube stands in for firing it off, as visibility is what the check goes by.
        cube->ShowGameObject();
        checkFly();
        EXPECT_EQ(vine ? vine->GetActorBoom() : inside->GetActorBoom(), nullptr);
        EXPECT_EQ(SpriteOf(block), isVine ? "vine_a" : "cube_inside_01");
    }
}

TEST_F(VinesAndCubesTest, VinesAreSolidOutsideAndInsideCubesInside) {
    Actor* vine = Place({AbilityType::GRASS}, 2);
    Actor* cube = Place({AbilityType::CUBEINSIDE}, 3);
    const auto solid = [](Actor* a) {
        return a->GetAbility<twofold::Collision>(AbilityType::COLLISION)->IsEnable();
    };
    // Starting outside, going inside and coming back covers both directions, so a collider or
    // sprite that changes once but does not return is noticed.
    for (const bool inside : {false, true, false}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        SetWorld(inside, {vine, cube});
        EXPECT_EQ(solid(vine), !inside);
        EXPECT_EQ(solid(cube), inside);
        // The sprite check is run by hand so that the vine's picture is up to date without running
        // frames.
        vine->GetAbility<twofold::Grass>(AbilityType::GRASS)->CheckSprite();
        EXPECT_EQ(SpriteOf(vine), inside ? "vine_outside_01" : "vine_a");
    }
}

TEST_F(VinesAndCubesTest, WaterHasNoColliderCatchesNoTouchesAndGreysInside) {
    Actor* water = Place({AbilityType::WATER}, 4);
    // The ability and the engine component are checked separately, since a box collider could be
    // on the object without the Collision ability.
    EXPECT_EQ(water->GetAbility<twofold::Collision>(AbilityType::COLLISION), nullptr);
    EXPECT_EQ(water->GetGameObject()->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_FALSE(water->GetImage()->IsRaycastTarget());
    SetWorld(true, {water});
    EXPECT_EQ(water->GetImageMaterial(), twofold::MaterialHelper::GetInstance()->GetGreyMaterial());
    SetWorld(false, {water});
    EXPECT_EQ(water->GetImageMaterial(), nullptr);
}

}  // namespace
