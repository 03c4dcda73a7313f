// The six ability tutorials as the player meets them: what each step shows and which boxes it
// holds, the no-gravity tutorial's watch and zone tile, the inside rocks' delayed page, editor
// play, pausing and restarting, and the no-gravity lever's input block.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/RunMode.h"
#include "game/core/Ability.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/DetailType.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Boom.h"
#include "game/objects/BubbleGun.h"
#include "game/objects/Collision.h"
#include "game/objects/Switch.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityTutorial;
using twofold::AbilityTutorialStepped;
using twofold::AbilityType;
using twofold::Actor;
using twofold::EventHub;
using twofold::GameData;
using twofold::MathUtil;
using twofold::Player;
using twofold::UIPageScene;

namespace {

constexpr int BUBBLE_MAP = 5;
constexpr int BOOM_MAP = 6;
constexpr int OUTSIDE_ROCK_MAP = 11;
constexpr int INSIDE_ROCK_MAP = 16;
constexpr int NOGRAVITY_MAP = 22;
constexpr int TV_MAP = 24;

// A dialog hidden at once.
constexpr int HIDDEN = -1;
// What the level page shows before a chain starts: line 1 and one arrow, kept by a step that
// leaves the dialog and arrows alone.
constexpr int LINE_BEFORE = 1;
const char* const ARROWS_BEFORE = "5,5 R";

std::string CellText(engine::Vector2 cell) {
    std::ostringstream out;
    out << static_cast<int>(cell.x) << "," << static_cast<int>(cell.y);
    return out.str();
}

char Facing(engine::Vector2 dir) {
    if (dir.x > 0.5f) return 'R';
    if (dir.x < -0.5f) return 'L';
    if (dir.y > 0.5f) return 'U';
    if (dir.y < -0.5f) return 'D';
    return '?';
}

// "a; b; c" in the order written.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

// The arrows on screen, slot by slot, as "col,row facing".
std::string ShownArrows(const UIPageScene& page) {
    const std::vector<bool> shown = page.GetIsShowingArrow();
    const std::vector<engine::Vector2> pos = page.GetArrowPos();
    const std::vector<engine::Vector2> dirs = page.GetArrowTowardDir();
    std::vector<std::string> parts;
    for (size_t i = 0; i < shown.size() && i < pos.size() && i < dirs.size(); ++i) {
        if (!shown[i]) continue;
        parts.push_back(CellText(MathUtil::GetGirdByUIPos(pos[i]).XY()) + " " + Facing(dirs[i]));
    }
    return Join(parts);
}

// The lock markers on screen, slot by slot.
std::string ShownLocks(const UIPageScene& page) {
    const std::vector<bool> shown = page.GetIsShowingLock();
    const std::vector<engine::Vector2> cells = page.GetLockPos();
    std::vector<std::string> parts;
    for (size_t i = 0; i < shown.size() && i < cells.size(); ++i)
        if (shown[i]) parts.push_back(CellText(cells[i]));
    return Join(parts);
}

// The cells of the boxes that cannot be pushed, sorted.
std::string HeldBoxes() {
    std::vector<std::string> parts;
    for (const engine::Ref<Actor>& box :
         twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE)) {
        if (!twofold::ActorManager::IsLive(box)) continue;
        const twofold::Ability* pushable = box->GetAbility<twofold::Ability>(AbilityType::PUSHABLE);
        if (pushable && pushable->GetIsLocked())
            parts.push_back(CellText(MathUtil::GetGirdByImage(box->GetImage()).XY()));
    }
    std::sort(parts.begin(), parts.end());
    return Join(parts);
}

// The dialog as the player sees it: "line N", or "" once hidden (at once or fading).
std::string Dialog(const UIPageScene& page) {
    return page.GetIsShowDialogText() ? page.GetDialogText() : "";
}

std::string Line(int line) {
    return line == HIDDEN ? "" : "line " + std::to_string(line);
}

void Step(AbilityTutorial tutorial, int index) {
    EventHub::Raise(AbilityTutorialStepped{tutorial, index});
}

