// The chapter-pack result page: the level within its pack, the run's time, the pack's best time
// for the level, the frozen level and the way back to the pack's hub.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/MapData.h"
#include "game/core/TimeHelper.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::GameData;
using twofold::UIPageDLCSuccess;

// Map `mapID` open in the game scene as the game builds it, with numbered English texts.
struct PackLevel {
    // The texts are written before Load, and the language is chosen after it, so the index set
    // here is the one in force when the scene opens. If no root or page comes up, page stays null;
    // the tests assert on it before they call Level, Time or Record, which do not check it.
    explicit PackLevel(int mapID) {
        twofold::test::WriteNumberedEnglish(t);
        GameData::Load();
        GameData::languageIndex = 0;
        twofold::test::OpenGameScene(t, twofold::test::FloorLevel(mapID, 1), 3);
        twofold::UIRoot* root = twofold::UIRoot::GetInstance();
        page = root ? root->GetPage<UIPageDLCSuccess>() : nullptr;
    }
    // A run from the level's start to its exit in `seconds`, cleared as a level of the pack
    // whose hub is `portal`.
    void Finish(int portal, double seconds) {
        // The run is timed from this call to the event. Only the clock moves in between and no
        // frame is run, so the measured time is the given number of seconds. The page answers
        // inside Raise, and the tests read its texts straight after it.
        UIPageDLCSuccess::OnGameStateEnterStart();
        t.Clock().Advance(seconds);
        twofold::EventHub::Raise(twofold::PackLevelFinished{portal});
    }
    std::string Level() const { return page->textDLCLevel->GetText(); }
    std::string Time() const { return page->textTime->GetText(); }
    std::string Record() const { return page->textRecord->GetText(); }

    // Members are built in the order they are declared, so this one clears the process-wide state
    // before the engine below it exists. Moved below t, it would reset the state under a running
    // engine.
    struct FreshProcess {
        FreshProcess() { twofold::test::ResetGameProcessState(); }
    } fresh;
    twofold::test::TestEngine t;
    UIPageDLCSuccess* page = nullptr;
};

// The runs share one level and build on each other: 35.456 s sets the record, 40 s is slower and
// leaves it, and an equal 35.456 s leaves it too. The page shows two decimals, while the record
// keeps the unrounded time.
TEST(UIPageDLCSuccessTest, ABetterTimeIsTheNewRecordAndASlowerOrEqualOneKeepsIt) {
    PackLevel level(224);  // pack 3, level 4
    ASSERT_NE(level.page, nullptr);
    ASSERT_FALSE(level.page->IsShowing());
    ASSERT_LT(GameData::DLC3TimeRecord[3], 0.0f) << "no record yet";
    const struct {
        double seconds;
        const char* time;
        float record;
    } runs[] = {{35.456, "35.46", 35.456f}, {40.0, "40.00", 35.456f}, {35.456, "35.46", 35.456f}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.seconds);
        level.Finish(403, run.seconds);
        EXPECT_TRUE(level.page->IsShowing());
        EXPECT_EQ(level.Level(), "3 - 4");
        EXPECT_EQ(level.Time(), run.time);
        EXPECT_EQ(level.Record(), "35.46");
        EXPECT_NEAR(GameData::DLC3TimeRecord[3], run.record, 1e-3f);
        EXPECT_EQ(level.page->textDLCName->GetText(), "line 382");
    }
    // Index 3 belongs to level 4, so index 2 is the level before it. It must still hold exactly
    // -1, the value of a level without a record.
    EXPECT_EQ(GameData::DLC3TimeRecord[2], -1.0f) << "the other levels keep theirs";
    EXPECT_FLOAT_EQ(twofold::TimeHelper::GetTimeScale(), 0.0f) << "the level is frozen";
    EXPECT_FALSE(level.page->GetButton("ButtonDLCShare")->GetGameObject()->ActiveSelf());
}

TEST(UIPageDLCSuccessTest, PacksShowTheirNumberNameAndRecordOnlyForTheirOwnLevels) {
    // Maps are counted in tens per pack: hub 401 starts at map 201, 402 at 211, 403 at 221. Map
    // 224 under hub 401 would thus be level 24 of a pack of ten, so it gets no record. The number
    // shown for the first two packs is swapped: 401 shows 2 and 402 shows 1.
    const struct {
        const char* name;
        int mapID;
        int portal;
        float recordBefore;
        const char* level;
        const char* record;
        const char* packName;
    } cases[] = {
        {"pack 1 shows 2", 201, 401, -1.0f, "2 - 1", "12.50", "line 272"},
        {"pack 2 shows 1", 211, 402, -1.0f, "1 - 1", "12.50", "line 275"},
        {"a record of 0 stays and shows nothing", 224, 403, 0.0f, "3 - 4", "", "line 382"},
        {"a map outside the pack's ten", 224, 401, -1.0f, "2 - 24", "", "line 272"},
        {"a hub that names no pack", 224, 410, -1.0f, "10 - 1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackLevel level(c.mapID);
        ASSERT_NE(level.page, nullptr);
        // The old record is set after the level is built, as building it resets and loads the game
        // data. A record of 0 is not negative, so it counts as a time, and 12.5 s cannot beat it.
        GameData::DLC3TimeRecord[3] = c.recordBefore;
        // A copy of the whole table, taken before the run, so that a time written to a wrong place
        // in pack 1 shows up as a difference.
        const GameData::DLCTimeRecord pack1 = GameData::DLC1TimeRecord;
        level.Finish(c.portal, 12.5);
        EXPECT_TRUE(level.page->IsShowing());
        EXPECT_EQ(level.Level(), c.level);
        EXPECT_EQ(level.Time(), "12.50");
        EXPECT_EQ(level.Record(), c.record);
        EXPECT_EQ(level.page->textDLCName->GetText(), c.packName);
        if (c.mapID == 224) {
            EXPECT_EQ(GameData::DLC3TimeRecord[3], c.recordBefore) << "not its pack's level";
            if (c.portal == 401) {
                EXPECT_EQ(GameData::DLC1TimeRecord, pack1);
            }
        }
    }
}

TEST(UIPageDLCSuccessTest, TheCloseButtonReturnsToThePacksHub) {
    PackLevel level(212);
    ASSERT_NE(level.page, nullptr);
    // The hub is a map of its own, so its level file is put in place before the button asks for
    // it.
    twofold::test::WriteLevel(level.t, 402);
    level.Finish(402, 20.0);
    engine::Button* close = level.page->GetButton("ButtonCloseDLCSuccess");
    ASSERT_NE(close, nullptr);
    close->OnPointerClick({});
    // No frame is run after the click, so these read the scene and map that were asked for, not a
    // scene already loaded. Map 212 is the second of the pack that starts at 211, hence index 1
    // for its record.
    EXPECT_EQ(twofold::SceneHelper::GetNextSceneID(), twofold::SceneHelper::SCENE_GAME);
    EXPECT_EQ(twofold::SceneHelper::GetNextMapID(), 402);
    EXPECT_NEAR(GameData::DLC2TimeRecord[1], 20.0f, 1e-3f) << "kept for the save";
}

}  // namespace
