// The town's two story scenes on the shipped town, with the tutorial step the first-home chain
// leaves (Home_SecondJump, whose playing state starts the first scene), on a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/GameControllerStateStory.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/FrameAnimation.h"
#include "game/player/Player.h"
#include "game/story/StroyController.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/ShippedLevels.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AbilityType;
using twofold::Actor;
using twofold::GameController;
using twofold::StroyController;
using twofold::TutorialController;
using twofold::TutorialType;
using twofold::UIPageScene;
using twofold::UIUtils;

// The test opens only the town, but scene two finishes by loading the home, so SetUp installs both
// maps.
constexpr int TOWN_MAP_ID = 34;
constexpr int HOME_MAP_ID = 33;
constexpr float FRAME = 1.0f / 60.0f;
const std::string TIP_13 = "tip thirteen";
const std::string TIP_14 = "tip fourteen";
const std::string DIALOG_15 = "dialog fifteen";

class StoryTownTest : public ::testing::Test {
  protected:
    // Strings, scenes and the start step are all in place before the town opens, because the first
    // scene starts from that step without further input. Where no atlases are built the skip also
    // keeps the test bodies from running.
    void SetUp() override {
#ifndef TWOFOLD_SPRITE_ATLAS_DIR
        GTEST_SKIP() << "the build makes no sprite atlases; the scenes' frames come from them";
#else
        twofold::test::InstallSpriteAtlases(t, TWOFOLD_SPRITE_ATLAS_DIR);
#endif
        for (int id : {TOWN_MAP_ID, HOME_MAP_ID})
            ASSERT_EQ(twofold::test::InstallShippedLevel(t, TWOFOLD_LEVELS_DIR, id), "");
        twofold::GameString::isLoaded = true;
        // The table is blank except for entries 13 to 15, so a tip or dialog that uses another
        // line shows up as an empty string in the comparisons.
        twofold::GameString::GameStrings_English = std::vector<std::string>(120, "");
        (*twofold::GameString::GameStrings_English)[13] = TIP_13;
        (*twofold::GameString::GameStrings_English)[14] = TIP_14;
        (*twofold::GameString::GameStrings_English)[15] = DIALOG_15;
        twofold::RegisterGameScenes(t.Get());
        TutorialController::SetStartTutorial(TutorialType::Home_SecondJump);
        twofold::OpenMapDirectly(t.Get(), TOWN_MAP_ID);
    }

