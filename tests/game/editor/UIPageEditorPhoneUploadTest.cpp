// The editor's save road against the server double: data, cover, creation or save and the
// publish, their retry prompts, the backup level after a login, and where the cover is grabbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/EditorSaveEvents.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

using test::ServerDouble;
using test::TestEngine;

// Successful replies carry their payload under "body": Sid(41) sends {"body":{"sid":41}}.
std::string Wrapped(const engine::Json& payload) {
    return engine::Json{{"body", payload}}.dump();
}
ServerDouble::Outcome Url(const std::string& url) {
    return ServerDouble::Reply(Wrapped({{"url", url}}));
}
ServerDouble::Outcome Sid(int sid) {
    return ServerDouble::Reply(Wrapped({{"sid", sid}}));
}
// An empty body object is enough for a step whose reply brings no value back.
ServerDouble::Outcome Done() {
    return ServerDouble::Reply(Wrapped(engine::Json::object()));
}

// How a step fails.
enum class Fault { Status500, Dropped, ErrCode };
// The outcomes are those of one failed step. A 500 or an errCode reply ends the step at once, so
// one outcome is enough for it.
std::vector<ServerDouble::Outcome> Failing(Fault fault) {
    switch (fault) {
        case Fault::Status500:
            return {ServerDouble::Reply("", 500)};
        case Fault::ErrCode:
            return {ServerDouble::Reply(R"({"errCode":500,"error_msg":"busy"})")};
        case Fault::Dropped:
            break;
    }
    // No connection, every send of the road.
    return std::vector<ServerDouble::Outcome>(
        NetworkController::MAX_REPEAT_COUNT + 1,
        ServerDouble::Failure(engine::HttpState::ConnectionTimedOut, false));
}

// The phone editor with a level worth saving, against the server double, logged in.
struct Upload {
    // GoogleTest's fatal assertions cannot be used in a constructor, so it returns early when the
    // scene did not open. Each test therefore checks page before using it.
    Upload() {
        GameSetting::IS_ANDROID_GP_VERSION = true;
        // Texts then read "line N", which lets a test tell by its number which text was shown or
        // sent. It is written before the scene opens.
        test::WriteNumberedEnglish(t);
        const test::EditorScene scene = test::OpenEditorScene(t);
        page = scene.page;
        model = scene.model;
        if (!page || !model) return;
        page->HidePenTutorial();
        page->HideNameHelp();
        model->SetCurSpriteName("cube_a_1");
        model->AddSpriteInScene(test::CellX(6), test::CellY(6));
        // A token stands for the login. It is set once the scene is open and before anything is
        // sent.
        NetworkController::GetInstance()->token = "tok-1";
    }

    void Press(const char* name) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
    }
    // Menu, save, name and note, then the panel's button; the frame the cover is taken in and
    // a few for the replies.
    void Save(const std::string& name, const std::string& note = "Jump",
              const char* button = "ButtonSaveSave", int frames = 40) {
        // The whole menu path is walked on each save, so a second save in the same test starts
        // from the closed menu as the first did. The fields are filled only after the save panel
        // is open, and the last button chooses between saving and publishing.
        Press("ButtonMenu");
        Press("ButtonMenuSave");
        page->textMapName->SetText(name);
        page->textMapNote->SetText(note);
        Press(button);
        t.RunFrames(frames);
    }

    // Looked up on every call and not kept, because a publish leaves the level scene and a stored
    // pointer would outlive it.
    UIPageScene* Scene() const { return GameController::GetUIPageScene(); }
    CommonLoading* Panel() const { return Scene()->commonLoading.Get(); }
    bool PanelShown() const { return Panel()->GetGameObject()->ActiveSelf(); }
    std::string PanelText() const { return Panel()->textContent->GetText(); }
    ChooseTips* Prompt() const { return Scene()->chooseTips.Get(); }
    // The question the prompt asks; empty while it is closed.
    std::string Question() const {
        // The tips object keeps existing while closed, so its active flag decides whether its text
        // counts as a question.
        ChooseTips* tips = Prompt();
        return tips->GetGameObject()->ActiveSelf() ? tips->textTips->GetText() : std::string();
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const ServerDouble::Sent& sent : server.Posted())
            out.push_back(sent.reqType);
        return out;
    }
    // The bodies of the posts of reqType, oldest first.
    std::vector<engine::OrderedJson> Bodies(const std::string& reqType) const {
        std::vector<engine::OrderedJson> out;
        for (const ServerDouble::Sent& sent : server.Posted())
            if (sent.reqType == reqType) out.push_back(sent.body);
        return out;
    }
    // Creation and save both get the sid, since the page chooses between them by whether the level
    // already exists. Outcomes queue up per request type: a failure scripted before this call is
    // served first and the success here answers the retry.
    void ScriptSave(int sid) {
        server.Script("common_uploadTxt", {Url("https://game.test/files/data-1")});
        server.Script("common_uploadImg", {Url("https://game.test/files/cover-1")});
        server.Script("mystage_create", {Sid(sid)});
        server.Script("mystage_save", {Sid(sid)});
    }

    // Members are built in this order and destroyed in reverse, so the engine is up before the
    // server double and outlasts it.
    TestEngine t;
    ServerDouble server;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
};

