// The editor's read panel (the player's levels, one read back into the scene) and the save
// panel's cover picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/content/AbilityType.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/UserInfo.h"
#include "game/core/ActorManager.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using test::ServerDouble;
using test::TestEngine;

constexpr const char* DATA_URL = "https://game.test/files/level-7";

// Gives the text the download double serves: the test floor run through the game's own level
// writer, so the reader under test gets the format a save produces.
std::string LevelText() {
    return CommunityMapJson::Write(test::FloorLevel(0, 2)).value();
}

// Makes one record of the level list. Published and draft records differ in their time field, and
// the counters and the checked flag go with published ones alone. The data address is the same for
// both kinds.
engine::Json Level(int sid, bool isPublished) {
    engine::Json level = {{"sid", sid},
                          {"name", "level " + std::to_string(sid)},
                          {"cover", "https://game.test/files/cover-1"},
                          {"data", DATA_URL},
                          {"note", "note " + std::to_string(sid)}};
    if (isPublished) {
        level["time_publish"] = "2021-03-01 10:00:00";
        level["is_checked"] = true;
        level["played"] = 1;
        level["support"] = 2;
        level["comment"] = 0;
    } else {
        level["time_update"] = "2021-03-01 10:00:00";
    }
    return level;
}

// Published sids count up from 100 and drafts from 200, so a sid tells which list it came from:
// ListReply(1, 7) holds 100 as published and 200 to 206 as drafts.
std::string ListReply(int published, int drafts) {
    engine::Json p = engine::Json::array();
    engine::Json d = engine::Json::array();
    for (int i = 0; i < published; ++i)
        p.push_back(Level(100 + i, true));
    for (int i = 0; i < drafts; ++i)
        d.push_back(Level(200 + i, false));
    return engine::Json{{"body", {{"published", p}, {"draft", d}}}}.dump();
}

// The engine and the server double are members declared before the page pointer, so both exist
// when the constructor body opens the scene. GoogleTest builds a new fixture for each test, so
// sids, names and scripted replies on the page and the double start over.
class UIPageEditorPhoneReadTest : public ::testing::Test {
  protected:
    // A constructor cannot end a test with ASSERT, so a scene that fails to open leaves page null
    // and each test checks it first.
    UIPageEditorPhoneReadTest() {
        test::WriteNumberedEnglish(t);
        page = test::OpenEditorScene(t).page;
        NetworkController::GetInstance()->token = "tok";
        if (page) {
            page->HidePenTutorial();
            page->HideNameHelp();
        }
    }
    // The read panel opened from the menu on `published` and `drafts` levels.
    void OpenReadPanel(int published, int drafts) {
        // The reply has to be scripted before the panel opens, because opening it is what asks for
        // the list; the frames after that let the answer arrive and the buttons be laid out.
        server.Script("mystage_list", {ServerDouble::Reply(ListReply(published, drafts))});
        page->ShowReadMap();
        t.RunFrames(3);
    }
    // Keeps the order of listButtonReadMaps, so index 6 is the seventh level on show. Empty and
    // inactive slots are skipped, which makes the size the number of levels shown.
    std::vector<engine::Button*> ShownButtons() const {
        std::vector<engine::Button*> shown;
        for (const auto& button : page->listButtonReadMaps)
            if (button && button->GetGameObject()->ActiveSelf()) shown.push_back(button.Get());
        return shown;
    }
    CommonLoading* Panel() const { return NetworkController::LevelPagePanel(); }

    TestEngine t;
    ServerDouble server;
    UIPageEditorPhone* page = nullptr;
};

TEST_F(UIPageEditorPhoneReadTest, SevenLevelsTakeThreeRowsOfThree) {
    ASSERT_NE(page, nullptr);
    // The panel opens on the drafts: seven buttons are expected although the reply also holds a
    // published level.
    OpenReadPanel(1, 7);
    const std::vector<engine::Button*> shown = ShownButtons();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(page->rectTransfromReadMapContent->GetSizeDelta().y, 298.0f);
    // Index 6 in rows of three is row 6 / 3 = 2 and column 6 % 3 = 0, so the seventh button stands
    // alone at the left of the third row.
    const engine::Vector2 seventh =
        shown[6]->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
    EXPECT_EQ(seventh.x, 66.0f);
    EXPECT_EQ(seventh.y, -242.0f);
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());

    // The published tab shows its copy without asking again.
    page->OnClickReadMapTab(true);
    EXPECT_EQ(ShownButtons().size(), 1u);
    // Still the single request made on opening: one reply fills both tabs.
    EXPECT_EQ(server.SendsOf("mystage_list"), 1);
}

TEST_F(UIPageEditorPhoneReadTest, AReadLevelSavesAsANewDraftOrOverItself) {
    ASSERT_NE(page, nullptr);
    struct Case {
        bool isUploaded;
        int32_t sidAfter;
    };
    // Both cases run on the same page, so the second read finds the first one's 18 ground actors
    // in the scene. Were they not removed, the count below would be 36.
    for (const Case& c : {Case{true, -1}, Case{false, 200}}) {
        SCOPED_TRACE(c.isUploaded ? "published" : "draft");
        // 55 is neither expected result, so the check after the read proves that the read itself
        // set the sid. A published level gives -1, which makes the next save a new draft; a draft
        // gives its own sid, 200.
        page->saveMapSidFromReadMap = 55;
        server.ScriptGet(DATA_URL, {ServerDouble::Reply(LevelText())});
        MapInfo info;
        info.sid = c.isUploaded ? 100 : 200;
        info.name = "Two rooms";
        info.note = "mind the gap";
        info.dataUrl = DATA_URL;
        page->OpenReadMap(info, c.isUploaded);
        t.RunFrames(4);
        EXPECT_EQ(page->saveMapSidFromReadMap, c.sidAfter);
        EXPECT_EQ(page->textMapName->GetText(), "Two rooms");
        EXPECT_EQ(page->textMapNote->GetText(), "mind the gap");
        // The read level's own ground only: the scene before it is gone.
        EXPECT_EQ(ActorManager::GetInstance()->CountLive(AbilityType::GROUND), 18);
        EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    }
}

