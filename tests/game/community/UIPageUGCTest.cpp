// The community page's frame: where the start scene lands on its return path, opening, the notch
// shift, head pictures, the message dialog and the dispatch without a network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/MapInfoCommentBG.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/UserInfo.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "tests/game/community/CommunityPage.h"
#include "tests/support/LevelScene.h"

namespace {

using twofold::UIPageMain;
using twofold::UIPageUGC;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

TEST(UIPageUGCFrame, TheReturnPathPicksTheFirstThatHolds) {
    // Only the first mark that holds is used up. With all three set, the published mark is cleared
    // while the played sid stays 5 and the editor mark stays true.
    const struct {
        const char* what;
        bool isPublished;
        int playedSid;
        bool isFromEditor;
        bool isShown;
        bool isPublishedAfter;
        bool isFromEditorAfter;
    } cases[] = {
        {"published and played", true, 5, true, true, false, true},
        {"played", false, 5, true, true, false, true},
        {"from the editor", false, -1, true, true, false, false},
        {"nothing", false, -1, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The three marks are static and are set before the page is built, because the start path
        // reads them while the scene comes up.
        UIPageUGC::isPublishedMap = c.isPublished;
        UIPageUGC::PlayedSid = c.playedSid;
        UIPageUGC::isExistFromEditor = c.isFromEditor;
        // The second argument is false so that the page is not opened by the helper. If it is
        // showing afterwards, the return path opened it.
        CommunityPage p(true, false);
        EXPECT_EQ(p.page->IsShowing(), c.isShown);
        EXPECT_EQ(p.page->GetGameObject()->ActiveSelf(), c.isShown);
        EXPECT_EQ(UIPageUGC::isPublishedMap, c.isPublishedAfter);
        EXPECT_EQ(UIPageUGC::isExistFromEditor, c.isFromEditorAfter);
        // Back from a played level, its detail is asked for again and the mark cleared.
        const bool isBackFromPlay = !c.isPublished && c.playedSid > 0;
        EXPECT_EQ(UIPageUGC::PlayedSid, isBackFromPlay ? -1 : c.playedSid);
        EXPECT_EQ(p.server.SendsOf("stage_detail"), isBackFromPlay ? 1 : 0);
        // Static marks outlive the page, so a leftover such as the sid 5 of the first case would
        // otherwise steer the next page that is built.
        UIPageUGC::ResetToDefaults();
    }
}

TEST(UIPageUGCFrame, ALoggedInPlayerFetchesTheFourOrdersTheMailAndTheNotices) {
    // Set before the page is built, since the requests checked below belong to the start and not
    // to a later Show.
    UIPageMain::IsLogin = true;
    CommunityPage p(true, false);
    // The fetches run while the page is still closed, so its data can be there before the player
    // opens it.
    EXPECT_FALSE(p.page->IsShowing());
    // Comparing with a list of one zero checks two things at once: the order was requested exactly
    // once, and from its first entry.
    EXPECT_EQ(p.ListStarts("time_publish"), std::vector<int>{0});
    EXPECT_EQ(p.ListStarts("played"), std::vector<int>{0});
    EXPECT_EQ(p.ListStarts("support"), std::vector<int>{0});
    EXPECT_EQ(p.ListStarts("reward"), std::vector<int>{0});
    EXPECT_EQ(p.server.SendsOf("common_mails"), 1);
    EXPECT_EQ(p.server.SendsOf("common_notifies"), 1);
}

TEST(UIPageUGCFrame, APlayerWithoutANameGetsTheNameDialogAndALaterShowKeepsTheTab) {
    {
        // This exact spelling is the value that marks a player without a name.
        twofold::UserInfo::nickname = "unknow";
        CommunityPage p(true, false);
        p.page->Show();
        // Show gives way to the name dialog: the page stays closed and no tab is chosen, so the
        // index keeps its starting value of -1.
        EXPECT_FALSE(p.page->IsShowing());
        EXPECT_TRUE(p.main->imageSetUserName->GetGameObject()->ActiveSelf());
        EXPECT_EQ(p.page->indexOfTopItems, -1);
    }
    twofold::UserInfo::nickname = "Ann";
    // The block above has ended, so the nameless page is gone before this one is built and the two
    // do not share a scene.
    CommunityPage p(true, false);
    p.page->Show();
    EXPECT_TRUE(p.page->IsShowing());
    EXPECT_EQ(p.page->indexOfTopItems, 0) << "the first Show opens the recommend tab";
    EXPECT_TRUE(p.page->imageItems[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(p.page->imageItems[3]->GetGameObject()->ActiveSelf());
    // Top button 3 and item panel 3 belong together by index.
    p.page->OnClick(p.page->buttonTops[3].Get());
    EXPECT_TRUE(p.page->imageItems[3]->GetGameObject()->ActiveSelf());
    // Close leaves the tab index alone, so the next Show returns to tab 3 instead of opening tab 0
    // again.
    p.page->Close();
    p.page->Show();
    EXPECT_EQ(p.page->indexOfTopItems, 3);
}

TEST(UIPageUGCFrame, TheNotchShiftsTheCornerButtonsOnAndroidOnly) {
    CommunityPage p;
    engine::Device& device = p.t.Get().GetDevice();
    // The positions without any shift. Expected values are measured from these and do not add up
    // from step to step: step 2 means shop + 50, not 30 + 50.
    const float shop = p.page->prebuttonShopPos.x;
    const float search = p.page->prebuttonSearchMapPos.x;
    // Steps 1 to 4 have an offset of their own. Values outside that range, such as 5 and -1, count
    // as no notch.
    const struct {
        int step;
        float offset;
    } cases[] = {{0, 0.0f}, {1, 30.0f}, {2, 50.0f}, {3, 80.0f}, {4, 100.0f}, {5, 0.0f}, {-1, 0.0f}};
    device.SetPlatform(engine::Device::PlatformKind::Android);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        twofold::GameData::liuhaiOffsetValue = c.step;
        // In this orientation only the shop button moves, to the right by the offset, and the
        // search button stands at its unshifted place.
        device.SetOrientation(engine::Device::ScreenOrientation::LandscapeLeft);
        p.page->CheckOrientation();
        EXPECT_FLOAT_EQ(p.page->buttonShop->GetAnchoredPosition().x, shop + c.offset);
        EXPECT_FLOAT_EQ(p.page->buttonSearchMap->GetAnchoredPosition().x, search);
        // The other way round the search button moves left by the offset, and the shop button must
        // return to its unshifted place. With step 3 that is search - 80 and plain shop.
        device.SetOrientation(engine::Device::ScreenOrientation::LandscapeRight);
        p.page->CheckOrientation();
        EXPECT_FLOAT_EQ(p.page->buttonShop->GetAnchoredPosition().x, shop);
        EXPECT_FLOAT_EQ(p.page->buttonSearchMap->GetAnchoredPosition().x, search - c.offset);
    }
    device.SetPlatform(engine::Device::PlatformKind::Desktop);
    twofold::GameData::liuhaiOffsetValue = 4;
    // A position put there by hand shows whether the call writes at all: off Android even step 4
    // must leave it as it is.
    p.page->buttonShop->SetAnchoredPosition({1.0f, 2.0f});
    p.page->CheckOrientation();
    EXPECT_FLOAT_EQ(p.page->buttonShop->GetAnchoredPosition().x, 1.0f);
}

TEST(UIPageUGCFrame, AHeadNumberShowsABuiltInHeadAndAnythingElseIsDownloaded) {
    CommunityPage p;
    // A head number is the index into the page's own list of head buttons, whose sprites serve as
    // the reference.
    const auto headSprite = [&p](int n) {
        return p.page->buttonMyInfoHeads[static_cast<std::size_t>(n)]
            ->GetGameObject()
            ->GetComponent<engine::Image>()
            ->GetSprite();
    };
    const std::string address = std::string(ServerDouble::BASE_URL) + "files/head.png";
    // A number outside the list, such as -3 or 99, falls back to head 1. Text that is not a number
    // as a whole, such as "7a", is treated as an address even though it starts with a digit.
    const struct {
        std::string head;
        int shownHead;  // -1: downloaded
    } cases[] = {{"7", 7}, {"-3", 1}, {"99", 1}, {"", -1}, {"7a", -1}, {address, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        // A new image for each case, so that a sprite or address left by an earlier case cannot
        // satisfy the check.
        auto* image = engine::GameObject::CreateUI("Head", p.page->GetGameObject())
                          ->AddComponent<engine::Image>();
        const std::size_t gets = p.server.Fetched().size();
        p.page->SetHead(image, c.head);
        p.t.RunFrames(1);
        if (c.shownHead >= 0) {
            EXPECT_EQ(image->GetSprite(), headSprite(c.shownHead));
            // A built-in head must not cause a download, so the count of fetches stays where it
            // was before SetHead.
            EXPECT_EQ(p.server.Fetched().size(), gets);
        } else {
            // The address is remembered for the image exactly as it was given, which can be
            // checked without waiting for a picture.
            EXPECT_EQ(twofold::NetworkController::GetImageUrl(image), c.head);
        }
    }
    // If both heads had the same sprite, the fallback cases above could not tell head 1 from head
    // 7.
    EXPECT_NE(headSprite(7), headSprite(1));
}

TEST(UIPageUGCFrame, TheMessageDialogShowsOneOrTwoButtonsAboveEverything) {
    CommunityPage p;
    p.page->ShowDialog("<b>sure?</b>", false);
    engine::GameObject* dialog = p.page->imageDialog->GetGameObject();
    EXPECT_TRUE(dialog->ActiveSelf());
    // Later siblings are drawn over earlier ones, so being the last child puts the dialog on top.
    EXPECT_EQ(dialog->GetSiblingIndex(), dialog->GetParent()->ChildCount() - 1);
    EXPECT_EQ(p.page->textDialog->GetText(), "<b>sure?</b>");
    EXPECT_FALSE(p.page->textDialog->IsRichText());
    // With false the dialog asks a question and offers Sure and Cancel. With true, as further
    // down, it only informs and has a single OK button.
    EXPECT_FALSE(p.page->objDialogButtonOK->ActiveSelf());
    EXPECT_TRUE(p.page->objDialogButtonSure->ActiveSelf());
    p.page->OnClick(p.page->GetButton("ButtonDialogCancel"));
    EXPECT_FALSE(dialog->ActiveSelf());
    // The same dialog is opened again, so the buttons of the previous question have to be switched
    // off, not just the new one switched on.
    p.page->ShowDialog("done", true);
    EXPECT_TRUE(p.page->objDialogButtonOK->ActiveSelf());
    EXPECT_FALSE(p.page->objDialogButtonCancel->ActiveSelf());
}

TEST(UIPageUGCFrame, TheShopAndGiftButtonsOpenTheirPanelsBehindTheMosaic) {
    const struct {
        const char* name;
        bool isShop;
    } cases[] = {{"ButtonShop", true}, {"ButtonMapInfoGift", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A page for each case, so a panel opened by the shop button cannot pass for one opened by
        // the gift button.
        CommunityPage p;
        auto* shop = p.root->GetPage<twofold::UIPageSendGiftAndShop>();
        ASSERT_NE(shop, nullptr);
        p.page->OnClick(p.page->GetButton(c.name));
        EXPECT_FALSE(shop->IsShowing()) << "not before the mosaic's middle";
        // The panel is switched on partway through the mosaic, so the test runs enough frames to
        // get past that point.
        p.t.RunFrames(120);
        EXPECT_TRUE(shop->IsShowing());
        // Both buttons lead to the same page object, and what differs is the part it shows. Each
        // case checks that its own part is on and the other one off.
        EXPECT_EQ(shop->imageShop->GetGameObject()->ActiveSelf(), c.isShop);
        EXPECT_EQ(shop->IsShowingSendGift(), !c.isShop);
        EXPECT_FALSE(p.page->imageDialog->GetGameObject()->ActiveSelf()) << "no not-in-build";
        EXPECT_TRUE(p.page->IsShowing());
    }
}

TEST(UIPageUGCFrame, OfflineEveryTabAndOrderSendsNothingAndReturns) {
    CommunityPage p(false);
    // Tab 0 comes last, after five others, so it too is reached by a change of tab.
    for (int tab : {1, 2, 3, 4, 5, 0})
        p.page->RefreshTopItems(tab);
    for (const char* name : {"ButtonAllMapNewest", "ButtonAllMapHotest", "ButtonAllMapLikest",
                             "ButtonAllMapRandom", "ButtonRankMap"})
        p.page->OnClick(p.page->GetButton(name));
    p.t.RunFrames(3);
    EXPECT_TRUE(p.server.Posted().empty());
    EXPECT_TRUE(p.page->IsShowing()) << "the page stays usable";
    // A tab's request fails its waiting panel at once, which the player can close.
    p.page->RefreshTopItems(2);
    p.t.RunFrames(1);
    EXPECT_TRUE(p.IsPanelShown());
    EXPECT_TRUE(p.Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
}

}  // namespace

namespace {

TEST(UIPageUGCFrame, TheMenuPanelSlidesInBesideTheStarAndOutAgain) {
    CommunityPage p;
    engine::RectTransform* menu = p.page->menuStarBG.Get();
    engine::GameObject* star = p.page->buttonMenuStar->GetGameObject();
    // Read before the press, as both resting places of the menu are measured from the star.
    const float starX = star->GetTransform()->GetLocalPosition().x;
    p.page->OnClick(p.page->GetButton("ButtonMenuStar"));
    EXPECT_FALSE(star->ActiveSelf());
    // Longer than the slide, so the menu is at rest when its position is read. Open it stands 20
    // left of the star and closed 1020 left, a travel of 1000.
    p.t.RunSeconds(0.6);
    EXPECT_NEAR(menu->GetLocalPosition().x, starX - 20.0f, 0.01f);
    p.page->OnClick(p.page->GetButton("ButtonCloseMenuStarBG"));
    // The star returns at the press, before the menu has slid out, just as it vanished at once on
    // opening.
    EXPECT_TRUE(star->ActiveSelf());
    p.t.RunSeconds(0.6);
    EXPECT_NEAR(menu->GetLocalPosition().x, starX - 1020.0f, 0.01f);
    // Names the page does not know, and the ones that do nothing, leave it as it is.
    for (const char* name : {"ButtonBindFacebook", "ButtonEmailDeleteAll", "ButtonNothing"}) {
        // Dispatch goes by the name of the button's object, so a new button with the right name is
        // enough to try a branch.
        auto* button = engine::GameObject::CreateUI(name, p.page->GetGameObject())
                           ->AddComponent<engine::Button>();
        p.page->OnClick(button);
        EXPECT_TRUE(p.page->IsShowing()) << name;
    }
}

// Every button the page builds, those of its hidden dialogs, tabs and panels included, is wired
// to the page: a press reaches it (the level detail's close button closes the detail).
TEST(UIPageUGCFrame, EveryButtonOfThePageReachesIt) {
    CommunityPage p;
    UIPageUGC& page = *p.page;
    ASSERT_TRUE(page.imageMapInfo);
    EXPECT_FALSE(page.imageMapInfo->ActiveSelf());
    const std::vector<engine::Ref<engine::Button>>* wired = page.GetButtons();
    ASSERT_TRUE(wired);
    // Compares the objects themselves and not their names, since several buttons may share a name.
    const auto isWired = [wired](const engine::Button* button) {
        for (const engine::Ref<engine::Button>& b : *wired)
            if (b.Get() == button) return true;
        return false;
    };
    // The argument true includes inactive objects. Without it the buttons in closed dialogs and
    // tabs would be passed over.
    const std::vector<engine::Button*> buttons =
        page.GetGameObject()->GetComponentsInChildren<engine::Button>(true);
    // Guards against an empty or nearly empty search, with which the loop below would pass without
    // checking much.
    ASSERT_GT(buttons.size(), 60u);
    for (const engine::Button* button : buttons) {
        const std::string& name = button->GetGameObject()->GetName();
        // The missing head's stand-in is kept for its picture and never shown.
        if (name == "ImageHead0") continue;
        // A comment row's delete, like and report act on their row, which wires them.
        if (button->GetGameObject()->GetComponentInParent<twofold::MapInfoCommentBG>()) continue;
        // An own level's delete button is its cover's: the cover asks the page itself.
        if (name == "ButtonDelect") continue;
        EXPECT_TRUE(isWired(button)) << name;
    }
    twofold::MapInfo level;
    level.sid = 7;
    page.ShowDialog_MapInfo(level, 0);
    ASSERT_TRUE(page.IsShowingMapInfo(7));
    // Fires the button's own click event instead of calling the page's OnClick as other tests do,
    // so the press gets through only if the wiring is there.
    page.GetButton("ButtonCloseMapInfo")->OnClick().Invoke();
    EXPECT_FALSE(page.IsShowingMapInfo(7));
}

}  // namespace
