#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/StateMachine.h"
#include "game/flow/GameController.h"
#include "game/objects/HideAtInside.h"
#include "game/player/Player.h"
#include "game/ui/UIUtils.h"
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
    explicit PlainAbility(AbilityType type) { abilityType = type; }
};

struct SomeLocalState {};

class StateDumpTest : public ::testing::Test {
  protected:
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
    std::vector<std::string> keys;
    for (const auto& item : dump.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"frame", "scene", "mapID", "state", "inside", "player",
                                        "camera", "actors", "completed", "skin", "objects"}));
    EXPECT_EQ(dump["frame"], 2);
    EXPECT_EQ(dump["scene"], -1);
    EXPECT_TRUE(dump["mapID"].is_null());
    EXPECT_TRUE(dump["state"].is_null());
    EXPECT_EQ(dump["inside"], false);
    EXPECT_TRUE(dump["player"].is_null());
    EXPECT_TRUE(dump["camera"].is_null());
    EXPECT_EQ(dump["actors"], OrderedJson::object());
    EXPECT_EQ(dump["completed"], false);
    EXPECT_EQ(dump["skin"], 0);
    EXPECT_EQ(dump["objects"], OrderedJson::array());
}

TEST_F(StateDumpTest, ActorsCountsLiveRegisteredActorsPerAbilityName) {
    MakeActor("box a", {AbilityType::SWITCH, AbilityType::TV});
    MakeActor("box b", {AbilityType::SWITCH});
    MakeActor("odd", {AbilityType::RandomThing});
    // Still listed, but its image is gone: not a live actor.
    Actor* husk = MakeActor("husk", {AbilityType::SWITCH, AbilityType::GROUND});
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
    cube->AddAbility(AbilityType::COLLISIONINSIDE);
    Actor* star = MakeActor("star", {});
    star->AddAbility(AbilityType::HIDEATINSIDE);
    star->GetAbility<twofold::HideAtInside>(AbilityType::HIDEATINSIDE)->SetReverse(true);
    Actor* fire = MakeActor("fire", {});
    fire->AddAbility(AbilityType::HIDEATINSIDE);  // outside only
    Actor* husk = MakeActor("husk", {AbilityType::SWITCH});
    engine::DestroyImmediate(husk->GetGameObject()->GetComponent<engine::Image>());

    const OrderedJson objects = StateDump::Make(0)["objects"];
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
    EXPECT_EQ(insideOnly, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(objects[2]["active"], false) << "hidden in the outside world";
    EXPECT_EQ(objects[3]["active"], true);
}

TEST_F(StateDumpTest, ClassNamesLoseTheirNamespaces) {
    EXPECT_EQ(StateDump::ClassNameOf(typeid(twofold::GameController)), "GameController");
    EXPECT_EQ(StateDump::ClassNameOf(typeid(SomeLocalState)), "SomeLocalState");
    EXPECT_EQ(StateDump::ClassNameOf(typeid(twofold::StateMachine<twofold::Player>)),
              "StateMachine<twofold::Player>");
    EXPECT_EQ(StateDump::ClassNameOf(typeid(int)), "int");
}

TEST_F(StateDumpTest, WritesReadableJsonAndReportsAFileItCannotWrite) {
    const std::filesystem::path file = t.DataFolder() / "out" / "dump.json";
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    const OrderedJson dump = StateDump::Make(5);
    ASSERT_TRUE(StateDump::Write(file, dump, &error)) << error;
    const auto text = engine::Files::ReadText(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(engine::ParseOrderedJson(*text), dump);
    // A device is written into, not replaced (--dump /dev/stdout); reached through a link so
    // that a regression replaces the link, not the device.
    const std::filesystem::path null = file.parent_path() / "null";
    std::filesystem::create_symlink("/dev/null", null);
    EXPECT_TRUE(StateDump::Write(null, dump, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(null));
    // A folder where the file should be.
    EXPECT_FALSE(StateDump::Write(t.DataFolder() / "out", dump, &error));
    EXPECT_NE(error.find("out"), std::string::npos);
}

TEST_F(StateDumpTest, AMissingFolderIsAnErrorNamingItAndNoneIsMade) {
    const std::filesystem::path folder = t.DataFolder() / "missing" / "deeper";
    std::string checked;
    EXPECT_FALSE(StateDump::CheckFolder(folder / "dump.json", &checked));
    std::string written;
    EXPECT_FALSE(StateDump::Write(folder / "dump.json", StateDump::Make(1), &written));
    EXPECT_EQ(written, checked);
    EXPECT_NE(written.find(folder.string() + " does not exist"), std::string::npos) << written;
    EXPECT_FALSE(engine::Files::Exists(t.DataFolder() / "missing"));
}

}  // namespace