TEST_F(UIPageEditorPhoneReadTest, AFailedDownloadKeepsTheOpenLevelsNameAndId) {
    ASSERT_NE(page, nullptr);
    // The sid and name of the level already open, both different from those in info, so taking
    // over either one before the download succeeds would show.
    page->saveMapSidFromReadMap = 55;
    page->textMapName->SetText("Old");
    server.ScriptGet(DATA_URL, {ServerDouble::Reply("not found", 404)});
    MapInfo info;
    info.sid = 200;
    info.name = "Other";
    info.dataUrl = DATA_URL;
    page->OpenReadMap(info, false);
    t.RunFrames(4);
    EXPECT_EQ(page->saveMapSidFromReadMap, 55);
    EXPECT_EQ(page->textMapName->GetText(), "Old");
    // The wait panel stays up with its close button, where a successful read hides it.
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
}

TEST_F(UIPageEditorPhoneReadTest, AFailedListFailsTheTabsWait) {
    ASSERT_NE(page, nullptr);
    // The failure is an errCode inside the reply's body, not a missing answer.
    server.Script("mystage_list", {ServerDouble::Reply(R"({"body":{"errCode":500}})")});
    page->OnClickReadMapTab(true);
    t.RunFrames(4);
    EXPECT_EQ(Panel()->GetCurLoadType(), CommonLoadType::UPLOADED_IN_SCENE);
    EXPECT_TRUE(Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
    // The list stays unset instead of becoming an empty one, so a failure cannot be mistaken for a
    // player without published levels.
    EXPECT_FALSE(page->mapinfos_uploaded.has_value());
}

TEST_F(UIPageEditorPhoneReadTest, PinchingKeepsTheCoverBetweenItsLimits) {
    ASSERT_NE(page, nullptr);
    engine::RectTransform* cover = page->imageSaveMapCover->GetGameObject()->GetRectTransform();
    // The theme's cover: 416 x 320 both ways.
    page->On_PinchOutMapCover();
    // With a cover of exactly this size the lower and upper limits are the same, so neither pinch
    // may move it.
    EXPECT_EQ(cover->GetSizeDelta(), (engine::Vector2{416.0f, 320.0f}));
    page->On_PinchInMapCover();
    EXPECT_EQ(cover->GetSizeDelta(), (engine::Vector2{416.0f, 320.0f}));

    // A picture of 800 x 600 starts at its own size, shrinks by (53.3, 40) a step and stops
    // before it would go below 416 x 320; it grows back to 800 x 600 and no further.
    page->OnMapCoverLoaded(engine::Texture::Create(800, 600));
    EXPECT_EQ(cover->GetSizeDelta(), (engine::Vector2{800.0f, 600.0f}));
    page->On_PinchInMapCover();
    // One step takes a fifteenth of the picture's own size: 800 - 53.33 = 746.67 and 600 - 40 =
    // 560.
    EXPECT_NEAR(cover->GetSizeDelta().x, 746.67f, 0.01f);
    EXPECT_EQ(cover->GetSizeDelta().y, 560.0f);
    // Far more steps than fit. Seven in all bring the cover to about 426.7 x 320, and an eighth
    // would take the height to 280, below the limit.
    for (int i = 0; i < 20; ++i)
        page->On_PinchInMapCover();
    EXPECT_GE(cover->GetSizeDelta().x, 416.0f);
    EXPECT_GE(cover->GetSizeDelta().y, 320.0f);
    // Six steps would leave a height of 360, so this rules out stopping one step too early.
    EXPECT_LT(cover->GetSizeDelta().y, 360.0f);
    for (int i = 0; i < 20; ++i)
        page->On_PinchOutMapCover();
    EXPECT_EQ(cover->GetSizeDelta(), (engine::Vector2{800.0f, 600.0f}));
    // The content holding the cover follows its size.
    EXPECT_EQ(page->contentSaveMapCover->GetSizeDelta(), (engine::Vector2{800.0f, 600.0f}));
}

// In the game scene a failed deletion or withdrawal says so until the player closes it.
TEST_F(UIPageEditorPhoneReadTest, AFailedDeleteInTheGameSceneStaysWithItsCloseButton) {
    ASSERT_NE(page, nullptr);
    // Deletion and withdrawal are separate requests but report through the same load type, so both
    // must end in the same panel state.
    for (const char* reqType : {"mystage_delete", "mystage_recall"}) {
        SCOPED_TRACE(reqType);
        server.Script(reqType, {ServerDouble::Reply(R"({"body":{"errCode":604}})")});
        if (std::string(reqType) == "mystage_delete")
            NetworkController::GetInstance()->MyStage_Delete(200);
        else
            NetworkController::GetInstance()->MyStage_Recall(100);
        t.RunFrames(4);
        EXPECT_EQ(Panel()->GetCurLoadType(), CommonLoadType::DELETE_MYSTAGE);
        EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(Panel()->btnCloseCommonLoading->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace twofold
