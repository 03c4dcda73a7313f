// The community page's level detail dialog: what it shows of a level, its tabs and givers, the
// like and collect answers, tags, the report question and the road to play and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/level_ui/AchievementType.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::MapCover;
using twofold::MapInfo;
using twofold::NetworkController;
using twofold::UIPageUGC;
using twofold::UIUtils;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

constexpr int32_t SID = 7;
constexpr int32_t AUTHOR = 21;
// The player's id differs from the author's, so the levels built here are another player's unless
// a test sets author_id to SELF.
constexpr int32_t SELF = 99;

// Looks up a text by its line number, so expected values follow the loaded string table rather
// than being typed out.
std::string Text(int line) {
    return twofold::GameString::GetString(line);
}

// A null image or a missing sprite gives an empty name, so a check fails instead of crashing.
std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// The common starting level: not liked, not collected, with 4 likes. The like tests count from
// that 4, and the markup in the author's name is there for the test that it is shown as plain
// characters.
MapInfo Level(int32_t sid = SID) {
    MapInfo info;
    info.sid = sid;
    info.name = "Two rooms";
    info.author_id = AUTHOR;
    info.author_name = "<color=#ff0000>ann</color>";
    info.support = 4;
    info.played = 9;
    info.dataUrl = "https://game.test/files/level-7";
    return info;
}

// Builds only the frame and the detail dialog of the page on a bare scene. Tests then either press
// buttons by name or call the answer handlers directly, so most of them need no scripted server
// reply.
class UIPageUGCDetailTest : public ::testing::Test {
  protected:
    UIPageUGCDetailTest() {
        twofold::test::UseNumberedEnglish(940);
        twofold::test::OpenBareStartScene();
        // The token and the uid stand for a signed-in player; the uid is also what the page
        // compares a level's author with.
        NetworkController::GetInstance()->token = "tok-1";
        twofold::UserInfo::uid = SELF;
        engine::GameObject* object = engine::GameObject::CreateUI("UIPageUGC");
        object->AddComponent<engine::Canvas>();
        page = object->AddComponent<UIPageUGC>();
        // The builders fill in the page's fields that the tests read. The frame after them gives
        // the component its first update before any dialog is shown.
        twofold::ugc_builder::BuildFrame(*page, object);
        twofold::ugc_builder::BuildDetail(*page, object);
        t.RunFrames(1);
    }
    // Returns the dialog's own copy of the level, held by its cover. Tests compare it with the
    // covers of the lists, which hold theirs.
    const MapInfo& Shown() const { return page->mapCoverMapInfo->GetMapInfo(); }
    // A cover of a level list under the page, holding `info`.
    MapCover* ListCover(const MapInfo& info) {
        // The cover is made as a child of the page because answers are spread to the covers found
        // beneath it.
        auto* cover = engine::GameObject::CreateUI("MapCover", page->GetGameObject())
                          ->AddComponent<MapCover>();
        cover->SetMapInfo(info);
        return cover;
    }
    // Goes through the page's handler by button name, so no button object has to exist or be
    // clickable. The two frames let what the press started carry on.
    void Press(const std::string& name) {
        page->OnClickDetailButton(name);
        t.RunFrames(2);
    }
    // The shown givers: their names and places.
    struct Giver {
        std::string name;
        engine::Vector2 at;
    };
    // Collects the active items in list order. The items are reused from level to level, so hidden
    // ones left by a longer list have to be skipped.
    std::vector<Giver> Givers() const {
        std::vector<Giver> shown;
        for (const auto& item : page->listMapInfoPaidHeadImages) {
            engine::GameObject* object = item->GetGameObject();
            if (!object->ActiveSelf()) continue;
            shown.push_back({object->FindChild("TextName")->GetComponent<engine::Text>()->GetText(),
                             UIUtils::GetPosition(object->GetRectTransform())});
        }
        return shown;
    }
    // The text's parent is what gets switched on and off; the text object itself would still count
    // as active in a hidden slot.
    bool SlotShown(const engine::Ref<engine::Text>& text) const {
        return text->GetGameObject()->GetParent()->ActiveSelf();
    }
    // Lists the marked keys in the panel's fixed order, main tags first, whatever order they were
    // pressed in. Expected lists in the tests have to follow that order.
    std::vector<std::string> Marked() const {
        std::vector<std::string> keys;
        for (int k = 0; k < UIPageUGC::MAIN_TAG_COUNT; ++k) {
            if (page->goMainTags[k]->ActiveSelf()) keys.emplace_back(UIPageUGC::MAIN_TAG_KEYS[k]);
        }
        for (int k = 0; k < UIPageUGC::SUB_TAG_COUNT; ++k) {
            if (page->goSubTags[k]->ActiveSelf()) keys.emplace_back(UIPageUGC::SUB_TAG_KEYS[k]);
        }
        return keys;
    }
    // Keeps the last match while walking all posts, and returns null when this type was never
    // sent. Most callers check the number of sends first.
    const ServerDouble::Sent* LastPost(const std::string& reqType) const {
        const ServerDouble::Sent* last = nullptr;
        for (const auto& sent : server.Posted()) {
            if (sent.reqType == reqType) last = &sent;
        }
        return last;
    }