    static StroyController& Stroy() {
        return *StroyController::GetInstance();
    }
    static UIPageScene* Page() {
        return GameController::GetUIPageScene();
    }
    // Gives null while there is no controller, so a caller that steps frame by frame can assert on
    // the result.
    static twofold::Player* ThePlayer() {
        GameController* controller = GameController::GetInstance();
        return controller ? controller->GetPlayer() : nullptr;
    }
    static bool IsInStory() {
        GameController* controller = GameController::GetInstance();
        return controller &&
               controller->IsInState(twofold::GameControllerStateStory::GetInstance());
    }
    static bool IsPlaying() {
        GameController* controller = GameController::GetInstance();
        return controller &&
               controller->IsInState(twofold::GameControllerStatePlaying::GetInstance());
    }
    static bool HasCall(const std::string& name) {
        // The list is held in a local so that begin and end belong to the same vector, whatever
        // the getter returns.
        const std::vector<std::string> calls = Stroy().GetRecentCalls();
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // Entries whose actor is gone are filtered out. The pointers do not own their actors and are
    // good only while those live.
    static std::vector<Actor*> ActorsOf(AbilityType type) {
        std::vector<Actor*> out;
        for (const auto& entry : twofold::ActorManager::GetInstance()->GetAbilityActors(type))
            if (twofold::ActorManager::IsLive(entry)) out.push_back(entry.Get());
        return out;
    }
    // An empty list counts as false for either value of isShown. Without that, a town that had no
    // portals at all would pass the check that its portals are hidden.
    static bool AllShown(AbilityType type, bool isShown) {
        const std::vector<Actor*> actors = ActorsOf(type);
        return !actors.empty() && std::all_of(actors.begin(), actors.end(), [&](Actor* a) {
            return a->GetGameObject()->ActiveSelf() == isShown;
        });
    }
    static engine::Vector2 PosOf(Actor* actor) {
        return UIUtils::GetPosition(actor->GetRectTransform());
    }
    static engine::Vector2 PosOf(const engine::Image* image) {
        return UIUtils::GetPosition(image->GetGameObject()->GetRectTransform());
    }

    // Scene 1 from the level's start to its end; false when it did not end in time.
    bool RunSceneOne() {
        // The limit is 2400 frames, 40 s of game time.
        return t.RunFramesUntilAtMost([] { return HasCall("OnStroy1End"); }, 60 * 40);
    }

    twofold::test::TestEngine t{1.0 / 60.0};
};

TEST_F(StoryTownTest, SceneOnePansShinesFlickersTenTimesAndHandsTheClearedTownBack) {
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return HasCall("OnEnterStroy1"); }, 120));
    // Kept for two uses: as the starting value for spotting flips, and to check at the end that
    // the world is back where it began.
    const bool startWorld = GameController::IsInside();
    EXPECT_TRUE(AllShown(AbilityType::PORTAL, false)) << "the portals wait for the clearing";

    // When things happen, on the scene clock.
    std::optional<float> secondText, thirdText, hidden, end;
    std::vector<float> flips;
    bool wasInside = startWorld;
    bool playerSeenEarly = false;
    bool playerMovedInPhaseThree = false;
    bool questionShown = false;
    // The loop samples the scene after each frame and remembers when things first happen, and the
    // checks come afterwards. The 40 s limit on the scene clock ends it if the scene never does.
    while (!HasCall("OnStroy1End") && Stroy().GetTimeInStroy() < 40.0f) {
        t.RunFrames(1);
        const StroyController& s = Stroy();
        const float now = s.GetTimeInStroy();
        twofold::Player* player = ThePlayer();
        ASSERT_TRUE(player);
        if (s.isShowSecondText && !secondText) secondText = now;
        // Three stretches: before the third text the player must stay hidden; the frame that
        // brings the text only records its time; from the next frame on the player must keep to x
        // 1600. Testing x on the recording frame would be too early.
        if (!s.isShowThirdText) {
            playerSeenEarly = playerSeenEarly || player->GetGameObject()->ActiveSelf();
        } else if (!thirdText) {
            thirdText = now;  // the player comes from the next frame on
        } else {
            const float x = PosOf(player).x;
            playerMovedInPhaseThree = playerMovedInPhaseThree || std::fabs(x - 1600.0f) > 0.5f;
        }
        // Since the two values differ, negating the old one brings it level with the current
        // world, and each change adds one time. Flips are seen once a frame, so two within one
        // frame would cancel out and go uncounted.
        if (GameController::IsInside() != wasInside) {
            wasInside = !wasInside;
            flips.push_back(now);
        }
        const twofold::FrameAnimation* bubble =
            twofold::FrameAnimation::Existing(Page()->GetEventBG());
        questionShown = questionShown || (bubble && bubble->GetCurSpriteName() == "wenhao_");
        if (s.isHideWorld && !hidden) hidden = now;
    }
    end = Stroy().GetTimeInStroy();
    // The optionals are dereferenced below, so a moment that never came must stop the test here.
    ASSERT_TRUE(secondText && thirdText && hidden);

    EXPECT_GT(*secondText, 2.2f) << "the pan starts after the first text's stay";
    EXPECT_FALSE(playerSeenEarly) << "no player while the camera pans";
    EXPECT_FALSE(playerMovedInPhaseThree) << "held at x 1600 once shown";
    EXPECT_TRUE(questionShown);

    // From the third text on: its stay, the flips, the clearing and the end.
    const float third = *thirdText;
    // The third text stays 2.2 s before the flicker phase. If the second text came at 2.3, the
    // third would be due at 11.1, the phase at 13.3, the first flip at 14.8, the last at 20.0, the
    // clearing at 20.1 and the end at 22.0.
    const float flipStart = third + 2.2f;
    // The first row is measured from the second text, the others from flipStart. With no flips
    // recorded the value is -1, which misses its expected time and fails the row without touching
    // an empty vector.
    const struct {
        const char* what;
        float at;
        float expected;
    } rows[] = {
        {"third text after the pan back and the shine", third - *secondText, 8.8f},
        {"first flip", flips.empty() ? -1.0f : flips.front() - flipStart, 1.5f},
        {"last flip", flips.empty() ? -1.0f : flips.back() - flipStart, 6.7f},
        {"town cleared", *hidden - flipStart, 6.8f},
        {"end", *end - flipStart, 8.7f},
    };
    // Two and a half frames are about 0.04 s, room for moments that are noticed only on the frame
    // after they fall due.
    for (const auto& row : rows)
        EXPECT_NEAR(row.at, row.expected, 2.5f * FRAME) << row.what;
    EXPECT_EQ(flips.size(), 10u);
    EXPECT_EQ(GameController::IsInside(), startWorld) << "ten flips end where they began";

    // Play is back with the cleared town.
    t.RunFrames(1);
    EXPECT_TRUE(IsPlaying());
    // The three kinds of town actor are hidden now, and the portals, hidden when the scene began,
    // are the ones that come back.
    EXPECT_TRUE(AllShown(AbilityType::TOWNTHING, false));
    EXPECT_TRUE(AllShown(AbilityType::LASER, false));
    EXPECT_TRUE(AllShown(AbilityType::PRESSSWITCHBASE, false));
    EXPECT_TRUE(AllShown(AbilityType::PORTAL, true));
    EXPECT_TRUE(ThePlayer()->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(PosOf(ThePlayer()).x, 1600.0f, 0.5f);
    EXPECT_EQ(Page()->GetListTips(), (std::vector<std::string>{TIP_13, TIP_14}));
    EXPECT_EQ(Page()->GetDialogText(), DIALOG_15);
    // The step is still the first scene's, so the scene two test has to move it on itself.
    EXPECT_EQ(TutorialController::GetInstance()->GetCurTutorialType(), TutorialType::Stroy_1);
}

