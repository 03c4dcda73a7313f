// Scene snapshots of the run state: saving, the rewind's gates and start, the restore behind the
// black page and the editor and community reset.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Boom.h"
#include "game/objects/Bubble.h"
#include "game/objects/DamageableRock.h"
#include "game/objects/Gravity.h"
#include "game/objects/Health.h"
#include "game/objects/Laser.h"
#include "game/objects/Portal.h"
#include "game/objects/Pushable.h"
#include "game/objects/Switch.h"
#include "game/objects/Trigger.h"
#include "game/player/CheckPoint.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::ButtonType;
using twofold::GameData;
using twofold::GameDataController;
using twofold::MathUtil;
using twofold::RunMode;
using twofold::UIUtils;

// Builds small levels in code, saves numbered or named snapshots, changes the level and checks
// what a restore brings back. Most tests use Scene, which sets the run-mode flags, opens the level
// flow and then calls GameDataController directly, so that no frame disturbs the objects between a
// save and its check. A rewind has two halves, and the tests take them apart: ReadScene starts it,
// locking input and killing the player, and ReadAllAtBlackScreen or the playing state's entry
// restores the scene. Run mode and map number together decide whether a save is kept, how many
// saves make a rewind possible and whether the cooldown counts, so they must be set before the
// first save.
constexpr int STORY_MAP = 3;
// Snapshots are kept on this map even with the tutorials unfinished, where STORY_MAP refuses them.
constexpr int PACK_MAP = 201;
constexpr int COMMUNITY_MAP = 0;
// Saves are kept here, yet IsCanReadScene stays false even with the cooldown over.
constexpr int HOME_MAP = 33;

// Used both to place objects and to state the expected result, so positions can be compared for
// equality without rounding.
Vector2 CentreOf(int col, int row) {
    return MathUtil::GetScreenPosByGirdPos(col, row).XY();
}

Vector2 PosOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

void SetPos(Actor* actor, Vector2 pos) {
    UIUtils::SetPosition(actor->GetRectTransform(), pos);
}

// EarlyStory is the mode that leaves all the flags false. Story sets isFinishAllTutorial alone,
// and EditorTestPlay needs two flags, the open editor and the play started from it.
enum class Mode { EarlyStory, Story, Community, EditorTestPlay, TutorialReplay };

// A level page showing `mapID` with three memory points allowed, the level flow with its player,
// an input controller and a mechanic-detail page, in the run mode given. No frame runs once the
// level flow exists, so the level never starts by itself; objects are added in code.
struct Scene {
    explicit Scene(int mapID = STORY_MAP, Mode mode = Mode::Story) {
        // Tests may build several scenes in turn; each starts as the process does.
        twofold::test::ResetGameProcessState();
        // The flags go in after the reset and before the level flow opens, so that the page and
        // the flow come up in the mode under test.
        GameData::isFinishAllTutorial = mode == Mode::Story;
        GameData::isPlayFromTutorial = mode == Mode::TutorialReplay;
        RunMode::isPlayNetworkMap = mode == Mode::Community;
        RunMode::isOpenEditor = mode == Mode::EditorTestPlay;
        RunMode::isPlayingFromEditor = mode == Mode::EditorTestPlay;
        const twofold::test::LevelFlow level = twofold::test::OpenLevelFlow(t, mapID, 3);
        page = level.page;
        controller = level.controller;
        player = level.player;
        input =
            engine::GameObject::Create("InputController")->AddComponent<twofold::InputController>();
        // Parented to the UIRoot object, so this has to follow the opening of the level flow.
        detail = engine::GameObject::CreateUI("UIPageDetail",
                                              twofold::UIRoot::GetInstance()->GetGameObject())
                     ->AddComponent<twofold::UIPageDetail>();
        data = GameDataController::GetInstance();
    }
    Actor* Add(AbilityType type, int col, int row, std::initializer_list<AbilityType> more = {},
               const std::string& config = "") {
        // Position and config are in place before the first ability is added, so an ability can
        // rely on both from the start. The main type goes on before the extra ones.
        engine::Image* image = UIUtils::CreatImage();
        UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), CentreOf(col, row));
        Actor* actor = image->GetGameObject()->AddComponent<Actor>();
        actor->SetConfig(config);
        actor->AddAbility(type);
        for (AbilityType other : more)
            actor->AddAbility(other);
        return actor;
    }
    Actor* AddBox(int col, int row) { return Add(AbilityType::PUSHABLE, col, row, {Gravity()}); }
    Actor* AddCube(int col, int row) {
        return Add(AbilityType::BOOM, col, row, {AbilityType::COLLISION, Gravity()});
    }
    static AbilityType Gravity() { return AbilityType::GRAVITY; }

    // The player stands on the floor of cell (col, row).
    void StandAt(int col, int row) {
        SetPos(player, CentreOf(col, row));
        // Needed for the save to take this position: with the player off the ground, a snapshot
        // stores the place set by SetPosPreJump instead.
        player->SetIsGrounded(true);
    }
    // Each snapshot is told apart by its collect count.
    void SaveNumbered(int number) {
        // The live count keeps this number after the save, so a test that wants to see the count
        // restored has to save or set another one afterwards.
        data->SetCollectCount(number);
        data->SaveScene("memory_outside_01");
    }
    bool IsRewindButtonDisabled() const {
        return page->IsButtonDisabled(ButtonType::Button_ReadScene);
    }

    // Owns the engine for the length of the test. The pointers below are plain views of objects
    // living in it and are not deleted by Scene.
    twofold::test::TestEngine t;
    twofold::UIPageScene* page = nullptr;
    twofold::GameController* controller = nullptr;
    twofold::Player* player = nullptr;
    twofold::InputController* input = nullptr;
    twofold::UIPageDetail* detail = nullptr;
    GameDataController* data = nullptr;
};

