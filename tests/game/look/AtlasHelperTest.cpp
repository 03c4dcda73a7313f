/*
 * Writes two small PNG atlases, Scene and UIPhone, through a TestEngine and checks which sprite
 * AtlasHelper hands back for an atlas and a name. The expected sprites come straight from
 * SpriteAtlas::Load and are compared by pointer, so a test can tell which atlas answered. Lookups
 * by type, lookups by atlas pointer and the name-to-index tables are covered in turn. The last
 * test writes no atlas, so it also needs that nothing carries over from earlier tests.
 */
#include "game/look/AtlasHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "game/look/AtlasTpye.h"
#include "tests/support/TestEngine.h"

using engine::SpriteAtlas;
using twofold::AtlasHelper;
using twofold::AtlasTpye;
using twofold::test::TestEngine;

namespace {

class AtlasHelperTest : public ::testing::Test {
  protected:
    // One sprite per PNG file of w x h pixels in a folder atlas.
    void WriteSprite(const std::string& atlas, const std::string& name, int w, int h) {
        engine.WriteSpritePng(atlas, name, w, h, {200, 100, 50, 255});
    }
    // Scene: Box, Shared, eg_01(Clone) in that order; UIPhone: Shared, video_play.
    void WriteAtlases() {
        WriteSprite("Scene", "Box", 2, 1);
        // Shared is in both atlases as two distinct sprites, so a fallback can't be mistaken for a
        // direct hit.
        WriteSprite("Scene", "Shared", 3, 3);
        WriteSprite("Scene", "eg_01(Clone)", 1, 2);
        WriteSprite("UIPhone", "Shared", 4, 4);
        WriteSprite("UIPhone", "video_play", 5, 5);
    }

