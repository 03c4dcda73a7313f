/*
 * Drives the video controller inside a test engine and checks what surrounds a playing video: the
 * video page, the music, the target frame rate and the text lines that follow. The scene tests
 * build a VideoScene, which writes stand-alone asset files, opens a level page on a map and then
 * looks up the controller and the page. A test calls PlayVideo() and steps engine time up to and
 * past the written length, so its bounds are counted in simulated seconds. The last two tests
 * create controllers directly, to check the shared instance and the generated placeholder files.
 */
#include "game/story/VideoController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageVideo.h"
#include "game/look/AudioController.h"
#include "game/look/MusicType.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using twofold::AudioController;
using twofold::MusicType;
using twofold::UIPageScene;
using twofold::UIPageVideo;
using twofold::UIRoot;
using twofold::VideoController;
using twofold::test::TestEngine;

namespace {

// The game scene's pages on map `mapID`, with numbered text lines and the chapter videos in
// its assets, each lasting `seconds`.
struct VideoScene {
    // The strings and files are in place before the page opens, and the controller is looked up
    // after it, because GetInstance() gives null until a controller has been created.
    explicit VideoScene(int mapID, double seconds = 2.0) {
        twofold::GameString::isLoaded = true;
        twofold::GameString::GameStrings_English = std::vector<std::string>(200, "line");
        for (int i = 0; i < VideoController::VIDEO_COUNT; ++i) {
            // Files count from 1 and indexes from 0: index 0 is Video/CG1, index 9 is Video/CG10.
            const std::string stem = "Video/CG" + std::to_string(i + 1);
            t.WriteAsset(stem + ".mp4", "not really a video");
            // The length of a video is given by this side file; 2.0 is written as "2.000000" and a
            // newline.
            t.WriteAsset(stem + ".duration", std::to_string(seconds) + "\n");
        }
        page = twofold::test::OpenLevelPage(t);
        twofold::test::ShowMapId(page, mapID, 0);
        videos = VideoController::GetInstance();
        video = UIRoot::GetInstance()->GetUIPageVideo();
        // Give-ups are recognised by the wording of the warning, so changing that text in the
        // controller leaves skips at 0.
        warnings = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& text) {
            if (kind == engine::LogKind::Warning && text.find("going on without it") != text.npos)
                ++skips;
        });
        t.RunFrames(1);
    }
    // The handler holds a pointer to this scene, so it has to go before the scene does.
    ~VideoScene() { engine::Log::Unsubscribe(warnings); }
    std::optional<MusicType> Music() const { return AudioController::GetInstance()->GetCurMusic(); }

    TestEngine t;
    UIPageScene* page = nullptr;
    VideoController* videos = nullptr;
    UIPageVideo* video = nullptr;
    // The id that Unsubscribe() needs, not a number of warnings.
    int warnings = 0;
    int skips = 0;  // videos given up with a warning
};

TEST(VideoControllerTest, AVideoPlaysToItsEndAloneThenItsLinesFollow) {
    VideoScene s(3);
    ASSERT_NE(s.videos, nullptr);
    ASSERT_NE(s.video, nullptr);
    // A known rate to start from, so that the change to -1 during the video and the return to 60
    // after it can both be seen.
    engine::Time::SetTargetFrameRate(60);

    // Names of no video start nothing.
    for (int index : {-1, 10}) {
        s.videos->PlayVideo(index);
        EXPECT_TRUE(s.videos->IsCanPlay()) << index;
    }
    EXPECT_TRUE(s.videos->GetPlayedVideos().empty());
    EXPECT_FALSE(s.video->IsShowing());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);

    // Two calls in one frame: the first plays.
    s.videos->PlayVideo(3);
    // This request is dropped, not queued: the list stays {3}, and video 1 does not start when
    // video 3 ends.
    s.videos->PlayVideo(1);
    EXPECT_EQ(s.videos->GetPlayedVideos(), std::vector<int>{3});
    EXPECT_EQ(s.videos->GetPreVideoIndex(), 3);
    EXPECT_EQ(s.Music(), MusicType::veido4);
    EXPECT_TRUE(s.video->IsShowing());
    EXPECT_NE(s.video->videoDisplay->GetTexture(), nullptr) << "the video's picture is shown";
    EXPECT_EQ(engine::Time::TargetFrameRate(), -1);

    // 1.9 s is just short of the 2.0 s length; the 0.2 s further down make it 2.1 s, so the end
    // falls between the two groups of checks.
    s.t.RunSeconds(1.9);
    EXPECT_TRUE(s.videos->IsPlayingVideo());
    EXPECT_TRUE(s.video->IsShowing());
    EXPECT_EQ(s.page->GetIndexOfMaskText(), -1);

    s.t.RunSeconds(0.2);
    EXPECT_FALSE(s.videos->IsPlayingVideo());
    EXPECT_FALSE(s.video->IsShowing());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(s.page->GetIndexOfMaskText(), 161);
    EXPECT_TRUE(s.page->IsMaskTextRunning());
    EXPECT_EQ(s.skips, 0);

    // The next one may start.
    s.videos->PlayVideo(1);
    EXPECT_EQ(s.videos->GetPlayedVideos(), (std::vector<int>{3, 1}));
}