// The class and the enum value name the same ability twice and must agree. Callers use the result
// at once, so the actor must have been given that ability.
template <class A>
A* Of(Actor* actor, AbilityType type) {
    return actor->GetAbility<A>(type);
}

twofold::Switch* SwitchOf(Actor* a) {
    return Of<twofold::Switch>(a, AbilityType::SWITCH);
}

twofold::Boom* CubeOf(Actor* a) {
    return Of<twofold::Boom>(a, AbilityType::BOOM);
}

TEST(SceneSnapshot, RewindPutsTheSceneBackAsSaved) {
    Scene s;
    Actor* box = s.AddBox(4, 1);
    // Lever and laser share the config "3", which ties the trigger to the switch; the plate has
    // "5" and no partner in this scene.
    Actor* lever = s.Add(AbilityType::SWITCH, 6, 1, {AbilityType::WRENCHSWITCH}, "3");
    Actor* laser = s.Add(AbilityType::TRIGGER, 6, 4, {}, "3");
    Actor* plate = s.Add(AbilityType::SWITCH, 9, 1, {}, "5");
    Actor* piece = s.Add(AbilityType::PICKABLE, 10, 2);
    Actor* rock = s.Add(AbilityType::DAMAGEABLEROCK, 11, 1);
    Actor* cube = s.AddCube(12, 1);
    Actor* portal = s.Add(AbilityType::PORTAL, 15, 1);
    Actor* check = s.Add(AbilityType::CHECKPOINT, 14, 1);
    std::vector<Actor*> points = {s.Add(AbilityType::MEMORYPOINT, 1, 1),
                                  s.Add(AbilityType::MEMORYPOINT, 2, 1),
                                  s.Add(AbilityType::MEMORYPOINT, 3, 1)};
    SwitchOf(lever)->SetIsOn(true);
    Of<twofold::Trigger>(laser, AbilityType::TRIGGER)->SetIsOn(true);
    // The snapshot is to hold two counted points out of the three allowed, with the third one
    // hidden. Later the third is shown and counted, so the restore has to undo both the visibility
    // and the count.
    points[2]->HideGameObject();
    s.data->AddMemoryPointCount();
    s.data->AddMemoryPointCount();
    Of<twofold::CheckPoint>(check, AbilityType::CHECKPOINT)->SetIsSavedPoint(true);
    s.StandAt(2, 1);
    s.detail->SetCurDetailType(3);
    s.SaveNumbered(1);
    // One save is enough on a story map to show the image and enable the button; community play
    // needs a second.
    ASSERT_EQ(s.data->GetSaveSceneDepth(), 1);
    EXPECT_TRUE(s.page->IsShowingReadSceneImage());
    EXPECT_EQ(s.page->GetReadSceneImageName(), "memory_outside_01");
    EXPECT_FALSE(s.IsRewindButtonDisabled());

    // The level goes on: a push, switches, a pick-up, a rock and a cube, a third memory point,
    // a collectible, the portal, the check point, the inside world and a death.
    SetPos(box, CentreOf(5, 1));
    // Two flags of a push under way. Putting the box back in its cell is not enough, since a flag
    // left up would outlive the move.
    Of<twofold::Pushable>(box, AbilityType::PUSHABLE)->isLockedByTV = true;
    Of<twofold::Pushable>(box, AbilityType::PUSHABLE)->isEnterPushing = true;
    SwitchOf(plate)->TurnOn(false);
    SwitchOf(lever)->SetIsOn(false);
    Of<twofold::Trigger>(laser, AbilityType::TRIGGER)->SetIsOn(false);
    piece->HideGameObject();
    // Damage and visibility are separate states, here and for the cube's fade below, so each is
    // changed and each is checked after the restore.
    Of<twofold::DamageableRock>(rock, AbilityType::DAMAGEABLEROCK)->SetIsDamaged(true);
    rock->HideGameObject();
    SetPos(cube, CentreOf(12, 4));
    cube->HideGameObject();
    CubeOf(cube)->SetIsFadedOut(true);
    points[2]->ShowGameObject();
    s.data->AddMemoryPointCount();
    s.data->SetCollectCount(2);
    Of<twofold::Portal>(portal, AbilityType::PORTAL)->isEverOpen = true;
    Of<twofold::CheckPoint>(check, AbilityType::CHECKPOINT)->SetIsSavedPoint(false);
    s.StandAt(13, 1);
    s.controller->TryChangeToInsideWorld();
    // Takes the single health point, 1 to 0, so the restore also has to bring back a dead player.
    Of<twofold::Health>(s.player, AbilityType::HEALTH)->DoDelta(-1);

    // Called directly, without ReadScene before it, so this covers the restore alone. The argument
    // false asks for an ordinary rewind; true is the variant that goes back to the oldest entry.
    s.data->ReadAllAtBlackScreen(false);

    EXPECT_EQ(PosOf(box), CentreOf(4, 1));
    const auto* pushable = Of<twofold::Pushable>(box, AbilityType::PUSHABLE);
    EXPECT_FALSE(pushable->isLockedByTV);
    EXPECT_FALSE(pushable->isEnterPushing) << "the push in progress is stopped";
    EXPECT_TRUE(box->IsShowingGameObject());
    EXPECT_FALSE(SwitchOf(plate)->IsOn());
    EXPECT_TRUE(SwitchOf(lever)->IsOn());
    EXPECT_TRUE(Of<twofold::Trigger>(laser, AbilityType::TRIGGER)->IsOn())
        << "the lever's trigger follows it";
    EXPECT_TRUE(piece->IsShowingGameObject());
    EXPECT_TRUE(rock->IsShowingGameObject());
    EXPECT_FALSE(Of<twofold::DamageableRock>(rock, AbilityType::DAMAGEABLEROCK)->GetIsDamaged());
    EXPECT_EQ(PosOf(cube), CentreOf(12, 1));
    EXPECT_TRUE(cube->IsShowingGameObject());
    EXPECT_FALSE(CubeOf(cube)->IsFadedOut());
    EXPECT_TRUE(points[0]->IsShowingGameObject());
    EXPECT_TRUE(points[1]->IsShowingGameObject());
    // Visible when the restore began, hidden when the snapshot was taken: the snapshot wins.
    EXPECT_FALSE(points[2]->IsShowingGameObject());
    EXPECT_EQ(s.data->GetMemoryPointCount(), 2);
    // Two points are counted and three are allowed, yet the answer is no.
    EXPECT_FALSE(s.data->IsCanPutMemoryPoint()) << "the restored points hold the next one back";
    EXPECT_EQ(s.data->GetCollectCount(), 1);
    EXPECT_FALSE(twofold::GameController::IsInside());
    EXPECT_FALSE(Of<twofold::Portal>(portal, AbilityType::PORTAL)->GetIsEverOpen());
    EXPECT_TRUE(Of<twofold::CheckPoint>(check, AbilityType::CHECKPOINT)->GetIsSavedPoint());
    EXPECT_EQ(PosOf(s.player), CentreOf(2, 1));
    EXPECT_EQ(s.player->GetHealth(), 1);
    // The type was 3 when the snapshot was taken, so -1 shows that a restore clears it and does
    // not bring the saved value back.
    EXPECT_EQ(s.detail->GetCurDetailType(), -1);
    // The restored snapshot is used up, 1 to 0. With none left, the image goes and the button is
    // disabled.
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 0);
    EXPECT_FALSE(s.page->IsShowingReadSceneImage());
    EXPECT_TRUE(s.IsRewindButtonDisabled());
}