    // Members are destroyed in reverse order, so the engine exists before the server double and
    // outlasts it. The page is a plain pointer because its game object holds it.
    TestEngine t;
    ServerDouble server;
    UIPageUGC* page = nullptr;
};

TEST_F(UIPageUGCDetailTest, OpensOverThePageOnTheAskedTabWithTheLevelsButtons) {
    // This object is added after the dialog and would be drawn above it, so the order check passes
    // only if opening moves the dialog behind it in the list of siblings.
    engine::GameObject* other = engine::GameObject::CreateUI("Later", page->GetGameObject());
    const engine::Ref<engine::GameObject> panels[] = {
        page->gameObjectMapInfoInfo, page->gameObjectMapInfoComment, page->gameObjectMapInfoRecord};
    // The sequence covers opening away from tab 0 and reopening on other tabs while the dialog is
    // already open. It ends on tab 0 so that the press on the record tab below is a real change.
    for (int tab : {1, 0, 2, 0}) {
        SCOPED_TRACE(tab);
        // The tag panel is switched on by hand in each round to show that opening a level closes
        // it.
        page->goImageAddTagBG->SetActive(true);
        MapInfo info = Level();
        // The flags vary with the tab: only collected on tab 1, only liked on tab 0, liked and
        // rewarded on tab 2. Each icon is therefore seen in both states, and one left over from
        // the previous round would be caught.
        info.is_collect = tab == 1;
        info.is_support = tab != 1;
        info.is_reward = tab == 2;
        page->ShowDialog_MapInfo(info, tab);
        EXPECT_TRUE(page->imageMapInfo->ActiveSelf());
        EXPECT_GT(page->imageMapInfo->GetSiblingIndex(), other->GetSiblingIndex());
        EXPECT_FALSE(page->goImageAddTagBG->ActiveSelf());
        EXPECT_EQ(page->indexOfMapInfoRight, tab);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(panels[k]->ActiveSelf(), k == tab);
            auto* image =
                page->buttonsMapInfoRight[k]->GetGameObject()->GetComponent<engine::Image>();
            // The chosen tab is marked by the transparency of its button's image, 1 for the chosen
            // one and 0 for the others.
            EXPECT_EQ(UIUtils::GetAlpha(image), k == tab ? 1.0f : 0.0f);
        }
        EXPECT_EQ(SpriteOf(page->imageMapInfoCollection.Get()),
                  info.is_collect ? "collection_btn_on" : "collection_btn");
        EXPECT_EQ(SpriteOf(page->imageMapInfoSupport.Get()),
                  info.is_support ? "like_btn_on" : "like_btn");
        EXPECT_EQ(SpriteOf(page->imageMapInfoGift.Get()),
                  info.is_reward ? "gift_btn_on1" : "gift_btn_off1");
    }
    // The tab buttons switch; the same tab again changes nothing.
    Press("ButtonMapInfoRecord");
    EXPECT_TRUE(page->gameObjectMapInfoRecord->ActiveSelf());
    // Switching on a panel that should be hidden works as a probe: if the second press ran the
    // whole switch again, it would hide this panel, so its staying on shows that the press was
    // ignored.
    page->gameObjectMapInfoInfo->SetActive(true);
    Press("ButtonMapInfoRecord");
    EXPECT_TRUE(page->gameObjectMapInfoInfo->ActiveSelf());
    Press("ButtonCloseMapInfo");
    EXPECT_FALSE(page->imageMapInfo->ActiveSelf());
}