// A level flow on `mapID` that never starts by itself, with numbered texts, the dialog at
// LINE_BEFORE, an arrow at ARROWS_BEFORE and a box in each of `boxes`.
struct ChainLevel {
    ChainLevel(int mapID, const std::vector<twofold::test::GridCell>& boxes) {
        twofold::test::ResetGameProcessState();
        engine::Input::InjectReleaseAll();
        t = std::make_unique<twofold::test::TestEngine>();
        twofold::test::WriteNumberedEnglish(*t);
        level = twofold::test::OpenLevelFlow(*t, mapID, 1);
        level.controller->SetEnabled(false);
        level.page->ShowDialog(Line(LINE_BEFORE));
        const engine::Vector2 at = MathUtil::GetScreenPosByGirdPos(5, 5).XY();
        level.page->ShowTutorialArrow({true, false, false}, {at, at, at},
                                      {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}});
        for (const twofold::test::GridCell& cell : boxes)
            twofold::test::PlaceActor({AbilityType::PUSHABLE}, cell.col, cell.row);
    }
    ~ChainLevel() { engine::Input::InjectReleaseAll(); }

    int Index() const { return level.tutorial->GetIndexOfTutorial(); }
    twofold::UIPageDetail* Detail() const {
        return twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageDetail>();
    }

    std::unique_ptr<twofold::test::TestEngine> t;
    twofold::test::LevelFlow level;
};

struct ChainStep {
    int step;
    int line;
    const char* arrows;
    const char* locks;
    const char* held;
};

struct Chain {
    const char* name;
    AbilityTutorial tutorial;
    int mapID;
    std::vector<twofold::test::GridCell> boxes;
    std::vector<ChainStep> steps;
};