TEST(SceneSnapshot, ObjectsMadeAfterTheSnapshotAreLeftAloneOrCalledBack) {
    Scene s;
    Actor* box = s.AddBox(4, 1);
    Actor* cube = s.AddCube(12, 1);
    std::vector<Actor*> points = {s.Add(AbilityType::MEMORYPOINT, 1, 1),
                                  s.Add(AbilityType::MEMORYPOINT, 2, 1)};
    s.data->AddMemoryPointCount();
    s.data->AddMemoryPointCount();
    s.StandAt(2, 1);
    s.SaveNumbered(1);

    // These three have no entry in the snapshot, and each kind is treated differently: the box is
    // left alone, the cube is called back and the check point loses its saved mark.
    Actor* lateBox = s.AddBox(7, 1);
    Actor* lateCube = s.AddCube(13, 3);
    Actor* lateCheck = s.Add(AbilityType::CHECKPOINT, 14, 1);
    Of<twofold::CheckPoint>(lateCheck, AbilityType::CHECKPOINT)->SetIsSavedPoint(true);
    SetPos(box, CentreOf(5, 1));
    // Fewer memory points now than the snapshot counted.
    engine::DestroyImmediate(points[1]->GetGameObject());

    // One memory point is left while the snapshot counted two, so the restore must not index the
    // current points by the saved count.
    s.data->ReadAllAtBlackScreen(false);

    EXPECT_EQ(PosOf(box), CentreOf(4, 1));
    EXPECT_EQ(PosOf(lateBox), CentreOf(7, 1)) << "a box made later stays where it is";
    EXPECT_EQ(PosOf(cube), CentreOf(12, 1));
    EXPECT_TRUE(cube->IsShowingGameObject());
    // The fade flag is up as soon as the restore returns, while the cube itself is hidden later,
    // after the recall has played.
    EXPECT_TRUE(CubeOf(lateCube)->IsFadedOut());
    EXPECT_FALSE(Of<twofold::CheckPoint>(lateCheck, AbilityType::CHECKPOINT)->GetIsSavedPoint());
    // The count comes from the snapshot, not from the actors that are left, so it is 2 with one
    // point in the scene.
    EXPECT_EQ(s.data->GetMemoryPointCount(), 2);
    EXPECT_TRUE(points[0]->IsShowingGameObject());
    // The recall rises and fades for half a second before the cube is hidden.
    s.t.RunSeconds(0.6);
    EXPECT_FALSE(lateCube->IsShowingGameObject()) << "a cube fired later is called back";
}