TEST_F(UIPageUGCDetailTest, TheLevelsTextsAreShownAsWrittenNeverAsMarkup) {
    page->ShowDialog_MapInfo(Level(), 0);
    EXPECT_FALSE(page->mapCoverMapInfo->textAuthorName->IsRichText());
    EXPECT_FALSE(page->mapCoverMapInfo->textMapName->IsRichText());
    EXPECT_FALSE(page->textMainTag->IsRichText());
    page->RefreshMapInfoPaidList();
    EXPECT_FALSE(page->imageMapinfoPaidHeadBG->GetGameObject()
                     ->FindChild("TextName")
                     ->GetComponent<engine::Text>()
                     ->IsRichText());
}

TEST_F(UIPageUGCDetailTest, GiversFillRowsOfThreeAndAMissingHeadOrNameShowsEmpty) {
    // The cases depend on their order. The height follows 227 * (count / 3 + 1) in whole numbers,
    // so one giver gives 227, while three and four both give 454. With no givers the height is not
    // touched and keeps the 454 of the case before.
    const struct {
        const char* what;
        std::vector<int32_t> uids;
        std::vector<std::string> heads;
        std::vector<std::string> names;
        std::vector<std::string> shownNames;
        float height;  // of the list's content
    } cases[] = {
        {"four, a second row",
         {1, 2, 3, 4},
         {"1", "2", "3", "4"},
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d"},
         454.0f},
        {"three, one headless and nameless",
         {1, 2, 3},
         {"1", "2"},
         {"a", "b"},
         {"a", "b", ""},
         454.0f},
        {"none: the height stays", {}, {}, {}, {}, 454.0f},
        {"one", {5}, {"https://pictures.test/5.png"}, {"e"}, {"e"}, 227.0f},
    };
    // Three columns stand 242 apart around the centre, and the next row is 225 lower: -130 - 225 =
    // -355. The fourth giver therefore returns to the left column.
    const engine::Vector2 places[] = {{-242, -130}, {0, -130}, {242, -130}, {-242, -355}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapInfo info = Level();
        info.reward_list_uid = c.uids;
        info.reward_list_head = c.heads;
        info.reward_list_name = c.names;
        page->ShowDialog_MapInfo(info, 0);
        const std::vector<Giver> shown = Givers();
        // The sizes must match before the loop, which uses the same index for the shown givers and
        // the expected names.
        ASSERT_EQ(shown.size(), c.shownNames.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].name, c.shownNames[i]);
            EXPECT_EQ(shown[i].at.x, places[i].x);
            EXPECT_EQ(shown[i].at.y, places[i].y);
        }
        EXPECT_EQ(UIUtils::GetSize(page->contentMapInfoPaidHead.Get()).y, c.height);
    }
    // Items are pooled: the four made for the first level are all there is.
    EXPECT_EQ(page->listMapInfoPaidHeadImages.size(), 4u);
}