// Each step as its hook would enter it: what it shows, and which boxes stay held. New locks hide
// the old markers without freeing what they held; only a release frees.
TEST(AbilityTutorialSteps, EachStepShowsItsLineArrowsAndLocksAndHoldsItsBoxes) {
    const Chain chains[] = {
        {"bubble",
         AbilityTutorial::Bubble,
         BUBBLE_MAP,
         {{18, 4}, {20, 11}, {22, 7}},
         {
             {1, 129, "16,6 R; 18,4 D", "20,11; 22,7", "20,11; 22,7"},
             // Locked without a release: the box at (18,4) joins the two held since step 1.
             {2, 130, "16,11 D", "18,4; 20,11; 22,7", "18,4; 20,11; 22,7"},
             {3, 131, "", "18,4", "18,4"},
             {4, 42, "", "18,4", "18,4"},
             {5, 132, "", "18,4", "18,4"},
             {6, 133, "17,4 R", "", ""},
         }},
        {"jet cube",
         AbilityTutorial::Boom,
         BOOM_MAP,
         {{17, 6}, {15, 9}, {14, 4}, {22, 4}},
         {
             {1, 92, "12,6 R; 14,5 D", "17,6; 15,9", "15,9; 17,6"},
             {2, 93, "17,7 D", "14,4; 15,9", "14,4; 15,9"},
             {3, 134, "", "14,4; 15,9", "14,4; 15,9"},
             {4, 135, "14,9 R; 20,4 D", "14,4; 17,6", "14,4; 17,6"},
             {5, 135, "15,4 R; 20,4 D", "14,4; 17,6", "14,4; 17,6"},
             // Only the flag box's marker goes.
             {6, 92, "13,4 R; 22,5 D", "17,6", "17,6"},
             {7, 93, "17,7 D", "22,4", "22,4"},
             {8, 94, "", "22,4", "22,4"},
             {9, 95, "", "22,4", "22,4"},
             {10, 32, "", "17,6", "17,6"},
             {11, 136, "", "", ""},
         }},
        {"outside rocks",
         AbilityTutorial::DamageableOutside,
         OUTSIDE_ROCK_MAP,
         {{13, 4}},
         {
             {1, 93, "13,7 D", "13,4", "13,4"},
             {2, 134, "", "13,4", "13,4"},
             {3, 137, "", "", ""},
         }},
        {"inside rocks",
         AbilityTutorial::DamageableInside,
         INSIDE_ROCK_MAP,
         {},
         {
             {1, LINE_BEFORE, ARROWS_BEFORE, "", ""},
             {2, 138, "", "", ""},
         }},
        {"no-gravity",
         AbilityTutorial::Nogravity,
         NOGRAVITY_MAP,
         {{18, 7}, {22, 6}, {21, 4}, {21, 6}},
         {
             {1, 92, "17,4 R; 21,5 D", "18,7; 22,6", "18,7; 22,6"},
             {2, HIDDEN, "17,7 R; 21,8 D", "21,4; 22,6", "21,4; 22,6"},
             {3, 139, "18,9 U; 20,10 R; 23,10 D; 23,8 D; 23,6 L", "21,4", "21,4"},
             {4, 134, "", "21,4", "21,4"},
             {5, 94, "", "21,4; 21,6", "21,4; 21,6"},
             {6, 140, "18,12 D", "21,4; 21,6", "21,4; 21,6"},
             {7, 141, "19,7 D; 20,7 D", "21,4; 21,6", "21,4; 21,6"},
             {8, 142, "", "21,4", "21,4"},
             {9, 93, "22,7 D", "21,4", "21,4"},
             {10, 143, "21,9 D; 22,8 L; 23,7 U", "21,4", "21,4"},
             {11, 144, "20,7 L", "21,6", "21,6"},
         }},
        {"TV",
         AbilityTutorial::TV,
         TV_MAP,
         {{13, 4}, {14, 4}, {14, 6}, {15, 10}, {17, 8}},
         {
             {1, 145, "13,7 D", "13,4; 14,4; 14,6; 15,10; 17,8", "13,4; 14,4; 14,6; 15,10; 17,8"},
             {2, 134, "", "13,4; 14,4; 14,6; 15,10; 17,8", "13,4; 14,4; 14,6; 15,10; 17,8"},
             {3, 146, "", "", ""},
         }},
    };
    for (const Chain& chain : chains) {
        ChainLevel level(chain.mapID, chain.boxes);
        for (const ChainStep& s : chain.steps) {
            SCOPED_TRACE(std::string(chain.name) + " step " + std::to_string(s.step));
            Step(chain.tutorial, s.step);
            EXPECT_EQ(level.Index(), s.step) << "a step never moves the counter itself";
            EXPECT_EQ(Dialog(*level.level.page), Line(s.line));
            EXPECT_EQ(ShownArrows(*level.level.page), s.arrows);
            EXPECT_EQ(ShownLocks(*level.level.page), s.locks);
            EXPECT_EQ(HeldBoxes(), s.held);
        }
        // A value the chain has no step for changes nothing.
        Step(chain.tutorial, 40);
        EXPECT_EQ(ShownLocks(*level.level.page), chain.steps.back().locks) << chain.name;
    }
}

// The zone tile at (21,6): opened at the first step (found among the colliders), closed at the
// last (found among the zone tiles); other tiles keep their colliders, and a map without the
// tile goes through both steps unharmed.
TEST(AbilityTutorialSteps, TheNoGravityZoneTileOpensAtTheStartAndClosesAtTheEnd) {
    {
        ChainLevel level(NOGRAVITY_MAP, {});
        Actor* tile = twofold::test::PlaceActor({AbilityType::NOGRAVITY}, 21, 6);
        Actor* other = twofold::test::PlaceActor({AbilityType::NOGRAVITY}, 20, 6);
        auto* collider = tile->GetAbility<twofold::Collision>(AbilityType::COLLISION);
        auto* otherCollider = other->GetAbility<twofold::Collision>(AbilityType::COLLISION);
        ASSERT_NE(collider, nullptr);
        ASSERT_NE(otherCollider, nullptr);
        collider->SetTrigger(false);
        otherCollider->SetTrigger(false);

        Step(AbilityTutorial::Nogravity, 1);
        EXPECT_TRUE(collider->IsTrigger()) << "passable from the start";
        EXPECT_FALSE(otherCollider->IsTrigger());
        for (int step = 2; step <= 10; ++step)
            Step(AbilityTutorial::Nogravity, step);
        EXPECT_TRUE(collider->IsTrigger());
        Step(AbilityTutorial::Nogravity, 11);
        EXPECT_FALSE(collider->IsTrigger()) << "solid at the end";
    }
    {
        ChainLevel level(NOGRAVITY_MAP, {});
        Step(AbilityTutorial::Nogravity, 1);
        Step(AbilityTutorial::Nogravity, 11);
        EXPECT_EQ(Dialog(*level.level.page), Line(144));
        EXPECT_EQ(ShownLocks(*level.level.page), "21,6");
    }
}