TEST(SceneSnapshot, ADeathRewindIsRestoredByThePlayingStatesEntry) {
    Scene s;
    Actor* box = s.AddBox(4, 1);
    s.StandAt(3, 1);
    s.SaveNumbered(1);
    SetPos(box, CentreOf(6, 1));
    s.StandAt(9, 1);

    // The arguments are isDead and clickBtn. Starting the rewind raises the flag, locks input and
    // takes the health; the scene itself is put back later.
    s.data->ReadScene(true, false);
    EXPECT_TRUE(s.data->GetIsReadScene());
    EXPECT_TRUE(s.input->GetIsIngoreAllInput());
    EXPECT_EQ(s.player->GetHealth(), 0);

    // Where the death road through the game-over and restart states ends.
    s.controller->TryPlaying();
    // Entering the playing state does the whole second half in one call: positions, health, the
    // flag, the input lock and the used-up snapshot. No frame is needed in between.
    EXPECT_EQ(PosOf(s.player), CentreOf(3, 1));
    EXPECT_EQ(PosOf(box), CentreOf(4, 1));
    EXPECT_EQ(s.player->GetHealth(), 1);
    EXPECT_FALSE(s.data->GetIsReadScene());
    EXPECT_FALSE(s.input->GetIsIngoreAllInput());
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 0);
}

TEST(SceneSnapshot, ARewindStartsFromTheButtonOrADeathWithCooldownAndRecallRules) {
    const struct {
        const char* what;
        Mode mode;
        int mapID;
        bool isDead;
        bool clickBtn;
        bool isStarted;
        // Counts rewinds asked for with the button; one started by a death leaves it at 0.
        int recalls;
    } cases[] = {
        {"the button while the story map's cooldown mark is down", Mode::Story, STORY_MAP, false,
         true, false, 0},
        {"the button in community play, which has no cooldown", Mode::Community, COMMUNITY_MAP,
         false, true, true, 1},
        {"a laser's death during the cooldown, no recall counted", Mode::Story, STORY_MAP, true,
         false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.mapID, c.mode);
        // Two saves, because in community play the first entry stands for the level start and does
        // not make a rewind possible by itself.
        s.SaveNumbered(0);
        s.SaveNumbered(1);
        // Halfway through the four-second cooldown, so a start here shows that the rule was
        // skipped and a refusal shows that it was applied.
        s.page->SetTimePassedReadScene(2.0f);
        s.data->ReadScene(c.isDead, c.clickBtn);
        EXPECT_EQ(s.data->GetIsReadScene(), c.isStarted);
        EXPECT_EQ(s.input->GetIsIngoreAllInput(), c.isStarted);
        EXPECT_EQ(s.player->GetHealth(), c.isStarted ? 0 : 1);
        EXPECT_EQ(s.page->GetRecallCount(), c.recalls);
        // A started rewind restarts the cooldown from zero. A refused one must leave the clock at
        // 2 and, as checked above, the player alive with input free.
        EXPECT_EQ(s.page->GetTimePassedReadScene(), c.isStarted ? 0.0f : 2.0f);
    }
}