    TestEngine engine;
};

TEST_F(AtlasHelperTest, PhoneLookupsFallBackToTheSceneAtlasNeverTheReverse) {
    WriteAtlases();
    AtlasHelper* helper = AtlasHelper::GetInstance();
    const auto scene = SpriteAtlas::Load(AtlasHelper::PATH_SCENE);
    const auto phone = SpriteAtlas::Load(AtlasHelper::PATH_UIPHONE);
    const auto sceneBox = scene->FindSprite("Box");
    const auto sceneShared = scene->FindSprite("Shared");
    const auto phoneShared = phone->FindSprite("Shared");
    // A null here would make a failed lookup compare equal to the expected sprite.
    ASSERT_TRUE(sceneBox && sceneShared && phoneShared);

    struct Case {
        AtlasTpye type;
        const char* name;
        std::shared_ptr<const engine::Sprite> expected;
        bool exists;  // without fallback
    };
    // PLAYER, EFFECT and UICommon are answered from the Scene atlas. UIPHONE with Box is where the
    // two calls differ: GetSprite falls back to the scene sprite while IsExistSprite says false.
    // NONE and the raw value 9 get null although the Scene atlas has a Box.
    const Case cases[] = {
        {AtlasTpye::SCENE, "Box", sceneBox, true},
        {AtlasTpye::PLAYER, "Box", sceneBox, true},
        {AtlasTpye::EFFECT, "Box", sceneBox, true},
        {AtlasTpye::UICommon, "Box", sceneBox, true},
        {AtlasTpye::UIPHONE, "Shared", phoneShared, true},
        {AtlasTpye::SCENE, "Shared", sceneShared, true},
        {AtlasTpye::UIPHONE, "Box", sceneBox, false},
        {AtlasTpye::SCENE, "video_play", nullptr, false},
        {AtlasTpye::PLAYER, "video_play", nullptr, false},
        {AtlasTpye::UIPHONE, "missing", nullptr, false},
        {AtlasTpye::NONE, "Box", nullptr, false},
        {static_cast<AtlasTpye>(9), "Box", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.name);
        EXPECT_EQ(helper->GetSprite(c.type, c.name), c.expected);
        EXPECT_EQ(helper->IsExistSprite(c.type, c.name), c.exists);
    }
    EXPECT_TRUE(helper->IsExistSprite(AtlasTpye::UIPHONE, "video_play"));

    // The same rule when the caller holds an atlas: the phone atlas however it was loaded.
    EXPECT_EQ(helper->GetSprite(phone, "Box"), sceneBox);
    EXPECT_EQ(helper->GetSprite(helper->GetUIPhoneAtlas(), "video_play"),
              phone->FindSprite("video_play"));
    EXPECT_EQ(helper->GetSprite(helper->GetSceneAtlas(), "video_play"), nullptr);
    // A null atlas pointer is still answered from the scene, unlike the type NONE above.
    EXPECT_EQ(helper->GetSprite(AtlasHelper::AtlasPtr(), "Box"), sceneBox);
    // Pointer equality means the helper and a direct Load share one atlas object.
    EXPECT_EQ(helper->GetPlayerAtlas(), scene);
    EXPECT_EQ(helper->GetUICommonAtlas(), scene);
}

TEST_F(AtlasHelperTest, CloneSuffixIsIgnoredOnBothSidesOfALookup) {
    WriteAtlases();
    AtlasHelper* helper = AtlasHelper::GetInstance();
    const auto scene = SpriteAtlas::Load(AtlasHelper::PATH_SCENE);
    const auto egg = scene->FindSprite("eg_01(Clone)");
    ASSERT_NE(egg, nullptr);

    EXPECT_EQ(helper->GetSprite(AtlasTpye::SCENE, "eg_01"), egg);
    // The suffix is dropped from the request and from the stored name, and the phone lookup then
    // falls back to the scene.
    EXPECT_EQ(helper->GetSprite(AtlasTpye::UIPHONE, "eg_01(Clone)"), egg);
    EXPECT_EQ(helper->GetSprite(AtlasTpye::SCENE, "Box(Clone)(Clone)"), scene->FindSprite("Box"));
    EXPECT_TRUE(helper->IsExistSprite(AtlasTpye::SCENE, "Box(Clone)"));
    // The suffix goes wherever it stands, so "Bo(Clone)x" becomes "Box".
    EXPECT_EQ(helper->GetSprite(AtlasTpye::SCENE, "Bo(Clone)x"), scene->FindSprite("Box"));

    // The table keys by stripped name and indexes in atlas order.
    const auto& table = helper->GetSpritesNameScene();
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(AtlasHelper::GetSpriteIndex("Box", table), 0);
    EXPECT_EQ(AtlasHelper::GetSpriteIndex("eg_01", table), 2);
    // GetSpriteIndex does not strip its argument, so an unstripped name gives -1.
    EXPECT_EQ(AtlasHelper::GetSpriteIndex("eg_01(Clone)", table), -1);
    EXPECT_EQ(AtlasHelper::GetSpriteIndex("video_play", table), -1);
    EXPECT_EQ(AtlasHelper::GetSpriteIndex("video_play", helper->GetSpritesNameUIPhone()), 1);
    // The two whole suffixes are removed; the last one lacks its closing bracket and stays.
    EXPECT_EQ(AtlasHelper::StripClone("(Clone)a(Clone)b(Clone"), "ab(Clone");
}

TEST_F(AtlasHelperTest, MissingAtlasesAreEmptyAndLookUpNothing) {
    AtlasHelper* helper = AtlasHelper::GetInstance();
    EXPECT_EQ(helper->GetSprite(AtlasTpye::UIPHONE, "Box"), nullptr);
    EXPECT_FALSE(helper->IsExistSprite(AtlasTpye::SCENE, "Box"));
    // A missing atlas comes back as an object with no sprites, not as null.
    ASSERT_NE(helper->GetSceneAtlas(), nullptr);
    EXPECT_EQ(helper->GetSceneAtlas()->SpriteCount(), 0);
}

}  // namespace
