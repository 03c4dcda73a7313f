// The level's offer pages (rewarded hint, skin trial), the rating prompt and the achievements.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/content/UserInfo.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/UIPageAD.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageShare.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/level_ui/UIPageVideo.h"
#include "game/level_ui/UIPageVideoPad.h"
#include "game/look/AudioController.h"
#include "game/look/VideoPadController.h"
#include "game/online/ADHelper.h"
#include "game/online/AndroidHelper.h"
#include "game/online/GAHelper.h"
#include "game/story/VideoController.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::AchievementController;
using twofold::AchievementType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::test::TestEngine;

// A rewarded-video service whose readiness the test sets; Play answers with a reward.
class FakeVideos final : public twofold::ADHelper::RewardVideoService {
  public:
    // The count is kept through a pointer because the service is handed over to ADHelper and the
    // test keeps no handle on it.
    explicit FakeVideos(bool ready, int* plays) : ready_(ready), plays_(plays) {}
    // Does nothing, so asking for a video never changes the readiness the test chose.
    void Load() override {}
    bool IsReady() const override { return ready_; }
    // Reports the reward inside the call, with no video in between. The pages act on it a frame or
    // more later, so tests run frames after the click.
    void Play() override {
        ++*plays_;
        twofold::ADHelper::HandleRewardBasedVideoRewarded();
    }

  private:
    bool ready_;
    int* plays_;
};

// Map 30 in the game scene as the game builds it, playing, with numbered English texts.
struct Level {
    // Prepares data only. The scene is opened by Open, which leaves room for a test to install a
    // video service, edition flags, settings or owned skins before the pages are built.
    Level() {
        twofold::test::ResetGameProcessState();
        twofold::test::WriteNumberedEnglish(t);
        GameData::Load();
        GameData::languageIndex = 0;
    }
    // Separate from the constructor also because ASSERT macros return from the function and so
    // need one returning void. A failed ASSERT leaves Open only; the calling test goes on.
    void Open(int mapID = 30) {
        const twofold::MapData map = twofold::test::FloorLevel(mapID, 1);
        twofold::test::OpenGameScene(t, map, 3);
        root = twofold::UIRoot::GetInstance();
        ASSERT_NE(root, nullptr);
    }
    // Calls the button's click handler directly after checking that the button is active with all
    // its parents. It does not test whether something else lies over the button. As in Open, a
    // failed ASSERT ends only this helper.
    static void Click(twofold::UIPage* page, const char* name) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << name << " is not in view";
        button->OnPointerClick({});
    }
    // Reads the page's own flag and ignores its parents.
    static bool IsOpen(const twofold::UIPage* page) { return page->GetGameObject()->ActiveSelf(); }

    // The first member, so the engine outlives root, which is only borrowed from the scene.
    TestEngine t;
    twofold::UIRoot* root = nullptr;
};

// ---- the rewarded hint page ----