// The kinds of map against the save gate, IsExisSaveScene, IsCanReadScene with the cooldown
// over or running, and the trimming at level start. Only the level page: frames run its tick.
TEST(SceneSnapshot, GateRewindAndTrimmingPerKindOfMap) {
    const struct {
        const char* what;
        Mode mode;
        int mapID;
        int depth;  // after two saves
        // In editor test play and community play the first entry is the level start, so it takes a
        // second save before there is something to rewind to.
        bool isExistAfterOne;
        bool isExistAfterTwo;
        bool isCanWhenCooled;
        // The cooldown holds the rewind back on story and chapter-pack maps. Tutorial replay,
        // editor test play and community play ignore it, and home refuses in either case.
        bool isCanWhileCooling;
        // Clearing keeps the level-start entry in editor and community play, 2 down to 1, and
        // empties the lists elsewhere.
        int depthAfterClear;
    } cases[] = {
        {"story before the tutorials end: nothing kept", Mode::EarlyStory, STORY_MAP, 0, false,
         false, false, false, 0},
        {"story map", Mode::Story, STORY_MAP, 2, true, true, true, false, 0},
        {"chapter-pack map", Mode::EarlyStory, PACK_MAP, 2, true, true, true, false, 0},
        {"tutorial replay", Mode::TutorialReplay, STORY_MAP, 2, true, true, true, true, 0},
        {"editor test play", Mode::EditorTestPlay, STORY_MAP, 2, false, true, true, true, 1},
        {"community level", Mode::Community, COMMUNITY_MAP, 2, false, true, true, true, 1},
        {"home", Mode::Story, HOME_MAP, 2, true, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scene is not used here because its level flow would start the level once frames run. The
        // mode flags are therefore set by hand, again after the reset and before the page opens.
        twofold::test::ResetGameProcessState();
        GameData::isFinishAllTutorial = c.mode == Mode::Story;
        GameData::isPlayFromTutorial = c.mode == Mode::TutorialReplay;
        RunMode::isPlayNetworkMap = c.mode == Mode::Community;
        RunMode::isOpenEditor = c.mode == Mode::EditorTestPlay;
        RunMode::isPlayingFromEditor = c.mode == Mode::EditorTestPlay;
        twofold::test::TestEngine t;
        twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
        twofold::test::ShowMapId(page, c.mapID, 3);
        GameDataController* data = GameDataController::GetInstance();

        data->SaveScene("a");
        EXPECT_EQ(data->IsExisSaveScene(), c.isExistAfterOne);
        data->SaveScene("b");
        EXPECT_EQ(data->GetSaveSceneDepth(), c.depth);
        EXPECT_EQ(data->IsExisSaveScene(), c.isExistAfterTwo);
        // The time is set exactly to the limit, which already counts as over. The frame that
        // follows lets the page's tick bring its mark up to date before IsCanReadScene is asked.
        page->SetTimePassedReadScene(MathUtil::CD_READSCENE);
        t.RunFrames(1);
        EXPECT_EQ(data->IsCanReadScene(), c.isCanWhenCooled);
        page->SetTimePassedReadScene(1.0f);
        t.RunFrames(1);
        EXPECT_EQ(data->IsCanReadScene(), c.isCanWhileCooling);
        data->ClearSaveScene();
        EXPECT_EQ(data->GetSaveSceneDepth(), c.depthAfterClear);
        // Holds for every row, also where one entry survives: a lone level start is not shown as a
        // snapshot.
        EXPECT_FALSE(page->IsShowingReadSceneImage());
    }
}

TEST(SceneSnapshot, TheRewindMarkReturnsFourSecondsAfterARewind) {
    twofold::test::TestEngine t;
    GameData::isFinishAllTutorial = true;
    twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
    twofold::test::ShowMapId(page, STORY_MAP, 3);
    GameDataController* data = GameDataController::GetInstance();
    data->SaveScene("a");
    t.RunFrames(1);
    ASSERT_TRUE(data->IsCanReadScene());
    // A rewind by the button, which counts one recall and sets the cooldown clock to zero.
    data->ReadScene(false, true);
    // No level flow exists to do the restore, so the flag is lowered by hand. Nothing is popped
    // either, so snapshot "a" is still there for the last check.
    data->SetIsReadScene(false);  // the restore is done
    EXPECT_EQ(page->GetRecallCount(), 1);
    // The two runs end at 3.9 and 4.1 seconds, on either side of the four-second limit, with room
    // for the rounding of frame times.
    t.RunSeconds(3.9);
    EXPECT_FALSE(data->IsCanReadScene());
    t.RunSeconds(0.2);
    EXPECT_TRUE(data->IsCanReadScene());
}

TEST(SceneSnapshot, TheCommunityLevelStartEntryShowsNothingAndEnablesNothing) {
    // Community map number but no community flag: with the tutorials unfinished, the save gate
    // refuses.
    Scene s(COMMUNITY_MAP, Mode::EarlyStory);
    // Refused (not yet community play): the flag waits for the next accepted save.
    s.data->isNetMapFirstSaveScene = true;
    s.data->SaveScene("light_inside_box_01");
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 0);
    EXPECT_TRUE(s.data->isNetMapFirstSaveScene);

    // The same call is accepted once this flag is set, and that accepted save uses up
    // isNetMapFirstSaveScene.
    RunMode::isPlayNetworkMap = true;
    // Disabled by hand first, so the check below can tell that the level-start save did not enable
    // it.
    s.page->SetButtonDisable(ButtonType::Button_ReadScene);
    s.data->SaveScene("light_inside_box_01");
    EXPECT_FALSE(s.data->isNetMapFirstSaveScene);
    EXPECT_FALSE(s.page->IsShowingReadSceneImage());
    EXPECT_TRUE(s.IsRewindButtonDisabled());
    EXPECT_FALSE(s.data->IsExisSaveScene());

    // The first save after the level start is an ordinary one: it shows its image, enables the
    // button and makes a rewind possible.
    s.data->SaveScene("box_a");
    EXPECT_TRUE(s.page->IsShowingReadSceneImage());
    EXPECT_EQ(s.page->GetReadSceneImageName(), "box_a");
    EXPECT_FALSE(s.IsRewindButtonDisabled());
    EXPECT_TRUE(s.data->IsExisSaveScene());
}

TEST(SceneSnapshot, InTheAirTheLastStandingPlaceIsSaved) {
    Scene s;
    // Three different cells keep the outcomes apart: the last standing place (4, 1), the place in
    // the air (5, 3) and the later place (9, 1). Coming back to (4, 1) shows which one was stored.
    s.player->SetPosPreJump(CentreOf(4, 1));
    SetPos(s.player, CentreOf(5, 3));
    s.player->SetIsGrounded(false);
    s.SaveNumbered(1);
    SetPos(s.player, CentreOf(9, 1));
    s.data->ReadAllAtBlackScreen(false);
    EXPECT_EQ(PosOf(s.player), CentreOf(4, 1));
}

