// The portal in the game scene on the manual clock: the first use (the opening and the step
// back) and a later one (straight in), the end of the walk-in, the fade page and the world flip,
// community levels, and the labels and marks of a hub's doors.
#include "game/objects/Portal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameString.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "game/player/PlayerStateRun.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameData;
using twofold::MathUtil;
using twofold::Portal;
using twofold::SpriteData;
using twofold::test::Cell;

namespace {

// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int MAP_ID = 99;
constexpr int FLOOR_COLUMNS = 20;
// The door's record cell: its centre lies on the corner of columns 9-10, rows 1-2.
constexpr int DOOR_COL = 9;
constexpr int DOOR_ROW = 1;
constexpr int KEY_COL = 5;

// The first level id of packs 1, 2 and 9, the packs the hub cases use.
int FirstLevel(int pack) {
    using M = twofold::MapDataUtils;
    return pack == 1 ? M::MapIDForDLC1 : pack == 2 ? M::MapIDForDLC2 : M::MapIDForDLC9;
}

float CentreX(int col) {
    return MathUtil::GetScreenPosByGirdPos(col, 0).x;
}

// The game scene on a floor of row 0 with the key on the way from the player's birth place to
// the door; `extra` records are added.
struct PortalLevel {
    // `mapID`, `floorRow` and `doorRow` place the level elsewhere (a hub's door on its cell).
    explicit PortalLevel(std::vector<SpriteData> extra = {}, int mapID = MAP_ID, int floorRow = 0,
                         int doorRow = DOOR_ROW) {
        engine::Input::InjectReleaseAll();
        GameData::isFinishAllTutorial = true;
        twofold::test::WriteFrames(t, "player_stand_", 4);
        twofold::test::WriteFrames(t, "player_run_", 6);
        twofold::test::WriteFrames(t, "player_in_out_", 4);
        twofold::test::WriteFrames(t, "space_cracks_", 6);
        twofold::test::WriteFrames(t, "warp_gate_", 4);
        t.WriteSound("portal_open", 5.0);
        twofold::MapData map;
        map.mapID = mapID;
        map.memoryCount = 1;
        std::vector<SpriteData> records;
        for (int col = 0; col < FLOOR_COLUMNS; ++col)
            records.push_back(Cell("m", col, floorRow, -56));
        records.push_back(Cell("chip_a_01", KEY_COL, floorRow + 1, -59));
        records.push_back(Cell("space_cracks_01", DOOR_COL, doorRow, -58));
        for (auto& record : extra)
            records.push_back(std::move(record));
        map.spriteDatas = std::move(records);
        twofold::test::OpenGameScene(t, map, 3);
        t.DisableDrawing();
        twofold::GameController* controller = twofold::GameController::GetInstance();
        player = controller ? controller->GetPlayer() : nullptr;
        const auto& doors =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
        door = doors.empty() ? nullptr : doors.front().Get();
        portal = door ? door->GetAbility<Portal>(AbilityType::PORTAL) : nullptr;
        RunUntil([&] { return IsIdle(); });
    }
    ~PortalLevel() { engine::Input::InjectReleaseAll(); }

    bool IsReady() const { return player && portal && IsIdle(); }
    bool IsIdle() const {
        return player && player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
               player->IsGrounded();
    }
    template <class Done>
    bool RunUntil(Done done, int n = 400) {
        return t.RunFramesUntilAtMost(done, n);
    }
    void Press(int key) { t.TapKey(key); }
    float X() const { return twofold::UIUtils::GetPosition(player->GetRectTransform()).x; }
    float DoorX() const { return twofold::UIUtils::GetPosition(door->GetRectTransform()).x; }
    bool IsAtDoor() const {
        return twofold::ActionController::GetInstance()->GetActionType() ==
               twofold::ActionType::PORTAL;
    }
    // Runs right over the key until the door is the action target, then stands still.
    bool WalkToDoor() {
        engine::Input::InjectKey(GameData::KeyCode_Right, true);
        const bool isAtDoor = RunUntil([&] { return IsAtDoor(); });
        engine::Input::InjectKey(GameData::KeyCode_Right, false);
        return isAtDoor && RunUntil([&] { return IsIdle(); }) && IsAtDoor();
    }
    bool IsInputBlocked() const {
        return twofold::InputController::GetInstance()->GetIsIngoreGameInput();
    }
    twofold::UIPageGameOver* Fade() const {
        return twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageGameOver>();
    }
    bool IsFading() const { return Fade() && Fade()->IsShowing(); }
    std::string DoorFrames() const {
        const auto* frames = door->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
        return frames ? frames->GetCurSpriteName() : "";
    }
    // The whole transfer after the press: until the player stands outside the door again.
    bool RunTransferToTheEnd() {
        return RunUntil([&] { return !portal->IsTransfering() && !IsInputBlocked(); }, 800);
    }