TEST_F(StoryTownTest, SceneTwoFliesTheStarBreaksTheTownAndLoadsTheHome) {
    // Scene one is played in full first, so that scene two starts from the cleared town and the
    // player's place that it leaves.
    ASSERT_TRUE(RunSceneOne());
    t.RunFrames(1);
    Page()->HideTip(true);
    TutorialController::GetInstance()->TryTutorial(TutorialType::Stroy_2);
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return HasCall("OnEnterStroy2"); }, 10));

    Actor* god = ActorsOf(AbilityType::TOWNGOD).front();
    // The god's and the ground's places are taken before anything flies: one is the start of the
    // star's curve, the other the mark against which the collapse is measured.
    const engine::Vector2 godPos = PosOf(god);
    Actor* ground = ActorsOf(AbilityType::GROUND).front();
    const engine::Vector2 groundPos = PosOf(ground);

    // The flight, up to its midpoint.
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return Stroy().isCanMoveBall; }, 60 * 10));
    EXPECT_GT(Stroy().GetTimeInStroy(), 1.0f) << "no wake before the run is over";
    ASSERT_TRUE(t.RunFramesUntilAtMost(
        [] { return Stroy().GetTimeInStroy() - Stroy().timeStamp >= 1.0f; }, 120));
    const StroyController& s = Stroy();
    // timeStamp is the clock reading at the start of the flight, and half the elapsed seconds
    // gives its progress from 0 to 1, so it lasts 2 s. It is worked out from the real clock
    // because the wait may stop slightly past the midpoint.
    const float u = (s.GetTimeInStroy() - s.timeStamp) * 0.5f;
    const engine::Vector2 q = PosOf(ThePlayer());
    // A quadratic Bezier curve from the god to the player, with its control point 216 right and
    // 216 up of the god. At u = 0 it gives the god's place, at u = 1 the player's. At u = 0.5 it
    // is a quarter god, half control point and a quarter player: with the player 400 left of the
    // god, x is 100 left plus 108 right, 8 right of the god.
    const engine::Vector2 k = godPos + engine::Vector2{216.0f, 216.0f};
    const engine::Vector2 curve =
        godPos + (k - godPos) * (2.0f * u) + (godPos - k * 2.0f + q) * (u * u);
    ASSERT_TRUE(s.imageBall);
    EXPECT_NEAR(PosOf(s.imageBall.Get()).x, curve.x, 1.0f);
    EXPECT_NEAR(PosOf(s.imageBall.Get()).y, curve.y, 1.0f);
    EXPECT_EQ(s.imageBall->GetGameObject()->GetName(), "shine_2_01");
    ASSERT_TRUE(s.imageShines && !s.imageShines->empty()) << "the star sheds sparkles";
    for (const auto& sparkle : *s.imageShines)
        EXPECT_EQ(UIUtils::GetParent(sparkle->GetGameObject()->GetTransform()),
                  UIUtils::GetParent(s.imageBall->GetGameObject()->GetTransform()));

    // The burst: the star reaches the player, flashes white and is gone with its sparkles.
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return Stroy().isCreatHitEffect; }, 120));
    // Compared with the player's place read at mid-flight, so this also needs the player to have
    // stood still until the star arrived.
    EXPECT_NEAR(PosOf(s.imageBall.Get()).x, q.x, 1.0f);
    ASSERT_TRUE(s.imageWhitePlayer);
    t.RunFrames(20);
    // Twenty frames at 0.05 take the alpha from 1 to 0. The small tolerance is for rounding, since
    // 0.05 has no exact float value.
    EXPECT_NEAR(UIUtils::GetAlpha(s.imageWhitePlayer.Get()), 0.0f, 1e-4f) << "0.05 a frame";
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return Stroy().isBroken; }, 120));
    // What must not fly: the god and the backdrop's stars (their roots follow the camera).
    std::vector<std::pair<Actor*, engine::Vector2>> stayers{{god, PosOf(god)}};
    // Places are recorded at the moment of the break. Actors with the BACKGROUND ability are left
    // out because they move with the camera and would seem to fly.
    for (const auto& entry : *twofold::ActorManager::GetInstance()->GetAllActors()) {
        if (twofold::ActorManager::IsLive(entry) &&
            !entry->IsExistAbility(AbilityType::BACKGROUND) &&
            entry->GetGameObject()->GetName().find("star") != std::string::npos)
            stayers.emplace_back(entry.Get(), PosOf(entry.Get()));
    }
    // The god alone makes one entry, so more than one proves that the name search found stars and
    // that the later loop checks them.
    ASSERT_GT(stayers.size(), 1u);
    EXPECT_FALSE(s.imageBall->GetGameObject()->ActiveSelf());
    for (const auto& sparkle : *s.imageShines)
        EXPECT_FALSE(sparkle->GetGameObject()->ActiveSelf());

    // The collapse: the ground flies off, nothing collides, the god and the stars stay.
    t.RunFrames(30);
    EXPECT_GT(engine::Vector2::Distance(PosOf(ground), groundPos), 100.0f);
    for (const auto& entry : *twofold::ActorManager::GetInstance()->GetAllActors()) {
        if (!twofold::ActorManager::IsLive(entry) || entry->IsPlayer() || entry.Get() == god)
            continue;
        if (entry->GetGameObject()->GetName().find("star") != std::string::npos) continue;
        // The collider must be gone from the object, not just switched off. The player, the god
        // and whatever has "star" in its name were passed over above.
        EXPECT_EQ(entry->GetGameObject()->GetComponent<engine::BoxCollider2D>(), nullptr)
            << entry->GetGameObject()->GetName();
    }
    // Compared exactly, with no tolerance: these actors must not have been moved even slightly.
    for (const auto& [actor, pos] : stayers)
        EXPECT_EQ(PosOf(actor), pos) << actor->GetGameObject()->GetName();
    EXPECT_FALSE(ThePlayer()->GetGameObject()->ActiveSelf());

    // Black, then the home.
    ASSERT_TRUE(t.RunFramesUntilAtMost(
        [] { return Stroy().GetTimeInStroy() - Stroy().timeStamp > 8.14f; }, 60 * 6));
    ASSERT_FALSE(HasCall("OnStroy2End"));
    // The mask has to be fully opaque while the end has not yet run, so that the change of map
    // happens behind black. The end must then follow within 20 frames, a third of a second.
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(Page()->imageMask.Get()), 1.0f);
    ASSERT_TRUE(t.RunFramesUntilAtMost([] { return HasCall("OnStroy2End"); }, 20));
    EXPECT_FALSE(UIPageScene::IsBornEaglePos);
    // The page can be missing while one map gives way to the next, so it is tested before its map
    // id is read.
    ASSERT_TRUE(t.RunFramesUntilAtMost(
        [] { return Page() && Page()->GetCurMapID() == HOME_MAP_ID; }, 60 * 3));
    EXPECT_EQ(twofold::GameDataController::GetInstance()->GetCurMapID(), HOME_MAP_ID);
}

}  // namespace
