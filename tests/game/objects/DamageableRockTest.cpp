// Rocks a jet cube breaks by landing on them: the world each kind breaks in, chains over edge
// neighbours stopped by the other kind, the one sound, the rock page, and the restart.

#include "game/objects/DamageableRock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/look/AudioController.h"
#include "game/look/SoundType.h"
#include "game/objects/Boom.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::test::SetWorld;

using twofold::AbilityType;
using twofold::Actor;
using twofold::DamageableRock;

// Opens a level with the sounds and sprites the rocks need, then lets each test place rocks and
// call CheckDamage directly, so no physics or falling cube takes part.
class DamageableRockTest : public ::testing::Test {
  protected:
    // The files are written before the level is opened and before any rock asks for them. clod_a
    // and clod_b are the standing looks; the restart test recognises the restored rock by its
    // sprite name.
    DamageableRockTest() {
        t.WriteSound("damageable_inside", 0.5);
        t.WriteSound("damageable_outside", 0.5);
        twofold::test::WriteFrames(t, "clod_", 4);
        t.WriteSpritePng("Scene", "clod_a", 27, 27, engine::Color32{120, 110, 100, 255});
        t.WriteSpritePng("Scene", "clod_b", 27, 27, engine::Color32{120, 110, 100, 255});
        twofold::test::OpenLevelFlow(t, 3, 1);
    }

    // 'a' a plain rock, 'b' an inside rock, 'j' a jet cube, at cell (col, row).
    static Actor* Place(char kind, int col, int row) {
        // Any letter other than 'a' or 'b' becomes a jet cube, here and in the choice of sprite
        // below, so a mistyped kind does not fail by itself.
        const AbilityType type = kind == 'a'   ? AbilityType::DAMAGEABLEROCK
                                 : kind == 'b' ? AbilityType::DAMAGEABLEROCKINSIDE
                                               : AbilityType::BOOM;
        return twofold::test::PlaceActor({type}, col, row,
                                         kind == 'a'   ? "clod_a"
                                         : kind == 'b' ? "clod_b"
                                                       : "jet");
    }
    // Serves both kinds: a rock placed with DAMAGEABLEROCKINSIDE is expected to offer its
    // DamageableRock under DAMAGEABLEROCK too.
    static DamageableRock* RockOf(Actor* a) {
        return a->GetAbility<DamageableRock>(AbilityType::DAMAGEABLEROCK);
    }
    // Rows of a small map, top row first: '.' empty, 'a'/'b' rocks, placed above every map
    // placed before; the cube lands on the rock at (hitCol, hitRow). Returns the map of what
    // broke: 'x' broken, '.' kept, ' ' no rock.
    std::vector<std::string> Land(const std::vector<std::string>& rows, bool inside, int hitCol,
                                  int hitRow) {
        std::vector<std::vector<Actor*>> rocks(rows.size());
        std::vector<Actor*> all;
        // Rocks of earlier maps stay in the scene, so each map goes higher up. With rowBase 1 and
        // three rows, top is 4, the rocks take rows 4 to 2 and rowBase becomes 6. The next map's
        // lowest row is then 7, which leaves row 6 empty above the highest possible cube in row 5,
        // and no chain can cross between maps.
        const int top = rowBase + static_cast<int>(rows.size());
        rowBase = top + 2;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char kind = rows[r][c];
                // Grid rows count upwards while the text is read downwards, so text row r lies at
                // top - r. Columns are shifted by 2.
                Actor* rock = kind == '.' ? nullptr : Place(kind, 2 + int(c), top - r);
                rockActors.push_back(rock);
                rocks[r].push_back(rock);
                if (rock) all.push_back(rock);
            }
        }
        // The world is set once the rocks stand, as SetWorld is handed the list of them.
        SetWorld(inside, all);
        // The cube is put in the cell right above the rock it hits, so that cell must be empty in
        // the map. The hit cell itself must hold a rock, as a '.' there leaves a null pointer to
        // call on.
        Actor* cube = Place('j', 2 + hitCol, top - hitRow + 1);
        Actor* hit = rocks[hitRow][hitCol];
        RockOf(hit)->CheckDamage(cube->GetGameObject());
        std::vector<std::string> result;
        // The result is read with no frame run after the hit, so the whole chain has to be marked
        // damaged within the one CheckDamage call.
        for (const auto& row : rocks) {
            std::string line;
            for (Actor* rock : row)
                line += !rock ? ' ' : RockOf(rock)->GetIsDamaged() ? 'x' : '.';
            result.push_back(line);
        }
        return result;
    }

    twofold::test::TestEngine t;
    int rowBase = 1;
    std::vector<Actor*> rockActors;
};