TEST(UIPageEditorPhoneUpload, ASaveCreatesTheLevelAndTheNextOneSavesOverItWithTheEmptyNoteLine) {
    Upload u;
    ASSERT_NE(u.page, nullptr);
    u.ScriptSave(41);
    u.Save("Steps");
    EXPECT_EQ(u.Sent(),
              (std::vector<std::string>{"common_uploadTxt", "common_uploadImg", "mystage_create"}));
    const std::vector<engine::OrderedJson> created = u.Bodies("mystage_create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["name"], "Steps");
    EXPECT_EQ(created[0]["note"], "Jump");
    EXPECT_EQ(created[0]["data"], "https://game.test/files/data-1");
    EXPECT_EQ(created[0]["cover"], "https://game.test/files/cover-1");
    // What went up is the cached record and a picture.
    const std::vector<engine::OrderedJson> texts = u.Bodies("common_uploadTxt");
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_TRUE(u.page->saveMapData);
    // The posted text is read back and compared as map data, so the check does not depend on how
    // the JSON is laid out.
    EXPECT_EQ(CommunityMapJson::ReadDownload(texts[0]["txt_str"].get<std::string>()),
              *u.page->saveMapData);
    EXPECT_FALSE(u.Bodies("common_uploadImg")[0]["base64_str"].get<std::string>().empty());
    // The sid from the reply is kept on the page. It turns the next save into mystage_save with
    // sid 41 instead of a second creation.
    EXPECT_EQ(u.page->saveMapSid, 41);
    EXPECT_TRUE(GameData::cacheMapData.empty()) << "the cache goes once the level exists";
    EXPECT_TRUE(GameData::cacheMapCoverBase64.empty());
    EXPECT_FALSE(u.PanelShown());
    EXPECT_EQ(u.Question(), "");

    // Again, without a note: the same level, saved over, with the empty-note line.
    u.ScriptSave(41);
    u.Save("Steps 2", "");
    const std::vector<engine::OrderedJson> saved = u.Bodies("mystage_save");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["sid"], 41);
    EXPECT_EQ(saved[0]["name"], "Steps 2");
    EXPECT_EQ(saved[0]["note"], "line 253");
    // The double keeps the posts of both saves, so one creation in total means that the second
    // save made none.
    EXPECT_EQ(u.Bodies("mystage_create").size(), 1u);
    EXPECT_TRUE(GameData::cacheMapData.empty());
}

