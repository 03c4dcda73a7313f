/*
 * These tests write small PNG and JSON files into the engine's assets folder, load them through
 * SpriteAtlas::Load and check the sprites, placeholders and warnings that result. An atlas comes
 * either from one sheet with a JSON index beside it or from a folder of PNGs. Warnings gather in
 * the fixture's list, so a test clears that list just before the step it measures, and the counts
 * then cover that step alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/engine/render/RenderFixture.h"

using engine::SpriteAtlas;
using engine::Texture;
using engine::Vector2;
using namespace twofold::test;

namespace {

// Gives an empty string when the texture cannot be encoded.
std::string PngOf(const Texture& t) {
    const auto png = t.EncodePng();
    return png ? std::string(png->begin(), png->end()) : std::string();
}

std::string SolidPng(int w, int h, engine::Color32 c) {
    Texture t(w, h);
    t.Fill(c);
    return PngOf(t);
}

}  // namespace

class SpriteAtlasTest : public ::testing::Test {
  protected:
    // Parent folders are made first because ofstream does not create them. Binary mode keeps the
    // 13 10 bytes in a PNG from being translated on Windows. The stream is a temporary, so the
    // file is flushed and closed before Write returns.
    void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(
            (f.Engine().GetResources().AssetsFolder() / path).parent_path());
        std::ofstream(f.Engine().GetResources().AssetsFolder() / path, std::ios::binary) << bytes;
    }
    RenderFixture f;
};

TEST_F(SpriteAtlasTest, SheetIndexGivesRectsBordersAndPivotsInOrder) {
    Texture sheet(8, 4);
    sheet.Fill(RED);
    // Only column 7 is green, so a sprite cut from the wrong column shows up as red.
    for (int y = 0; y < 4; ++y)
        sheet.SetPixel(7, y, GREEN);
    Write("SpriteAtlas/Scene.png", PngOf(sheet));
    // Broken would span x 6 to 10 on a sheet 8 wide, and the last entry has no name.
    Write("SpriteAtlas/Scene.json", R"({"sprites": [
        {"name": "Wall", "rect": [0, 0, 4, 4], "border": [1, 1, 2, 2]},
        {"name": "Flag", "rect": [7, 1, 1, 3], "pivot": [0.5, 0]},
        {"name": "Broken", "rect": [6, 0, 4, 4]},
        {"rect": [0, 0, 1, 1]}]})");
    f.warnings.clear();
    const auto atlas = SpriteAtlas::Load("SpriteAtlas\\Scene");
    EXPECT_EQ(SpriteAtlas::Load("SpriteAtlas/Scene"), atlas);  // cached, either separator
    ASSERT_EQ(atlas->SpriteCount(), 2);
    EXPECT_EQ(atlas->Sprites()[0]->name, "Wall");
    EXPECT_EQ(atlas->Sprites()[1]->name, "Flag");
    const auto wall = atlas->FindSprite("Wall");
    // The first two border numbers become borderMin and the last two borderMax.
    EXPECT_EQ(wall->borderMin, (Vector2{1, 1}));
    EXPECT_EQ(wall->borderMax, (Vector2{2, 2}));
    // Wall gives no pivot, so it falls back to the centre.
    EXPECT_EQ(wall->pivot, (Vector2{0.5f, 0.5f}));
    const auto flag = atlas->FindSprite("Flag");
    EXPECT_EQ(flag->pivot, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(flag->Size(), (Vector2{1, 3}));
    // Coordinates here are those of the whole sheet: Flag covers x 7 and y 1 to 3.
    EXPECT_EQ(flag->texture->GetPixel(7, 3), GREEN);
    EXPECT_EQ(flag->texture, wall->texture);  // one shared sheet
    // The two bad entries are skipped and the first problem reported once for the atlas.
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_NE(f.warnings[0].find("SpriteAtlas\\Scene"), std::string::npos);
    // Entries count from zero, so Broken, the third, is sprite 2.
    EXPECT_NE(f.warnings[0].find("sprite 2"), std::string::npos);
}

TEST_F(SpriteAtlasTest, FolderFormOneSpritePerPngInNameOrder) {
    // Written before a_icon, so creation order alone cannot give the expected order.
    Write("SpriteAtlas/UIPhone/b_button.png", SolidPng(3, 2, BLUE));
    Write("SpriteAtlas/UIPhone/a_icon.png", SolidPng(2, 2, RED));
    // Must be passed over silently, since the single warning belongs to c_broken.png.
    Write("SpriteAtlas/UIPhone/notes.txt", "not a picture");
    Write("SpriteAtlas/UIPhone/c_broken.png", "not a png");
    f.warnings.clear();
    const auto atlas = SpriteAtlas::Load("SpriteAtlas\\UIPhone");
    ASSERT_EQ(atlas->SpriteCount(), 2);
    EXPECT_EQ(atlas->Sprites()[0]->name, "a_icon");
    EXPECT_EQ(atlas->Sprites()[1]->name, "b_button");
    EXPECT_EQ(atlas->FindSprite("b_button")->Size(), (Vector2{3, 2}));
    EXPECT_TRUE(atlas->HasSprite("a_icon"));
    EXPECT_EQ(f.warnings.size(), 1u);  // the broken file
}

TEST_F(SpriteAtlasTest, MissingOrBrokenAtlasIsEmptyAndReportedOnce) {
    // Bad has a readable picture but unparsable JSON; NoSheet has valid JSON but no picture.
    Write("SpriteAtlas/Bad.json", "{ not json");
    Write("SpriteAtlas/Bad.png", SolidPng(2, 2, RED));
    Write("SpriteAtlas/NoSheet.json", R"({"sprites": []})");
    for (const char* path : {"SpriteAtlas\\Missing", "SpriteAtlas\\Bad", "SpriteAtlas\\NoSheet",
                             "..\\..\\etc\\passwd"}) {
        SCOPED_TRACE(path);
        f.warnings.clear();
        const auto atlas = SpriteAtlas::Load(path);
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(atlas->SpriteCount(), 0);
        // The second load of the same path must not add another warning.
        SpriteAtlas::Load(path);
        EXPECT_EQ(f.warnings.size(), 1u);
        EXPECT_NE(atlas->GetSprite("Anything"), nullptr);  // still drawable
    }
}

// A sprite no atlas has is drawn as a placeholder: each such name is logged once and can be
// asked for afterwards, whether an atlas made the placeholder or the caller did.
TEST_F(SpriteAtlasTest, PlaceholdersAreReportedOncePerNameAndListed) {
    Write("SpriteAtlas/One.json",
          R"({"texture": "One.png", "sprites": [{"name": "here", "rect": [0, 0, 2, 2]}]})");
    Write("SpriteAtlas/One.png", SolidPng(2, 2, RED));
    const auto atlas = SpriteAtlas::Load("SpriteAtlas\\One");
    f.warnings.clear();
    EXPECT_NE(atlas->GetSprite("here"), nullptr);
    // A sprite that was found must not enter the list, which is reached through the class and not
    // through one atlas.
    EXPECT_TRUE(SpriteAtlas::MissingSprites().empty());
    // Two rounds make six requests for two names, so two warnings are expected. The atlas asks for
    // "gone" first, which is why the first warning names that atlas.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(atlas->GetSprite("gone")->Size(), Vector2(16.0f, 16.0f));
        SpriteAtlas::MakePlaceholder("lost");
        SpriteAtlas::MakePlaceholder("gone");
    }
    EXPECT_EQ(SpriteAtlas::MissingSprites(), (std::vector<std::string>{"gone", "lost"}));
    ASSERT_EQ(f.warnings.size(), 2u);
    EXPECT_NE(f.warnings[0].find("'gone' is missing from atlas 'SpriteAtlas\\One'"),
              std::string::npos)
        << f.warnings[0];
}
