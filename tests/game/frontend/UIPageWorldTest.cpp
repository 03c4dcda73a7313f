/*
 * Runs the world page inside a small engine and checks how it reacts to time, keys, row clicks,
 * list scrolls, the back button and a pause. The World fixture builds the page's parts by hand and
 * runs one frame; the tests then drive it with more frames, injected input or direct calls.
 * Results are read from the page and from static state in GameData, SceneHelper, RunMode and
 * UIPageWorld. That state outlives a fixture, so tests that build worlds in a loop reset it before
 * each one. Level indices count from 0 and map IDs from 1, so index 4 is map 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AbilityType.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/Level.h"
#include "game/frontend/UIPageWorld.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/MaterialHelper.h"
#include "game/online/GAHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/MyButton.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::GameData;
using twofold::SceneHelper;
using twofold::UIPageWorld;
using twofold::test::TestEngine;
namespace KeyCode = engine::KeyCode;

namespace {

constexpr int LEVELS = 32;
constexpr int TEXT_LEVEL_NOT_IN_BUILD = 916;
constexpr int TEXT_OK = 68;
// The letter keys are taken to follow one another from KeyCode::A, so W is A + 22 and S is A + 18.
constexpr int KEY_W = KeyCode::A + ('w' - 'a');
constexpr int KEY_S = KeyCode::A + ('s' - 'a');
// Where the fixture's pads stand in their container, and the container in the map.
constexpr engine::Vector2 PADS_AT{10.0f, 20.0f};
// Both coordinates differ from pad to pad, so a map centred on the wrong pad is off in x and in y.
// Pad 10 stands at (300, -120).
engine::Vector2 PadAt(int i) {
    return {static_cast<float>(i) * 30.0f, static_cast<float>(i) * -12.0f};
}

// The world scene as the page uses it: camera, the map container with 32 pads, four backdrops,
// the eagle, the mask, the list's content with its 32 rows and their children, the back button
// and the message panel. The page starts at `index` with the story finished or not; the first
// frame has run.
struct World {
    // Static state comes first, then the objects and their wiring, and the frame last. A test
    // passes its own `frameDelta` when it measures times; the others run at 0.02 s.
    explicit World(int index, bool isStoryFinished = false, double frameDelta = 0.02)
        : t(frameDelta) {
        // The table must reach past index 916. Entries other than the two filled here stay empty
        // strings.
        std::vector<std::string> english(1000);
        english[TEXT_LEVEL_NOT_IN_BUILD] = "This part of the game is not in this build yet.";
        english[TEXT_OK] = "OK";
        twofold::GameString::GameStrings_English = english;
        twofold::GameString::isLoaded = true;
        // The flight test polls every 0.125 s, so a clip of half a second cannot fall between two
        // polls.
        t.WriteSound("eagle_fly_animation", 0.5);
        // Scenes the page may open: each only records that it did.
        for (int scene :
             {SceneHelper::SCENE_RUN, SceneHelper::SCENE_GAME, SceneHelper::SCENE_LOADING_BLACK})
            t.Get().Scenes().Register(scene, "scene" + std::to_string(scene),
                                      [this, scene](engine::Scene&) { opened.push_back(scene); });
        // Both values are set before the page's first frame, which already shows the pad and the
        // rows that depend on them.
        GameData::isForbidAutoEnterLevel = isStoryFinished;
        UIPageWorld::SetWorldCurLevel(index);

        GameObject* cameraObject = GameObject::Create("Main Camera");
        GameObject* object = GameObject::CreateUI("UIPageWorld");
        page = object->AddComponent<UIPageWorld>();
        page->camera = cameraObject->AddComponent<engine::Camera>();
        page->transMovePart = GameObject::CreateUI("MovePart", object)->GetRectTransform();
        GameObject* pads = GameObject::CreateUI("Pads", page->transMovePart->GetGameObject());
        pads->GetRectTransform()->SetAnchoredPosition(PADS_AT);
        for (int i = 0; i < LEVELS; ++i) {
            GameObject* pad = GameObject::CreateUI("Level" + std::to_string(i + 1), pads);
            pad->AddComponent<engine::Image>();
            pad->GetRectTransform()->SetAnchoredPosition(PadAt(i));
            page->levels.emplace_back(pad->AddComponent<twofold::Level>());
        }
        for (int i = 0; i < 4; ++i)
            page->imageScene.emplace_back(Image("ImageScene" + std::to_string(i), object));
        page->imageEagle = Image("ImageEagle", object);
        page->imageMask = Image("ImageMask", object);
        // Clear at the start, since the flight test takes an alpha above 0 as the beginning of the
        // fade.
        page->imageMask->SetAlpha(0.0f);
        page->rectScroll = GameObject::CreateUI("Content", object)->GetRectTransform();
        for (int i = 0; i < LEVELS; ++i) {
            engine::Image* row =
                Image("ImageLevelBG" + std::to_string(i + 1), page->rectScroll->GetGameObject());
            row->GetGameObject()->AddComponent<engine::Button>();
            // The page sets a row's y itself but remembers its x as the origin, so an x other than
            // 0 shows that it was read from here.
            row->GetGameObject()->GetRectTransform()->SetAnchoredPosition({150.0f, 0.0f});
            Image("ImageLevel1", row->GetGameObject());
            Image("ImageLevel2", row->GetGameObject());
            GameObject::CreateUI("TextCollectCount", row->GetGameObject())
                ->AddComponent<engine::Text>();
            page->imageLevelBGs.emplace_back(row);
        }
        back = GameObject::CreateUI("ButtonBack", object)->AddComponent<twofold::MyButton>();
        page->commonLoading = twofold::CommonLoading::CreatPanel(object);
        // Hidden here, so a panel seen later was shown by the page.
        page->commonLoading->GetGameObject()->SetActive(false);
        // This has to come last: the fields above are assigned after AddComponent and must be in
        // place when the first frame reads them.
        t.RunFrames(1);
    }

    static engine::Image* Image(const std::string& name, GameObject* parent) {
        return GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
    }
    static bool Shown(const engine::Component* c) { return c->GetGameObject()->ActiveSelf(); }
    void Click(const std::string& name) {
        // A fresh button with the given name is enough, because the page tells rows apart by the
        // name of the button's object. That also allows names that no real row has.
        page->OnClick(
            GameObject::CreateUI(name, page->GetGameObject())->AddComponent<engine::Button>());
    }
    int ShownPads() const {
        int n = 0;
        // Adds 1 for a visible pad. A count of 1 together with a check of the expected pad proves
        // that the other 31 are hidden.
        for (const auto& pad : page->levels)
            n += Shown(pad.Get());
        return n;
    }
    bool IsMessageShown() const { return Shown(page->commonLoading.Get()); }

    // Declared first, so the engine is built before the other members and destroyed after them.
    TestEngine t;
    UIPageWorld* page = nullptr;
    twofold::MyButton* back = nullptr;
    // Scene numbers in the order of opening. The scene callbacks write here through `this`, so a
    // World must stay where it was built.
    std::vector<int> opened;
};

TEST(WorldMap, StoryLevelIsChosenAfterTwoSecondsAndTheEagleFliesItThere) {
    // Index 7 leads to map 8, unless the home tutorial is running, which sends the flight to map
    // 34. Finished tutorials change only the scene loaded at the end; the next scene is SCENE_GAME
    // in all three cases.
    const struct {
        bool isFinishAllTutorial;
        bool isHomeSecondJump;
        int scene;  // the scene loaded at the end of the flight
        int map;
        const char* event;
    } cases[] = {
        {true, false, SceneHelper::SCENE_RUN, 8, "Level0202C"},
        {false, false, SceneHelper::SCENE_GAME, 8, "Level0202C"},
        {false, true, SceneHelper::SCENE_GAME, 34, "Level0509C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.isFinishAllTutorial ? "tutorials done" : "tutorials not done") +
                     (c.isHomeSecondJump ? ", home tutorial" : ""));
        twofold::test::ResetGameProcessState();
        twofold::TutorialState tutorial;
        tutorial.curTutorialType = twofold::TutorialType::Home_SecondJump;
        if (c.isHomeSecondJump) twofold::TutorialState::SetCurrent(&tutorial);
        GameData::isFinishAllTutorial = c.isFinishAllTutorial;
        // Left from a way home: the level entered must not start at the home's eagle.
        twofold::RunMode::isBornEaglePos = true;
        // An eighth of a second is exact in binary, so adding it up brings no rounding error into
        // the times compared below.
        constexpr double FRAME = 0.125;
        World w(7, false, FRAME);
        // Without this level the page would show its message instead of flying. It can be written
        // after the first frame because the page looks for it when the choice is made.
        twofold::test::WriteLevel(w.t, c.map);
        EXPECT_EQ(w.ShownPads(), 1);
        EXPECT_TRUE(w.Shown(w.page->levels[7].Get()));
        EXPECT_FALSE(w.Shown(w.page->imageLevelBGs[7].Get())) << "no list mid-story";
        EXPECT_FALSE(w.Shown(w.back));

        auto now = [&] { return w.t.Clock().Now(); };
        // Each time is taken once, in the first frame where the change is seen. A value left at -1
        // fails the checks below.
        double chosenAt = -1, soundAt = -1, maskAt = -1, fullAt = -1;
        auto* audio = twofold::AudioController::GetInstance();
        // Ends with the frame that opens a scene; if none opens, 60 frames stop it after 7.5 s.
        for (int frame = 0; frame < 60 && w.opened.empty(); ++frame) {
            w.t.RunFrames(1);
            if (chosenAt < 0 && w.page->IsIgnoreInput()) chosenAt = now();
            if (soundAt < 0 && audio->IsPlaying(twofold::SoundType::eagle_fly_animation))
                soundAt = now();
            if (maskAt < 0 && w.page->imageMask->GetAlpha() > 0.0f) maskAt = now();
            if (fullAt < 0 && w.page->imageMask->GetAlpha() >= 1.0f) fullAt = now();
        }
        // The page counts from its first frame; the choice comes in the first frame past 2 s,
        // and the mask counts the choice's frame as well.
        EXPECT_GT(chosenAt, 2.0);
        EXPECT_LE(chosenAt, 2.0 + FRAME);
        EXPECT_NEAR(soundAt - chosenAt, 1.0, FRAME);
        // With the choice seen at 2.125 s, the fade is first seen at 4.125 s and the mask is full
        // at 4.5 s, as 4.5 - 2.125 + 0.125 = 2.5. The fade itself thus takes half a second.
        EXPECT_GT(maskAt - chosenAt + FRAME, 2.0);
        EXPECT_LE(maskAt - chosenAt + FRAME, 2.0 + FRAME);
        EXPECT_NEAR(fullAt - chosenAt + FRAME, 2.5, 1e-6);
        // The black scene is registered too, so a detour through it would end the loop and stand
        // here in place of the expected scene.
        ASSERT_EQ(w.opened, std::vector<int>{c.scene}) << "straight there, no black scene";
        EXPECT_EQ(SceneHelper::GetNextMapID(), c.map);
        EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_GAME);
        EXPECT_EQ(twofold::GAHelper::GetPreEventName(), c.event);
        if (!c.isFinishAllTutorial) {
            EXPECT_FALSE(twofold::RunMode::isBornEaglePos);
        }
        twofold::TutorialState::SetCurrent(nullptr);
    }
}

TEST(WorldMap, LevelTheBuildLacksShowsTheMessageAndTheWayBackInsteadOfFlying) {
    std::vector<std::string> logged;
    // No level is written in this test, so the page does not find map 8 when the wait of 2 s is
    // over.
    World w(7);
    // Subscribed after the first frame, so what is logged while the world is built does not count.
    // The listener holds a reference to `logged` and is removed before the list is read.
    const int listener = engine::Log::Subscribe(
        [&](engine::LogKind, const std::string& line) { logged.push_back(line); });
    // Longer than the 2 s wait and the 2.5 s flight together, so a flight begun by mistake would
    // have opened a scene by now.
    w.t.RunSeconds(5.0);
    engine::Log::Unsubscribe(listener);

    EXPECT_FALSE(w.page->IsIgnoreInput());
    EXPECT_TRUE(w.opened.empty());
    EXPECT_EQ(SceneHelper::GetNextMapID(), 0);
    EXPECT_EQ(w.page->imageMask->GetAlpha(), 0.0f);
    EXPECT_TRUE(w.IsMessageShown());
    EXPECT_EQ(w.page->commonLoading->textContent->GetText(),
              "This part of the game is not in this build yet.");
    EXPECT_TRUE(w.Shown(w.back)) << "the way back, mid-story too";
    // The page goes on for about 250 frames, so a single matching entry means the lack is reported
    // once and not frame after frame.
    int lines = 0;
    for (const std::string& line : logged)
        lines += line.find("not in this build") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(WorldMap, LevelTheBuildLacksWithoutAMessagePanelOnlyLogs) {
    World bare(7);
    // Cleared after the first frame but before the choice at 2 s, so the page meets the null panel
    // when it has a message to show.
    bare.page->commonLoading = nullptr;
    bare.t.RunSeconds(2.5);
    EXPECT_TRUE(bare.Shown(bare.back));
    EXPECT_FALSE(bare.page->IsIgnoreInput());
}

TEST(WorldMap, MapAndListFollowTheCurrentLevel) {
    // The list stays at 0 up to index 3 and at 3270 from index 28 on. Between them its height is
    // 135 * index - 477.5: index 4 gives 62.5 and index 27 gives 3167.5. The cases stand on both
    // sides of each border.
    const struct {
        int index;
        float listY;
    } cases[] = {{0, 0.0f}, {3, 0.0f}, {4, 62.5f}, {10, 872.5f}, {27, 3167.5f}, {28, 3270.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        twofold::test::ResetGameProcessState();
        World w(c.index, true);
        // Long enough for the opening moves of the map and the list to end, so final positions are
        // compared.
        w.t.RunSeconds(1.1);
        EXPECT_FLOAT_EQ(w.page->rectScroll->GetLocalPosition().y, c.listY);
        EXPECT_EQ(w.ShownPads(), 1);
        EXPECT_TRUE(w.Shown(w.page->levels[static_cast<size_t>(c.index)].Get()));
        // GetSceneIndex takes a map ID, hence the + 1.
        const int backdrop = twofold::MapDataUtils::GetSceneIndex(c.index + 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.Shown(w.page->imageScene[static_cast<size_t>(i)].Get()), i == backdrop);
        // The page multiplies the pad's place by 4, adds the container's place and moves the map
        // by the opposite. For index 3 that is (90, -36) * 4 + (10, 20) = (370, -124), so the map
        // ends at (-370, 124).
        const engine::Vector2 p = PadAt(c.index) * 4.0f + PADS_AT;
        const engine::Vector3 map = w.page->transMovePart->GetLocalPosition();
        EXPECT_FLOAT_EQ(map.x, -p.x);
        EXPECT_FLOAT_EQ(map.y, -p.y);
        EXPECT_TRUE(w.Shown(w.back));
        EXPECT_TRUE(w.Shown(w.page->imageLevelBGs[0].Get()));
    }
}

TEST(WorldMap, RowsShowChapterLevelAndCountWithTheCountClampedToTheTotal) {
    const int total = twofold::MapDataUtils::GetCollectTotalCount(9);
    // Entry 8 belongs to map 9. It is set before the World because the first frame fills the
    // texts, and 5 above the total gives the clamp something to cut.
    GameData::collectCount[8] = total + 5;
    GameData::collectCount[0] = 0;
    World w(0, true);
    // The clamped count is written back to GameData, not just used for the text.
    EXPECT_EQ(GameData::collectCount[8], total);
    ASSERT_EQ(w.page->textCollectCounts.size(), 32u);
    EXPECT_EQ(w.page->textCollectCounts[8]->GetText(),
              std::to_string(total) + "  " + std::to_string(total));
    EXPECT_EQ(w.page->textCollectCounts[0]->GetText(),
              "0  " + std::to_string(twofold::MapDataUtils::GetCollectTotalCount(1)));
    for (int i : {0, 8, 31}) {
        SCOPED_TRACE(i);
        const auto* row = w.page->imageLevelBGs[static_cast<size_t>(i)]->GetGameObject();
        // Rows stand 135 apart, going down from 2100: index 8 is at 1020 and index 31 at -2085.
        EXPECT_FLOAT_EQ(row->GetRectTransform()->GetAnchoredPosition().y, 2100.0f - 135.0f * i);
        EXPECT_EQ(w.page->imageLevel1[static_cast<size_t>(i)]->GetGameObject()->GetParent(), row);
        EXPECT_EQ(w.page->imageLevel2[static_cast<size_t>(i)]->GetGameObject()->GetParent(), row);
    }
    EXPECT_FLOAT_EQ(w.page->imageLevelBGOriginX, 150.0f);
}

TEST(WorldMap, ListScrollSetsTheLevelWithoutMovingTheMap) {
    // The expected values agree with (contentY + 540) / 135, cut to a whole number: 0 gives 4 and
    // 3700 gives 31. A height of 3780 gives 32, one past the last level, and the result is then 0
    // rather than 31. Heights at or below -540 end at 0 as well.
    const struct {
        float contentY;
        int index;
    } cases[] = {{0.0f, 4}, {3700.0f, 31}, {3780.0f, 0}, {-600.0f, 0}, {-540.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentY);
        twofold::test::ResetGameProcessState();
        World w(12, true);
        w.t.RunSeconds(1.1);
        const engine::Vector3 map = w.page->transMovePart->GetLocalPosition();
        // The content is placed by hand and the handler called directly, so the result does not
        // depend on a scroll view's own movement.
        w.page->rectScroll->SetAnchoredPosition({0.0f, c.contentY});
        w.page->OnScrollValueChange();
        EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), c.index);
        w.t.RunSeconds(1.1);
        // Compared exactly, since the map must not have moved at all, even after time for a whole
        // pan.
        EXPECT_EQ(w.page->transMovePart->GetLocalPosition().x, map.x);
        EXPECT_TRUE(w.Shown(w.page->levels[12].Get())) << "the pads stay";
    }
}

TEST(WorldMap, ListScrollMidStoryChoosesNothing) {
    World w(12);
    // In a finished story a height of 0 chooses index 4, so an index still at 12 shows that the
    // scroll was ignored.
    w.page->rectScroll->SetAnchoredPosition({0.0f, 0.0f});
    w.page->OnScrollValueChange();
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 12);
}

TEST(WorldMap, KeysMoveWithinTheStoryAndChoose) {
    const int left = GameData::KeyCode_Left;
    const int right = GameData::KeyCode_Right;
    // Up, W and left go one level back; down, S and right go one on. At 0 and at 31 the index
    // stays where it is instead of wrapping round.
    const struct {
        int index;
        int key;
        int result;
    } cases[] = {
        {0, KeyCode::UpArrow, 0},
        {0, KEY_W, 0},
        {0, KeyCode::DownArrow, 1},
        {0, KEY_S, 1},
        {0, left, 0},
        {0, KeyCode::RightArrow, 1},
        {30, KeyCode::DownArrow, 31},
        {30, right, 31},
        {31, KEY_S, 31},
        {31, KeyCode::RightArrow, 31},
        {31, KeyCode::UpArrow, 30},
        {31, KeyCode::LeftArrow, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " key " + std::to_string(c.key));
        twofold::test::ResetGameProcessState();
        World w(c.index, true);
        w.t.TapKey(c.key);
        w.t.RunFrames(1);
        EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), c.result);
        EXPECT_TRUE(w.Shown(w.page->levels[static_cast<size_t>(c.result)].Get()));
        EXPECT_EQ(w.ShownPads(), 1);
        // Moving must not count as choosing, which would shut out further input.
        EXPECT_FALSE(w.page->IsIgnoreInput());
    }
    // Return and the saved action key choose the current level.
    for (int key : {static_cast<int>(KeyCode::Return), GameData::KeyCode_Action}) {
        twofold::test::ResetGameProcessState();
        World w(4, true);
        twofold::test::WriteLevel(w.t, 5);
        w.t.TapKey(key);
        EXPECT_TRUE(w.page->IsIgnoreInput()) << key;
        EXPECT_EQ(SceneHelper::GetNextMapID(), 5);
        // The choice hides the pads and the rows within the tapped frames, without waiting for the
        // flight to end.
        EXPECT_EQ(w.ShownPads(), 0);
        EXPECT_FALSE(w.Shown(w.page->imageLevelBGs[4].Get()));
    }
}

TEST(WorldMap, KeysDoNothingMidStory) {
    // Index 4 has a neighbour on either side, so a key that worked would have changed it.
    World w(4);
    w.t.TapKey(KeyCode::DownArrow);
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 4);
}

TEST(WorldMap, HeldUpRepeatsEverSooner) {
    World w(20, true, 0.001);
    std::vector<double> steps;
    int last = 20;
    engine::Input::InjectKey(KeyCode::UpArrow, true);
    // The fourth step comes 0.351 s after the first, well inside the 0.6 s that 600 frames of 1 ms
    // allow.
    for (int frame = 0; frame < 600 && steps.size() < 4; ++frame) {
        w.t.RunFrames(1);
        if (UIPageWorld::GetWorldCurLevel() != last) {
            last = UIPageWorld::GetWorldCurLevel();
            steps.push_back(w.t.Clock().Now());
        }
    }
    // Released before the ASSERT, which returns from the test on failure and would leave the key
    // held.
    engine::Input::InjectKey(KeyCode::UpArrow, false);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(last, 16);
    // Each wait is 3 ms shorter than the one before. The tolerance is half of that, so a repeat at
    // a constant pace fails.
    EXPECT_NEAR(steps[1] - steps[0], 0.120, 0.0015);
    EXPECT_NEAR(steps[2] - steps[1], 0.117, 0.0015);
    EXPECT_NEAR(steps[3] - steps[2], 0.114, 0.0015);
}

TEST(WorldMap, RowsMoveOrChooseAndBadRowsDoNothing) {
    World w(2, true);
    twofold::test::WriteLevel(w.t, 5);
    // Valid rows are 1 to 32. The names try both neighbours of that range, a letter, no number, a
    // minus sign, a number too large for a 32-bit int and another button; all must leave the level
    // and the input state alone.
    for (const char* name : {"ImageLevelBG0", "ImageLevelBG33", "ImageLevelBGx", "ImageLevelBG",
                             "ImageLevelBG-1", "ImageLevelBG99999999999", "ButtonOther"}) {
        w.Click(name);
        EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 2) << name;
        EXPECT_FALSE(w.page->IsIgnoreInput()) << name;
    }
    // Passes when the call simply returns, as there is no button to take a name from.
    w.page->OnClick(nullptr);

    w.Click("ImageLevelBG5");
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 4);
    EXPECT_FALSE(w.page->IsIgnoreInput()) << "another row only moves there";
    EXPECT_TRUE(w.Shown(w.page->levels[4].Get()));
    w.t.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(w.page->rectScroll->GetLocalPosition().y, 62.5f);

    // Row 5 is the current one by now, so the same click chooses it instead of moving.
    w.Click("ImageLevelBG5");
    EXPECT_TRUE(w.page->IsIgnoreInput());
    EXPECT_EQ(SceneHelper::GetNextMapID(), 5);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_GAME);

    // Nothing more once a level is chosen: rows, keys, the back button.
    twofold::test::WriteLevel(w.t, 33);
    // Row 9 would move to index 8, the down key to index 5, and the back button would set map 33,
    // which exists by now. An index of 4 and a map ID of 5 afterwards show that all three were
    // ignored.
    w.Click("ImageLevelBG9");
    w.t.TapKey(KeyCode::DownArrow);
    w.page->OnClickMyButton(w.back);
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 4);
    EXPECT_EQ(SceneHelper::GetNextMapID(), 5);
    EXPECT_TRUE(w.opened.empty());
}

TEST(WorldMap, DamagedIndexIsClampedWhereItIndexesThePage) {
    for (int saved : {40, -7}) {
        SCOPED_TRACE(saved);
        twofold::test::ResetGameProcessState();
        // A value of 40 ends at index 31 and so at map 32; -7 ends at index 0 and map 1.
        const int expected = saved < 0 ? 0 : 31;
        World w(saved, true);
        twofold::test::WriteLevel(w.t, expected + 1);
        w.t.RunSeconds(1.1);
        EXPECT_EQ(w.ShownPads(), 1);
        EXPECT_TRUE(w.Shown(w.page->levels[static_cast<size_t>(expected)].Get()));
        w.t.TapKey(KeyCode::Return);
        EXPECT_EQ(SceneHelper::GetNextMapID(), expected + 1);
    }
}

TEST(WorldMap, DamagedSavedIndexIsClampedToo) {
    // With an index of -1 the page takes its level from GameData::curLevel, so the bad value
    // arrives by another way here and must still end at 31.
    GameData::curLevel = 40;
    World w(-1, true);
    EXPECT_EQ(w.ShownPads(), 1);
    EXPECT_TRUE(w.Shown(w.page->levels[31].Get()));
}

TEST(WorldMap, BackButtonGoesHomeToTheEagleOrToTheMenuWithoutAHome) {
    for (bool hasHome : {true, false}) {
        SCOPED_TRACE(hasHome ? "home in the build" : "no home");
        twofold::test::ResetGameProcessState();
        World w(3, true);
        // Written after the first frame, since the page looks for the home map when the button is
        // pressed.
        if (hasHome) twofold::test::WriteLevel(w.t, twofold::MapDataUtils::GetHomeMapID());
        w.page->OnClickMyButton(w.back);
        EXPECT_EQ(SceneHelper::GetNextSceneID(),
                  hasHome ? SceneHelper::SCENE_GAME : SceneHelper::SCENE_START);
        if (hasHome) {
            EXPECT_EQ(SceneHelper::GetNextMapID(), 33);
        }
        EXPECT_EQ(twofold::RunMode::isBornEaglePos, hasHome);
        EXPECT_FALSE(w.page->IsIgnoreInput());
    }
}

TEST(WorldMap, PauseStopsTimeAndResumeRestoresTheLook) {
    World w(3, true);
    engine::Device& device = w.t.Get().GetDevice();
    const auto main = twofold::MaterialHelper::GetInstance()->GetMainMaterial();
    device.RaisePause(true);
    EXPECT_TRUE(twofold::TimeHelper::IsTimeScale(0));
    EXPECT_EQ(w.page->imageEagle->GetMaterial(), main);
    EXPECT_EQ(w.page->imageLevelBGs[3]->GetMaterial(), main);
    EXPECT_EQ(w.page->camera->GetBackgroundColor(), twofold::CameraConreoller::colorPause);

    device.RaisePause(false);
    EXPECT_TRUE(twofold::TimeHelper::IsTimeScale(1));
    EXPECT_EQ(w.page->imageEagle->GetMaterial(), nullptr);
    // The sky colour the page puts back on resume: 99/255, 172/255 and full blue.
    const engine::Color blue{0.3882353f, 0.6745098f, 1.0f, 1.0f};
    EXPECT_EQ(w.page->camera->GetBackgroundColor(), blue);

    // A page that is gone is no longer told.
    engine::DestroyImmediate(w.page->GetGameObject());
    // `w.page` points to a destroyed object from here on and must not be used. The resume left the
    // time scale at 1, so a page still listening would turn it to 0.
    device.RaisePause(true);
    EXPECT_TRUE(twofold::TimeHelper::IsTimeScale(1));
}

TEST(WorldMap, PadsAnimateAndStayOutOfTheActorRegistry) {
    World w(5, true);
    // Two pictures give the pad's animation frames to alternate between.
    for (int frame = 1; frame <= 2; ++frame)
        w.t.WriteSpritePng("Scene", "stage_select_pad_" + std::to_string(frame), 4, 4,
                           engine::Color32{200, 100, 50, 255});
    w.t.RunFrames(2);
    // A plain actor beside them is registered: the registry is live.
    auto* plain = GameObject::CreateUI("Plain")->AddComponent<twofold::Actor>();
    const auto* actors = twofold::ActorManager::GetInstance()->GetAllActors();
    ASSERT_NE(actors, nullptr);
    // Counting the plain actor keeps the check on the pads from passing merely because the
    // registry is empty.
    int registered = 0;
    for (const auto& actor : *actors) {
        registered += actor.Get() == plain;
        for (const auto& pad : w.page->levels)
            EXPECT_NE(actor.Get(), pad.Get());
    }
    EXPECT_EQ(registered, 1);
    // The pointer is kept while pad 5 is hidden and shown again, so the last check tells that this
    // same animation is running.
    auto* animation = w.page->levels[5]->GetAbility<twofold::FrameAnimation>(
        twofold::AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying());
    // Moving on shows the next pad, the first one again when it comes back, animating again.
    w.page->SetWorldCurLevel(6);
    w.page->PlayMovePartAnimation();
    w.page->SetWorldCurLevel(5);
    w.page->PlayMovePartAnimation();
    EXPECT_TRUE(w.Shown(w.page->levels[5].Get()));
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(w.ShownPads(), 1);
}

TEST(WorldMap, LeavingForTheMapSavesTheLevelToPlayNext) {
    TestEngine t;
    GameData::curLevel = 6;
    // Loading the world scene is what saves level 6. The value in memory is then set to 0, so a 6
    // at the end can only come from what Load reads back; the index of -1 makes GetWorldCurLevel
    // use that loaded level.
    SceneHelper::LoadScene(SceneHelper::SCENE_WORLD);
    GameData::curLevel = 0;
    UIPageWorld::SetWorldCurLevel(-1);
    GameData::Load();
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 6);
}

}  // namespace