TEST_F(UIPageUGCDetailTest, TheReportButtonShowsOnlyForOthersLevelsNotReportedYet) {
    // A level is the player's own when its author_id equals UserInfo::uid. Either being the author
    // or having reported already is enough to hide the button.
    const struct {
        const char* what;
        int32_t author;
        bool isComplain;
        bool isShown;
    } cases[] = {
        {"another player's", AUTHOR, false, true},
        {"own", SELF, false, false},
        {"reported", AUTHOR, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapInfo info = Level();
        info.author_id = c.author;
        info.is_complain = c.isComplain;
        page->ShowDialog_MapInfo(info, 0);
        EXPECT_EQ(page->buttonMapInfoReport->ActiveSelf(), c.isShown);
    }
}

// The message box is shared by several messages, and the text it shows decides what its buttons
// do. The test walks through the question, two unrelated messages and the final notice.
TEST_F(UIPageUGCDetailTest, AReportIsAskedSentAndItsAnswerHidesTheButton) {
    page->ShowDialog_MapInfo(Level(), 0);
    // Rules out an empty string, with which the later comparison of the two texts would pass
    // without proving anything.
    ASSERT_FALSE(Text(UIPageUGC::TEXT_REPORT_ASK).empty());
    Press("ButtonMapInfoReport");
    EXPECT_TRUE(page->imageDialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->textDialog->GetText(), Text(UIPageUGC::TEXT_REPORT_ASK));
    // The second argument of ShowDialog picks the button: a question has Sure, a plain notice has
    // OK.
    EXPECT_TRUE(page->objDialogButtonSure->ActiveSelf());
    EXPECT_FALSE(page->objDialogButtonOK->ActiveSelf());
    Press("ButtonDialogSure");
    EXPECT_FALSE(page->imageDialog->GetGameObject()->ActiveSelf());
    ASSERT_EQ(server.SendsOf("stage_actionComplain"), 1);
    EXPECT_EQ(LastPost("stage_actionComplain")->body["sid"], SID);
    EXPECT_EQ(LastPost("stage_actionComplain")->body["author_id"], AUTHOR);

    // Another message's buttons do nothing of the report's.
    page->ShowDialog("something else", false);
    Press("ButtonDialogSure");
    page->ShowDialog("something else", true);
    Press("ButtonDialogOK");
    EXPECT_EQ(server.SendsOf("stage_actionComplain"), 1);
    EXPECT_TRUE(page->buttonMapInfoReport->ActiveSelf());

    // The notice that follows a taken report is shown by hand here, without a server answer.
    // Pressing OK on this particular text is what hides the report button.
    page->ShowDialog(Text(UIPageUGC::TEXT_REPORT_DONE), true);
    Press("ButtonDialogOK");
    EXPECT_FALSE(page->imageDialog->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->buttonMapInfoReport->ActiveSelf());
}

TEST_F(UIPageUGCDetailTest, TheInfoTabShowsKnownTagsInOrderAndAtMostFour) {
    // The order of the cases matters, because the main slot keeps its text. "BUG" from the second
    // case is still there after the unknown key, and also after "default", which hides the slot
    // without rewriting it.
    const struct {
        const char* what;
        std::string main;
        std::vector<std::string> subs;
        bool mainShown;
        std::string mainText;
        // Tags are shown in the order the level lists them, and unknown ones take up no slot:
        // jump, unknown, box fills two slots with 564 and 571. Of five known tags the fifth,
        // "simple", is left out.
        std::vector<int> subLines;  // text lines of the shown slots, in order
    } cases[] = {
        {"puzzle; jump, unknown, box",
         "puzzle",
         {"jump", "unknown", "box"},
         true,
         Text(UIPageUGC::TEXT_TAG_PUZZLE),
         {564, 571}},
        {"BUG; none", "BUG", {}, true, "BUG", {}},
        {"an unknown main key leaves the slot as it was", "odd", {"laser"}, true, "BUG", {565}},
        {"default; five known",
         "default",
         {"box", "speed", "patience", "hard", "simple"},
         false,
         "BUG",
         {571, 570, 569, 568}},
        {"action", "action", {"soul"}, true, Text(UIPageUGC::TEXT_TAG_ACTION), {566}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapInfo info = Level();
        info.mainTag = c.main;
        info.subTags = c.subs;
        page->ShowDialog_MapInfo(info, 0);
        EXPECT_EQ(SlotShown(page->textMainTag), c.mainShown);
        EXPECT_EQ(page->textMainTag->GetText(), c.mainText);
        for (size_t k = 0; k < page->textSubTags.size(); ++k) {
            // Slots past the expected tags must be hidden as well, so tags left from the previous
            // level cannot stay on show.
            EXPECT_EQ(SlotShown(page->textSubTags[k]), k < c.subLines.size()) << k;
            if (k < c.subLines.size()) {
                EXPECT_EQ(page->textSubTags[k]->GetText(), Text(c.subLines[k])) << k;
            }
        }
    }
}

TEST_F(UIPageUGCDetailTest, TheAddTagPanelMarksARadioMainAndAtMostFourSubs) {
    page->ShowDialog_MapInfo(Level(), 0);
    // The unknown key is passed over, and "jump" comes out before "box" because the marks are read
    // in the panel's order.
    page->SetAddTagBG("action", {"box", "unknown", "jump"}, true);
    EXPECT_TRUE(page->goImageAddTagBG->ActiveSelf());
    EXPECT_EQ(Marked(), (std::vector<std::string>{"action", "jump", "box"}));

    // Pressing another main tag moves the mark from "action" to "BUG". The sub tags then go from
    // two marks to four with laser and speed, so hard finds no room.
    Press("ButtonAddTagBug");
    for (const char* button : {"ButtonAddTagLaser", "ButtonAddTagSpeed", "ButtonAddTagHard"})
        Press(button);
    // The fourth sub mark fills the panel: "hard" is refused.
    EXPECT_EQ(Marked(), (std::vector<std::string>{"BUG", "jump", "laser", "speed", "box"}));
    // Unmarking one lets another in.
    Press("ButtonAddTagEasy");
    EXPECT_FALSE(page->goSubTags[3]->ActiveSelf());
    Press("ButtonAddTagJump");
    Press("ButtonAddTagEasy");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"BUG", "laser", "simple", "speed", "box"}));

    Press("ButtonOKAddStageTag");
    ASSERT_EQ(server.SendsOf("stage_setTag"), 1);
    const auto& body = LastPost("stage_setTag")->body;
    EXPECT_EQ(body["sid"], SID);
    EXPECT_EQ(body["tags"]["main"], "BUG");
    // The sent list follows the panel's order too: "simple" was pressed last but stands second.
    EXPECT_EQ(body["tags"]["sub"], engine::OrderedJson({"laser", "simple", "speed", "box"}));

    // Nothing marked sends "default" and no sub tags.
    page->ClearAddTagBG(true);
    EXPECT_TRUE(Marked().empty());
    Press("ButtonOKAddStageTag");
    EXPECT_EQ(LastPost("stage_setTag")->body["tags"]["main"], "default");
    EXPECT_EQ(LastPost("stage_setTag")->body["tags"]["sub"], engine::OrderedJson::array());

    Press("ButtonCloseAddTag");
    EXPECT_FALSE(page->goImageAddTagBG->ActiveSelf());
    // Pressing the open button asks the server for the tags of the shown level.
    Press("ButtonOpenAddTagBG");
    ASSERT_EQ(server.SendsOf("stage_getTag"), 1);
    EXPECT_EQ(LastPost("stage_getTag")->body["sid"], SID);
}