// In the first case the chain runs along the top row to column 2, steps down and ends at column 3.
// The plain rock in the bottom row touches none of these by an edge and is kept. A rock of the
// other kind both survives and cuts off what lies behind it: in "aabaa" the last two plain rocks
// stay.
TEST_F(DamageableRockTest, ALandingBreaksTheChainOfEdgeNeighboursOfTheKindThatBreaksNow) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool inside;
        int hitCol, hitRow;
        std::vector<std::string> broken;
    } cases[] = {
        {"outside, plain chain with a bend",
         {"aaa.", "..aa", "a..."},
         false,
         0,
         0,
         {"xxx ", "  xx", ".   "}},
        {"outside, an inside rock stops the chain", {"aabaa"}, false, 0, 0, {"xx..."}},
        {"outside, the inside kind does not break", {"baa"}, false, 0, 0, {"..."}},
        {"inside, plain rocks stay", {"aaa"}, true, 1, 0, {"..."}},
        {"inside, inside chain; plain rocks stop it",
         {"bbab", "b..."},
         true,
         0,
         0,
         {"xx..", "x   "}},
        {"diagonals are no neighbours", {"a.a", ".a.", "a.a"}, false, 1, 1, {". .", " x ", ". ."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Land(c.rows, c.inside, c.hitCol, c.hitRow), c.broken);
    }
}

TEST_F(DamageableRockTest, ALongChainBreaksWholeWithOneSound) {
    // A snake of plain rocks, 40 columns wide and 100 rows high, joined at alternate ends.
    constexpr int WIDTH = 40;
    // The rows alternate between 40 rocks and a single link, which sits at the right end when r %
    // 4 is 1 and at the left end when it is 3. The chain therefore has no short cut and a walk
    // that recursed once per rock would go 2050 calls deep.
    constexpr int HEIGHT = 100;
    std::vector<std::string> rows;
    for (int r = 0; r < HEIGHT; ++r) {
        if (r % 2 == 0)
            rows.push_back(std::string(WIDTH, 'a'));
        else
            rows.push_back((r % 4 == 1) ? std::string(WIDTH - 1, '.') + "a"
                                        : "a" + std::string(WIDTH - 1, '.'));
    }
    const std::vector<std::string> broken = Land(rows, false, 0, 0);
    size_t count = 0;
    for (const std::string& row : broken)
        for (char ch : row)
            count += ch == 'x';
    // 50 full rows of 40 make 2000 rocks, and 50 links bring the total to 2050.
    EXPECT_EQ(count, size_t{WIDTH * HEIGHT / 2 + HEIGHT / 2});
    EXPECT_TRUE(
        twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::damageable_outside));
}