TEST(VideoControllerTest, EachVideoHasItsMusicAndItsLinesAndAtHomeTheOutsideMusic) {
    const int home = twofold::MapDataUtils::GetHomeMapID();
    const struct {
        int mapID;
        int index;
        int firstLine;  // -1: none
        MusicType after;
    } cases[] = {
        {3, 0, 147, MusicType::veido1},           {3, 1, 151, MusicType::veido2},
        {3, 2, 156, MusicType::veido3},           {3, 4, 165, MusicType::veido5},
        {3, 6, 176, MusicType::veido7},           {3, 7, 179, MusicType::veido8},
        {3, 8, 182, MusicType::veido9},           {3, 9, 184, MusicType::veido10},
        {home, 0, -1, MusicType::outside_scene0}, {home, 4, -1, MusicType::outside_scene0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.mapID) + ", video " + std::to_string(c.index));
        VideoScene s(c.mapID, 0.5);
        s.videos->PlayVideo(c.index);
        // Relies on the veido values being consecutive: index 4 gives veido1 + 4, which is veido5.
        EXPECT_EQ(s.Music(), static_cast<MusicType>(static_cast<int>(MusicType::veido1) + c.index));
        s.t.RunSeconds(0.6);
        EXPECT_FALSE(s.videos->IsPlayingVideo());
        EXPECT_EQ(s.page->GetIndexOfMaskText(), c.firstLine);
        EXPECT_EQ(s.Music(), c.after);
        EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "at home too";
    }
}

// A video that cannot be played, or never shows a playing frame, is given up with one warning
// and what follows it runs; a paused game does not hold the wait.
TEST(VideoControllerTest, AVideoThatNeverPlaysIsGivenUpAndItsLinesStillFollow) {
    // The two times bracket the moment of giving up: a player that never starts must still be
    // waiting after 4.9 s and be done by 5.1 s.
    const struct {
        const char* what;
        double waitsAtLeast;  // s
        double endsWithin;    // s
    } cases[] = {
        {"missing file", 0.0, 0.05},
        {"never starts", 4.9, 5.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VideoScene s(12);
        // Must be the player of the index passed to PlayVideo() below.
        engine::VideoPlayer* player = s.videos->videoPlayers[1].Get();
        ASSERT_NE(player, nullptr);
        if (c.waitsAtLeast == 0.0) {
            player->SetUrl("Video/none.mp4");
        } else {
            // Its holder under an inactive parent: shown, it still never plays.
            engine::GameObject* shelf = engine::GameObject::Create("Shelf");
            shelf->SetActive(false);
            player->GetGameObject()->SetParent(shelf);
        }
        // Scaled time stands still from here on, so a wait measured in it would never end.
        engine::Time::SetTimeScale(0.0f);
        s.videos->PlayVideo(1);
        if (c.waitsAtLeast > 0.0) {
            s.t.RunSeconds(c.waitsAtLeast);
            EXPECT_TRUE(s.video->IsShowing());
            EXPECT_TRUE(s.videos->IsPlayingVideo());
            EXPECT_FALSE(s.videos->IsCanPlay());
        }
        s.t.RunSeconds(c.endsWithin - c.waitsAtLeast);
        EXPECT_FALSE(s.video->IsShowing());
        EXPECT_TRUE(s.videos->IsCanPlay());
        EXPECT_EQ(s.page->GetIndexOfMaskText(), 151);
        // Longer than the wait of about 5 s, so giving up the same video a second time would raise
        // the count to 2.
        s.t.RunSeconds(6.0);
        EXPECT_EQ(s.skips, 1);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(VideoControllerTest, TheSceneControllerIsTheLastOneMadeAndNoneOnceItIsGone) {
    TestEngine t;
    EXPECT_EQ(VideoController::GetInstance(), nullptr);
    VideoController* first = VideoController::CreatController(nullptr, nullptr);
    EXPECT_EQ(VideoController::GetInstance(), first);
    VideoController* second = VideoController::CreatController(nullptr, nullptr);
    EXPECT_EQ(VideoController::GetInstance(), second);
    // Destroying the newest controller does not bring the earlier one back as the instance,
    // although that one still exists and its players can be read below.
    engine::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(VideoController::GetInstance(), nullptr);
    EXPECT_EQ(first->videoPlayers[9]->GetUrl(), "Video/CG10.mp4");
}

// The placeholders the build generates: each of the ten plays 2 s over its own still.
TEST(VideoControllerAssets, EveryVideoHasItsPlaceholderOfTwoSecondsWithAStill) {
#ifdef TWOFOLD_VIDEO_ASSETS_DIR
    TestEngine t;
    // Without the recursive option this copies the files directly in the directory and leaves out
    // its subdirectories.
    std::filesystem::copy(TWOFOLD_VIDEO_ASSETS_DIR, t.AssetsFolder() / "Video");
    VideoController* videos = VideoController::CreatController(nullptr, nullptr);
    for (int i = 0; i < VideoController::VIDEO_COUNT; ++i) {
        SCOPED_TRACE(i);
        engine::VideoPlayer* player = videos->videoPlayers[static_cast<std::size_t>(i)].Get();
        // No frame runs before the checks, so preparing has to be complete when this call returns.
        player->Prepare();
        ASSERT_TRUE(player->IsPrepared());
        EXPECT_DOUBLE_EQ(player->GetLength(), 2.0);
        ASSERT_NE(player->GetTexture(), nullptr);
        EXPECT_GT(player->GetTexture()->Width(), 16) << "a still, not the missing picture's frame";
    }
#else
    GTEST_SKIP() << "the build does not generate the placeholder videos";
#endif
}

}  // namespace