TEST_F(UIPageUGCDetailTest, ALikeReachesEveryListCoverOfTheLevelAndOnlyThatLevel) {
    // Two covers of the same level stand for one that appears in several lists, so updating must
    // not stop at the first match.
    MapCover* same = ListCover(Level());
    MapCover* sameAgain = ListCover(Level());
    MapCover* other = ListCover(Level(8));
    // Another player's levels keep the counts of their own list.
    ASSERT_TRUE(page->imageOtherUserInfo);
    // This cover shows the same level but sits under the other player's panel, which the update
    // has to leave out even though the panel is part of the page.
    auto* theirs = engine::GameObject::CreateUI("MapCover", page->imageOtherUserInfo.Get())
                       ->AddComponent<MapCover>();
    theirs->SetMapInfo(Level());
    page->ShowDialog_MapInfo(Level(), 0);

    // The first argument is the change to the count: 1 for a like, -1 for an unlike. The level
    // starts at 4, so one like gives 5 in the dialog and in both of its list covers.
    page->OnResponseSupportChange(1, SID);
    EXPECT_TRUE(Shown().is_support);
    EXPECT_EQ(Shown().support, 5);
    EXPECT_EQ(SpriteOf(page->imageMapInfoSupport.Get()), "like_btn_on");
    EXPECT_EQ(same->GetMapInfo().support, 5);
    EXPECT_EQ(sameAgain->GetMapInfo().support, 5);
    EXPECT_EQ(other->GetMapInfo().support, 4);
    EXPECT_EQ(theirs->GetMapInfo().support, 4);

    // The server had it so already (629, 630): the flag follows, the counts stay.
    page->OnResponseSupportChange(-1, SID, false);
    EXPECT_FALSE(Shown().is_support);
    EXPECT_EQ(Shown().support, 5);
    EXPECT_EQ(SpriteOf(page->imageMapInfoSupport.Get()), "like_btn");
    page->OnResponseSupportChange(1, SID, false);
    EXPECT_EQ(Shown().support, 5);
    EXPECT_EQ(same->GetMapInfo().support, 5);

    page->OnResponseSupportChange(-1, SID);
    EXPECT_EQ(Shown().support, 4);
    EXPECT_EQ(same->GetMapInfo().support, 4);
}