    twofold::test::TestEngine t;
    twofold::Player* player = nullptr;
    Actor* door = nullptr;
    Portal* portal = nullptr;
};

TEST(Portal, FirstUseOpensAndStepsBackALaterUseWalksStraightIn) {
    const struct {
        const char* name;
        bool isCommunity;
        bool isSecondUse;
        bool isStepBack;
        bool isOpening;  // the opening frames and the sound
    } cases[] = {
        {"first use", false, false, true, true},
        {"first use on a community level", true, false, false, true},
        {"second use", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        PortalLevel level;
        ASSERT_TRUE(level.IsReady());
        twofold::RunMode::isPlayNetworkMap = c.isCommunity;
        ASSERT_TRUE(level.WalkToDoor());
        ASSERT_FALSE(twofold::ActorManager::GetInstance()->IsRemainInsideObject())
            << "the key was taken on the way";
        if (c.isSecondUse) {
            level.Press(GameData::KeyCode_Action);
            ASSERT_TRUE(level.RunTransferToTheEnd());
            ASSERT_TRUE(twofold::GameController::IsInside());
            ASSERT_TRUE(level.RunUntil([&] { return level.IsIdle() && level.IsAtDoor(); }));
            twofold::AudioController::GetInstance()->StopAllSound();
        }
        const bool wasInside = twofold::GameController::IsInside();
        const float startX = level.X();

        level.Press(GameData::KeyCode_Action);
        EXPECT_TRUE(level.portal->IsTransfering());
        EXPECT_TRUE(level.IsInputBlocked());
        EXPECT_EQ(level.portal->GetIsMoveAway(), c.isStepBack);
        // Straight in: already at the door, the walk-in may end in the frame of the press.
        EXPECT_EQ(level.portal->GetIsMoveClose() || level.IsFading(), c.isSecondUse);
        EXPECT_EQ(level.DoorFrames() == "space_cracks_", c.isOpening);
        EXPECT_EQ(
            twofold::AudioController::GetInstance()->IsPlaying(twofold::SoundType::portal_open),
            c.isOpening);

        // Half the step back's time: the player has moved left only when stepping back.
        level.t.RunSeconds(0.25);
        if (c.isStepBack) {
            EXPECT_LT(level.X(), startX - 5.0f);
        } else if (!c.isSecondUse) {
            EXPECT_NEAR(level.X(), startX, 1.0f);
        }

        ASSERT_TRUE(level.RunUntil([&] { return level.IsFading(); }));
        EXPECT_EQ(level.DoorFrames(), "warp_gate_") << "the door loops once open";
        EXPECT_LT(std::fabs(level.X() - level.DoorX()), 10.0f * MathUtil::GetScreenRatio());
        EXPECT_EQ(level.Fade()->GetDLCMapID(), 0);

        ASSERT_TRUE(level.RunTransferToTheEnd());
        EXPECT_NE(twofold::GameController::IsInside(), wasInside) << "the world flipped";
        EXPECT_TRUE(level.player->IsShowingGameObject());
        EXPECT_FALSE(level.portal->GetIsWait());
        EXPECT_TRUE(level.portal->GetIsEverOpen());
    }
}

// A hub's door opens its pack level in place of a flip: when the build lacks that level, the
// player steps out of the door again into the hub, in the world it was in.
TEST(Portal, AHubDoorToALevelTheBuildLacksLeavesTheHubAsItWas) {
    twofold::test::ResetGameProcessState();
    GameData::curLevelDLC1 = 10;
    // Door 1 of hub 401 reads as cell (10, 5): its record lies on (9, 4), over a floor in row 3.
    PortalLevel level({}, twofold::MapDataUtils::MapIDForDLC1Portal, 3, 4);
    ASSERT_TRUE(level.IsReady());
    ASSERT_EQ(level.portal->GetDLCMapID(), twofold::MapDataUtils::MapIDForDLC1);
    ASSERT_TRUE(level.WalkToDoor());
    level.Press(GameData::KeyCode_Action);
    ASSERT_TRUE(level.RunUntil([&] { return level.IsFading(); }));
    ASSERT_TRUE(level.RunTransferToTheEnd());
    EXPECT_FALSE(twofold::GameController::IsInside()) << "a hub door never flips the world";
    EXPECT_TRUE(level.player->IsShowingGameObject());
    EXPECT_EQ(twofold::GameDataController::GetInstance()->GetCurMapID(),
              twofold::MapDataUtils::MapIDForDLC1Portal);
    twofold::test::ResetGameProcessState();
}

// The player steps out of the door half a second after the flip, and game input comes back
// only then.
TEST(Portal, TheDoorHintOfTheFirstStoryStepIsGivenOnce) {
    PortalLevel level;
    ASSERT_TRUE(level.IsReady());
    auto* tutorial = engine::GameObject::Create("TutorialController")
                         ->AddComponent<twofold::TutorialController>();
    GameData::isFinishAllTutorial = false;
    tutorial->TryTutorial(twofold::TutorialType::Stroy_1);
    ASSERT_TRUE(tutorial->IsInTutorialType(twofold::TutorialType::Stroy_1));
    twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    ASSERT_NE(page, nullptr);
    const std::string hint = twofold::GameString::GetString(20);
    auto* body = level.player->myGameObject->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);

    level.portal->OnOverlapEnter(body);
    EXPECT_EQ(page->GetDialogText(), hint);
    EXPECT_TRUE(page->GetHandClickPos().has_value()) << "the hand points at the Action button";
    page->HideDialog(false);
    page->ShowDialog("other");
    level.portal->OnOverlapEnter(body);
    EXPECT_EQ(page->GetDialogText(), "other") << "the hint comes once a run";
}

TEST(Portal, TheFlipComesWithThePlayerHiddenAndThePlayerStepsOutAfterTheWait) {
    PortalLevel level;
    ASSERT_TRUE(level.IsReady());
    ASSERT_TRUE(level.WalkToDoor());
    level.Press(GameData::KeyCode_Action);
    ASSERT_TRUE(level.RunUntil([&] { return twofold::GameController::IsInside(); }, 800));
    EXPECT_FALSE(level.player->IsShowingGameObject()) << "the flip comes once the player is in";
    EXPECT_TRUE(level.portal->GetIsWait());
    EXPECT_TRUE(level.IsInputBlocked());
    level.t.RunSeconds(0.4);
    EXPECT_TRUE(level.IsInputBlocked()) << "within the wait";
    EXPECT_FALSE(level.player->IsShowingGameObject());
    ASSERT_TRUE(level.RunTransferToTheEnd());
    EXPECT_TRUE(level.player->IsShowingGameObject());
    EXPECT_TRUE(twofold::GameController::IsInside()) << "one flip only";
}

// A player kept from the door by a wall goes in after 3 s of running anyway.
TEST(Portal, AWalkInBlockedByAWallEndsAfterThreeSecondsOfRunning) {
    constexpr int WALL_COL = 12;
    PortalLevel level({Cell("m", WALL_COL, 1, -56), Cell("m", WALL_COL, 2, -56)});
    ASSERT_TRUE(level.IsReady());
    ASSERT_TRUE(level.WalkToDoor());
    level.Press(GameData::KeyCode_Action);
    ASSERT_TRUE(level.RunUntil([&] { return level.portal->GetIsMoveClose(); }));
    // Put down beyond the wall: the walk to the door runs into it.
    const float y = twofold::UIUtils::GetPosition(level.player->GetRectTransform()).y;
    twofold::UIUtils::SetPosition(level.player->GetRectTransform(), {CentreX(WALL_COL + 1), y});
    ASSERT_TRUE(level.RunUntil(
        [&] { return level.player->IsInState(twofold::PlayerStateRun::GetInstance()); }));
    level.t.RunSeconds(0.5);  // up to the wall
    const float wallX = level.X();

    level.t.RunSeconds(2.3);
    EXPECT_FALSE(level.IsFading()) << "still running into the wall";
    EXPECT_TRUE(level.portal->GetIsMoveClose());
    EXPECT_NEAR(level.X(), wallX, 5.0f) << "the wall holds the player";
    ASSERT_TRUE(level.RunUntil([&] { return level.IsFading(); }, 30)) << "3 s of Run ends it";
    EXPECT_FALSE(level.portal->GetIsMoveClose());
    EXPECT_GT(std::fabs(level.X() - level.DoorX()), 100.0f);
    ASSERT_TRUE(level.RunTransferToTheEnd());
    EXPECT_TRUE(twofold::GameController::IsInside()) << "through the door anyway";
}

// Hub doors: the label of the pack level behind each, and the mark of an unlocked one.
TEST(Portal, HubDoorsShowTheirLevelsLabelAndUnlockedOnesTheirMark) {
    const struct {
        int hub;
        const Portal::GirdTable* table;
        int index;       // the door's entry in the hub's table
        int progress;    // the pack's level counter
        float bestTime;  // of the door's level; -1: none
        const char* label;
        const char* mark;  // "" for none
    } doors[] = {
        {401, &Portal::girdPosDlc1, 0, 0, 42.0f, "2-1", "dlc_finished"},
        {401, &Portal::girdPosDlc1, 0, 3, -1.0f, "2-1", "dlc_unfinished"},
        {401, &Portal::girdPosDlc1, 9, 8, 42.0f, "2-10", ""},
        {401, &Portal::girdPosDlc1, 9, 9, 42.0f, "2-10", "dlc_finished"},
        {402, &Portal::girdPosDlc2, 0, 0, -1.0f, "1-1", "dlc_unfinished"},
        {409, &Portal::girdPosDlc9, 0, 0, -1.0f, "9-1", "dlc_unfinished"},
    };
    for (const auto& c : doors) {
        SCOPED_TRACE(std::to_string(c.hub) + " door " + std::to_string(c.index) + " at " +
                     std::to_string(c.progress));
        twofold::test::ResetGameProcessState();
        twofold::test::TestEngine t;
        const int pack = c.hub - 400;
        GameData::DLCTimeRecord* record = GameData::GetDLCTimeRecord(pack);
        ASSERT_NE(record, nullptr);
        record->fill(-1.0f);
        (*record)[static_cast<size_t>(c.index)] = c.bestTime;
        (pack == 1   ? GameData::curLevelDLC1
         : pack == 2 ? GameData::curLevelDLC2
                     : GameData::curLevelDLC9) = c.progress;
        const engine::Vector2 cell = (*c.table)[static_cast<size_t>(c.index)];
        twofold::MapData map;
        map.mapID = c.hub;
        map.memoryCount = 0;
        // The record's cell lies half a cell down and left of the door's table cell.
        map.spriteDatas = {Cell("space_cracks_01", static_cast<int>(cell.x) - 1,
                                static_cast<int>(cell.y) - 1, -58)};
        twofold::test::OpenGameScene(t, map, 2);
        const auto& actors =
            twofold::ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
        ASSERT_EQ(actors.size(), 1u);
        const Portal* portal = actors.front()->GetAbility<Portal>(AbilityType::PORTAL);
        EXPECT_EQ(portal->GetDLCMapID(), FirstLevel(pack) + c.index);
        engine::Image* pad = portal->GetImageMapIDBG();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->GetGameObject()->GetName(), "dlc_door_pad");
        const engine::Text* label = nullptr;
        std::string mark;
        for (int i = 0; i < pad->GetGameObject()->ChildCount(); ++i) {
            engine::GameObject* child = pad->GetGameObject()->GetChild(i);
            if (const auto* text = child->GetComponent<engine::Text>())
                label = text;
            else
                mark += child->GetName();
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), c.label);
        EXPECT_EQ(mark, c.mark);
        EXPECT_EQ(portal->IsCanTransfer(), *c.mark != '\0') << "only unlocked doors lead in";
    }
}

}  // namespace