TEST(SceneSnapshot, TheAbilityTutorialsOverlayComesBackWithItsStep) {
    Scene s(5, Mode::TutorialReplay);
    GameData::indexOfPlayFromTutorial = 4;  // the bubble tutorial, replayed
    twofold::TutorialController* tutorial = twofold::TutorialController::GetInstance();
    tutorial->SetIndexOfTutorial(4);
    s.page->GetImageDialog()->GetGameObject()->SetActive(true);
    s.page->ShowDialog("push the box");
    // The lists run in parallel: entry i of the flags, positions and directions describes one
    // arrow. Here arrow 0 shows at (3, 2) with direction (1, 0), and arrow 1 is hidden but keeps
    // its place and direction.
    s.page->ShowTutorialArrow({true, false}, {CentreOf(3, 2), CentreOf(6, 2)},
                              {Vector2{1.0f, 0.0f}, Vector2{0.0f, -1.0f}});
    s.page->ShowTutorialLock({true}, {Vector2{7.0f, 1.0f}});
    s.SaveNumbered(1);

    // Every saved part is changed before the restore, the step, the dialog, the arrows and the
    // locks, so a part that was not restored would show up.
    tutorial->SetIndexOfTutorial(6);
    s.page->HideDialog(false);
    s.page->ShowTutorialArrow({false, true}, {CentreOf(9, 2), CentreOf(9, 3)},
                              {Vector2{-1.0f, 0.0f}, Vector2{0.0f, 1.0f}});
    s.page->ShowTutorialUnLockAll();

    s.data->ReadAllAtBlackScreen(false);
    EXPECT_EQ(tutorial->GetIndexOfTutorial(), 4);
    EXPECT_TRUE(s.page->GetIsShowDialogText());
    EXPECT_EQ(s.page->GetDialogText(), "push the box");
    EXPECT_EQ(s.page->GetIsShowingArrow(), (std::vector<bool>{true, false}));
    // The hidden arrow's position is compared too: the lists come back whole, not just the entries
    // on show.
    EXPECT_EQ(s.page->GetArrowPos(), (std::vector<Vector2>{CentreOf(3, 2), CentreOf(6, 2)}));
    EXPECT_EQ(s.page->GetArrowTowardDir(),
              (std::vector<Vector2>{Vector2{1.0f, 0.0f}, Vector2{0.0f, -1.0f}}));
    EXPECT_EQ(s.page->GetIsShowingLock(), (std::vector<bool>{true}));
    EXPECT_EQ(s.page->GetLockPos(), (std::vector<Vector2>{Vector2{7.0f, 1.0f}}));
}

// Snapshots taken with the player in a no-gravity cell go together with the one restored.
TEST(SceneSnapshot, PopCountSkipsSnapshotsTakenInNoGravityCells) {
    const struct {
        const char* what;
        Mode mode;
        int mapID;
        // Passed to ReadAllAtBlackScreen. True goes straight to the oldest entry and empties the
        // lists, so three ordinary snapshots end with number 0 restored and depth 0.
        bool isToInit;
        std::vector<bool> inZone;  // per snapshot, oldest first
        // Worked through for the first row: snapshot 2 was taken in the zone and is skipped, 1 is
        // restored, and both are popped, so 3 - 2 leaves depth 1. Without a zone just the newest
        // goes, 3 to 2. In community play the level start is restored but not popped, which leaves
        // depth 1 with the button disabled.
        int restored;
        int depthAfter;
        bool isButtonDisabled;
    } cases[] = {
        {"newest in a zone: the one before goes with it",
         Mode::Story,
         STORY_MAP,
         false,
         {false, false, true},
         1,
         1,
         false},
        {"story map, every snapshot in a zone",
         Mode::Story,
         STORY_MAP,
         false,
         {true, true, true},
         0,
         0,
         true},
        {"community, the two newest in zones: the level start stays",
         Mode::Community,
         COMMUNITY_MAP,
         false,
         {false, true, true},
         0,
         1,
         true},
        {"community, ordinary snapshots",
         Mode::Community,
         COMMUNITY_MAP,
         false,
         {false, false, false},
         2,
         2,
         false},
        {"editor test play stopped",
         Mode::EditorTestPlay,
         STORY_MAP,
         true,
         {false, false, false},
         0,
         0,
         true},
    };
    constexpr int ZONE_COL = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.mapID, c.mode);
        s.Add(AbilityType::NOGRAVITY, ZONE_COL, 1);
        for (size_t i = 0; i < c.inZone.size(); ++i) {
            // Snapshots outside the zone stand at columns 2, 3 and 4, clear of the zone's column
            // 10.
            s.StandAt(c.inZone[i] ? ZONE_COL : 2 + static_cast<int>(i), 1);
            s.SaveNumbered(static_cast<int>(i));
        }
        // The snapshot lists are parallel, one entry per save in each. A zone snapshot must still
        // add a player entry, or the indexes would no longer match.
        ASSERT_EQ(s.data->GetSceneSnapshotStack()->saveScenePos_Player.size(), c.inZone.size())
            << "the player list keeps the others' length";
        s.data->ReadAllAtBlackScreen(c.isToInit);
        EXPECT_EQ(s.data->GetCollectCount(), c.restored);
        EXPECT_EQ(s.data->GetSaveSceneDepth(), c.depthAfter);
        EXPECT_EQ(s.IsRewindButtonDisabled(), c.isButtonDisabled);
    }
}