// The dialog counts as showing a level only if it is open and holds that level's sid. Each case
// breaks one of the two conditions.
TEST_F(UIPageUGCDetailTest, AnAnswerAboutAnotherLevelOrAClosedDialogLeavesTheDialogAlone) {
    MapCover* listed = ListCover(Level());
    page->ShowDialog_MapInfo(Level(8), 0);
    const struct {
        const char* what;
        int32_t sid;
        bool isOpen;
    } cases[] = {{"another level shows", SID, true}, {"the dialog closed", 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page->imageMapInfo->SetActive(c.isOpen);
        EXPECT_FALSE(page->IsShowingMapInfo(c.sid));
        page->OnResponseSupportChange(1, c.sid);
        page->OnResponseCollectChange(1, c.sid);
        EXPECT_FALSE(Shown().is_support);
        EXPECT_FALSE(Shown().is_collect);
        EXPECT_EQ(Shown().support, 4);
        EXPECT_EQ(SpriteOf(page->imageMapInfoSupport.Get()), "like_btn");
        // The first case is about the very level this cover holds, and still its count stays 4: a
        // like reaches the list covers only while the dialog shows that level.
        EXPECT_EQ(listed->GetMapInfo().support, 4);
    }
    // The collection list is asked again all the same.
    t.RunFrames(2);
    // Each of the two collect answers asks for the list once, although neither changed the dialog.
    EXPECT_EQ(server.SendsOf("stage_collection"), 2);
    page->imageMapInfo->SetActive(true);
    EXPECT_TRUE(page->IsShowingMapInfo(8));
}

TEST_F(UIPageUGCDetailTest, CollectAndLikeButtonsSendByTheLevelsStateAndCollectAnswersSetTheFlag) {
    // The level's current flag chooses between the action and its undoing. Every case has a
    // request type of its own, so one send of each type is expected although the server double is
    // shared.
    const struct {
        const char* button;
        bool isSet;
        const char* reqType;
    } cases[] = {
        {"ButtonMapInfoCollection", false, "stage_actionCollect"},
        {"ButtonMapInfoCollection", true, "stage_actionUncollect"},
        {"ButtonMapInfoSupport", false, "stage_actionSupport"},
        {"ButtonMapInfoSupport", true, "stage_actionUnsupport"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reqType);
        MapInfo info = Level();
        info.is_collect = c.isSet;
        info.is_support = c.isSet;
        page->ShowDialog_MapInfo(info, 0);
        Press(c.button);
        ASSERT_EQ(server.SendsOf(c.reqType), 1);
        EXPECT_EQ(LastPost(c.reqType)->body["sid"], SID);
        EXPECT_EQ(LastPost(c.reqType)->body["author_id"], AUTHOR);
    }
    page->ShowDialog_MapInfo(Level(), 0);
    // Here the argument only gives the direction: 1 sets the collected flag and -1 clears it, with
    // the icon following.
    page->OnResponseCollectChange(1, SID);
    EXPECT_TRUE(Shown().is_collect);
    EXPECT_EQ(SpriteOf(page->imageMapInfoCollection.Get()), "collection_btn_on");
    page->OnResponseCollectChange(-1, SID);
    EXPECT_FALSE(Shown().is_collect);
    EXPECT_EQ(SpriteOf(page->imageMapInfoCollection.Get()), "collection_btn");
}

TEST_F(UIPageUGCDetailTest, PlayHidesTheDialogAndDownloadsTheLevel) {
    page->ShowDialog_MapInfo(Level(), 0);
    Press("ButtonMapInfoPlay");
    EXPECT_FALSE(page->imageMapInfo->ActiveSelf());
    // The level's data is fetched from its dataUrl and so appears among the fetched addresses, not
    // among the posted requests.
    ASSERT_EQ(server.Fetched().size(), 1u);
    EXPECT_EQ(server.Fetched()[0].url, Level().dataUrl);
}

TEST_F(UIPageUGCDetailTest, ComingBackAfterPlayAsksTheLevelsDetailAndGrantsTheSkinAchievement) {
    twofold::GameSetting::IS_UGC_VERSION = true;
    const auto achievement =
        static_cast<size_t>(twofold::AchievementType::UGC_FinishLevelByNewPlayer);
    MapInfo played = Level();
    NetworkController::GetInstance()->SetCurMapInfo(played);
    // Skin 0 has to come first: it must leave the achievement unset, and once skin 2 has granted
    // it the flag would stay on and hide a wrong grant.
    for (int skin : {0, 2}) {
        SCOPED_TRACE(skin);
        twofold::GameData::indexOfPlayer = skin;
        // PlayedSid is set again in each round because handling the return resets it to -1, which
        // keeps one play from being handled twice.
        UIPageUGC::PlayedSid = SID;
        page->OnPlayedNetworkMap();
        t.RunFrames(2);
        EXPECT_EQ(UIPageUGC::PlayedSid, -1);
        EXPECT_EQ(LastPost("stage_detail")->body["sid"], SID);
        EXPECT_EQ(twofold::GameData::isAchievemented[achievement], skin != 0);
    }
    EXPECT_EQ(server.SendsOf("stage_detail"), 2);
    // No clicked cover may remain after the return, since this level was not opened from one.
    EXPECT_EQ(NetworkController::GetInstance()->GetClickedMapCover(), nullptr);
}

}  // namespace
