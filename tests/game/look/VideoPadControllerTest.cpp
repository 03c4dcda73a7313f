/*
 * Runs the video pad over a real player with placeholder files and checks speed, seek slider and
 * icon. The fixture builds the pad and runs one frame; after that a test presses the pad's buttons
 * or moves the slider, and runs frames of an eighth of a second to move the video on. The pad and
 * its player act on each other in both directions, so the tests watch both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "game/look/VideoPadController.h"
#include "tests/support/TestEngine.h"

using twofold::VideoPadController;
using twofold::test::TestEngine;

namespace {

// Frames that add up exactly; the walkthrough video lasts 1 s.
constexpr double FRAME = 0.125;
constexpr const char* VIDEO = "Video/videotip5.mp4";

// The game scene's pad over the engine's player, after its first frame, with a 1 s local video.
class VideoPadTest : public ::testing::Test {
  protected:
    // The icons and videos are written before the pad is created, so they are there when it looks
    // for them. The .duration file beside the video gives its length, as the .mp4 itself holds
    // only text.
    VideoPadTest() {
        for (const char* icon : {"video_play", "video_pause"})
            t.WriteSpritePng("UIPhone", icon, 2, 2, {255, 255, 255, 255});
        t.WriteAsset(VIDEO, "not really a video");
        t.WriteAsset("Video/videotip5.duration", "1.0\n");
        t.WriteAsset("Video/videotip6.mp4", "not really a video");
        pad = VideoPadController::CreatPad(engine::GameObject::CreateUI("UIPageVideoPad"));
        player = pad->_mediaPlayer.Get();
        slider = pad->_videoSeekSlider.Get();
        // Counts completed openings, which is how a test can tell a video that was opened again
        // from one that simply went on.
        player->prepareCompleted.Add([this](engine::VideoPlayer&) { ++prepares; });
        t.RunFrames(1);
    }
    // Gives "(none)" for a missing sprite, so a test can tell an icon that was left alone from one
    // that was set.
    std::string Icon() const {
        const auto& sprite = pad->imagePlayOrPause->GetSprite();
        return sprite ? sprite->name : "(none)";
    }

    TestEngine t{FRAME};
    VideoPadController* pad = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::Slider* slider = nullptr;
    int prepares = 0;
};

// Each press moves the speed by 0.5 and holds it within 0.5 and 2. From 0.75 a step down would
// give 0.25 and stops at 0.5; from 1.75 a step up would give 2.25 and stops at 2.
TEST_F(VideoPadTest, RateStepsByHalvesBetweenHalfAndDouble) {
    const struct {
        float start;
        const char* presses;
        std::vector<float> rates;
    } cases[] = {
        {1.0f, "LL", {0.5f, 0.5f}}, {1.0f, "RRR", {1.5f, 2.0f, 2.0f}},        {0.75f, "L", {0.5f}},
        {1.75f, "R", {2.0f}},       {2.0f, "LLLR", {1.5f, 1.0f, 0.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.presses);
        // The cases share one player, so each sets its own starting speed first.
        player->SetPlaybackSpeed(c.start);
        std::vector<float> rates;
        for (const char* p = c.presses; *p; ++p) {
            if (*p == 'L') {
                pad->OnClickLeft();
            } else {
                pad->OnClickRight();
            }
            rates.push_back(player->GetPlaybackSpeed());
        }
        EXPECT_EQ(rates, c.rates);
    }
}

TEST_F(VideoPadTest, TheSameAddressIsNotOpenedAgain) {
    pad->Init(VIDEO);
    EXPECT_TRUE(player->IsPlaying()) << "opened with automatic start";
    EXPECT_EQ(Icon(), "video_pause");
    t.RunFrames(2);
    pad->Init(VIDEO);
    EXPECT_EQ(prepares, 1);
    // Two frames of 0.125 s give 0.25 s; opening the video again would have put the time back to 0
    // and the count up to 2.
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.25) << "the video goes on where it was";

    pad->Init("Video/videotip6.mp4");
    EXPECT_EQ(prepares, 2);
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);
}

TEST_F(VideoPadTest, TheSliderFollowsToTheEndAndThePlayIconShowsThere) {
    pad->Init(VIDEO);
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) {
        t.RunFrames(1);
        values.push_back(slider->GetValue());
    }
    // After frame n the slider stands at n * 0.125, and the eighth frame reaches 1. The floats can
    // be compared exactly because eighths have an exact binary form.
    EXPECT_EQ(values,
              (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Icon(), "video_play");
    EXPECT_DOUBLE_EQ(player->GetTime(), 1.0) << "the pad's own writes never seek";

    // Played again after the end it starts over.
    pad->OnClickPlayOrPause();
    EXPECT_EQ(Icon(), "video_pause");
    t.RunFrames(1);
    // One frame after the restart the slider shows 0.125, so the time began again at 0 and not at
    // the end.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.125f);
}

TEST_F(VideoPadTest, PlayPauseFollowsThePlayerAndAClosedVideoShowsPlay) {
    pad->Init(VIDEO);
    t.RunFrames(2);
    pad->OnClickPlayOrPause();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Icon(), "video_play");
    t.RunFrames(3);
    // Three frames pass while paused, and the time stays at the 0.25 s reached before.
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.25);
    pad->OnClickPlayOrPause();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Icon(), "video_pause");

    player->Stop();  // the pad's close button
    // The player is stopped directly and no frame runs, so the pad must hear of it from the player
    // itself.
    EXPECT_EQ(Icon(), "video_play");
}

TEST_F(VideoPadTest, APlayerThatCannotPlayChangesNothingNotEvenTheIcon) {
    // Clears the icon first, so that a write by the pad, even of the icon it already had, would
    // show up as a name.
    pad->imagePlayOrPause->SetSprite(nullptr);
    pad->OnClickPlayOrPause();  // no video at all
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Icon(), "(none)");

    player->SetUrl("Video/missing.mp4");
    pad->OnClickPlayOrPause();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Icon(), "(none)");

    player->SetUrl(VIDEO);
    // This time the address is good, and the inactive object alone keeps the player from starting.
    player->GetGameObject()->SetActive(false);
    pad->OnClickPlayOrPause();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Icon(), "(none)");
}

TEST_F(VideoPadTest, WithoutMediaTheSliderIsLeftAlone) {
    // 0.4 is a mark that no position of this video at a frame's end would produce, so a write by
    // the pad would be seen.
    slider->SetValue(0.4f);
    t.RunFrames(3);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.4f) << "nothing open";
    player->SetUrl("Video/missing.mp4");
    player->Prepare();
    t.RunFrames(3);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.4f) << "nothing could be opened";
}

TEST_F(VideoPadTest, OnlyTheUsersMovesSeek) {
    pad->Init(VIDEO);
    t.RunFrames(2);
    // A value set from outside the pad counts as the user's move: 0.75 of a 1 s video seeks to
    // 0.75 s at once, without a frame in between. The next frame then adds 0.125 to both.
    slider->SetValue(0.75f);  // a drag
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.75);
    EXPECT_EQ(Icon(), "video_pause");
    t.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.875f);
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.875);

    slider->SetValue(1.0f);  // dragged to the end
    // Reaching the end by a drag changes the icon in the same call, just as playing to the end
    // does.
    EXPECT_EQ(Icon(), "video_play");
    EXPECT_DOUBLE_EQ(player->GetTime(), 1.0);
}

}  // namespace