TEST(UIPageADTest, OnlyAReadyVideoCanBeWatchedAndEveryWayOutLetsPlayGoOn) {
    for (const bool isReady : {false, true}) {
        SCOPED_TRACE(isReady ? "a video is ready" : "no video");
        Level level;
        int plays = 0;
        // Installed before Open, so the service is in place when the page is built and shown.
        twofold::ADHelper::SetService(std::make_unique<FakeVideos>(isReady, &plays));
        level.Open();
        twofold::UIPageAD* page = level.root->GetPage<twofold::UIPageAD>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Level::IsOpen(page));

        // Showing the page stops time; each way out below has to set the scale back to 1.
        page->Show();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_EQ(page->IsReadyLook(), isReady);
        // The button's picture carries a material exactly while no video is ready, so null means
        // the normal look.
        EXPECT_EQ(page->imageAD->GetMaterial() != nullptr, !isReady) << "grey while not ready";
        level.t.RunFrames(2);

        Level::Click(page, "ButtonAD");
        level.t.RunFrames(1);  // the video starts on the main thread's next turn
        EXPECT_EQ(plays, isReady ? 1 : 0);
        EXPECT_EQ(Level::IsOpen(page), !isReady) << "a grey button neither plays nor closes";
        // With a ready video the reward has already closed the page. Without one the grey button
        // did nothing, so the close button is the way out.
        if (!isReady) {
            Level::Click(page, "ButtonClose");
            EXPECT_FALSE(Level::IsOpen(page));
        }
        level.t.RunFrames(1);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(UIPageADTest, AVideoThatBecomesReadyLightsTheShowingHintPage) {
    // Ready as soon as it is asked for.
    class LateVideos final : public twofold::ADHelper::RewardVideoService {
      public:
        // Readiness follows from the first Load, so IsReady is false until somebody asks for a
        // video.
        void Load() override { isLoaded = true; }
        bool IsReady() const override { return isLoaded; }
        void Play() override {}
        bool isLoaded = false;
    };
    Level level;
    twofold::ADHelper::SetService(std::make_unique<LateVideos>());
    level.Open();
    twofold::UIPageAD* page = level.root->GetPage<twofold::UIPageAD>();
    page->Show();
    EXPECT_FALSE(page->IsReadyLook()) << "nothing was ready when the page opened";
    // One frame is enough for the open page to notice the change; it is neither closed nor shown
    // again.
    level.t.RunFrames(1);
    EXPECT_TRUE(page->IsReadyLook());
    EXPECT_EQ(page->imageAD->GetMaterial(), nullptr);
}

// ---- the skin-trial page ----

TEST(UIPageUGCADTest, OwnedSkinsAreDroppedOnlyWhileMoreCandidatesThanSlotsRemain) {
    struct Case {
        std::vector<int> owned;
        std::vector<int> offered;  // sorted
    };
    // There are five candidates, skins 1 to 5. With 1, 2 and 3 owned and three slots, dropping 1
    // leaves four and dropping 2 leaves three, so 3 stays although it is owned. With 2 owned and
    // four slots, one drop is enough.
    const Case cases[] = {
        {{}, {1, 2, 3, 4, 5}},
        {{1, 2, 3}, {3, 4, 5}},  // skin 3 stays: three candidates for three slots
        {{2}, {1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned.size());
        Level level;
        // Assigned after the constructor, whose reset would otherwise come later and could undo
        // it, and before the page is built.
        twofold::UIPageSendGiftAndShop::mySkin = c.owned;
        level.Open();
        twofold::UIPageUGCAD* page = level.root->GetPage<twofold::UIPageUGCAD>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Level::IsOpen(page));
        // The expected list also sets the number of slots: three expected skins mean a page with
        // three slots.
        const int slots = static_cast<int>(c.offered.size());
        // Pictures and texts are cut to the same length because both are addressed by slot.
        // RefreshSkins must run afterwards to deal the skins out again for the new number of
        // slots.
        page->imageSkins.resize(static_cast<size_t>(slots));
        page->textSkins.resize(static_cast<size_t>(slots));
        page->RefreshSkins();
        std::vector<int> shown;
        for (int slot = 0; slot < slots; ++slot) {
            shown.push_back(page->GetSlotSkin(slot));
            EXPECT_EQ(page->textSkins[static_cast<size_t>(slot)]->GetText(),
                      std::to_string(shown.back()));
        }
        // The order of the skins over the slots is not part of the rule, so both lists are
        // compared sorted.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.offered);
    }
}

TEST(UIPageUGCADTest, ARewardForASlotPutsItsSkinOnAsATrialAndPlayWaitsForTheClose) {
    Level level;
    int plays = 0;
    twofold::ADHelper::SetService(std::make_unique<FakeVideos>(true, &plays));
    level.Open();
    twofold::UIPageScene* scene = level.root->GetPage<twofold::UIPageScene>();
    twofold::UIPageUGCAD* page = level.root->GetPage<twofold::UIPageUGCAD>();
    ASSERT_TRUE(scene && page);
    // Kept to show later that the trial changes only indexOfPlayer and leaves the player's real
    // skin alone.
    const int realSkin = GameData::indexOfRealPlayer;
    scene->ShowUIPageUGCAD();
    // Button names count from 1 and skinIndex from 0, so ButtonSkin2 selects slot 1.
    Level::Click(page, "ButtonSkin2");
    EXPECT_EQ(page->skinIndex, 1);
    level.t.RunFrames(3);  // the video and its reward are handled on the main thread
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the level stays still behind the page";
    EXPECT_EQ(GameData::indexOfPlayer, page->GetSlotSkin(1));
    EXPECT_TRUE(GameData::isTempPlayer);
    EXPECT_EQ(GameData::indexOfRealPlayer, realSkin) << "a trial, not a purchase";

    // Unlike the hint page, this one stays open after the reward, and time runs again only once it
    // is closed.
    Level::Click(page, "ButtonClose");
    EXPECT_FALSE(Level::IsOpen(page));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// ---- the walkthrough-video pages ----

int CountOf(const std::vector<std::string>& events, const std::string& prefix) {
    // Matches the beginning of the event, so whatever follows the name does not matter.
    return static_cast<int>(std::count_if(
        events.begin(), events.end(), [&](const std::string& e) { return e.starts_with(prefix); }));
}

TEST(UIPageVideoPadTest, TheLevelsVideoStreamsFromTheServerAndResumesWhenOpenedAgain) {
    // Map 1 takes the branch without a video, map 2 the one with a video that is left and resumed.
    for (const int mapID : {1, 2}) {
        SCOPED_TRACE(mapID);
        Level level;
        twofold::test::NativeDoubles doubles(level.t.Get());
        // The domestic edition's server.
        GameSetting::IS_ANDROID_GP_VERSION = false;
        GameSetting::IS_IOS_IN_VERSION = true;
        // A base without a trailing slash: the address joined from it further down is
        // Video/videotip2.mp4.
        level.t.Get().Settings().SetString(twofold::UIPageVideoPad::VIDEO_URL_KEY, "Video");
        level.t.WriteAsset("Video/videotip2.mp4", "not really a video");
        level.t.WriteAsset("Video/videotip2.duration", "30.0\n");
        level.Open(mapID);
        twofold::UIPageVideoPad* page = level.root->GetPage<twofold::UIPageVideoPad>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Level::IsOpen(page));
        // Opening the page both stops time and mutes the sound, and the end of the loop checks
        // that both are undone.
        level.root->ShowUiPageVideoPad();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(twofold::AudioController::GetInstance()->GetIsMute());
        EXPECT_TRUE(page->goVideoTipPropsIcon->ActiveSelf()) << "the first levels show the icon";
        EXPECT_EQ(page->textVideoTipPropsCount->GetText(), "line 675");

        Level::Click(page, "ButtonVideoTip");
        engine::GameObject* pad = page->imageVideoTipPad->GetGameObject();
        // Nothing opened over the menu here, so the menu's own button closes the page. In the
        // other branch the pad's close button closes the whole page.
        if (mapID == 1) {
            EXPECT_FALSE(pad->ActiveSelf()) << "the first level has no video";
            EXPECT_TRUE(page->curURI.empty());
            Level::Click(page, "ButtonCloseTipsMenu");
        } else {
            ASSERT_TRUE(pad->ActiveSelf());
            EXPECT_EQ(page->curURI, "Video/videotip2.mp4");
            engine::VideoPlayer* player = page->videoController->_mediaPlayer.Get();
            level.t.RunFrames(1);
            EXPECT_TRUE(player->IsPlaying());
            // A position inside the 30 seconds written above, and far enough from 0 to tell a
            // resumed video from a restarted one.
            player->SetTime(12.0);
            Level::Click(page, "ButtonCloseVideoTipPad");
            EXPECT_FALSE(player->IsPlaying());
            twofold::GAHelper::SendEvent("another event");  // so a repeat would not be merged

            // The second visit starts at the menu again while the same player keeps its position.
            level.root->ShowUiPageVideoPad();
            EXPECT_FALSE(pad->ActiveSelf()) << "the menu comes first";
            Level::Click(page, "ButtonVideoTip");
            EXPECT_TRUE(player->IsPlaying()) << "resumed";
            EXPECT_NEAR(player->GetTime(), 12.0, 0.1) << "where it was left";
            // The video was opened twice but is reported once: resuming does not count as another
            // viewing.
            EXPECT_EQ(CountOf(doubles.analytics->events, "WatchGuideVideo"), 1);
            Level::Click(page, "ButtonCloseVideoTipPad");
        }
        EXPECT_FALSE(Level::IsOpen(page));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(twofold::AudioController::GetInstance()->GetIsMute());
    }
}

TEST(UIPageVideoPadTest, TheForeignEditionsVideosLieInTheirOwnFolder) {
    // No scene is opened: GetVideoUrl is static and needs only the setting and the edition flag.
    TestEngine t;
    t.Get().Settings().SetString(twofold::UIPageVideoPad::VIDEO_URL_FOREIGN_KEY,
                                 "https://videos.example/");
    // This flag chooses the foreign base and adds a videotip folder, which the domestic address in
    // the test above does not have. The base ends in a slash here, and the result must not contain
    // a second one.
    GameSetting::IS_ANDROID_GP_VERSION = true;
    EXPECT_EQ(twofold::UIPageVideoPad::GetVideoUrl(14),
              "https://videos.example/videotip/videotip14.mp4");
}

TEST(UIPageVideoPadTest, TheHintButtonGivesTheHintWithItsEventUnlessAdsAreSkipped) {
    for (const bool isSkipAD : {false, true}) {
        SCOPED_TRACE(isSkipAD);
        Level level;
        twofold::test::NativeDoubles doubles(level.t.Get());
        // Set after the constructor's reset and before Open, so the scene is built under the
        // chosen mode.
        GameSetting::IS_SKIP_AD = isSkipAD;
        level.Open(12);
        twofold::UIPageVideoPad* page = level.root->GetPage<twofold::UIPageVideoPad>();
        level.root->ShowUiPageVideoPad();
        // Map 12 is past the first levels, so the text takes the place of the icon that map 2
        // still shows.
        EXPECT_FALSE(page->goVideoTipPropsIcon->ActiveSelf());
        EXPECT_TRUE(page->textUnLockVideoTip->ActiveSelf());
        // The count is compared before and after the click, so the test does not depend on where
        // it starts.
        const int hints = level.root->GetPage<twofold::UIPageScene>()->GetADTipShows();
        Level::Click(page, "ButtonADTip");
        EXPECT_EQ(level.root->GetPage<twofold::UIPageScene>()->GetADTipShows(), hints + 1);
        // The hint itself is given in both modes; only the analytics event depends on the flag.
        EXPECT_EQ(CountOf(doubles.analytics->events, "Level0206RFinish"), isSkipAD ? 0 : 1);
        EXPECT_FALSE(Level::IsOpen(page));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(UIPageVideoTest, AChapterVideoThatCannotPlayEndsOnTheNextFrameAndItsLinesFollow) {
    Level level;
    level.Open(12);
    twofold::UIPageVideo* page = level.root->GetPage<twofold::UIPageVideo>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Level::IsOpen(page));
    twofold::VideoController* videos = twofold::VideoController::GetInstance();
    // The missing file is not noticed inside the call: the page opens and the controller reports
    // playing, and the frames that follow bring both to an end.
    videos->PlayVideo(1);  // no such file in this test's assets
    EXPECT_TRUE(Level::IsOpen(page));
    EXPECT_TRUE(videos->IsPlaying());
    level.t.RunFrames(2);
    EXPECT_FALSE(Level::IsOpen(page));
    EXPECT_FALSE(videos->IsPlaying());
    // A failed video must still hand over to its text, or the story would stop here.
    EXPECT_TRUE(level.root->GetPage<twofold::UIPageScene>()->IsMaskTextRunning())
        << "video 1's lines follow";
}

// ---- the share page ----

TEST(UIPageShareTest, TheCaptureIsASquareOfTheCardsHeightAtTheScreensCentre) {
    struct Case {
        int width, height;
        twofold::ShareCaptureSquare square;
    };
    // The side is three quarters of the screen's height, and the square is centred both ways. For
    // 1280 x 720 the side is 540, startX is (1280 - 540) / 2 = 370 and startY is (720 - 540) / 2 =
    // 90. For 2960 x 1440 the side is 1080, with 940 and 180.
    const Case cases[] = {
        {2340, 1080, {765, 135, 810}},
        {1280, 720, {370, 90, 540}},
        {2960, 1440, {940, 180, 1080}},  // a tall screen: the whole card, not 810 of it
        {1920, 1080, {555, 135, 810}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const twofold::ShareCaptureSquare square =
            twofold::UIPageShare::GetCaptureSquare(c.width, c.height);
        EXPECT_EQ(square.startX, c.square.startX);
        EXPECT_EQ(square.startY, c.square.startY);
        EXPECT_EQ(square.side, c.square.side);
    }
}

TEST(UIPageShareTest, TheResultCardIsWrittenAsASquarePictureAndHandedOverOnlyWhenWritten) {
    Level level;
    twofold::test::NativeDoubles doubles(level.t.Get());
    // Platform, screen size, drawing and bridge are all set up before the scene opens. The picture
    // is taken from the drawn frame, so drawing has to be enabled.
    level.t.Get().GetDevice().SetPlatform(engine::Device::PlatformKind::Android);
    level.t.Get().GetDevice().SetScreenSize(1280, 720);
    level.t.EnableDrawing();
    ASSERT_NE(twofold::AndroidHelper::CreateBridgeObject(), nullptr);
    twofold::UserInfo::uid = 4711;
    level.Open();
    twofold::UIPageShare* page = level.root->GetPage<twofold::UIPageShare>();
    ASSERT_NE(page, nullptr);
    const std::filesystem::path file = level.t.Get().DataFolder() / "share.png";
    // The bridge's share calls only: the build's video readiness is asked on its own.
    const auto shares = [&doubles] {
        // Compared as a whole list later, so a second share call would fail the test as surely as
        // a missing one.
        std::vector<std::string> calls;
        for (const std::string& call : doubles.bridge->Described())
            if (call.rfind("Share", 0) == 0) calls.push_back(call);
        return calls;
    };

    // Without a card type a channel does nothing.
    page->ShowShareChanelMenu(twofold::ShareType::NULL_);
    // The click is accepted, but with no card chosen there is nothing to capture, so no file may
    // appear even after the frames in which a capture would be made.
    Level::Click(page, "BtnWXShare");
    level.t.RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(file));

    page->ShowShareChanelMenu(twofold::ShareType::GAME_UGCSTAGE);
    level.t.RunSeconds(0.5);
    Level::Click(page, "BtnWXShare");
    // The card is visible only between the click and the capture; two frames later it is hidden
    // again while the page stays open.
    EXPECT_TRUE(page->imageShareGameBG->GetGameObject()->ActiveSelf()) << "drawn for the capture";
    EXPECT_EQ(page->textPlayerID_Game->GetText(), "4711");
    EXPECT_EQ(page->textDeathCount->GetText(), "失败:0次");
    level.t.RunFrames(2);
    EXPECT_FALSE(page->imageShareGameBG->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Level::IsOpen(page)) << "sharing keeps the page";
    const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadBytes(file);
    // The size is checked first because the next line reads the byte at index 25.
    ASSERT_TRUE(bytes.has_value() && bytes->size() > 26);
    // In a PNG the signature takes 8 bytes, the header chunk's length and type 8, width and height
    // 8 and the bit depth 1, so index 25 holds the colour type, where 2 means RGB.
    EXPECT_EQ((*bytes)[25], 2) << "an RGB picture without alpha";
    const auto picture = engine::Texture::Decode(*bytes);
    ASSERT_NE(picture, nullptr);
    // 540 is three quarters of the 720-pixel screen height, the same square GetCaptureSquare
    // gives.
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 540);
    EXPECT_EQ(shares(), std::vector<std::string>{"ShareImgToWX(\"" + file.string() + "\", 0)"});

    // A picture that cannot be written is not shared as if it were.
    doubles.bridge->Clear();
    std::filesystem::remove(file);
    // A folder with something in it now has the picture's name, so writing the file fails on
    // whatever system runs the test.
    std::filesystem::create_directories(file / "in the way");
    Level::Click(page, "BtnQQShare");
    level.t.RunFrames(2);
    EXPECT_TRUE(shares().empty());
}

// ---- the rating prompt ----

TEST(UIPageRateTest, StarsAreKeptAndOnlyAGoodRatingAsksTheStore) {
    Level level;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = true;
    // The store's address is a setting, so the test supplies its own and can recognise it in the
    // opened list.
    engine::Engine::Current().Settings().SetString(twofold::UIPageRate::STORE_REVIEW_URL_KEY,
                                                   "https://store.example/review");
    std::vector<std::string> opened;
    // Records the address in place of a browser and answers true, as for a page that did open.
    engine::Engine::Current().GetDevice().SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    level.Open();
    twofold::UIPageRate* page = level.root->GetPage<twofold::UIPageRate>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCurStarCount(), 5);

    level.root->ShowUIRate();
    EXPECT_EQ(page->textTitleSize->GetFontSize(), twofold::UIPageRate::TITLE_SIZE_OTHER);
    // The rate button is a plain face captioned with its language line, not a labelled picture.
    EXPECT_EQ(page->textRateButton->GetText(), "line 68");
    EXPECT_EQ(page->textTitleSize->GetText(), "line 914") << "the question over the stars";
    engine::Button* rate = page->GetButton("ButtonRate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->GetGameObject()->GetComponent<engine::Image>()->GetSprite()->name, "btn_green");
    // The choice is made and the page closed without rating; the next opening must still show two
    // stars, not the initial five.
    Level::Click(page, "ButtonStar2");
    Level::Click(page, "ButtonCloseRate");
    level.root->ShowUIRate();
    EXPECT_EQ(page->GetCurStarCount(), 2);
    // Stars are lit through their alpha: with two chosen, indexes 0 and 1 are opaque and 2 to 4
    // are transparent.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(page->imageStars[static_cast<size_t>(i)]->GetColor().a,
                        i < 2 ? 1.0f : 0.0f);

    // Three and four stars are tried on either side of the limit. Both close the page, but only
    // four reach the store.
    Level::Click(page, "ButtonStar3");
    Level::Click(page, "ButtonRate");
    EXPECT_FALSE(Level::IsOpen(page));
    EXPECT_TRUE(opened.empty()) << "three stars only close the page";

    level.root->ShowUIRate();
    Level::Click(page, "ButtonStar4");
    Level::Click(page, "ButtonRate");
    EXPECT_FALSE(Level::IsOpen(page));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/review"});
}