// The no-gravity tutorial's per-frame watch: the cell that leads to the zones, the zones' row,
// and the way back that lets the last line fade.
TEST(AbilityTutorialSteps, TheNoGravityWatchMovesOnByWhereThePlayerIs) {
    const struct Case {
        const char* name;
        int mapID;
        int step;
        int col, row;
        bool isInZone;
        bool isPageSeen;  // the no-gravity page was shown earlier in this level run
        int stepAfter;
        int line;  // shown after the frame; HIDDEN: fading
        bool isPageAsked;
    } cases[] = {
        {"at the watched cell", NOGRAVITY_MAP, 6, 18, 12, false, false, 7, 141, false},
        {"a row below it", NOGRAVITY_MAP, 6, 18, 11, false, false, 6, 140, false},
        {"in a zone on row 6", NOGRAVITY_MAP, 7, 19, 6, true, false, 7, 141, true},
        {"on row 6 out of the zones", NOGRAVITY_MAP, 7, 19, 6, false, false, 7, 141, false},
        {"in a zone on row 7", NOGRAVITY_MAP, 7, 19, 7, true, false, 7, 141, false},
        {"in a zone, the page seen before", NOGRAVITY_MAP, 7, 19, 6, true, true, 8, 142, false},
        {"back at column 13", NOGRAVITY_MAP, 11, 13, 6, false, false, 12, HIDDEN, false},
        {"still at column 14", NOGRAVITY_MAP, 11, 14, 6, false, false, 11, 144, false},
        {"another map", 21, 6, 18, 12, false, false, 6, 140, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainLevel level(c.mapID, {});
        Step(AbilityTutorial::Nogravity, c.step);
        if (c.isPageSeen)
            twofold::GameDataController::GetInstance()->SetShowedDetail(
                static_cast<int>(twofold::DetailType::nongravity));
        twofold::UIUtils::SetPosition(level.level.player->GetRectTransform(),
                                      MathUtil::GetScreenPosByGirdPos(c.col, c.row).XY());
        if (c.isInZone) twofold::test::PlaceActor({AbilityType::NOGRAVITY}, c.col, c.row);
        const std::string arrowsBefore = ShownArrows(*level.level.page);

        level.level.tutorial->Tick();
        EXPECT_EQ(level.Index(), c.stepAfter);
        EXPECT_EQ(Dialog(*level.level.page), Line(c.line));
        const std::vector<twofold::DetailType> asked = level.Detail()->GetDetailTypes();
        EXPECT_EQ(!asked.empty() && asked.front() == twofold::DetailType::nongravity,
                  c.isPageAsked);
        if (c.stepAfter == 12) {
            EXPECT_EQ(level.level.page->GetDialogText(), Line(144)) << "left to fade";
            EXPECT_EQ(ShownArrows(*level.level.page), arrowsBefore) << "no step is applied";
        }
    }
}

// The inside rocks' first step asks for their page a second (scaled) into play. A restart's
// first step replaces a request still pending, so the page is not skipped as already seen; the
// request goes with the page that owns it.
TEST(AbilityTutorialSteps, TheInsideRocksPageComesASecondAfterTheFirstStep) {
    const auto asked = [](const ChainLevel& level) {
        const std::vector<twofold::DetailType> types = level.Detail()->GetDetailTypes();
        return !types.empty() && types.front() == twofold::DetailType::damageable_inside;
    };
    {
        ChainLevel level(INSIDE_ROCK_MAP, {});
        Step(AbilityTutorial::DamageableInside, 1);
        level.t->RunSeconds(0.9);
        EXPECT_FALSE(asked(level));
        level.t->RunSeconds(0.2);
        EXPECT_TRUE(asked(level));
        EXPECT_EQ(level.Index(), 1) << "waits for the page to close";
    }
    {
        ChainLevel level(INSIDE_ROCK_MAP, {});
        Step(AbilityTutorial::DamageableInside, 1);
        level.t->RunSeconds(0.5);
        Step(AbilityTutorial::DamageableInside, 1);
        level.t->RunSeconds(0.6);
        EXPECT_FALSE(asked(level)) << "the first request went with the restart";
        level.t->RunSeconds(0.5);
        EXPECT_TRUE(asked(level));
        level.t->RunSeconds(1.0);
        EXPECT_EQ(level.Index(), 1) << "asked once, so not skipped as seen";
    }
    {
        ChainLevel level(INSIDE_ROCK_MAP, {});
        Step(AbilityTutorial::DamageableInside, 1);
        engine::Destroy(twofold::UIRoot::GetInstance()->GetGameObject());
        level.t->RunSeconds(1.5);
        EXPECT_EQ(level.Index(), 1);
    }
}

// The bubble tutorial's first step waits for the hidden box at (18,4) while a gun shoots: any
// such box will do, not only the first the level lists.
TEST(AbilityTutorialSteps, TheBubblePageWaitsForAHiddenBoxAtItsCellWhileAGunShoots) {
    const struct Case {
        const char* name;
        std::vector<twofold::test::GridCell> boxes;
        bool isGunOn;
        bool isPageSeen;
        int stepAfter;
        bool isPageAsked;
    } cases[] = {
        {"the box at its cell", {{18, 4}}, true, false, 1, true},
        {"the gun off", {{18, 4}}, false, false, 1, false},
        {"the box elsewhere", {{17, 4}}, true, false, 1, false},
        {"a second box at the cell", {{12, 4}, {18, 4}}, true, false, 1, true},
        {"the page seen before", {{18, 4}}, true, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainLevel level(BUBBLE_MAP, {});
        for (const twofold::test::GridCell& cell : c.boxes)
            twofold::test::PlaceActor({AbilityType::PUSHABLEHIDEINSIDE}, cell.col, cell.row);
        Actor* gun = twofold::test::PlaceActor({AbilityType::BUBBLEGUN}, 10, 2, "gun_01");
        Step(AbilityTutorial::Bubble, 1);
        if (c.isPageSeen)
            twofold::GameDataController::GetInstance()->SetShowedDetail(
                static_cast<int>(twofold::DetailType::bubble_outside));
        if (c.isGunOn) gun->GetAbility<twofold::BubbleGun>(AbilityType::BUBBLEGUN)->TurnOn();

        level.t->RunFrames(1);
        EXPECT_EQ(level.Index(), c.stepAfter);
        const std::vector<twofold::DetailType> asked = level.Detail()->GetDetailTypes();
        EXPECT_EQ(!asked.empty() && asked.front() == twofold::DetailType::bubble_outside,
                  c.isPageAsked);
        if (c.stepAfter == 2) {
            EXPECT_EQ(Dialog(*level.level.page), Line(130));
        }
    }
}

// In editor play every chain but the bubble's does nothing; the bubble's step still frees what
// it releases, while the page ignores its dialog, arrows and new locks.
TEST(AbilityTutorialSteps, EditorPlayLeavesAllButTheBubbleReleasesAlone) {
    const struct Case {
        const char* name;
        AbilityTutorial tutorial;
        int mapID;
        std::vector<twofold::test::GridCell> boxes;
        std::vector<int> stepsBefore;  // out of editor play
        int stepInEditor;
        int line;
        const char* held;
    } cases[] = {
        // Step 3 frees what step 2's markers 1 and 2 hold; the box under marker 0 stays.
        {"bubble release",
         AbilityTutorial::Bubble,
         BUBBLE_MAP,
         {{18, 4}, {20, 11}, {22, 7}},
         {1, 2},
         3,
         130,
         "18,4"},
        {"bubble new locks",
         AbilityTutorial::Bubble,
         BUBBLE_MAP,
         {{18, 4}, {20, 11}},
         {1},
         2,
         129,
         "20,11"},
        {"jet cube",
         AbilityTutorial::Boom,
         BOOM_MAP,
         {{17, 6}, {15, 9}},
         {1},
         11,
         92,
         "15,9; 17,6"},
        {"outside rocks",
         AbilityTutorial::DamageableOutside,
         OUTSIDE_ROCK_MAP,
         {{13, 4}},
         {},
         1,
         LINE_BEFORE,
         ""},
        {"no-gravity",
         AbilityTutorial::Nogravity,
         NOGRAVITY_MAP,
         {{21, 4}},
         {2},
         5,
         HIDDEN,
         "21,4"},
        {"TV", AbilityTutorial::TV, TV_MAP, {{13, 4}}, {1}, 3, 145, "13,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainLevel level(c.mapID, c.boxes);
        for (int step : c.stepsBefore)
            Step(c.tutorial, step);
        twofold::RunMode::isPlayingFromEditor = true;
        Step(c.tutorial, c.stepInEditor);
        EXPECT_EQ(Dialog(*level.level.page), Line(c.line));
        EXPECT_EQ(HeldBoxes(), c.held);
        twofold::RunMode::isPlayingFromEditor = false;
    }
    // The inside rocks ask for no page either.
    ChainLevel level(INSIDE_ROCK_MAP, {});
    twofold::RunMode::isPlayingFromEditor = true;
    Step(AbilityTutorial::DamageableInside, 1);
    level.t->RunSeconds(1.5);
    EXPECT_TRUE(level.Detail()->GetDetailTypes().empty());
    twofold::RunMode::isPlayingFromEditor = false;
}

// Play begins at the first step; a pause leaves the chain where it is; a restart starts it over,
// with the first step's locks put back.
TEST(AbilityTutorialSteps, PlayStartsTheChainAPauseKeepsItARestartStartsItOver) {
    ChainLevel level(BOOM_MAP, {});
    // Past the first level's own restart rules.
    GameData::isFinishAllTutorial = true;
    twofold::GameController* flow = level.level.controller;
    flow->TryPlaying();
    EXPECT_EQ(level.Index(), 1);
    EXPECT_EQ(Dialog(*level.level.page), Line(92));
    for (int step = 2; step <= 8; ++step)
        Step(AbilityTutorial::Boom, step);
    EXPECT_EQ(ShownLocks(*level.level.page), "22,4");

    flow->TryGamePause();
    flow->TryPlaying();
    EXPECT_EQ(level.Index(), 8);
    EXPECT_EQ(Dialog(*level.level.page), Line(94));

    flow->TryRestartGame();
    flow->TryPlaying();
    EXPECT_EQ(level.Index(), 1);
    EXPECT_EQ(Dialog(*level.level.page), Line(92));
    EXPECT_EQ(ShownArrows(*level.level.page), "12,6 R; 14,5 D");
    EXPECT_EQ(ShownLocks(*level.level.page), "17,6; 15,9");
}

// ---- the no-gravity lever's input block ----

// Map 22 on a floor, played, with its tutorial at the lever step and a lever where the player
// stands, worked: from then on all input is ignored.
struct BlockedLevel {
    BlockedLevel() {
        twofold::test::ResetGameProcessState();
        engine::Input::InjectReleaseAll();
        t = std::make_unique<twofold::test::TestEngine>();
        GameData::isFinishAllTutorial = true;
        engine::GameObject::Create("TutorialController")
            ->AddComponent<twofold::TutorialController>();
        twofold::test::OpenGameScene(*t, twofold::test::FloorLevel(NOGRAVITY_MAP, 1), 3);
        t->DisableDrawing();
        flow = twofold::GameController::GetInstance();
        player = flow ? flow->GetPlayer() : nullptr;
        tutorial = twofold::TutorialController::GetInstance();
    }
    ~BlockedLevel() { engine::Input::InjectReleaseAll(); }

    bool IsIdle() const {
        return player && player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
               player->IsGrounded();
    }
    bool IsBlocked() const {
        return twofold::InputController::GetInstance()->GetIsIngoreAllInput();
    }
    float X() const { return twofold::UIUtils::GetPosition(player->GetRectTransform()).x; }

    // Works a lever in the player's cell at the lever step; true once all input is ignored.
    bool WorkTheLever() {
        if (!t->RunFramesUntilAtMost([&] { return IsIdle(); }, 300)) return false;
        tutorial->SetIndexOfTutorial(4);
        const int col = MathUtil::GetGirdX(player);
        Actor* lever = twofold::test::PlaceActor({AbilityType::SWITCH}, col,
                                                 MathUtil::GetGirdY(player), "switch_a_on_01");
        twofold::ActionController::GetInstance()->SetCurSwitch(
            lever->GetAbility<twofold::Switch>(AbilityType::SWITCH));
        t->TapKey(GameData::KeyCode_Action);
        return t->RunFramesUntilAtMost([&] { return IsBlocked(); }, 100);
    }

    // Holds the run-right key for a few frames: does the player get anywhere?
    bool RunsRight() {
        const float x = X();
        engine::Input::InjectKey(GameData::KeyCode_Right, true);
        t->RunFrames(15);
        engine::Input::InjectKey(GameData::KeyCode_Right, false);
        t->RunFrames(1);
        return X() > x + 5.0f;
    }

    std::unique_ptr<twofold::test::TestEngine> t;
    twofold::GameController* flow = nullptr;
    Player* player = nullptr;
    twofold::TutorialController* tutorial = nullptr;
};

TEST(NogravityInputBlock, LiftsWhenACubeSettlesOrAfterTenSecondsOrAtARestart) {
    {
        SCOPED_TRACE("no cube settles");
        BlockedLevel level;
        ASSERT_TRUE(level.WorkTheLever());
        level.t->RunSeconds(9.0);
        EXPECT_FALSE(level.RunsRight()) << "still waiting for a cube";
        level.t->RunSeconds(1.0);
        EXPECT_TRUE(level.RunsRight()) << "given up on the cube";
        EXPECT_EQ(level.tutorial->GetIndexOfTutorial(), 4) << "the lever can be tried again";
    }
    {
        SCOPED_TRACE("a cube settles in a zone");
        BlockedLevel level;
        ASSERT_TRUE(level.WorkTheLever());
        level.t->RunSeconds(2.0);
        Actor* cube = twofold::test::PlaceActor({AbilityType::BOOM}, 3, 6);
        cube->GetAbility<twofold::Boom>(AbilityType::BOOM)->OnLandInNogravity();
        EXPECT_EQ(level.tutorial->GetIndexOfTutorial(), 5);
        EXPECT_TRUE(level.RunsRight());
        // A later block of the level's own is not the tutorial's to lift.
        twofold::InputController::GetInstance()->SetIsIngoreAllInput(true);
        level.t->RunSeconds(9.0);
        EXPECT_TRUE(level.IsBlocked());
        twofold::InputController::GetInstance()->SetIsIngoreAllInput(false);
    }
    {
        SCOPED_TRACE("a restart");
        BlockedLevel level;
        ASSERT_TRUE(level.WorkTheLever());
        level.t->RunSeconds(2.0);
        level.flow->TryRestartGame();
        ASSERT_TRUE(level.t->RunFramesUntilAtMost([&] { return level.IsIdle(); }, 300));
        EXPECT_TRUE(level.RunsRight());
        EXPECT_EQ(level.tutorial->GetIndexOfTutorial(), 1) << "the chain starts over";
    }
}

}  // namespace