TEST(UIPageEditorPhoneUpload, AFailedStepAsksAndOkSendsTheSameAgainWhileCancelKeepsTheCache) {
    // Three steps, three faults and two answers make 18 runs, each on a new Upload so that no
    // cache, prompt or sid is carried over.
    const struct {
        const char* step;
        const char* question;  // how the foreign question starts
    } steps[] = {
        {"common_uploadTxt", "Failed to save map to server, do you want to try again?"},
        {"common_uploadImg", "Failed to save the picture to the server, do you want to try again?"},
        {"mystage_create", "map: CliffCreation failed, do you want to re-request?"},
    };
    for (const auto& step : steps) {
        for (const Fault fault : {Fault::Status500, Fault::Dropped, Fault::ErrCode}) {
            for (const bool isOk : {true, false}) {
                SCOPED_TRACE(std::string(step.step) + " fault " +
                             std::to_string(static_cast<int>(fault)) + (isOk ? " OK" : " Cancel"));
                Upload u;
                ASSERT_NE(u.page, nullptr);
                // Scripted before ScriptSave so that the failure comes first and the retry finds
                // the success.
                u.server.Script(step.step, Failing(fault));
                u.ScriptSave(7);
                u.Save("Cliff");
                // rfind with position 0 matches only at the start, so the question may go on after
                // the expected words.
                EXPECT_EQ(u.Question().rfind(step.question, 0), 0u) << u.Question();
                EXPECT_FALSE(u.PanelShown()) << "the panel hides behind the question";
                EXPECT_FALSE(GameData::cacheMapData.empty());
                // Counted instead of assumed, because a dropped connection is sent several times
                // before the question appears.
                const size_t before = u.Bodies(step.step).size();
                if (!isOk) {
                    u.Prompt()->buttonCancel->OnClick().Invoke();
                    u.t.RunFrames(5);
                    EXPECT_EQ(u.Question(), "");
                    EXPECT_EQ(u.Bodies(step.step).size(), before) << "nothing sent again";
                    EXPECT_FALSE(GameData::cacheMapData.empty()) << "kept for the next login";
                    // Sid 0 means that no level has been created for this page yet.
                    EXPECT_EQ(u.page->saveMapSid, 0);
                    continue;
                }
                u.Prompt()->buttonOK->OnClick().Invoke();
                // Checked before a frame runs: the click itself closes the question and brings the
                // panel back.
                EXPECT_TRUE(u.PanelShown()) << "the panel goes on";
                EXPECT_EQ(u.Question(), "");
                u.t.RunFrames(40);
                const std::vector<engine::OrderedJson> bodies = u.Bodies(step.step);
                // OK sends the failed request once more. The sid checked below shows that the
                // remaining steps then ran to the end as well.
                ASSERT_EQ(bodies.size(), before + 1);
                EXPECT_EQ(bodies.back(), bodies.front()) << "the same request again";
                EXPECT_EQ(u.page->saveMapSid, 7);
                EXPECT_TRUE(GameData::cacheMapData.empty());
                EXPECT_FALSE(u.PanelShown());
            }
        }
    }
}

// A publish after a publish test play reached the exit.
struct Publish : Upload {
    void Go() {
        ScriptSave(9);
        server.Script("common_timeNow", {ServerDouble::Reply(Wrapped({{"time", "2026-12-31"}}))});
        // Marks the publish test play as passed; it has to be set before the upload button is
        // pressed.
        UIPageUGCInGame::SetIsPublishPlaySuccess(true);
        // Only one frame runs here, so that RunToStartScene can watch the rest of the chain while
        // the level scene still exists.
        Save("Peak", "Top", "ButtonSaveUpload", 1);
    }
    // Frames until the start scene is there; the level page's panel text as it last read.
    std::string RunToStartScene() {
        std::string text;
        t.RunFramesUntilAtMost(
            [&] {
                // The condition also copies the panel's text on each check. Once the level scene
                // is gone the pointer is null and the last text read is kept.
                if (UIPageScene* scene = GameController::GetUIPageScene())
                    text = scene->commonLoading->textContent->GetText();
                return UIRootMain::GetInstance() != nullptr;
            },
            80);
        return text;
    }
};

