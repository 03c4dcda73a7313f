/*
 * Tests the interface panel of the game scene: stage digits, collect and memory counts, memory
 * slots, the rewind mark and its cooldown, the timers and the animated head. PanelScene opens the
 * interface page with generated pictures and shows a small made-up map, while GroundLevel and the
 * last test run the playing game. Global state such as RunMode, GameData and the time scale
 * decides which panel appears, so the tests set these flags on a freshly reset process before they
 * show a map. Frames are then run by count or by seconds, and the page's images and texts are read
 * back.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/content/LevelSource.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/FrameAnimation.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateIdle.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::Image;
using twofold::GameData;
using twofold::GameDataController;
using twofold::RunMode;
using twofold::UIPageScene;
using twofold::test::Cell;

namespace {

// Counts from A, so it relies on the engine's letter codes being consecutive: P is A + 15.
constexpr int KEY_P = engine::KeyCode::A + ('p' - 'a');

// Process state reset before the engine of a scene starts.
struct FreshProcess {
    FreshProcess() { twofold::test::ResetGameProcessState(); }
};

// Writes the panel's pictures into the test's Scene atlas: the digits, the memory and head
// frames and the rewind mark.
void WritePanelPictures(twofold::test::TestEngine& t) {
    for (int digit = 0; digit <= 9; ++digit)
        t.WriteSpritePng("Scene", "stage_nb_" + std::to_string(digit), 3, 5, {255, 255, 255, 255});
    for (const char* name : {"soul_01", "soul_02", "head_01", "head_02", "head_03", "back_icon"})
        t.WriteSpritePng("Scene", name, 4, 4, {200, 200, 100, 255});
}

// The sprite a shown picture draws; "-" for a hidden one.
std::string Drawn(const engine::Ref<Image>& image) {
    if (!image->GetGameObject()->ActiveSelf()) return "-";
    // The "?" stands for a picture that is shown without a sprite, so a comparison fails with
    // readable text instead of dereferencing null.
    return image->GetSprite() ? image->GetSprite()->name : "?";
}

bool IsShown(const engine::Component* part) {
    return part->GetGameObject()->ActiveSelf();
}

// The game scene's interface with the panel's pictures, showing no map yet.
struct PanelScene {
    // The pictures are written before the page opens, so they exist when the page first looks for
    // sprites.
    PanelScene() {
        WritePanelPictures(t);
        page = twofold::test::OpenLevelPage(t);
    }
    // Shows map `mapID` with `memoryCount` memory points and `nuts` collectibles.
    void Show(int mapID, int memoryCount = 1, int nuts = 0) {
        // The map goes through the level view, as a level change would, and the panel reacts to
        // that. Flags that choose the panel, such as RunMode::isPlayNetworkMap, have to be set
        // before this call.
        twofold::MapData map;
        map.mapID = mapID;
        map.memoryCount = memoryCount;
        std::vector<twofold::SpriteData> records;
        // Nuts sit side by side from column 2 on, so no two records share a cell: three nuts take
        // 2, 3 and 4.
        for (int i = 0; i < nuts; ++i)
            records.push_back(Cell("nut_01", 2 + i, 3, -57));
        map.spriteDatas = records;
        page->GetLevelView().ShowMap(map);
    }
    // Fill of the three memory slots in order, from 1 for full to 0 for empty.
    std::array<float, 3> Fills() const {
        return {page->imageDataBG_Memory1->GetFillAmount(),
                page->imageDataBG_Memory2->GetFillAmount(),
                page->imageDataBG_Memory3->GetFillAmount()};
    }
    // Whether the mark for a slot the map does not offer is shown, in the same order as Fills.
    std::array<bool, 3> Markers() const {
        return {IsShown(page->imageDataBG_MemoryNull1.Get()),
                IsShown(page->imageDataBG_MemoryNull2.Get()),
                IsShown(page->imageDataBG_MemoryNull3.Get())};
    }

    // Members are built in the order of declaration, so the reset has to stay above the engine.
    // Swapped, the engine would start on the state left by the previous scene and the reset would
    // then pull it away.
    FreshProcess fresh;
    twofold::test::TestEngine t;
    UIPageScene* page = nullptr;
};

// A pack level's number can need two digits. Level 10 of pack 2 puts the 2 in the first picture,
// the tens digit 1 in the second and the ones digit 0 in the fourth, while the third stays hidden.
// A one-digit level uses the first two pictures alone. Story maps take the collect total from
// MapDataUtils, which is why their rows place no nuts; pack and community levels count the nuts on
// the map. The two forms also differ in spacing: one space before a story total, two before a
// counted one.
TEST(DataPanel, StageDigitsAndCollectTextPerKindOfLevel) {
    const struct {
        const char* what;
        int mapID;
        bool isCommunity;
        int nuts;
        const char* digits;  // the four digit pictures, "-" when hidden
        std::string collect;
    } cases[] = {
        {"story map 13: chapter 3, level 1", 13, false, 0, "stage_nb_3 stage_nb_1 - -",
         "2 " + std::to_string(twofold::MapDataUtils::GetCollectTotalCount(13))},
        {"story map 4: chapter 1, level 4", 4, false, 0, "stage_nb_1 stage_nb_4 - -",
         "2 " + std::to_string(twofold::MapDataUtils::GetCollectTotalCount(4))},
        {"pack level 210: pack 2, level 10", 210, false, 3, "stage_nb_2 stage_nb_1 - stage_nb_0",
         "2  3"},
        {"pack level 211: pack 1, level 1", 211, false, 3, "stage_nb_1 stage_nb_1 - -", "2  3"},
        {"pack level 285: pack 9, level 5", 285, false, 0, "stage_nb_9 stage_nb_5 - -", "2  0"},
        {"community level", 0, true, 5, "", "2  5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelScene s;
        RunMode::isPlayNetworkMap = c.isCommunity;
        // Set before the map is shown, so the 2 expected in the text also proves that showing a
        // map keeps the collected count.
        GameDataController::GetInstance()->SetCollectCount(2);
        s.Show(c.mapID, 3, c.nuts);
        UIPageScene* page = s.page;
        if (c.isCommunity) {
            EXPECT_EQ(page->textCollectCountUGC->GetText(), c.collect);
            EXPECT_EQ(page->textMemoryCountUGC->GetText(), "3");
            EXPECT_EQ(page->textSoulCount->GetText(), "3");
            EXPECT_TRUE(IsShown(page->imageDataBGUGC.Get()));
            EXPECT_FALSE(IsShown(page->imageDataBG.Get()));
            // A community level has its own panel without stage digits, so the checks below do not
            // apply to it.
            continue;
        }
        EXPECT_EQ(page->textCollectCount->GetText(), c.collect);
        EXPECT_EQ(Drawn(page->imageLevel1) + " " + Drawn(page->imageLevel2) + " " +
                      Drawn(page->imageLevel3) + " " + Drawn(page->imageLevel4),
                  c.digits);
        EXPECT_TRUE(IsShown(page->imageDataBG.Get()));
    }
}

// In the rows a joyStickMode of 2 stands for invisible controls. The timer-only panel does not
// count as the data panel, so IsDataBGShowing stays false for it.
TEST(DataPanel, ShowsOnLevelsOnlyAndTheTimerAloneWithInvisibleControls) {
    const struct {
        const char* what;
        int mapID;
        bool isCommunity;
        int joyStickMode;
        bool isPaused;
        bool isEditorBuild;
        const char* shown;  // "story", "community", "timer" or ""
    } cases[] = {
        {"story level", 5, false, 0, false, false, "story"},
        {"home", twofold::MapDataUtils::GetHomeMapID(), false, 0, false, false, ""},
        {"town", twofold::MapDataUtils::GetTownMapID(), false, 0, false, false, ""},
        {"pack hub", 401, false, 0, false, false, ""},
        {"paused", 5, false, 0, true, false, ""},
        {"editor build", 5, false, 0, false, true, ""},
        {"community level", 0, true, 0, false, false, "community"},
        {"community level with invisible controls", 0, true, 2, false, false, "timer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelScene s;
        RunMode::isPlayNetworkMap = c.isCommunity;
        GameData::joyStickMode = c.joyStickMode;
        twofold::GameSetting::IS_OPEN_EDITOR = c.isEditorBuild;
        // The loop never sets the scale back to 1, so the later rows depend on the next PanelScene
        // starting unpaused.
        if (c.isPaused) twofold::TimeHelper::SetTimeScale(0.0f);
        s.Show(c.mapID);
        UIPageScene* page = s.page;
        // Names of the visible panels are joined, so two panels at once give a text such as
        // "storytimer", which matches no row.
        std::string shown;
        if (IsShown(page->imageDataBG.Get())) shown += "story";
        if (IsShown(page->imageDataBGUGC.Get())) shown += "community";
        if (IsShown(page->imageTimerMaster.Get())) shown += "timer";
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(page->IsDataBGShowing(), shown == "story" || shown == "community");
        if (shown != "timer") continue;
        // A tip leaves the timer-only panel alone.
        page->ShowTip("a tip");
        EXPECT_TRUE(IsShown(page->imageTimerMaster.Get()));
    }
}

// Slots start full and move towards the number of points left, which is the allowance minus those
// put. With two allowed and one put, one is left: slot 1 stays full and slots 2 and 3 empty. The
// markers follow the allowance instead, so slot 2 is empty but unmarked and slot 3, which the map
// lacks, gets the mark. With more than three left, all three slots run empty and none is marked.
TEST(DataPanel, MemorySlotsMoveTowardsWhatIsLeftAndMarkTheSlotsTheMapLacks) {
    const struct {
        const char* what;
        int allowance;
        int put;
        std::array<float, 3> fills;
        std::array<bool, 3> markers;
    } cases[] = {
        {"two allowed, one put", 2, 1, {1.0f, 0.0f, 0.0f}, {false, false, true}},
        {"one allowed", 1, 0, {1.0f, 0.0f, 0.0f}, {false, true, true}},
        {"three allowed", 3, 0, {1.0f, 1.0f, 1.0f}, {false, false, false}},
        {"more than three left", 5, 0, {0.0f, 0.0f, 0.0f}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelScene s;
        s.Show(5, c.allowance);
        for (int i = 0; i < c.put; ++i)
            GameDataController::GetInstance()->AddMemoryPointCount();
        EXPECT_EQ(s.Markers(), (std::array<bool, 3>{})) << "none before a slot arrives";
        // A slot loses 1/50 of its fill per frame, so after 49 frames about 0.02 is left and the
        // next frame empties it.
        s.t.RunFrames(49);
        for (size_t i = 0; i < 3; ++i) {
            if (c.fills[i] == 0.0f) {
                EXPECT_GT(s.Fills()[i], 0.0f) << "still emptying, slot " << i;
            }
        }
        s.t.RunFrames(1);
        // The floats are compared exactly, so a slot has to land on 0 or 1 and not merely come
        // close.
        EXPECT_EQ(s.Fills(), c.fills) << "50 frames from full to empty";
        EXPECT_EQ(s.Markers(), c.markers);
    }
}

TEST(DataPanel, SlotsStandStillWhileTheGameIsPaused) {
    PanelScene s;
    s.Show(5, 1);
    // The pause comes after Show, because a map shown while paused leaves the panel hidden. Sixty
    // frames are more than the 50 that would have emptied slots 2 and 3.
    twofold::TimeHelper::SetTimeScale(0.0f);
    s.t.RunFrames(60);
    EXPECT_EQ(s.Fills(), (std::array<float, 3>{1.0f, 1.0f, 1.0f}));
}

TEST(DataPanel, TheRewindMarkComesBackFourSecondsAfterARewindBehindASweepingCover) {
    const struct {
        const char* what;
        bool isCommunity;
    } cases[] = {{"story level", false}, {"community level: the button shows no cooldown", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelScene s;
        GameData::isFinishAllTutorial = true;
        RunMode::isPlayNetworkMap = c.isCommunity;
        s.Show(c.isCommunity ? 0 : 5, 3);
        UIPageScene* page = s.page;
        // Mark and cover exist once per panel, but the button's mask is shared by both kinds of
        // level.
        Image* mark = (c.isCommunity ? page->imageDataBGUGC_R : page->imageDataBG_R).Get();
        Image* cover = (c.isCommunity ? page->imageDataBGUGC_Mask : page->imageDataBG_Mask).Get();
        Image* button = page->imageButtonReadScene_Mask.Get();

        // The mark is brought up to date while frames run, so a frame has to pass after each
        // change before it is read.
        s.t.RunFrames(1);
        EXPECT_FALSE(IsShown(mark)) << "no snapshot yet";
        GameDataController* data = GameDataController::GetInstance();
        data->SaveScene("a");
        data->SaveScene("b");
        s.t.RunFrames(1);
        EXPECT_TRUE(IsShown(mark));
        EXPECT_EQ(mark->GetSprite()->name, "back_icon");
        EXPECT_TRUE(page->IsCanReadScene());

        // Restarts the cooldown directly, without a real rewind. The cover shows the share of the
        // four seconds still to go: after 1 second it is 1 - 1/4 = 0.75.
        page->SetTimePassedReadScene(0.0f);
        s.t.RunSeconds(1.0);
        EXPECT_FALSE(IsShown(mark));
        EXPECT_FALSE(page->IsCanReadScene());
        EXPECT_NEAR(cover->GetFillAmount(), 0.75f, 0.02f);
        EXPECT_FLOAT_EQ(button->GetFillAmount(), c.isCommunity ? 0.0f : cover->GetFillAmount());
        // The cooldown follows game time, so these two seconds must not count.
        twofold::TimeHelper::SetTimeScale(0.0f);
        s.t.RunSeconds(2.0);
        EXPECT_NEAR(cover->GetFillAmount(), 0.75f, 0.02f) << "paused";
        twofold::TimeHelper::SetTimeScale(1.0f);
        // Game time since the rewind is now 1.0 + 2.9 = 3.9 seconds, just short of four; the next
        // 0.2 brings it to 4.1.
        s.t.RunSeconds(2.9);
        EXPECT_FALSE(IsShown(mark));
        s.t.RunSeconds(0.2);
        EXPECT_TRUE(IsShown(mark));
        EXPECT_FLOAT_EQ(cover->GetFillAmount(), 0.0f);
        EXPECT_FLOAT_EQ(button->GetFillAmount(), 0.0f);

        data->ClearSaveScene();
        s.t.RunFrames(1);
        EXPECT_FALSE(IsShown(mark)) << "no step left (a community level's start entry is none)";
    }
}

TEST(DataPanel, TheReadSceneItemShowsTheNewestSnapshotsPicture) {
    PanelScene s;
    s.Show(5);
    Image* item = s.page->imageDataBG_ReadSceneItem.Get();
    // The picture is looked up by name, so it has to be one that WritePanelPictures wrote.
    s.page->SetReadSceneImage("back_icon", false);
    EXPECT_TRUE(IsShown(item));
    EXPECT_EQ(item->GetSprite()->name, "back_icon");
    s.page->SetReadSceneImage("", true);
    EXPECT_FALSE(IsShown(item));
}

TEST(DataPanel, PlayTimeReadsHoursMinutesAndSecondsOnBothTimers) {
    PanelScene s;
    // 3725.7 seconds read 01:02:05: the fraction is cut off, as rounding would give 06. No map is
    // shown first, so the timer texts are written even without a level.
    s.page->OnPlayingTimeChange(3600.0f + 2 * 60.0f + 5.7f);
    EXPECT_EQ(s.page->textTimer->GetText(), "01:02:05");
    EXPECT_EQ(s.page->textTimerMaster->GetText(), "01:02:05");
}

TEST(DataPanel, TheHeadPlaysOneSecondAfterThePanelShowsAndThenEveryFour) {
    PanelScene s;
    s.Show(5);
    twofold::Actor* head = nullptr;
    // Looks the head's actor up anew on each call and stores it in head, which the actor list
    // check below reads. A head without an actor or animation counts as not playing.
    const auto isPlaying = [&] {
        head = s.page->imageDataBG_Head->GetGameObject()->GetComponent<twofold::Actor>();
        const auto* animation =
            head ? head->GetAbility<twofold::FrameAnimation>(twofold::AbilityType::FRAMEANIMATION)
                 : nullptr;
        return animation && animation->IsPlaying();
    };
    // Time since the panel showed runs 0.96, 1.06, 2.06, 5.06. The animation starts at 1, is over
    // by 2.06 and starts again at 5.
    s.t.RunSeconds(0.96);
    EXPECT_FALSE(isPlaying());
    s.t.RunSeconds(0.1);
    EXPECT_TRUE(isPlaying());
    // The panel's head is no level object: the level's actors and animations leave it out.
    twofold::ActorManager* actors = twofold::ActorManager::GetInstance();
    for (const auto* list : {actors->GetAllActors(),
                             &actors->GetAbilityActors(twofold::AbilityType::FRAMEANIMATION)}) {
        ASSERT_NE(list, nullptr);
        for (const engine::Ref<twofold::Actor>& actor : *list)
            EXPECT_NE(actor.Get(), head);
    }
    s.t.RunSeconds(1.0);
    EXPECT_FALSE(isPlaying()) << "once";
    s.t.RunSeconds(3.0);
    EXPECT_TRUE(isPlaying());
    s.page->HideDataBG();
    EXPECT_FALSE(isPlaying());
    // This reaches 9.06, past the start due at 9 had the panel stayed.
    s.t.RunSeconds(4.0);
    EXPECT_FALSE(isPlaying()) << "cancelled with the panel";
}

// The game scene on a floor row, the player standing, in the early story.
struct GroundLevel {
    // The tutorial flag is set before the level opens, so the level starts in the early story. The
    // wait ends after at most 200 frames and does not report failure itself, so a test has to
    // assert IsStanding first.
    GroundLevel() {
        GameData::isFinishAllTutorial = false;
        twofold::test::OpenGroundLevel(t, twofold::test::FloorAnd());
        controller = twofold::GameController::GetInstance();
        page = twofold::GameController::GetUIPageScene();
        for (int i = 0; i < 200 && !IsStanding(); ++i)
            t.RunFrames(1);
    }
    // Idle and grounded is not enough: the controller must also be in its playing state, which
    // leaves out a level still being started. The player may be null, so it is checked first.
    bool IsStanding() const {
        twofold::Player* player = controller->GetPlayer();
        return player && player->IsInState(twofold::PlayerStateIdle::GetInstance()) &&
               player->IsGrounded() &&
               controller->IsInState(twofold::GameControllerStatePlaying::GetInstance());
    }
    // One frame with the key down and one with it up, so the game sees both changes and a later
    // press counts as new.
    void Press(int key) {
        engine::Input::InjectKey(key, true);
        t.RunFrames(1);
        engine::Input::InjectKey(key, false);
        t.RunFrames(1);
    }

    FreshProcess fresh;
    twofold::test::TestEngine t;
    twofold::GameController* controller = nullptr;
    UIPageScene* page = nullptr;
};

TEST(DataPanel, TimeAndCountsSurviveARestartButNotAQuickRestart) {
    GroundLevel level;
    ASSERT_TRUE(level.IsStanding());
    UIPageScene* page = level.page;
    page->OnPlayingTimeChange(12.0f);
    page->OnDeathCountAdd();
    page->OnDeathCountAdd();
    page->AddRecallCount();

    level.controller->TryRestartGame();
    for (int i = 0; i < 200 && !level.IsStanding(); ++i)
        level.t.RunFrames(1);
    ASSERT_TRUE(level.IsStanding());
    // The comparison allows just a few float steps, so the frames spent waiting for the player
    // must add nothing to the time.
    EXPECT_FLOAT_EQ(page->GetPlayingTime(), 12.0f);
    EXPECT_EQ(page->GetDeathCount(), 2);
    EXPECT_EQ(page->GetRecallCount(), 1);

    page->ShowRestartDialog();  // allows one quick restart in the early story
    // The values are read right after the two frames of the key press, without waiting for the
    // player to stand, so the reset has to happen within them.
    level.Press(KEY_P);
    EXPECT_FLOAT_EQ(page->GetPlayingTime(), 0.0f);
    EXPECT_EQ(page->GetDeathCount(), 0);
    EXPECT_EQ(page->GetRecallCount(), 0);
}

// The shipped map 4 as the game plays it: the chapter and level digits, and the key mark once
// the key is taken.
TEST(DataPanel, MapFourShowsOneAndFourAndTheKeyMarkAfterTheKey) {
    FreshProcess fresh;
    twofold::test::TestEngine t;
    WritePanelPictures(t);
    GameData::isFinishAllTutorial = true;
    const std::optional<std::string> source = engine::Files::ReadText(TWOFOLD_LEVELS_DIR "/4.lvl");
    ASSERT_TRUE(source);
    twofold::MapFileError error;
    // Parse returns an empty result on failure and fills in the error, so the assertion comes
    // before the map is used.
    const auto map = twofold::LevelSource::Parse(*source, "4.lvl", &error);
    ASSERT_TRUE(map) << error.Message();
    ASSERT_EQ(map->mapID, 4);
    twofold::test::OpenGameScene(t, *map, 3);
    UIPageScene* page = twofold::GameController::GetUIPageScene();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetCurMapID(), 4);

    EXPECT_TRUE(page->IsDataBGShowing());
    EXPECT_EQ(Drawn(page->imageLevel1), "stage_nb_1");
    EXPECT_EQ(Drawn(page->imageLevel2), "stage_nb_4");
    EXPECT_FALSE(IsShown(page->imageDataBG_Key.Get()));

    engine::Input::InjectKey(GameData::KeyCode_Right, true);
    // Holds Right so the player walks to the key, and stops as soon as the mark shows or after 300
    // frames. Either way the loop ends quietly; the check after the release decides the test.
    for (int i = 0; i < 300 && !IsShown(page->imageDataBG_Key.Get()); ++i)
        t.RunFrames(1);
    engine::Input::InjectKey(GameData::KeyCode_Right, false);
    EXPECT_TRUE(IsShown(page->imageDataBG_Key.Get()));
    // Taking the key must leave the level digit as it was.
    EXPECT_EQ(Drawn(page->imageLevel2), "stage_nb_4");
}

}  // namespace
