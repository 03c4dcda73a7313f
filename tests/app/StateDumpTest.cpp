/*
 * Checks the JSON snapshot the app makes of the running game: which fields it has, what they hold
 * in different scenes, and how it is written to disk. Each test builds a small piece of the game
 * by hand or opens a real scene, sets the state it cares about and then calls the dump, often
 * without running a frame so that nothing else changes that state. Much of what the dump reads is
 * static game data that outlives a single dump, so the tests set or restore the values they depend
 * on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/WorldLevel.h"
#include "game/core/Actor.h"
#include "game/core/StateMachine.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/frontend/UIPageWorld.h"
#include "game/objects/HideAtInside.h"
#include "game/player/Player.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::OrderedJson;
using twofold::AbilityType;
using twofold::Actor;
using twofold::StateDump;
using twofold::test::TestEngine;

namespace {

// An ability of any type that does nothing of its own, so counts see exactly what a test adds.
class PlainAbility : public twofold::Ability {
  public:
    // The type is all the dump needs here, since it lists abilities by the name of their type.
    explicit PlainAbility(AbilityType type) { abilityType = type; }
};

// Lives in the unnamed namespace, which gives its type name a prefix of a different form from a
// named one.
struct SomeLocalState {};

class StateDumpTest : public ::testing::Test {
  protected:
    // Makes an actor that the dump counts as live. The image is essential, because an actor whose
    // image is gone is left out. The abilities pass into the actor's ownership. No frame has to
    // run before the actor shows up in a dump.
    static Actor* MakeActor(const std::string& name, std::vector<AbilityType> types) {
        GameObject* o = GameObject::CreateUI(name);
        o->AddComponent<engine::Image>();
        Actor* actor = o->AddComponent<Actor>();
        for (const AbilityType type : types)
            actor->AddAbility(std::make_unique<PlainAbility>(type));
        return actor;
    }

    TestEngine t;
};

TEST_F(StateDumpTest, OutsideALevelEveryFieldIsThereAndTheLevelOnesAreNull) {
    t.RunFrames(2);
    const OrderedJson dump = StateDump::Make(2);
    // The keys are gathered in the order the JSON object keeps them, so the comparison fixes the
    // order of the fields as well as their names. A field added to the dump, moved or dropped has
    // to be changed in this list too.
    std::vector<std::string> keys;
    for (const auto& item : dump.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "frame",     "scene",      "trail",     "page",      "world",    "mapID",
                  "state",     "inside",     "player",    "camera",    "actors",   "completed",
                  "skin",      "progress",   "account",   "tutorial",  "home",     "objects",
                  "editor",    "editorSave", "community", "result",    "settings", "quickBuy",
                  "dlcResult", "gift",       "realName",  "nextMapID", "music"}));
    EXPECT_TRUE(dump["result"].is_null()) << "no game scene, no result board";
    EXPECT_TRUE(dump["quickBuy"].is_null()) << "no game scene, no coin-props page";
    EXPECT_TRUE(dump["dlcResult"].is_null()) << "no game scene, no pack result page";
    EXPECT_TRUE(dump["gift"].is_null()) << "no scene, no gift page";
    EXPECT_TRUE(dump["realName"].is_null()) << "no start scene, no registration panel";
    // No editor, nothing waiting in the device cache.
    EXPECT_EQ(dump["editorSave"], OrderedJson({{"sid", 0}, {"cached", false}}));
    // Nobody logged in yet, no account bound.
    EXPECT_EQ(dump["account"], OrderedJson({{"uid", 0}, {"bindType", 0}}));
    // The frame number is simply the one passed to Make; the dump does not count frames itself.
    EXPECT_EQ(dump["frame"], 2);
    // With no scene active the index is -1 rather than null, and the trail is an empty string.
    EXPECT_EQ(dump["scene"], -1);
    EXPECT_EQ(dump["trail"], "");
    EXPECT_TRUE(dump["page"].is_null());
    EXPECT_TRUE(dump["world"].is_null());
    EXPECT_TRUE(dump["mapID"].is_null());
    EXPECT_TRUE(dump["state"].is_null());
    EXPECT_EQ(dump["inside"], false);
    EXPECT_TRUE(dump["player"].is_null());
    EXPECT_TRUE(dump["camera"].is_null());
    // No tutorial controller, no level page: neither step nor dialog.
    EXPECT_TRUE(dump["tutorial"]["type"].is_null());
    EXPECT_TRUE(dump["tutorial"]["index"].is_null());
    EXPECT_TRUE(dump["tutorial"]["dialog"].is_null());
    EXPECT_TRUE(dump["home"].is_null());
    EXPECT_TRUE(dump["editor"].is_null());
    // No community page and no community level played.
    EXPECT_TRUE(dump["community"].is_null());
    EXPECT_EQ(dump["actors"], OrderedJson::object());
    EXPECT_EQ(dump["completed"], false);
    EXPECT_EQ(dump["skin"], 0);
    // A copy, so that the packs can be checked on their own and then taken out. What remains is
    // compared as a whole, which also catches an unexpected extra field.
    OrderedJson progress = dump["progress"];
    // Nine packs, none begun: no counter and no best time.
    ASSERT_EQ(progress["packs"].size(), 9u);
    EXPECT_EQ(progress["packs"][8],
              OrderedJson({{"level", 0},
                           {"records", OrderedJson(std::vector<std::string>(10, std::string()))}}));
    progress.erase("packs");
    EXPECT_EQ(progress, (OrderedJson{{"curLevel", 0},
                                     {"isFinishAllTutorial", false},
                                     {"isForbidAutoEnterLevel", false}}));
    EXPECT_EQ(dump["objects"], OrderedJson::array());
}

// A pack's counter and best times as the result page shows them: two decimals, none when unset.
TEST_F(StateDumpTest, EachPackGivesItsCounterAndBestTimes) {
    // Packs are numbered from 1 in the game data but listed from 0 in the dump, so pack 3 is found
    // at index 2. A negative time stands for no record and gives an empty string, while 35.456 is
    // rounded to "35.46", not cut to "35.45".
    twofold::GameData::curLevelDLC3 = 4;
    twofold::GameData::GetDLCTimeRecord(3)->fill(-1.0f);
    (*twofold::GameData::GetDLCTimeRecord(3))[1] = 35.456f;
    const OrderedJson pack = StateDump::Make(0)["progress"]["packs"][2];
    EXPECT_EQ(pack["level"], 4);
    EXPECT_EQ(pack["records"][0], "");
    EXPECT_EQ(pack["records"][1], "35.46");
    // The counter and the records are static and outlive this fixture. The checks above do not
    // stop the test when they fail, so the reset is reached in that case as well.
    twofold::test::ResetGameProcessState();
}

// An actor counts once under each of its abilities: "box a" adds one to SWITCH and one to TV, and
// "box b" brings SWITCH to 2. If the husk were counted, SWITCH would be 3 and GROUND would appear.
TEST_F(StateDumpTest, ActorsCountsLiveRegisteredActorsPerAbilityName) {
    MakeActor("box a", {AbilityType::SWITCH, AbilityType::TV});
    MakeActor("box b", {AbilityType::SWITCH});
    MakeActor("odd", {AbilityType::RandomThing});
    // Still listed, but its image is gone: not a live actor.
    Actor* husk = MakeActor("husk", {AbilityType::SWITCH, AbilityType::GROUND});
    // The image must be gone before the dump below, and no frame runs in between, so it is
    // destroyed on the spot.
    engine::DestroyImmediate(husk->GetGameObject()->GetComponent<engine::Image>());
    // Made outside the registry.
    GameObject* loose = GameObject::CreateUI("loose");
    loose->AddComponent<engine::Image>();
    loose->AddComponent<Actor>()->isNotGameActor = true;
    const OrderedJson dump = StateDump::Make(0);
    EXPECT_EQ(dump["actors"], (OrderedJson{{"SWITCH", 2}, {"TV", 1}, {"RandomThing", 1}}));
    EXPECT_EQ(dump["inside"], false);
}

TEST_F(StateDumpTest, ObjectsListEveryLiveActorInRegistryOrderWithWhereItIs) {
    Actor* box = MakeActor("box_a", {AbilityType::PUSHABLE});
    twofold::UIUtils::SetPosition(box->GetRectTransform(), 126.0f, -54.0f);
    Actor* cube = MakeActor("cube", {});
    // Adding by type, unlike the plain abilities of MakeActor, gives the actor the game's own
    // ability, whose behaviour the dump's answer depends on.
    cube->AddAbility(AbilityType::COLLISIONINSIDE);
    Actor* star = MakeActor("star", {});
    star->AddAbility(AbilityType::HIDEATINSIDE);
    // Reversing the ability turns its meaning round: the star is seen only inside. The fire below
    // has the same ability without the reversal and counts as an outside object, so the type alone
    // does not decide `insideOnly`.
    star->GetAbility<twofold::HideAtInside>(AbilityType::HIDEATINSIDE)->SetReverse(true);
    Actor* fire = MakeActor("fire", {});
    fire->AddAbility(AbilityType::HIDEATINSIDE);  // outside only
    Actor* husk = MakeActor("husk", {AbilityType::SWITCH});
    engine::DestroyImmediate(husk->GetGameObject()->GetComponent<engine::Image>());

    const OrderedJson objects = StateDump::Make(0)["objects"];
    // Five actors were made and the husk drops out. The test stops here on another count, because
    // the lines below index into the list.
    ASSERT_EQ(objects.size(), 4u) << objects.dump();
    EXPECT_EQ(objects[0], (OrderedJson{{"name", "box_a"},
                                       {"abilities", {"PUSHABLE"}},
                                       {"x", 126.0},
                                       {"y", -54.0},
                                       {"active", true},
                                       {"insideOnly", false}}));
    std::vector<std::string> names;
    std::vector<bool> insideOnly;
    for (const auto& object : objects) {
        names.push_back(object["name"]);
        insideOnly.push_back(object["insideOnly"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"box_a", "cube", "star", "fire"}));
    // The cube is true through its inside collision and the star through its reversed hiding; the
    // box has neither, and the fire hides the other way round.
    EXPECT_EQ(insideOnly, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(objects[2]["active"], false) << "hidden in the outside world";
    EXPECT_EQ(objects[3]["active"], true);
}

TEST_F(StateDumpTest, ClassNamesLoseTheirNamespaces) {
    EXPECT_EQ(StateDump::ClassNameOf(typeid(twofold::GameController)), "GameController");
    EXPECT_EQ(StateDump::ClassNameOf(typeid(SomeLocalState)), "SomeLocalState");
    // Only the namespace in front of the class itself goes; the one inside the template argument
    // stays. Cutting at the last "::" of the whole name would leave "Player>" here.
    EXPECT_EQ(StateDump::ClassNameOf(typeid(twofold::StateMachine<twofold::Player>)),
              "StateMachine<twofold::Player>");
    EXPECT_EQ(StateDump::ClassNameOf(typeid(int)), "int");
}

TEST_F(StateDumpTest, WritesReadableJsonAndReportsAFileItCannotWrite) {
    const std::filesystem::path file = t.DataFolder() / "out" / "dump.json";
    // The folder is made by the test, since Write does not create missing ones.
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    const OrderedJson dump = StateDump::Make(5);
    ASSERT_TRUE(StateDump::Write(file, dump, &error)) << error;
    const auto text = engine::Files::ReadText(file);
    ASSERT_TRUE(text);
    // Parsed back and compared as data, so the layout of the text is free to change but no value
    // may get lost in it.
    EXPECT_EQ(engine::ParseOrderedJson(*text), dump);
    // A device is written into, not replaced (--dump /dev/stdout); reached through a link so
    // that a regression replaces the link, not the device.
    const std::filesystem::path null = file.parent_path() / "null";
    std::filesystem::create_symlink("/dev/null", null);
    EXPECT_TRUE(StateDump::Write(null, dump, &error)) << error;
    // Writing a temporary file and renaming it over the path would have put a regular file in the
    // link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(null));
    // A folder where the file should be.
    EXPECT_FALSE(StateDump::Write(t.DataFolder() / "out", dump, &error));
    EXPECT_NE(error.find("out"), std::string::npos);
}

TEST_F(StateDumpTest, AMissingFolderIsAnErrorNamingItAndNoneIsMade) {
    const std::filesystem::path folder = t.DataFolder() / "missing" / "deeper";
    std::string checked;
    // Takes the path of the file to be written, not of its folder, and judges the folder around
    // it. Write must refuse with the very same message, so a caller hears the same reason whether
    // it checks beforehand or just tries.
    EXPECT_FALSE(StateDump::CheckFolder(folder / "dump.json", &checked));
    std::string written;
    EXPECT_FALSE(StateDump::Write(folder / "dump.json", StateDump::Make(1), &written));
    EXPECT_EQ(written, checked);
    EXPECT_NE(written.find(folder.string() + " does not exist"), std::string::npos) << written;
    // Looks at the upper of the two missing folders, so that a partly created path would be
    // noticed as well.
    EXPECT_FALSE(engine::Files::Exists(t.DataFolder() / "missing"));
}

// The start scene's root and main page with the panels the dump looks at, every one hidden: the
// board holds its login part, and that the Google Play login group. The page never begins (no
// frame runs), so nothing but the test moves a panel.
struct StartSceneFixture {
    // Builds the tree first and hides it afterwards, object by object. Since each one is switched
    // off separately, showing a child does not make it visible while its parent stays hidden; a
    // case has to name the parents too. The root and the main page themselves stay active, which
    // is why showing nothing at all gives "menu".
    StartSceneFixture() {
        GameObject* rootObject = GameObject::CreateUI("UIRootMain");
        root = rootObject->AddComponent<twofold::UIRootMain>();
        GameObject* pageObject = GameObject::CreateUI("UIPageMain", rootObject);
        page = pageObject->AddComponent<twofold::UIPageMain>();
        // The dump reaches the page through this link. A root that never got one has no page to
        // report, as the end of the page test shows.
        root->SetPage(page);
        page->imageChooseHead = Panel("ImageChooseHead", pageObject);
        page->imageWaitUGC = Panel("ImageWaitUGC", pageObject);
        page->imageGameStartNotice = Panel("ImageGameStartNotice", pageObject);
        page->imageNoticeAndLogin = Panel("ImageNoticeAndLogin", pageObject);
        GameObject* board = page->imageNoticeAndLogin->GetGameObject();
        GameObject::CreateUI("ImageBoardNotice", board);
        // Unlike the login groups, this part is not stored in a field of the page; here it can be
        // told only by its name and its place under the board.
        GameObject* loginPart = GameObject::CreateUI("ImageLoginBG", board);
        page->goImageLoginGP = GameObject::CreateUI("goImageLoginGP", loginPart);
        page->goImageLoginRiv = GameObject::CreateUI("goImageLoginRiv", loginPart);
        page->imageTutorial = Panel("ImageTutorial", pageObject);
        page->imageAntiAddictionRegister = Panel("ImageAntiAddictionRegister", pageObject);
        page->imageAgainstTouch = Panel("ImageAgainstTouch", pageObject);
        GameObject* settingsObject = GameObject::CreateUI("UIPageSettingPhone", rootObject);
        page->uiPageSettingPhone = settingsObject->AddComponent<twofold::UIPageSettingPhone>();
        GameObject* communityObject = GameObject::CreateUI("UIPageUGC", rootObject);
        page->uiPageUGC = communityObject->AddComponent<twofold::UIPageUGC>();
        for (GameObject* o :
             {page->imageChooseHead->GetGameObject(), page->imageWaitUGC->GetGameObject(),
              page->imageGameStartNotice->GetGameObject(), board, loginPart,
              page->goImageLoginGP.Get(), page->goImageLoginRiv.Get(),
              page->imageTutorial->GetGameObject(),
              page->imageAntiAddictionRegister->GetGameObject(),
              page->imageAgainstTouch->GetGameObject(), settingsObject, communityObject})
            o->SetActive(false);
    }

    static engine::Image* Panel(const std::string& name, GameObject* parent) {
        return GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
    }

    // Shows the objects named, found below the root.
    void Show(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            GameObject* found = FindBelow(root->GetGameObject(), name);
            // A name that is not found ends only this function, not the test that called it; the
            // failure is recorded and the page check after it still runs.
            ASSERT_NE(found, nullptr) << name;
            found->SetActive(true);
        }
    }

    // Searches depth first, beginning with the object itself, and goes through hidden objects too,
    // which it must, as everything to be shown starts hidden. The first match wins, so the names
    // in the tree have to be unique. Gives null when there is none.
    static GameObject* FindBelow(GameObject* object, const std::string& name) {
        if (object->GetName() == name) return object;
        for (int i = 0; i < object->ChildCount(); ++i) {
            if (GameObject* found = FindBelow(object->GetChild(i), name)) return found;
        }
        return nullptr;
    }

    // Both belong to the scene and not to this struct, which destroys nothing. Once the test
    // destroys the root object, neither may be used.
    twofold::UIRootMain* root = nullptr;
    twofold::UIPageMain* page = nullptr;
};

TEST_F(StateDumpTest, PageNamesWhatThePlayerLooksAtInTheStartScene) {
    struct Case {
        std::vector<std::string> shown;
        const char* page;
    };
    // Cases with several panels shown fix which one wins. The community page beats the settings,
    // which beat the tutorial list. Registration beats the head choice, which beats the login
    // board. The touch blocker comes last and is reported only when nothing else is seen.
    const std::vector<Case> cases = {
        {{}, "menu"},
        {{"ImageAgainstTouch"}, "blocked"},
        // The board: without a login group it is the offline one; without its login part the
        // notice alone, whatever the groups below it say.
        {{"ImageNoticeAndLogin", "ImageLoginBG", "ImageAgainstTouch"}, "offlineBoard"},
        {{"ImageNoticeAndLogin", "ImageLoginBG", "goImageLoginGP"}, "loginBoard"},
        {{"ImageNoticeAndLogin", "goImageLoginGP"}, "noticeBoard"},
        // A login group shown inside a closed board is not seen.
        {{"ImageLoginBG", "goImageLoginRiv", "ImageAgainstTouch"}, "blocked"},
        // Panels over the board, the other pages over the main page's panels.
        {{"ImageNoticeAndLogin", "ImageLoginBG", "goImageLoginGP", "ImageChooseHead"},
         "headChoice"},
        {{"ImageNoticeAndLogin", "ImageAntiAddictionRegister", "ImageChooseHead"}, "registration"},
        {{"ImageGameStartNotice", "ImageNoticeAndLogin", "ImageLoginBG"}, "gameStartNotice"},
        {{"ImageWaitUGC", "ImageTutorial"}, "waitUGC"},
        {{"ImageTutorial", "ImageAgainstTouch"}, "tutorialList"},
        {{"UIPageSettingPhone", "ImageTutorial"}, "settings"},
        {{"UIPageUGC", "UIPageSettingPhone", "ImageAgainstTouch"}, "community"},
    };
    for (const Case& c : cases) {
        StartSceneFixture start;
        start.Show(c.shown);
        EXPECT_EQ(StateDump::Make(0)["page"], c.page) << ::testing::PrintToString(c.shown);
        // The old tree has to be gone before the next case builds its own, or two roots would
        // exist at once. After the last case it also leaves no start scene, which the null check
        // below relies on.
        engine::DestroyImmediate(start.root->GetGameObject());
    }
    // Outside the start scene, or a root without its main page: no page.
    EXPECT_TRUE(StateDump::Make(0)["page"].is_null());
    GameObject::CreateUI("UIRootMain")->AddComponent<twofold::UIRootMain>();
    EXPECT_TRUE(StateDump::Make(0)["page"].is_null());
}

// The world scene as the game loads it; the test then sets what the page and the saved progress
// hold, without a frame between that and the dump.
TEST_F(StateDumpTest, TheWorldSceneShowsTheLevelOfTheMapItsChoiceAndTheBackButton) {
    using twofold::GameData;
    twofold::RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_WORLD);
    t.RunFrames(2);
    GameObject* root = t.Get().Scenes().ActiveScene()->FindRoot("UIRootWorld");
    ASSERT_NE(root, nullptr);
    auto* page = root->GetComponentInChildren<twofold::UIPageWorld>();
    ASSERT_NE(page, nullptr);
    GameObject* back = page->GetGameObject()->FindChild("ButtonBack");
    ASSERT_NE(back, nullptr);

    // The level on the world map and the level in the saved progress are held apart, because
    // choosing a level on the map must not alter the progress: with 6 saved and 12 chosen, the
    // dump gives 12 for the world and 6 for the progress.
    struct Case {
        const char* what;
        int savedLevel;
        bool isFinishAllTutorial;
        bool isForbidAutoEnterLevel;
        int worldLevel;  // -1: taken from the saved progress
        bool isSelected;
        bool isBackShown;
        OrderedJson world;
        int progressLevel;
    };
    // The map's id is the world level plus one, so level 6 is map 7 and level 12 is map 13. With
    // -1 the saved level stands in. In the last case the saved 0 is raised to 1 because the
    // tutorials are done, which gives map 2.
    const std::vector<Case> cases = {
        {"mid-story, taken from the save",
         6,
         false,
         false,
         -1,
         false,
         false,
         {{"curLevel", 6}, {"mapID", 7}, {"selected", false}, {"back", false}},
         6},
        {"a level chosen",
         6,
         false,
         false,
         12,
         true,
         false,
         {{"curLevel", 12}, {"mapID", 13}, {"selected", true}, {"back", false}},
         6},
        {"story finished",
         31,
         true,
         true,
         20,
         false,
         true,
         {{"curLevel", 20}, {"mapID", 21}, {"selected", false}, {"back", true}},
         31},
        // The tutorials done on a fresh save: the map opens at the second level, and the
        // progress says so too.
        {"tutorials done, nothing cleared",
         0,
         true,
         false,
         -1,
         false,
         false,
         {{"curLevel", 1}, {"mapID", 2}, {"selected", false}, {"back", false}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These values are static, so every case sets all of them; one left out would keep what
        // the case before it put there.
        GameData::curLevel = c.savedLevel;
        GameData::isFinishAllTutorial = c.isFinishAllTutorial;
        GameData::isForbidAutoEnterLevel = c.isForbidAutoEnterLevel;
        twofold::UIPageWorld::SetWorldCurLevel(c.worldLevel);
        page->isSelectedLevel = c.isSelected;
        // Set on the button itself, whatever the progress says, as the dump reports what is shown
        // on the page.
        back->SetActive(c.isBackShown);
        const OrderedJson dump = StateDump::Make(0);
        EXPECT_EQ(dump["scene"], twofold::SceneHelper::SCENE_WORLD);
        EXPECT_EQ(dump["page"], "world");
        EXPECT_EQ(dump["world"], c.world);
        OrderedJson progress = dump["progress"];
        progress.erase("packs");
        EXPECT_EQ(progress, (OrderedJson{{"curLevel", c.progressLevel},
                                         {"isFinishAllTutorial", c.isFinishAllTutorial},
                                         {"isForbidAutoEnterLevel", c.isForbidAutoEnterLevel}}));
    }
    // A shown back button inside a hidden page is not seen.
    back->SetActive(true);
    // The button stays switched on and only its parent is hidden, so the dump has to ask whether
    // the button is visible in the whole tree.
    page->GetGameObject()->SetActive(false);
    EXPECT_EQ(StateDump::Make(0)["world"]["back"], false);
}

// The editor's undo records by kind with their objects (an eraser stroke counts what it erased),
// and the level cached by a save as the game reads it back.
TEST_F(StateDumpTest, TheEditorTellsItsUndoRecordsAndTheLevelItSaved) {
    using UndoAction = twofold::UIPageEditorPhone::UndoAction;
    const twofold::test::EditorScene scene = twofold::test::OpenEditorScene(t);
    twofold::UIPageEditorPhone* page = scene.page;
    ASSERT_NE(page, nullptr);
    // No undo records give an empty list, whereas no saved level and no selection give null.
    EXPECT_EQ(StateDump::Make(0)["editor"]["undo"], OrderedJson::array());
    EXPECT_TRUE(StateDump::Make(0)["editor"]["saved"].is_null());
    EXPECT_TRUE(StateDump::Make(0)["editor"]["selected"].is_null());
    // The theme's index and whether a test play runs.
    EXPECT_EQ(StateDump::Make(0)["editor"]["topic"], 0);
    EXPECT_EQ(StateDump::Make(0)["editor"]["playing"], false);
    page->SetTopicIndex(2);
    twofold::UIPageEditorPhone::IsPlayingFromEditor = true;
    EXPECT_EQ(StateDump::Make(0)["editor"]["topic"], 2);
    EXPECT_EQ(StateDump::Make(0)["editor"]["playing"], true);
    // This flag is static as well; left on, it would tell later dumps that a test play is still
    // running.
    twofold::UIPageEditorPhone::IsPlayingFromEditor = false;

    Actor* a = MakeActor("a", {});
    Actor* b = MakeActor("b", {});
    // Five records, two of them erasures, so that the matching of the lists below is put to the
    // test.
    page->listAction = {UndoAction::Draw, UndoAction::Remove, UndoAction::Move, UndoAction::Remove,
                        UndoAction::ChangeAttribute};
    // One entry for each record above, in the same order. The entries of the two Remove records
    // are empty, since erased objects are kept as sprite data and not as actors.
    page->listActionActors = {{a, b}, {}, {a}, {}, {b}};
    // Holds entries for the Remove records alone, so it is counted separately: the first Remove,
    // at index 1 of the actions, takes entry 0 with three objects, and the second, at index 3,
    // takes entry 1 with one. Looking it up by the index of the action would give wrong counts or
    // run past the end.
    page->listActionActorsSpriteData = {{{}, {}, {}}, {{}}};
    twofold::GameData::cacheMapData =
        "{\"memoryCount\":4,\"topic\":7,\"spriteDatas\":[{\"spriteName\":\"w1\","
        "\"spritePosX\":0,\"spritePosY\":0,\"layer\":-56}]}";
    const OrderedJson editor = StateDump::Make(0)["editor"];
    const auto record = [](const char* kind, int objects) {
        return OrderedJson{{"kind", kind}, {"objects", objects}};
    };
    EXPECT_EQ(editor["undo"],
              (OrderedJson{record("Draw", 2), record("Remove", 3), record("Move", 1),
                           record("Remove", 1), record("ChangeAttribute", 1)}));
    // The topic comes from the cached level and not from the open editor, which was set to 2
    // above. The object count is the number of entries in `spriteDatas`.
    EXPECT_EQ(editor["saved"], (OrderedJson{{"objects", 1}, {"memoryCount", 4}, {"topic", 7}}));
    // A cache the game cannot read is no saved level.
    twofold::GameData::cacheMapData = "{\"topic\":\"seven\"}";
    // The topic is text where a number belongs. The dump must still succeed and give null, not an
    // error or a half-filled record.
    EXPECT_TRUE(StateDump::Make(0)["editor"]["saved"].is_null());
}

}  // namespace