TEST(UIPageEditorPhoneUpload, APublishAsksTheTimeThenPublishesAndLeavesForTheStartScene) {
    const struct {
        const char* what;
        ServerDouble::Outcome reply;
    } cases[] = {
        {"published", Done()},
        {"published before (620)", ServerDouble::Reply(R"({"errCode":620,"error_msg":"done"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Publish u;
        ASSERT_NE(u.page, nullptr);
        u.server.Script("mystage_publish", {c.reply});
        // Static, so it is cleared first; finding it true later then proves that this publish set
        // it. It is cleared again at the end of the round for the tests that follow.
        UIPageUGC::isPublishedMap = false;
        // 12.5 seconds of play are sent as a time_cost of 12500 milliseconds.
        u.Scene()->OnPlayingTimeChange(12.5f);
        // What the level page's panel says as the publish is told, before the scene goes.
        std::string shown;
        // The panel's text is read inside the event because the level scene is gone by the time
        // the frames have run. The handler refers to the local `shown`, so it is unsubscribed
        // within the same round.
        const EventHub::HandlerId watch =
            EventHub::Subscribe<MapPublished>([&](const MapPublished&) {
                if (UIPageScene* scene = GameController::GetUIPageScene())
                    shown = scene->commonLoading->textContent->GetText();
            });
        u.Go();
        u.RunToStartScene();
        EventHub::Unsubscribe(watch);
        EXPECT_EQ(shown, "line 224");
        ASSERT_NE(UIRootMain::GetInstance(), nullptr) << "the start scene";
        EXPECT_EQ(u.Sent(), (std::vector<std::string>{"common_uploadTxt", "common_uploadImg",
                                                      "mystage_create", "common_timeNow",
                                                      "mystage_publish"}));
        const std::vector<engine::OrderedJson> published = u.Bodies("mystage_publish");
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0]["sid"], 9);
        EXPECT_EQ(published[0]["time_cost"], 12500);
        EXPECT_EQ(NetworkController::GetInstance()->GetTimeNow(), "2026-12-31");
        EXPECT_TRUE(UIPageUGC::isPublishedMap);
        EXPECT_FALSE(GameSetting::IS_OPEN_EDITOR);
        EXPECT_FALSE(GameSetting::IS_USE_FOR_PHONE_EDITOR);
        // The mark of the test play is used up by the publish, so it does not carry over to a
        // later one.
        EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlaySuccess());
        EXPECT_TRUE(GameData::cacheMapData.empty());
        UIPageUGC::isPublishedMap = false;
    }
}

TEST(UIPageEditorPhoneUpload, WithoutTheServerTimeThePublishAsksAndOkPublishes) {
    Publish u;
    ASSERT_NE(u.page, nullptr);
    u.server.Script("mystage_publish", {Done()});
    // Scripted by hand instead of through Go, which would queue a successful time reply ahead of
    // the failure below.
    u.ScriptSave(9);
    u.server.Script("common_timeNow", {ServerDouble::Reply("", 500)});
    UIPageUGCInGame::SetIsPublishPlaySuccess(true);
    u.Save("Peak", "Top", "ButtonSaveUpload");
    // The level itself has been saved under sid 9 by now; only the publish is held back.
    EXPECT_EQ(u.Bodies("mystage_publish").size(), 0u);
    // The sid follows "map:" directly, hence "map:9Failed".
    EXPECT_EQ(u.Question().rfind("map:9Failed to publish the level,do you want to try again?", 0),
              0u)
        << u.Question();
    EXPECT_EQ(u.PanelText(), "9Failed to publish the level");
    // The time request was scripted only with a failure, so this publish goes through without the
    // server's time.
    u.Prompt()->buttonOK->OnClick().Invoke();
    u.RunToStartScene();
    ASSERT_EQ(u.Bodies("mystage_publish").size(), 1u);
    EXPECT_EQ(u.Bodies("mystage_publish")[0]["sid"], 9);
    EXPECT_TRUE(UIPageUGC::isPublishedMap);
    UIPageUGC::isPublishedMap = false;
}

