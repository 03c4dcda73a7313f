/*
 * Covers small helpers that the rest of the game leans on: account channel, language choice, shop
 * lists, file clean-up, platform checks and null-tolerant object switching. Most tests walk a
 * table of inputs and expected results. Much of the tested state is static, such as the account
 * ids, the shop lists and the edition flags, so it outlives a single case and each case sets what
 * it reads. A TestEngine is created only where a device, a folder or scene objects are needed.
 */
#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/PathHelper.h"
#include "game/content/PlatformHelper.h"
#include "game/core/GameObjetHelper.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;
using engine::Device;
using engine::GameObject;
using twofold::GameData;
using twofold::GameObjetHelper;
using twofold::GameSetting;
using twofold::GameUtils;
using twofold::PlatformHelper;
using twofold::test::TestEngine;

namespace {

// The ids are looked up in the order QQ, WX, Korst, and the first that isn't empty decides: with
// all three set the result is 3, with QQ empty it is 4. With none saved the channel is 2.
TEST(GameUtils, ChannelFollowsTheFirstSavedAccountId) {
    const struct {
        const char* qq;
        const char* wx;
        const char* korst;
        int channel;
    } cases[] = {
        {"", "", "", 2},
        {"QQ_1", "WX_1", "k_1", 3},
        {"", "WX_1", "k_1", 4},
        {"", "", "k_1", 5},
    };
    for (const auto& c : cases) {
        GameData::unionIDRivpodQQ = c.qq;
        GameData::unionIDRivpodWX = c.wx;
        GameData::unionIDKorst = c.korst;
        EXPECT_EQ(GameUtils::GetChannel(), c.channel) << c.qq << "/" << c.wx << "/" << c.korst;
    }
    // The ids are static, so they are emptied to keep later tests in the same process from seeing
    // a saved account.
    GameData::unionIDRivpodQQ.clear();
    GameData::unionIDRivpodWX.clear();
    GameData::unionIDKorst.clear();
}

TEST(GameUtils, DefaultLanguageFromTheSystemLanguage) {
    TestEngine t;
    // The number and the text must name the same language. The three Chinese names share 1, and a
    // system language without its own entry, such as Korean, falls back to 0, english.
    const struct {
        const char* system;
        int language;
        const char* text;
    } cases[] = {
        {"English", 0, "english"},
        {"Chinese", 1, "chinese"},
        {"ChineseSimplified", 1, "chinese"},
        {"ChineseTraditional", 1, "chinese"},
        {"French", 2, "french"},
        {"German", 3, "german"},
        {"Japanese", 4, "japanese"},
        {"Portuguese", 5, "portuguese"},
        {"Russian", 6, "russian"},
        {"Spanish", 7, "spanish"},
        {"Korean", 0, "english"},
        {"Unknown", 0, "english"},
    };
    for (const auto& c : cases) {
        t.Get().GetDevice().SetSystemLanguage(c.system);
        EXPECT_EQ(GameUtils::GetDefaultLanguage(), c.language) << c.system;
        EXPECT_EQ(GameUtils::GetDefaultLanguageString(), c.text) << c.system;
    }
}

TEST(GameUtils, MallListsSortByDescendingPriorityKeepingTies) {
    // The lists of one group are parallel: index i describes one item in all of them, so a sort
    // has to move ids, costs and priorities together. Gift 14 with priority 3 goes ahead of 11
    // with priority 1 and takes its cost of 400 along.
    GameUtils::SetMallList({11, 12, 13, 14}, {100, 200, 300, 400}, {1, 5, 5, 3},  // gifts
                           {21, 22, 23}, {10, 20, 30}, {1, 2, 3}, {0, 9, 4},      // themes
                           {31, 32}, {7, 8}, {2, 2});                             // skins
    // Gifts 12 and 13 share priority 5 and stay in their incoming order, which takes a stable
    // sort.
    EXPECT_EQ(GameUtils::giftId, (std::vector<int>{12, 13, 14, 11}));
    EXPECT_EQ(GameUtils::giftCost, (std::vector<int>{200, 300, 400, 100}));
    EXPECT_EQ(GameUtils::giftPriority, (std::vector<int>{5, 5, 3, 1}));
    EXPECT_EQ(GameUtils::topicId, (std::vector<int>{22, 23, 21}));
    EXPECT_EQ(GameUtils::topicCostCoin, (std::vector<int>{20, 30, 10}));
    EXPECT_EQ(GameUtils::topicCostCoin_s, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(GameUtils::topicPriority, (std::vector<int>{9, 4, 0}));
    // Equal priorities throughout, so the order must not change at all.
    EXPECT_EQ(GameUtils::skinId, (std::vector<int>{31, 32}));
    EXPECT_EQ(GameUtils::skinCostCoin, (std::vector<int>{7, 8}));

    // A reply replaces the lists whole; lists of unequal length are cut and still sorted.
    GameUtils::SetMallList({1, 2, 3}, {10, 20}, {1, 2, 3}, {}, {}, {}, {}, {5}, {50}, {});
    // The shortest list has two entries, so gift 3 is cut before sorting although its priority is
    // the highest. The remaining priorities 1 and 2 then give the order 2, 1.
    EXPECT_EQ(GameUtils::giftId, (std::vector<int>{2, 1}));
    EXPECT_EQ(GameUtils::giftCost, (std::vector<int>{20, 10}));
    EXPECT_EQ(GameUtils::giftPriority, (std::vector<int>{2, 1}));
    EXPECT_TRUE(GameUtils::topicId.empty());
    // The priority list is empty, so the group is cut to nothing even though an id and a cost were
    // sent.
    EXPECT_TRUE(GameUtils::skinId.empty());
    EXPECT_TRUE(GameUtils::skinCostCoin.empty());
}

TEST(GameUtils, DeleteAllFileKeepsMetaFilesAndFolders) {
    TestEngine t;
    const fs::path cache = t.DataFolder() / "ImageCache";
    // A missing folder is reported as false and must not be created along the way.
    EXPECT_FALSE(GameUtils::DeleteAllFile(cache.string()));
    EXPECT_FALSE(fs::exists(cache));

    // Asserted rather than expected, because the deletion checks mean nothing unless the files
    // really exist first.
    ASSERT_TRUE(engine::Files::WriteText(cache / "a.png", "x"));
    ASSERT_TRUE(engine::Files::WriteText(cache / "a.png.meta", "m"));
    ASSERT_TRUE(engine::Files::WriteText(cache / "sub" / "b.png", "y"));
    EXPECT_TRUE(GameUtils::DeleteAllFile(cache.string()));
    EXPECT_FALSE(fs::exists(cache / "a.png"));
    EXPECT_TRUE(fs::exists(cache / "a.png.meta"));
    EXPECT_TRUE(fs::is_directory(cache / "sub"));
    // The folder is empty because the deletion goes down into subfolders, yet it leaves the
    // folders themselves in place.
    EXPECT_TRUE(fs::is_empty(cache / "sub"));
}

TEST(GameUtils, ForeignVersionIsEitherOverseasEdition) {
    const struct {
        bool gp, iosOut, foreign;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        // Both flags are written for each case, so no case depends on the one before it.
        GameSetting::IS_ANDROID_GP_VERSION = c.gp;
        GameSetting::IS_IOS_OUT_VERSION = c.iosOut;
        EXPECT_EQ(GameUtils::IsForeignVersion(), c.foreign) << c.gp << c.iosOut;
    }
}

TEST(PlatformHelper, PlatformKindsAndPads) {
    TestEngine t;
    Device& device = t.Get().GetDevice();
    using Kind = Device::PlatformKind;
    const struct {
        Kind kind;
        bool android, iphone, mobile, pc, mac;
    } kinds[] = {
        {Kind::Desktop, false, false, false, true, false},
        {Kind::MacDesktop, false, false, false, true, true},
        {Kind::Android, true, false, true, false, false},
        {Kind::IOS, false, true, true, false, false},
    };
    for (const auto& k : kinds) {
        device.SetPlatform(k.kind);
        SCOPED_TRACE(static_cast<int>(k.kind));
        EXPECT_EQ(PlatformHelper::IsAndroid(), k.android);
        EXPECT_EQ(PlatformHelper::IsIPhone(), k.iphone);
        EXPECT_EQ(PlatformHelper::IsMobile(), k.mobile);
        EXPECT_EQ(PlatformHelper::IsPC(), k.pc);
        EXPECT_EQ(PlatformHelper::IsMac(), k.mac);
        EXPECT_FALSE(PlatformHelper::IsIphoneX());
    }
    const struct {
        const char* model;
        bool pad;
    } models[] = {{"iPad8,1", true}, {"  IPAD ", true}, {"iPhone12,1", false}, {"ip", false}};
    // The platform is still IOS here, left by the last round of the loop above. Case and
    // surrounding spaces in the model are ignored, and "ip" is too short to match.
    for (const auto& m : models) {
        device.SetDeviceModel(m.model);
        EXPECT_EQ(PlatformHelper::IsPad(), m.pad) << m.model;
    }
}

TEST(PathHelper, MapFolderIsUnderTheShippedAssets) {
    TestEngine t;
    // The trailing slash is part of the result, so a file name can be appended directly.
    const std::string expected = t.AssetsFolder().string() + "/Map/";
    EXPECT_EQ(twofold::PathHelper::GetMapPath(), expected);
    EXPECT_EQ(twofold::PathHelper::GetConstantMapDataPath(), expected);
}

TEST(GameObjetHelper, ImageActivationGoesByWhatIsShown) {
    TestEngine t;
    GameObject* parent = GameObject::CreateUI("Parent");
    GameObject* child = GameObject::CreateUI("Child", parent);
    auto* image = child->AddComponent<engine::Image>();

    // Under an inactive parent the image is not shown, so its own object is switched on.
    parent->SetActive(false);
    child->SetActive(false);
    // The helper compares the request with what is visible, not with the object's own flag. The
    // child's flag turns on here, but the image stays unseen until the parent is active again.
    GameObjetHelper::SetActive(image, true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(image->IsActiveAndEnabled());

    // A disabled image on an active object already counts as hidden: nothing to switch off.
    parent->SetActive(true);
    image->SetEnabled(false);
    GameObjetHelper::SetActive(image, false);
    EXPECT_TRUE(child->ActiveSelf());
    // Now the image is really visible, so the same request that did nothing a moment ago switches
    // the object off.
    image->SetEnabled(true);
    GameObjetHelper::SetActive(image, false);
    EXPECT_FALSE(child->ActiveSelf());
}

TEST(GameObjetHelper, NullAndDeadObjectsAreIgnored) {
    TestEngine t;
    GameObject* o = GameObject::Create("Doomed");
    // The handle follows the object's life, while the raw pointer o may only be used until the
    // frame below completes the destruction.
    const engine::Ref<GameObject> handle = o;
    GameObjetHelper::Destroy(handle);
    GameObjetHelper::Destroy(handle);  // already pending
    EXPECT_TRUE(o->IsDestroyPending());
    t.RunFrames(1);
    EXPECT_FALSE(handle);
    // From here on there is nothing to expect: the calls pass by returning normally, first with a
    // handle whose object is gone, then with handles that never had one.
    GameObjetHelper::SetActive(handle, true);
    GameObjetHelper::Destroy(handle);
    GameObjetHelper::SetActive(engine::Ref<engine::Graphic>(), true);
    GameObjetHelper::Destroy(engine::Ref<twofold::Actor>());
    GameObjetHelper::SetActive(engine::Ref<twofold::Actor>(), false);
}

}  // namespace