TEST(SceneSnapshot, ARestoreOfEmptiedListsChangesNothing) {
    Scene s(STORY_MAP, Mode::EditorTestPlay);
    s.SaveNumbered(1);
    s.data->ReadAllAtBlackScreen(true);
    // The stack object outlives its entries, so a restore must look at the depth and not merely
    // for null.
    ASSERT_NE(s.data->GetSceneSnapshotStack(), nullptr);
    ASSERT_EQ(s.data->GetSaveSceneDepth(), 0);
    // Both values differ from the saved ones, so a restore from leftover data would be noticed.
    s.data->SetCollectCount(7);
    s.StandAt(9, 1);
    s.data->ReadAllAtBlackScreen(false);
    EXPECT_EQ(s.data->GetCollectCount(), 7);
    EXPECT_EQ(PosOf(s.player), CentreOf(9, 1));
}

TEST(SceneSnapshot, CommunityResetReturnsToTheLevelStartWithTheRestartOffsets) {
    Scene s(COMMUNITY_MAP, Mode::Community);
    Actor* eagle = s.Add(AbilityType::EAGLE, 3, 5);
    Actor* elevator = s.Add(AbilityType::ELEVATOR, 0, 0);
    SetPos(elevator, {500.0f, 300.0f});
    Actor* portal = s.Add(AbilityType::PORTAL, 15, 2);
    Actor* zone = s.Add(AbilityType::NOGRAVITY, 6, 2);
    // In the same cell as the zone. This is what the two gravity checks below depend on.
    Actor* box = s.AddBox(6, 2);
    (void)zone;
    // Marks the next accepted save as the level start, the entry that the reset goes back to.
    s.data->isNetMapFirstSaveScene = true;
    s.data->SaveScene("light_inside_box_01");
    // Five more saves on top of the level start, with box, elevator and player moved each time.
    // The reset has to drop them all, from depth 6 to 1.
    for (int push = 0; push < 5; ++push) {
        SetPos(box, CentreOf(7 + push, 1));
        SetPos(elevator, {600.0f, 300.0f + 10.0f * static_cast<float>(push)});
        s.StandAt(8 + push, 1);
        s.data->SaveScene("box_a");
    }
    const Vector2 portalPos = PosOf(portal);

    s.data->RefreshMapInEditorWithoutLoadedMap();
    EXPECT_EQ(PosOf(box), CentreOf(6, 2));
    EXPECT_TRUE(Of<twofold::Pushable>(box, AbilityType::PUSHABLE)->GetGravity()->IsUseGravity())
        << "the reset keeps gravity on a box in a zone";
    // The saved place (500, 300) less 54 on both axes. The last live place, (600, 340), plays no
    // part.
    EXPECT_EQ(PosOf(elevator), (Vector2{446.0f, 246.0f}));
    // Half a cell each way, with the horizontal part divided by the screen ratio.
    const Vector2 step{MathUtil::GIRD_LENGTH * 0.5f / MathUtil::GetScreenRatio(),
                       MathUtil::GIRD_LENGTH * 0.5f};
    EXPECT_EQ(PosOf(portal), portalPos - step);
    // The player's place comes from the eagle, 158 below it, and not from the position in the
    // snapshot.
    const Vector2 belowEagle = PosOf(eagle) - Vector2{0.0f, 158.0f};
    EXPECT_EQ(PosOf(s.player), belowEagle);
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 1);
    EXPECT_FALSE(s.page->IsShowingReadSceneImage());
    EXPECT_TRUE(s.IsRewindButtonDisabled());

    s.data->RefreshMapInEditorWithoutLoadedMap();
    EXPECT_EQ(PosOf(portal), portalPos - step - step) << "moved again from where it stands";
    // The elevator's offset is taken from the saved place, so a second reset gives the same
    // result, while the portal's is taken from its current place and adds up.
    EXPECT_EQ(PosOf(elevator), (Vector2{446.0f, 246.0f}));

    // Unlike the reset, a rewind turns a zone box's gravity off.
    s.data->ReadAllAtBlackScreen(false);
    EXPECT_FALSE(Of<twofold::Pushable>(box, AbilityType::PUSHABLE)->GetGravity()->IsUseGravity());
    // The level start was restored and stays, so it can be returned to again.
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 1);
}