TEST(UIPageEditorPhoneUpload, OfflineTheFirstStepAsksAndCancelKeepsTheCache) {
    TestEngine t;
    test::WriteNumberedEnglish(t);
    GameSetting::IS_ANDROID_GP_VERSION = true;
    const test::EditorScene scene = test::OpenEditorScene(t);
    ASSERT_NE(scene.page, nullptr);
    scene.page->HidePenTutorial();
    scene.model->SetCurSpriteName("cube_a_1");
    scene.model->AddSpriteInScene(test::CellX(6), test::CellY(6));
    scene.page->textMapName->SetText("Offline");
    // Called directly instead of through the save button. There is no server double in this test,
    // so the first upload fails for want of a connection.
    scene.page->SaveMap(false);
    t.RunFrames(2);
    ChooseTips* tips = GameController::GetUIPageScene()->chooseTips.Get();
    ASSERT_TRUE(tips->GetGameObject()->ActiveSelf());
    EXPECT_EQ(tips->textTips->GetText(), "Failed to save map to server, do you want to try again?");
    tips->buttonCancel->OnClick().Invoke();
    // Both halves of the cache, the level data and the cover, have to outlast Cancel, as the
    // backup upload works from them.
    EXPECT_FALSE(GameData::cacheMapData.empty());
    EXPECT_FALSE(GameData::cacheMapCoverBase64.empty());
}

// The backup chain after a login, on the manual clock: each step tried five times at most,
// 2, 4, 8 and 16 s apart, and the cache emptied only by the creation.
TEST(UIPageEditorPhoneUpload, TheBackupLevelTriesEachStepFiveTimesWithGrowingPausesThenWaits) {
    TestEngine t;
    ServerDouble server;
    test::WriteNumberedEnglish(t);
    NetworkController* client = NetworkController::GetInstance();
    client->token = "tok-1";
    GameData::cacheMapData = R"({"mapID":0})";
    GameData::cacheMapCoverBase64.clear();
    const auto sends = [&](const char* reqType) { return server.SendsOf(reqType); };

    // Exactly five failures are queued, one for each try that is expected.
    server.Script("common_uploadTxt",
                  std::vector<ServerDouble::Outcome>(5, ServerDouble::Reply("", 500)));
    // With 0.05 s frames the 120 s watched below take about 2400 frames.
    t.SetFrameDelta(0.05);
    // The first send happens inside the call, before a frame runs, so its time is taken here and
    // the loop records only the later ones.
    std::vector<double> sentAt{t.Clock().Now()};
    client->Common_UploadTxt(GameData::cacheMapData, nullptr, true);
    EXPECT_EQ(sends("common_uploadTxt"), 1);
    // The four pauses add up to 30 s. A sixth try after a doubled pause of 32 s would come at
    // about 62 s, well inside the 120 s watched.
    while (t.Clock().Now() - sentAt.front() < 120.0) {
        const int before = sends("common_uploadTxt");
        t.RunFrames(1);
        if (sends("common_uploadTxt") > before) sentAt.push_back(t.Clock().Now());
    }
    ASSERT_EQ(sentAt.size(), 5u) << "five tries, none after the fifth";
    const double pauses[] = {2.0, 4.0, 8.0, 16.0};
    // Send times are read after a whole frame, so each can be a little late; 0.2 s allows for four
    // frames.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(sentAt[k + 1] - sentAt[k], pauses[k], 0.2) << "before try " << k + 2;
    EXPECT_FALSE(GameData::cacheMapData.empty());
    t.SetFrameDelta(0.02);

    // The next login's chain: a failed creation is made again with the renewed note, and only
    // its success empties the cache.
    server.Script("common_uploadTxt", {Url("https://game.test/files/b-data")});
    server.Script("common_uploadImg", {Url("https://game.test/files/b-cover")});
    // The first creation fails and the second succeeds, so the cache can be checked between the
    // two.
    server.Script("mystage_create", {ServerDouble::Reply("", 500), Sid(77)});
    client->Common_UploadTxt(GameData::cacheMapData, nullptr, true);
    // Six frames of 0.02 s are 0.12 s: enough for the two uploads and the first creation, and far
    // short of the 2 s pause before the next try.
    t.RunFrames(6);
    EXPECT_EQ(sends("mystage_create"), 1);
    EXPECT_FALSE(GameData::cacheMapData.empty());
    // Past the 2 s pause, so the second creation has been sent and answered.
    t.RunSeconds(2.5);
    ASSERT_EQ(sends("mystage_create"), 2);
    std::vector<engine::OrderedJson> created;
    for (const ServerDouble::Sent& sent : server.Posted())
        if (sent.reqType == "mystage_create") created.push_back(sent.body);
    EXPECT_EQ(created[0]["note"], "This level is an unsaved level that failed to upload");
    EXPECT_EQ(created[1]["name"], "Backup map in case of unexpected exit");
    EXPECT_EQ(created[1]["cover"], "https://game.test/files/b-cover");
    EXPECT_EQ(created[1]["data"], "https://game.test/files/b-data");
    EXPECT_EQ(server.Posted().back().other, "-1");
    EXPECT_TRUE(GameData::cacheMapData.empty());
    EXPECT_TRUE(GameData::cacheMapCoverBase64.empty());
}