// The rock is plain and the world outside, so it could break in every case; only the lander's
// kind, place and resumed flag decide. The height of the cube above the rock does not matter, its
// column does.
TEST_F(DamageableRockTest, OnlyAJetCubeAboveInItsColumnNotResumedFromARewindBreaksARock) {
    const struct {
        const char* name;
        char lander;  // 'j' jet cube, 'a' a rock standing in for any other body
        int colOffset, rowOffset;
        bool isResumed;
        bool breaks;
    } cases[] = {
        {"jet cube above", 'j', 0, 1, false, true},
        {"jet cube two rows above", 'j', 0, 2, false, true},
        {"jet cube beside", 'j', 1, 0, false, false},
        {"jet cube above, next column", 'j', 1, 1, false, false},
        {"jet cube put back by a rewind", 'j', 0, 1, true, false},
        {"another body above", 'a', 0, 1, false, false},
    };
    int col = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rocks are three columns apart, so a lander one column to the side still leaves a free
        // column before the next rock.
        col += 3;
        Actor* rock = Place('a', col, 2);
        SetWorld(false, {rock});
        Actor* lander = Place(c.lander, col + c.colOffset, 2 + c.rowOffset);
        // Only the jet cube has a Boom; the rock used as another body is passed over here.
        if (auto* boom = lander->GetAbility<twofold::Boom>(AbilityType::BOOM))
            boom->isResumeFromReadScene = c.isResumed;
        RockOf(rock)->CheckDamage(lander->GetGameObject());
        EXPECT_EQ(RockOf(rock)->GetIsDamaged(), c.breaks);
    }
}

// The page is offered after a landing whether or not the rock breaks, the sound only when it does.
// The inside pass comes first and expects silence from a plain rock that holds.
TEST_F(DamageableRockTest, ALandingOffersTheRockPageASecondLaterAndSoundsOnlyWhenItBreaks) {
    twofold::UIPageDetail* detail =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageDetail>();
    ASSERT_NE(detail, nullptr);
    auto* audio = twofold::AudioController::GetInstance();
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside: the plain rock holds" : "outside: it breaks");
        // Sounds and pending calls are cleared on each pass, otherwise the call left by the first
        // pass would satisfy the check in the second.
        audio->StopAllSound();
        detail->CancelInvoke();
        Actor* rock = Place('a', inside ? 4 : 8, 2);
        SetWorld(inside, {rock});
        RockOf(rock)->CheckDamage(Place('j', inside ? 4 : 8, 3)->GetGameObject());
        EXPECT_EQ(RockOf(rock)->GetIsDamaged(), !inside);
        EXPECT_EQ(audio->IsPlaying(twofold::SoundType::damageable_outside), !inside);
        // No frame runs after the landing, so the delayed call is still waiting and can be found
        // by its name.
        EXPECT_TRUE(detail->IsInvoking("ShowDamageableOutsideDetail"));
    }
}

TEST_F(DamageableRockTest, ABrokenRockCrumblesOutOfSightAndARestartPutsItBack) {
    Actor* rock = Place('b', 4, 2);
    SetWorld(true, {rock});
    EXPECT_TRUE(RockOf(rock)->GetIsCanDamage());
    RockOf(rock)->CheckDamage(Place('j', 4, 3)->GetGameObject());
    EXPECT_TRUE(
        twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::damageable_inside));
    // The world has not changed since the check before the landing: being broken is by itself
    // enough to rule out further damage.
    EXPECT_FALSE(RockOf(rock)->GetIsCanDamage());
    // Damage counts at once, but the rock stays in sight while it crumbles, so frames have to run
    // before it is hidden. The limit of 120 ends the wait if that never happens.
    EXPECT_TRUE(t.RunFramesUntilAtMost([&] { return !rock->IsShowingGameObject(); }, 120))
        << "hidden at the last crumbling frame";

    // The world is switched before the restart and without telling the rock. The restart must
    // therefore mend the rock and also leave it unbreakable, as an inside rock is outside; had the
    // world stayed inside, the last check would have to expect true.
    twofold::GameDataController::GetInstance()->SetIsInside(false);
    rock->OnGameStateEnterRestart();
    EXPECT_TRUE(rock->IsShowingGameObject());
    EXPECT_FALSE(RockOf(rock)->GetIsDamaged());
    ASSERT_TRUE(rock->GetImage()->GetSprite());
    EXPECT_EQ(rock->GetImage()->GetSprite()->name, "clod_b");
    EXPECT_FALSE(RockOf(rock)->GetIsCanDamage()) << "the inside kind outside";
}

}  // namespace