TEST(DeviceUrlTest, OnlyHttpsPagesAreOpened) {
    TestEngine t;
    std::vector<std::string> opened;
    engine::Device& device = t.Get().GetDevice();
    device.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Refused in turn: an empty address, two other schemes, and the right scheme with nothing
    // after it.
    EXPECT_FALSE(device.OpenUrl(""));
    EXPECT_FALSE(device.OpenUrl("http://store.example/review"));
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(device.OpenUrl("https://"));
    // What follows the scheme is not interpreted: the semicolon and the word after it reach the
    // opener unchanged, in a single string.
    EXPECT_TRUE(device.OpenUrl("https://store.example/review;reboot"));
    // The list holds just the accepted address, so the refused ones never got as far as the
    // opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/review;reboot"});
}

// ---- achievements ----

TEST(AchievementControllerTest, EachAchievementIsToastedAndSavedOnce) {
    Level level;
    level.Open();
    twofold::UIPageAchievement* toast = level.root->GetPage<twofold::UIPageAchievement>();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(Level::IsOpen(toast));

    AchievementController::GetAchievement(AchievementType::StoryMode_FinishThirdLevel);
    EXPECT_TRUE(Level::IsOpen(toast));
    // The icon's name counts from 1 while the saved flags count from 0: cj_icon3 here belongs to
    // index 2 checked below.
    EXPECT_EQ(toast->imageIcon->GetSprite()->name, "cj_icon3");
    EXPECT_EQ(toast->textAchiecementName->GetText(), "line 310");
    engine::RectTransform* panel = toast->GetImageBG()->GetGameObject()->GetRectTransform();
    // After one second the panel has slid in; three seconds later it is back at its hidden height.
    level.t.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, twofold::UIPageAchievement::SHOWN_Y);
    level.t.RunSeconds(3.0);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, twofold::UIPageAchievement::HIDDEN_Y);

    // Saved with the progress; a second grant shows nothing.
    GameData::isAchievemented = {};
    // The flags were cleared in memory just before, so a true value can only come from what the
    // grant saved.
    GameData::LoadIsAchievemented();
    EXPECT_TRUE(GameData::isAchievemented[2]);
    AchievementController::GetAchievement(AchievementType::StoryMode_FinishThirdLevel);
    // The same wait after which the first grant stood at SHOWN_Y. The panel still at HIDDEN_Y
    // shows that no second toast started.
    level.t.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, twofold::UIPageAchievement::HIDDEN_Y);
}

