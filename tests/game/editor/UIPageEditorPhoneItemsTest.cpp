/*
 * Tests the phone editor's recent-items bar, its palette of packages and the template pieces of
 * each theme, mostly by calling the page's own methods and reading back sprite names. A chosen
 * sprite passes from the page to the scene model as the name to draw and into the bar as an icon,
 * and a bar slot is turned back into a sprite that can be chosen again. Ground and stone slots
 * take their icons from the page's current theme images. The template tests run a frame after
 * showing a template, so that replaced pieces are gone before the level and the model's image list
 * are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/AbilityType.h"
#include "game/content/ItemsData.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using test::EditorScene;
using test::OpenEditorScene;
using test::TestEngine;
using Page = UIPageEditorPhone;

// A null image and an image without a sprite both give an empty name, which is how an empty slot
// reads in the expected bars.
std::string NameOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

// Searches depth first: a child is compared, then its whole subtree, before the next sibling. The
// root's own name is never compared, and the first match wins if a name occurs twice.
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* child = root->GetChild(i);
        if (child->GetName() == name) return child;
        if (engine::GameObject* found = Find(child, name)) return found;
    }
    return nullptr;
}

std::string SpriteOf(Page* page, const std::string& objectName) {
    engine::GameObject* object = Find(page->GetGameObject(), objectName);
    // A missing object gives a marker with its name, so a failed comparison tells it apart from an
    // object that merely has no sprite.
    return object ? NameOf(object->GetComponent<engine::Image>()) : "<missing " + objectName + ">";
}

// The bar as the player sees it: the slot sprites in order ("" for an empty slot).
std::vector<std::string> Bar(Page* page) {
    std::vector<std::string> names;
    for (const auto& slot : page->imageItemDown)
        names.push_back(NameOf(slot.Get()));
    return names;
}

// The 1-based slots with the highlight frame on, and the pads they show.
std::vector<int> Highlighted(Page* page) {
    std::vector<int> slots;
    for (int k = 1; k <= static_cast<int>(page->imageItemDown.size()); ++k) {
        // The highlight frame is a sibling of the slot's image, so it is looked up from their
        // shared parent.
        engine::GameObject* tip =
            page->imageItemDown[k - 1]->GetGameObject()->GetParent()->FindChild("ImageChoosedTip");
        if (tip && tip->ActiveSelf()) slots.push_back(k);
    }
    return slots;
}

// Pad objects are numbered from 1 while the returned list starts at 0, so the pad of slot 3 is
// element 2.
std::vector<std::string> Pads(Page* page) {
    std::vector<std::string> pads;
    for (int k = 1; k <= static_cast<int>(page->imageItemDown.size()); ++k)
        pads.push_back(SpriteOf(page, "ButtonItemBg" + std::to_string(k)));
    return pads;
}

// The bar as the set-up seeds it: oldest first, so "item_start" ends in slot 1.
void SeedBar(Page* page) {
    // A null sprite empties the bar, so the result does not depend on what opening the editor left
    // in it.
    page->RefreshDownItem(nullptr);
    // Each new sprite enters at slot 1 and pushes the rest along, so the list runs backwards:
    // after all seven, vine_a stands in slot 7, cube_b_1 in 6 and cube_a_1 in 5.
    for (const char* name :
         {"vine_a", "cube_b_1", "cube_a_1", "space_cracks_01", "chip_b_01", "chip_a_01"})
        page->RefreshDownItem(Page::GetSceneSprite(name));
    page->RefreshDownItem(Page::GetPhoneSprite("item_start"));
    // Every insertion highlights its slot; this takes the highlight off and leaves the sprites,
    // giving tests a bar with nothing chosen.
    page->ClearDownItemButton();
}

// Opens the editor scene for each test and checks the parts of the page that the tests then use
// unchecked.
class UIPageEditorPhoneItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Grey-inside pieces are told apart by their sprite's name.
        for (const char* name : {"w3_column_a", "w4_cube_a", "pole_b_a"})
            t.WriteSpritePng("Scene", name, 4, 4, engine::Color32{90, 90, 90, 255});
        // The scene is opened after the extra sprites are written, so that they are there for
        // whatever the page loads.
        scene = OpenEditorScene(t);
        page = scene.page;
        ASSERT_NE(page, nullptr);
        // Expected bars and pad lists are written out for seven slots, and tests index them
        // directly.
        ASSERT_EQ(page->imageItemDown.size(), 7u);
        ASSERT_TRUE(page->imageItemGround && page->imageItemStone);
        // The page's set-up takes the palette panel from its tree; taken here as well, so that
        // the palette is tested on its own.
        if (!page->imageItemBG) {
            engine::GameObject* palette = Find(page->GetGameObject(), "ImageItemBG");
            ASSERT_NE(palette, nullptr);
            page->imageItemBG = palette->GetComponent<engine::Image>();
        }
    }

    // Read from the page at each call, because a theme change replaces the icon and a stored name
    // would go stale.
    std::string Ground() const { return NameOf(page->imageItemGround.Get()); }
    std::string Stone() const { return NameOf(page->imageItemStone.Get()); }
    std::vector<std::string> Seeded() const {
        return {"item_start", "chip_a_01", "chip_b_01", "space_cracks_01",
                Ground(),     Stone(),     "vine_a"};
    }

    // Members are destroyed in reverse order, so the engine must stay declared before the scene
    // that was opened on it.
    TestEngine t;
    EditorScene scene;
    Page* page = nullptr;
};

// ---- the recent-items bar ----

TEST_F(UIPageEditorPhoneItemsTest, SeededBarShowsTheSevenSpritesWithTheThemeIconsAndNoHighlight) {
    SeedBar(page);
    EXPECT_EQ(Bar(page), Seeded());
    // The ground and stone slots show the palette's own icons, not the scene tiles drawn with.
    EXPECT_EQ(page->imageItemDown[4]->GetSprite(), page->imageItemGround->GetSprite());
    // The sprites themselves are compared, since a scene tile and a phone icon can have the same
    // name, as cube_b_1 does.
    EXPECT_EQ(page->imageItemDown[5]->GetSprite(), page->imageItemStone->GetSprite());
    EXPECT_TRUE(Highlighted(page).empty());
    EXPECT_EQ(Pads(page), std::vector<std::string>(7, "item_pad_off"));
    for (const auto& slot : page->imageItemDown) {
        EXPECT_FLOAT_EQ(slot->GetAlpha(), 1.0f);
        EXPECT_EQ(UIUtils::GetSize(slot->GetGameObject()->GetRectTransform()),
                  (engine::Vector2{108.0f, 108.0f}));
    }
}

// The last row goes back to chip_b_01, so a highlight that failed to clear from slot 1 or to
// return to slot 3 would be seen.
TEST_F(UIPageEditorPhoneItemsTest, ASpriteAlreadyInTheBarOnlyMovesTheHighlight) {
    SeedBar(page);
    const struct {
        const char* sprite;
        int slot;
    } cases[] = {{"chip_b_01", 3}, {"vine_a", 7}, {"item_start", 1}, {"chip_b_01", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        page->RefreshDownItem(Page::GetSceneSprite(c.sprite));
        EXPECT_EQ(Bar(page), Seeded());
        EXPECT_EQ(Highlighted(page), std::vector<int>{c.slot});
        std::vector<std::string> pads(7, "item_pad_off");
        // Slots count from 1 and the vector from 0: for chip_b_01 in slot 3 this sets element 2.
        pads[c.slot - 1] = "item_pad_on";
        EXPECT_EQ(Pads(page), pads);
    }
}

// With all seven slots full, box_a pushes out vine_a from slot 7. clod_a then pushes out the stone
// icon, which had moved from slot 6 to 7, and the ground icon takes the last place.
TEST_F(UIPageEditorPhoneItemsTest, ANewSpriteShiftsTheBarAndDropsTheOldest) {
    SeedBar(page);
    page->RefreshDownItem(Page::GetSceneSprite("box_a"));
    EXPECT_EQ(Bar(page), (std::vector<std::string>{"box_a", "item_start", "chip_a_01", "chip_b_01",
                                                   "space_cracks_01", Ground(), Stone()}));
    EXPECT_EQ(Highlighted(page), std::vector<int>{1});
    EXPECT_EQ(SpriteOf(page, "ButtonItemBg1"), "item_pad_on");

    page->RefreshDownItem(Page::GetSceneSprite("clod_a"));
    EXPECT_EQ(Bar(page), (std::vector<std::string>{"clod_a", "box_a", "item_start", "chip_a_01",
                                                   "chip_b_01", "space_cracks_01", Ground()}));
    EXPECT_EQ(Highlighted(page), std::vector<int>{1});
}

// Emptied slots keep their objects and are hidden by an alpha of 0, so the bar still has seven
// entries to read.
TEST_F(UIPageEditorPhoneItemsTest, AnEmptiedBarHidesItsSlotsAndFillsFromTheFirst) {
    SeedBar(page);
    page->RefreshDownItem(nullptr);
    EXPECT_EQ(Bar(page), std::vector<std::string>(7, ""));
    EXPECT_TRUE(Highlighted(page).empty());
    for (const auto& slot : page->imageItemDown)
        EXPECT_FLOAT_EQ(slot->GetAlpha(), 0.0f);

    page->RefreshDownItem(Page::GetSceneSprite("box_b"));
    // Takes the highlight off so that the filled slot shows its plain pad. Pads have three looks:
    // on for the highlighted slot, off for a filled one and null for an empty one.
    page->ClearDownItemButton();
    EXPECT_EQ(Bar(page)[0], "box_b");
    EXPECT_FLOAT_EQ(page->imageItemDown[0]->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(page->imageItemDown[1]->GetAlpha(), 0.0f);
    EXPECT_EQ(Pads(page), (std::vector<std::string>{
                              "item_pad_off", "item_pad_null", "item_pad_null", "item_pad_null",
                              "item_pad_null", "item_pad_null", "item_pad_null"}));
}

// A tile is recognised as ground or stone whatever its theme number, with two digits as in
// cube_b_10, and from either the scene or the phone sprites. It highlights the existing slot
// instead of taking a new one.
TEST_F(UIPageEditorPhoneItemsTest, AnyThemesGroundOrStoneTileReusesTheOneGroundOrStoneSlot) {
    SeedBar(page);
    const struct {
        const char* sprite;
        bool isPhone;
        int slot;
    } cases[] = {{"cube_a_1", false, 5}, {"cube_a_7", false, 5},  {"cube_a_3", true, 5},
                 {"cube_b_1", false, 6}, {"cube_b_10", false, 6}, {"cube_b_4", true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        page->RefreshDownItem(c.isPhone ? Page::GetPhoneSprite(c.sprite)
                                        : Page::GetSceneSprite(c.sprite));
        EXPECT_EQ(Bar(page), Seeded());
        EXPECT_EQ(Highlighted(page), std::vector<int>{c.slot});
    }
}

TEST_F(UIPageEditorPhoneItemsTest, GroundAndStoneEnterTheBarAsTheCurrentThemesIcons) {
    // The theme's icons as a theme change leaves them.
    page->imageItemGround->SetSprite(Page::GetPhoneSprite("cube_a_4"));
    page->imageItemStone->SetSprite(Page::GetPhoneSprite("cube_b_4"));
    page->RefreshDownItem(nullptr);
    // The tile passed in belongs to another theme than the icons set above, so the bar must show
    // cube_a_4 rather than the cube_a_1 it was given.
    page->RefreshDownItem(Page::GetSceneSprite("cube_a_1"));
    page->RefreshDownItem(Page::GetSceneSprite("cube_b_9"));
    EXPECT_EQ(Bar(page), (std::vector<std::string>{"cube_b_4", "cube_a_4", "", "", "", "", ""}));
    EXPECT_EQ(Highlighted(page), std::vector<int>{1});

    // A ground slot of an older theme takes the current icon when the bar shifts it on.
    page->RefreshDownItem(nullptr);
    page->imageItemGround->SetSprite(Page::GetPhoneSprite("cube_a_1"));
    page->RefreshDownItem(Page::GetSceneSprite("cube_a_1"));
    // The icon changes while the old one is already in slot 1. When box_a shifts that slot to 2,
    // it is filled with cube_a_2 instead of a copy of cube_a_1.
    page->imageItemGround->SetSprite(Page::GetPhoneSprite("cube_a_2"));
    page->RefreshDownItem(Page::GetSceneSprite("box_a"));
    EXPECT_EQ(Bar(page), (std::vector<std::string>{"box_a", "cube_a_2", "", "", "", "", ""}));
}

// ---- choosing what to draw ----

TEST_F(UIPageEditorPhoneItemsTest, ChoosingASpriteClosesThePaletteAndPutsItsIconInTheBar) {
    // One choice yields up to three names. For gun_01(Clone) the page and the bar keep the full
    // name, while the model gets gun_01, the name without the copy mark.
    const struct {
        const char* sprite;
        const char* icon;
        const char* drawn;
    } cases[] = {{"conveyor_a_01", "item_conveyor", "conveyor_a_01"},
                 {"lifts_platform", "item_lifts", "lifts_platform"},
                 {"nog_01", "item_nog", "nog_01"},
                 {"tv_off_01", "item_tv", "tv_off_01"},
                 {"eg_01", "item_start", "eg_01"},
                 {"box_a", "box_a", "box_a"},
                 {"gun_01(Clone)", "gun_01(Clone)", "gun_01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        // Each row starts from an empty bar, so the icon and highlight in slot 1 can only come
        // from this choice.
        page->RefreshDownItem(nullptr);
        // The palette is opened first, since its closing could not be seen otherwise.
        page->ShowItem();
        page->ChangeSelectItem(Page::GetSceneSprite(c.sprite));
        EXPECT_FALSE(page->imageItemBG->GetGameObject()->ActiveSelf());
        EXPECT_EQ(SpriteOf(page, "ButtonOpenEditor"), "box_off");
        EXPECT_EQ(page->imageSelectSpriteName, c.sprite);
        EXPECT_EQ(Bar(page)[0], c.icon);
        EXPECT_EQ(Highlighted(page), std::vector<int>{1});
        ASSERT_NE(scene.model, nullptr);
        EXPECT_EQ(scene.model->GetCurSpriteName(), c.drawn);
    }
}

TEST_F(UIPageEditorPhoneItemsTest, NoSpriteChangesNothing) {
    SeedBar(page);
    page->ChangeSelectItem(Page::GetSceneSprite("box_a"));
    // Choosing box_a closed the palette, so it is opened again to show that a null choice leaves
    // it open. A null passed to RefreshDownItem would empty the bar instead.
    page->ShowItem();
    page->ChangeSelectItem(nullptr);
    EXPECT_TRUE(page->imageItemBG->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->imageSelectSpriteName, "box_a");
    EXPECT_EQ(Bar(page)[0], "box_a");
    EXPECT_EQ(scene.model->GetCurSpriteName(), "box_a");
}

TEST_F(UIPageEditorPhoneItemsTest, ThePalettesLiftAddsItsIconAndThatSlotSelectsTheLiftAgain) {
    SeedBar(page);
    const auto& items = ItemsData::ItemsOnPhone();
    // The position is looked up by name, so the test survives a reordering of the items list;
    // GetAddItemSprite takes that position counted from 0.
    const auto lift = std::find_if(items.begin(), items.end(),
                                   [](const Item& item) { return item.name == "lifts_platform"; });
    ASSERT_NE(lift, items.end());
    page->ChangeSelectItem(Page::GetAddItemSprite(static_cast<int32_t>(lift - items.begin())));
    EXPECT_EQ(Bar(page)[0], "item_lifts");
    const std::vector<std::string> bar = Bar(page);

    // The slot holds the icon item_lifts, which has to be turned back into the scene sprite
    // lifts_platform before it can be drawn.
    const Page::SpritePtr again = page->GetDownItemSelectSprite(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name, "lifts_platform");
    // Choosing the sprite again finds its icon already in slot 1, so the bar neither shifts nor
    // gains a second lift.
    page->ChangeSelectItem(again);
    EXPECT_EQ(Bar(page), bar);
    EXPECT_EQ(Highlighted(page), std::vector<int>{1});
    EXPECT_EQ(page->imageSelectSpriteName, "lifts_platform");
    EXPECT_EQ(scene.model->GetCurSpriteName(), "lifts_platform");
}

TEST_F(UIPageEditorPhoneItemsTest, BarSlotsSelectTheSceneSpriteTheirIconStandsFor) {
    page->RefreshDownItem(nullptr);
    // The icons go in one after another at the front, so item_tv, put in first, ends in slot 5
    // once box_b has taken slot 1.
    for (const char* icon : {"item_tv", "item_start", "item_nog", "item_conveyor"})
        page->RefreshDownItem(Page::GetPhoneSprite(icon));
    page->RefreshDownItem(Page::GetSceneSprite("box_b"));
    const char* const expected[] = {"box_b", "conveyor_a_01", "nog_01", "eg_01", "tv_off_01"};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Page::SpritePtr sprite = page->GetDownItemSelectSprite(k);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, expected[k - 1]);
    }
    // Slot 6 is in range but empty; 0, 8 and -1 lie outside the slots 1 to 7. Both kinds give
    // null.
    for (int slot : {6, 0, 8, -1})
        EXPECT_EQ(page->GetDownItemSelectSprite(slot), nullptr) << slot;
    // These are the nearest positions outside the list, one below its start and one past its end.
    for (int index : {-1, static_cast<int>(ItemsData::ItemsOnPhone().size())})
        EXPECT_EQ(Page::GetAddItemSprite(index), nullptr) << index;
    EXPECT_EQ(Page::GetAddItemSprite(0)->name, ItemsData::ItemsOnPhone()[0].name);
}

// ---- the palette's packages ----

TEST_F(UIPageEditorPhoneItemsTest, OpeningThePaletteShowsTheCurrentPackageAndMarksItsButton) {
    const int count = static_cast<int>(page->itemPackages.size());
    ASSERT_EQ(count, 3);
    for (int cur = 0; cur < count; ++cur) {
        SCOPED_TRACE(cur);
        // ShowItem goes by this index, so it is set before the palette opens. The buttons count
        // from 1: index 1 opens package 2.
        page->curItemPackageIndex = cur;
        page->ShowItem();
        EXPECT_TRUE(page->imageItemBG->GetGameObject()->ActiveSelf());
        EXPECT_EQ(SpriteOf(page, "ButtonOpenEditor"), "box_on");
        for (int k = 1; k <= count; ++k) {
            const std::string number = std::to_string(k);
            // The open package's button carries the off sprite and the others the on sprite. For
            // index 1 that is package_1_on, package_2_off and package_3_on.
            EXPECT_EQ(SpriteOf(page, "ButtonPackage" + number),
                      "package_" + number + (k == cur + 1 ? "_off" : "_on"));
            EXPECT_EQ(page->itemPackages[k - 1]->ActiveSelf(), k == cur + 1) << k;
        }
    }
    page->HideItem();
    EXPECT_FALSE(page->imageItemBG->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SpriteOf(page, "ButtonOpenEditor"), "box_off");
}

// The button's next sprite name is checked on names that end in a copy mark: package_2_off(Clone)
// must become package_2_on, with the mark gone and the state switched.
TEST_F(UIPageEditorPhoneItemsTest, PackageButtonsLoseTheCopyMark) {
    Find(page->GetGameObject(), "ButtonPackage2")
        ->GetComponent<engine::Image>()
        ->SetSprite(Page::GetPhoneSprite("package_2_off(Clone)"));
    Find(page->GetGameObject(), "ButtonPackage1")
        ->GetComponent<engine::Image>()
        ->SetSprite(Page::GetPhoneSprite("package_1_on(Clone)"));
    page->curItemPackageIndex = 0;
    page->RefreshItemPackage();
    EXPECT_EQ(SpriteOf(page, "ButtonPackage1"), "package_1_off");
    EXPECT_EQ(SpriteOf(page, "ButtonPackage2"), "package_2_on");
}

TEST_F(UIPageEditorPhoneItemsTest, ClosingThePaletteDuringATestPlayLeavesTheToggleAsItIs) {
    page->ShowItem();
    // The flag is static, so it is set for the one call only and put back before any check.
    Page::IsPlayingFromEditor = true;
    page->HideItem();
    Page::IsPlayingFromEditor = false;
    EXPECT_FALSE(page->imageItemBG->GetGameObject()->ActiveSelf());
    // The palette itself does close; only the toggle keeps the open look it got from ShowItem.
    EXPECT_EQ(SpriteOf(page, "ButtonOpenEditor"), "box_on");
}

// ---- the theme's template ----

// The live template pieces in the level, left to right.
std::vector<Actor*> BigGrounds() {
    std::vector<Actor*> actors;
    // The manager's list can still hold actors that are dead or waiting to be destroyed, and these
    // would be counted as extra pieces.
    for (const auto& actor : ActorManager::GetInstance()->GetAbilityActors(AbilityType::BIGGROUND))
        if (ActorManager::IsLive(actor) && !actor->GetGameObject()->IsDestroyPending())
            actors.push_back(actor.Get());
    // Sorted by x because the order of the manager's list is not relied on; callers take element 0
    // as the left copy.
    std::sort(actors.begin(), actors.end(), [](Actor* a, Actor* b) {
        return UIUtils::GetPosition(a->GetRectTransform()).x <
               UIUtils::GetPosition(b->GetRectTransform()).x;
    });
    return actors;
}

int LiveModelImages(UIPageEditor* model, const std::string& name) {
    int count = 0;
    // Entries in the model's list can refer to destroyed images, so each is tested before its name
    // is read.
    for (const auto& image : *model->GetImages())
        if (image && image->GetGameObject()->GetName() == name) ++count;
    return count;
}

TEST_F(UIPageEditorPhoneItemsTest, TheTemplateIsBuiltTwice35CellsApartAndIgnoresTouches) {
    page->ShowTemplate();
    t.RunFrames(1);
    const std::vector<Actor*> pieces = BigGrounds();
    ASSERT_EQ(pieces.size(), 2u);
    const float x0 = UIUtils::GetPosition(pieces[0]->GetRectTransform()).x;
    const float x1 = UIUtils::GetPosition(pieces[1]->GetRectTransform()).x;
    EXPECT_FLOAT_EQ(x0, 930.0f * MathUtil::GetScreenRatio());
    // The second copy stands 35 grid cells to the right of the first. Both the starting x and the
    // distance are scaled by the screen ratio, while y is expected as the plain -324.
    EXPECT_FLOAT_EQ(x1 - x0, 35.0f * MathUtil::GIRD_LENGTH * MathUtil::GetScreenRatio());
    for (Actor* piece : pieces) {
        EXPECT_TRUE(piece->GetIsInTemplate());
        // With raycasts off, a touch on a template piece goes through to what lies behind it.
        EXPECT_FALSE(piece->GetImage()->IsRaycastTarget());
        EXPECT_EQ(UIUtils::GetPosition(piece->GetRectTransform()).y, -324.0f);
    }
    // The list may be absent until a template has been built, so it is checked before its size is
    // read.
    ASSERT_TRUE(page->listTemplate);
    EXPECT_EQ(page->listTemplate->size(), 2u);
    EXPECT_EQ(LiveModelImages(scene.model, "w1"), 2);
}

TEST_F(UIPageEditorPhoneItemsTest, ShowingTheTemplateAgainReplacesIt) {
    page->ShowTemplate();
    t.RunFrames(1);
    // Copies the references, not the images: the page replaces its own list, and these copies then
    // show whether the old pieces were destroyed.
    const std::vector<engine::Ref<engine::Image>> first = *page->listTemplate;
    // A template piece that came back as an ordinary object (a level read in) goes too.
    SpriteData stray = test::Placed("w1", 930, -324, -56);
    // Built through the ordinary level route, so this piece is not in listTemplate and has to be
    // found by other means than that list.
    Actor* readIn = LevelView::Current()->ShowImageBySpriteData(stray, 70);
    const engine::Ref<engine::Image> readInImage(readIn->GetImage());
    // The model must know the piece too, since the checks below expect its image list to have
    // dropped it.
    scene.model->AddImage(readInImage.Get());

    // Two calls with no frame between them: the second meets pieces whose destruction may still be
    // pending and must still end with one pair.
    page->ShowTemplate();
    page->ShowTemplate();
    t.RunFrames(1);
    for (const auto& old : first)
        EXPECT_FALSE(old) << "an old template piece is still in the level";
    EXPECT_FALSE(readInImage);
    EXPECT_EQ(BigGrounds().size(), 2u);
    EXPECT_EQ(page->listTemplate->size(), 2u);
    EXPECT_EQ(LiveModelImages(scene.model, "w1"), 2);
    for (const auto& image : *scene.model->GetImages())
        EXPECT_TRUE(image) << "the scene model keeps a destroyed template piece";
}

// All four objects share one cell and depth, so only the sprite's name can decide which go. The
// two with grey insides are w3_column_a and w4_cube_a; pole_b_a also has one and still stays.
TEST_F(UIPageEditorPhoneItemsTest, OnlyTheThemesGreyInsidePiecesGoWithTheOldTemplate) {
    page->ShowTemplate();
    const struct {
        const char* name;
        bool isGone;
    } cases[] = {{"w3_column_a", true}, {"w4_cube_a", true}, {"pole_b_a", false}, {"box_a", false}};
    std::vector<engine::Ref<engine::Image>> built;
    for (const auto& c : cases) {
        SpriteData record = test::Cell(c.name, 3, 6, -60);
        // References are kept in the order of the cases, so the loop below can pair them by index;
        // one that tests false means the object was destroyed.
        built.emplace_back(LevelView::Current()->ShowImageBySpriteData(record, 0)->GetImage());
    }
    page->ShowTemplate();
    t.RunFrames(1);
    for (size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(!built[i], cases[i].isGone) << cases[i].name;
}

TEST_F(UIPageEditorPhoneItemsTest, AMissingTemplateLogsOnceBuildsNothingAndStillShowsTheBackdrop) {
    // Builds a template first, so the test also shows that the old pieces go when the new theme
    // has none to put in their place.
    page->ShowTemplate();
    t.RunFrames(1);
    std::vector<std::string> errors;
    // The callback writes to a local vector, so it must be unsubscribed before the test returns.
    // Keep checks that can leave the test early out of the stretch between the two calls.
    const int id = engine::Log::Subscribe([&](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Error) errors.push_back(text);
    });
    page->SetTopicIndex(1);  // no level 92 is written
    page->ShowTemplate();
    t.RunFrames(1);
    engine::Log::Unsubscribe(id);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(BigGrounds().empty());
    EXPECT_TRUE(page->listTemplate->empty());
    UIPageScene* levelPage = UIRoot::GetInstance()->GetUIPageScene();
    ASSERT_NE(levelPage, nullptr);
    // Checked as a fatal assertion because the next lines read the first background.
    ASSERT_FALSE(levelPage->GetImageBackGrounds().empty());
    EXPECT_EQ(levelPage->GetImageBackGrounds()[0]->GetGameObject()->GetName(),
              ItemsData::GetTopicBG(1)[0].name);
}

TEST_F(UIPageEditorPhoneItemsTest, EachThemeShowsItsOwnTemplateAndBackdrop) {
    MapData map;
    // A theme's template is a level whose id is the base id plus the theme's index, here index 2.
    map.mapID = MapDataUtils::MapIDForTopic0 + 2;
    // The sprite list is optional and starts absent, so it is created before the first record goes
    // in.
    map.spriteDatas.emplace().push_back(test::Placed("w1", 500, -200, -56));
    // The file has to exist before ShowTemplate is called for theme 2, which reads it.
    t.WriteAsset("Map/" + std::to_string(map.mapID) + ".json", MapUtils::ToFileText(map));
    page->ShowTemplate();
    page->SetTopicIndex(2);
    page->ShowTemplate();
    t.RunFrames(1);
    const std::vector<Actor*> pieces = BigGrounds();
    // The map holds one record, yet two pieces are expected, because each template is built twice.
    // The left copy stands at the record's own x of 500, scaled.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(UIUtils::GetPosition(pieces[0]->GetRectTransform()).x,
                    500.0f * MathUtil::GetScreenRatio());
    EXPECT_EQ(UIRoot::GetInstance()
                  ->GetUIPageScene()
                  ->GetImageBackGrounds()[0]
                  ->GetGameObject()
                  ->GetName(),
              ItemsData::GetTopicBG(2)[0].name);
}

}  // namespace
}  // namespace twofold