TEST(UIPageEditorPhoneUpload, APickedCoverShowsWholeAndPinchesWithinTheFrameAndItsOwnSize) {
    Upload u;
    ASSERT_NE(u.page, nullptr);
    const auto size = [&] {
        return u.page->imageSaveMapCover->GetGameObject()->GetRectTransform()->GetSizeDelta();
    };
    // The theme's cover fills the frame and stays so.
    u.page->On_PinchOutMapCover();
    EXPECT_EQ(size().x, 416.0f);
    EXPECT_EQ(size().y, 320.0f);
    u.page->On_PinchInMapCover();
    EXPECT_EQ(size().y, 320.0f);

    // A picked picture starts at its own size, and its scroll content grows with it and is
    // centred.
    u.page->OnMapCoverLoaded(engine::Texture::Create(800, 600));
    EXPECT_EQ(size().x, 800.0f);
    EXPECT_EQ(size().y, 600.0f);
    EXPECT_EQ(u.page->contentSaveMapCover->GetSizeDelta().x, 800.0f);
    EXPECT_EQ(u.page->contentSaveMapCover->GetAnchoredPosition().x, 0.0f);
    u.page->On_PinchInMapCover();
    // One step takes 40 from the height and keeps the 4:3 shape, so the width loses 53.33: 800 by
    // 600 becomes about 746.67 by 560.
    EXPECT_NEAR(size().x, 800.0f - 40.0f * 4.0f / 3.0f, 0.01f);
    EXPECT_EQ(size().y, 560.0f);
    // From 600 down to 320 are seven steps of 40. One is already done, so six of these twenty take
    // effect; the width ends near 426.67, still wider than the frame.
    for (int k = 0; k < 20; ++k)
        u.page->On_PinchInMapCover();
    EXPECT_EQ(size().y, 320.0f) << "seven steps, and no step below the frame";
    EXPECT_NEAR(size().x, 800.0f - 7.0f * 40.0f * 4.0f / 3.0f, 0.01f);
    // Growing stops at the picture's own size, so the surplus steps change nothing.
    for (int k = 0; k < 20; ++k)
        u.page->On_PinchOutMapCover();
    EXPECT_EQ(size().x, 800.0f);
    EXPECT_EQ(size().y, 600.0f);
    EXPECT_EQ(u.page->contentSaveMapCover->GetSizeDelta().y, 600.0f);
}

TEST(UIPageEditorPhoneUpload, TheCoverIsGrabbedFromTheFrameAtEveryScreenSize) {
    const struct {
        int width, height;
        engine::Rect rect;
    } cases[] = {
        {1920, 1080, {396.0f, 326.0f, 412.0f, 316.0f}},
        {2340, 1080, {606.0f, 326.0f, 412.0f, 316.0f}},
        {1280, 720, {264.0f, 217.0f, 274.0f, 210.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const engine::Rect rect = UIPageEditorPhone::GetCoverGrabRect(c.width, c.height);
        // The results are whole pixels, so exact comparison is enough.
        EXPECT_EQ(rect.x, c.rect.x);
        EXPECT_EQ(rect.y, c.rect.y);
        EXPECT_EQ(rect.width, c.rect.width);
        EXPECT_EQ(rect.height, c.rect.height);
    }
}

}  // namespace
}  // namespace twofold