TEST(AchievementControllerTest, LoginCatchUpGrantsTheStoryAchievementsTheProgressEarns) {
    struct Case {
        const char* name;
        int curLevel;
        bool isFinishAllLevel;
        bool isGetTrueEnding;
        // Indexes into isAchievemented, in ascending order.
        std::vector<int> granted;
    };
    // The grants add up with the progress: level 12 earns indexes 0 to 4 and level 25 adds 5 and
    // 6. The endings exclude each other: the normal one gives 8, the true one gives 9 without 8.
    const Case cases[] = {
        {"nothing played", 0, false, false, {}},
        {"level 1", 1, false, false, {0, 1}},
        {"level 12", 12, false, false, {0, 1, 2, 3, 4}},
        {"level 25", 25, false, false, {0, 1, 2, 3, 4, 5, 6}},
        {"normal ending", 32, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"true ending", 32, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from cleared flags; otherwise the grants of the previous case would
        // still be there. No scene is opened, so the catch-up has to work without a toast page.
        twofold::test::ResetGameProcessState();
        TestEngine t;
        GameData::curLevel = c.curLevel;
        GameData::isFinishAllLevel = c.isFinishAllLevel;
        GameData::isGetTrueEnding = c.isGetTrueEnding;
        AchievementController::CheckUGCUpdatePlayer();
        // Collected by rising index, so the list can be compared with the expected one without
        // sorting.
        std::vector<int> granted;
        for (int i = 0; i < GameData::ACHIEVEMENT_COUNT; ++i)
            if (GameData::isAchievemented[static_cast<size_t>(i)]) granted.push_back(i);
        EXPECT_EQ(granted, c.granted);
    }
    // Without the online mode nothing is ever recorded.
    twofold::test::ResetGameProcessState();
    TestEngine t;
    // Set after the reset, which could otherwise change it back.
    GameSetting::IS_UGC_VERSION = false;
    // Progress that would earn at least the seven achievements of the level 25 case, so an empty
    // result is due to the flag.
    GameData::curLevel = 30;
    AchievementController::CheckUGCUpdatePlayer();
    // The direct grant is tried as well as the catch-up, since both ways must respect the flag.
    AchievementController::GetAchievement(AchievementType::UGC_SendGift);
    for (bool isGranted : GameData::isAchievemented)
        EXPECT_FALSE(isGranted);
}

}  // namespace