TEST(SceneSnapshot, AResetWithoutSnapshotsTakesEntryZeroBelowTheEagle) {
    Scene s(STORY_MAP, Mode::EditorTestPlay);
    Actor* eagle = s.Add(AbilityType::EAGLE, 4, 5);
    Actor* box = s.AddBox(7, 1);
    s.StandAt(12, 1);

    // With no entry to go back to, the reset makes one itself: the box keeps its cell, the player
    // is moved below the eagle and the depth becomes 1.
    s.data->RefreshMapInEditorWithoutLoadedMap();
    EXPECT_EQ(PosOf(s.player).y, PosOf(eagle).y - 158.0f);
    EXPECT_EQ(PosOf(box), CentreOf(7, 1));
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 1);
    EXPECT_TRUE(s.IsRewindButtonDisabled());

    // What the restarts of this test play return to.
    SetPos(box, CentreOf(9, 1));
    // The second reset finds that entry and reuses it: the box returns from column 9 to 7 and the
    // depth stays at 1.
    s.data->RefreshMapInEditorWithoutLoadedMap();
    EXPECT_EQ(PosOf(box), CentreOf(7, 1));
    EXPECT_EQ(s.data->GetSaveSceneDepth(), 1);
}

}  // namespace

// A laser or an inside bubble meeting the player rewinds when a snapshot exists, without
// counting a recall and without the cooldown; otherwise it takes the health point.
TEST(SceneSnapshot, HazardsRewindWhileASnapshotExistsElseTheyHurt) {
    const struct {
        const char* name;
        bool isBubble;
        bool hasSnapshot;
        bool isPortalWaiting;
        bool rewinds;
        // Health is 0 after a rewind as well as after plain harm, since a rewind starts with a
        // death; the rewinds column is what tells the two apart. A waiting portal blocks both and
        // leaves 1.
        int health;
    } cases[] = {
        {"laser, snapshot", false, true, false, true, 0},
        {"laser, no snapshot", false, false, false, false, 0},
        {"laser while the portal waits", false, true, true, false, 1},
        {"inside bubble, snapshot", true, true, false, true, 0},
        {"inside bubble, no snapshot", true, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(PACK_MAP);
        Actor* portal = s.Add(AbilityType::PORTAL, 15, 1);
        // The portal is there in all rows, so the rows differ in its waiting flag and not in the
        // objects present.
        Of<twofold::Portal>(portal, AbilityType::PORTAL)->isWait = c.isPortalWaiting;
        s.StandAt(2, 1);
        if (c.hasSnapshot) s.SaveNumbered(1);
        // Well inside the cooldown: the button could not rewind now.
        s.page->SetTimePassedReadScene(0.0f);
        const int deaths = s.page->GetDeathCount();
        if (c.isBubble) {
            // Has to come before the contact: the same bubble outside would launch the player and
            // cause neither a rewind nor harm.
            s.controller->TryChangeToInsideWorld();
            Actor* bubble = s.Add(AbilityType::BUBBLE, 2, 2);
            auto* ability = Of<twofold::Bubble>(bubble, AbilityType::BUBBLE);
            ability->isCanMove = true;
            // The contact takes effect inside this call. The false result means no launch, while
            // the rewind or the harm is seen in the checks after the branch.
            EXPECT_FALSE(ability->IsBrustPlayer(s.player->GetGameObject())) << "no launch inside";
        } else {
            Actor* laser = s.Add(AbilityType::LASER, 6, 1);
            // Called directly, so neither the beam's path nor any frame is involved.
            Of<twofold::Laser>(laser, AbilityType::LASER)->HitPlayer();
            // A laser death is counted whether it rewinds or not; a waiting portal prevents the
            // count too.
            EXPECT_EQ(s.page->GetDeathCount(), deaths + (c.isPortalWaiting ? 0 : 1));
        }
        EXPECT_EQ(s.data->GetIsReadScene(), c.rewinds);
        // Stays at 0 even when a rewind started, because no button was pressed.
        EXPECT_EQ(s.page->GetRecallCount(), 0);
        EXPECT_EQ(s.player->GetHealth(), c.health);
    }
}

// Outside, a moving bubble launches a player who is not rising.
TEST(SceneSnapshot, AnOutsideBubbleLaunchesAFallingPlayerOnly) {
    Scene s(PACK_MAP);
    s.StandAt(2, 1);
    Actor* bubble = s.Add(AbilityType::BUBBLE, 2, 2);
    auto* ability = Of<twofold::Bubble>(bubble, AbilityType::BUBBLE);
    // The player and the bubble are already in place, so the flag isCanMove alone accounts for
    // this refusal.
    EXPECT_FALSE(ability->IsBrustPlayer(s.player->GetGameObject())) << "not moving yet";
    ability->isCanMove = true;
    EXPECT_FALSE(ability->IsBrustPlayer(bubble->GetGameObject())) << "not the player";
    // Zero vertical speed is the boundary and counts as not rising, so the launch happens.
    s.player->SetVelocity({0.0f, 0.0f});
    EXPECT_TRUE(ability->IsBrustPlayer(s.player->GetGameObject()));
    // Set again after the launch, so the result does not depend on the speed the launch left
    // behind.
    s.player->SetVelocity({0.0f, 2.0f});
    EXPECT_FALSE(ability->IsBrustPlayer(s.player->GetGameObject())) << "rising";
    // Three contacts with the player, one of them a launch, cost no health outside.
    EXPECT_EQ(s.player->GetHealth(), MathUtil::HEALTH);
}
