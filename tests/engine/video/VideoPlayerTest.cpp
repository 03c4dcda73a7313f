/*
 * Drives a VideoPlayer one engine frame at a time and checks its state and events. Listeners turn
 * each event into a string with the frame number it fell on, so one comparison covers which events
 * came, in what order and when. The video files hold no real video: a ".duration" file beside them
 * gives the length and a picture beside them the image. Most expected numbers follow from a 0.125
 * s frame and a 1 s video, which is eight frames. Prepare and Play raise their events inside the
 * call, while the end comes from running frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Time;
using engine::VideoPlayer;
using twofold::test::TestEngine;

namespace {

// Frame deltas that add up exactly, so events fall on exact frames.
constexpr double FRAME = 0.125;

// Members are built in the order written: the engine must exist before the object and its player
// are made. Listen runs in the constructor body, when `events` is ready too.
struct VideoFixture : ::testing::Test {
    TestEngine t{FRAME};
    GameObject* object = GameObject::Create("video");
    VideoPlayer* player = object->AddComponent<VideoPlayer>();
    std::vector<std::string> events;

    VideoFixture() {
        t.WriteAsset("Video/CG1.mp4", "not really a video");
        t.WriteAsset("Video/CG1.duration", "1.0\n");
        Listen(*player);
    }
    void Listen(VideoPlayer& p) {
        // Makes a listener that records its name and the frame count at the moment of the call,
        // such as "prepared@0".
        auto mark = [this](const char* what) {
            return [this, what](VideoPlayer&) {
                events.push_back(what + std::string("@") + std::to_string(Time::FrameCount()));
            };
        };
        p.prepareCompleted.Add(mark("prepared"));
        p.started.Add(mark("started"));
        p.loopPointReached.Add(mark("end"));
        // Errors carry their message instead of a frame, so tests can match or search the text.
        p.errorReceived.Add([this](VideoPlayer&, const std::string& message) {
            events.push_back("error: " + message);
        });
    }
    // Hands over what was recorded and leaves the list empty, so the next check sees only newer
    // events.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
};

// Collects every log line above plain information while it lives. `lines` stands before `id`
// because the subscribed callback writes to it, and the destructor unsubscribes because that
// callback holds `this`.
struct LogCapture {
    std::vector<std::string> lines;
    int id = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& text) {
        if (kind != engine::LogKind::Info) lines.push_back(text);
    });
    ~LogCapture() { engine::Log::Unsubscribe(id); }
};

}  // namespace

TEST_F(VideoFixture, RaisesItsEventsInOrderOnTheFramesThatReachThem) {
    player->SetUrl("Video/CG1.mp4");
    t.RunFrames(1);
    player->Play();
    // Play on an unprepared player prepares it first, and both events arrive before the call
    // returns, still on frame 1.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"prepared@1", "started@1"}));
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetLength(), 1.0);

    // Unscaled time: a paused game does not hold the video.
    Time::SetTimeScale(0.0f);
    t.RunFrames(7);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.875);
    EXPECT_TRUE(player->IsPlaying());
    t.RunFrames(1);
    // Frames are numbered from 0: one ran before Play, so the eight frames of the video are 1 to
    // 8. The eighth brings the time from 0.875 to 1.0.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end@8"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetTime(), 1.0);
    t.RunFrames(4);
    EXPECT_TRUE(TakeEvents().empty());

    // Played again after the end it starts over, without preparing again.
    player->Play();
    // 1 + 7 + 1 + 4 frames have run, hence 13. No "prepared" comes first, since reaching the end
    // leaves the video open.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started@13"}));
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);
    // Play on a video already playing changes nothing and raises no second "started".
    player->Play();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(VideoFixture, EndsOnTheFrameThatReachesTheLengthWhenFramesAreInexact) {
    // 0.02 s is no exact float: fifty frames sum to just under 1 s.
    t.SetFrameDelta(0.02);
    player->SetUrl("Video/CG1.mp4");
    player->Play();
    t.RunFrames(49);
    EXPECT_TRUE(player->IsPlaying());
    // If the summed time stops a rounding error short of the length, a plain comparison would need
    // one more frame and report "end@50".
    t.RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(TakeEvents().back(), "end@49");
}

TEST_F(VideoFixture, PauseHoldsTheTimeAndPlayGoesOn) {
    player->SetUrl("Video/CG1.mp4");
    player->Prepare();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"prepared@0"}));
    EXPECT_FALSE(player->IsPlaying());
    // Preparing an open video again is silent.
    player->Prepare();
    EXPECT_TRUE(TakeEvents().empty());

    player->Play();
    t.RunFrames(3);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    t.RunFrames(20);
    // Three frames of 0.125 s give 0.375; the twenty paused frames add nothing.
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.375);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started@0"}));

    player->Play();
    // Going on raises "started" again but not "prepared". The frame is 3 + 20 = 23.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started@23"}));
    // From 0.375 four frames reach 0.875, still short of the end; the fifth reaches 1.0 during
    // frame 27.
    t.RunFrames(4);
    EXPECT_TRUE(player->IsPlaying());
    t.RunFrames(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end@27"}));
}

TEST_F(VideoFixture, SeekAndSpeedMoveTheEnd) {
    player->SetTime(0.5);  // not prepared yet: ignored
    player->SetUrl("Video/CG1.mp4");
    player->Play();
    // The early seek is dropped, not kept for when the video opens.
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);

    struct Case {
        double seek;
        double time;
    };
    // A seek is held between 0 and the length. The case of 0.25 comes last because the frames
    // below go on from there.
    for (const Case c : {Case{-3.0, 0.0}, Case{99.0, 1.0}, Case{0.25, 0.25}}) {
        player->SetTime(c.seek);
        EXPECT_DOUBLE_EQ(player->GetTime(), c.time);
    }
    t.RunFrames(2);
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.5);
    // At double speed a frame moves the video 0.25 s: 0.5, 0.75, then 1.0 on the fourth frame,
    // number 3.
    player->SetPlaybackSpeed(2.0f);
    t.RunFrames(1);
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.75);
    t.RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(TakeEvents().back(), "end@3");

    // Speeds outside the range are brought into it, whichever side they miss; only the bounds are
    // checked here.
    for (const float speed : {-1.0f, 40.0f}) {
        player->SetPlaybackSpeed(speed);
        EXPECT_GE(player->GetPlaybackSpeed(), 0.0f);
        EXPECT_LE(player->GetPlaybackSpeed(), VideoPlayer::MAX_PLAYBACK_SPEED);
    }
}

TEST_F(VideoFixture, LoopingRaisesTheLoopPointOnEveryPass) {
    player->SetUrl("Video/CG1.mp4");
    player->SetLooping(true);
    player->Play();
    TakeEvents();
    t.RunFrames(20);
    // Passes cover frames 0 to 7 and 8 to 15. The remaining four frames, 16 to 19, leave the third
    // pass at 0.5.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end@7", "end@15"}));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.5);
}

TEST_F(VideoFixture, StopRewindsAndUnprepares) {
    player->SetUrl("Video/CG1.mp4");
    player->Play();
    t.RunFrames(2);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->GetTime(), 0.0);
    // The length belongs to the open video, so it falls back to 0 with it.
    EXPECT_DOUBLE_EQ(player->GetLength(), 0.0);
    TakeEvents();
    // The chapter-end sequence: stop, prepare, play.
    player->Stop();
    player->Prepare();
    player->Play();
    // Stop closed the video, so it is prepared anew; two frames have run, hence frame 2.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"prepared@2", "started@2"}));

    // Hiding the object stops the video; an inactive player does not start.
    object->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    // The refused Play is silent: neither "started" nor an error.
    EXPECT_TRUE(TakeEvents().empty());
}

// Closing tells that an open video went away, whichever way: once per open video, never for a
// player that had nothing open.
TEST_F(VideoFixture, ClosingIsRaisedOnceForEachVideoThatWasOpen) {
    t.WriteAsset("Video/CG2.mp4", "not really a video");
    std::vector<std::string> closed;
    player->closing.Add([&closed](VideoPlayer& p) {
        // The listener sees the player already unprepared but still with the url of the video that
        // closed, which is why "shut" is expected throughout.
        closed.push_back(p.GetUrl() + (p.IsPrepared() ? " open" : " shut"));
        p.Stop();  // stopping again from the listener raises nothing more
    });
    player->Stop();
    player->SetUrl("Video/CG1.mp4");
    EXPECT_TRUE(closed.empty()) << "nothing was open";

    player->Play();
    t.RunFrames(2);
    player->Stop();
    player->Stop();
    EXPECT_EQ(closed, (std::vector<std::string>{"Video/CG1.mp4 shut"}));

    player->Play();
    // Changing the url closes the open video before the new url is in place, so CG1 is the name
    // recorded.
    player->SetUrl("Video/CG2.mp4");
    player->Play();
    object->SetActive(false);
    // One entry each for the Stop, the change of url and the hiding of the object. The repeated
    // Stop and those made by the listener add none.
    EXPECT_EQ(closed, (std::vector<std::string>{"Video/CG1.mp4 shut", "Video/CG1.mp4 shut",
                                                "Video/CG2.mp4 shut"}));
}

TEST_F(VideoFixture, UnreadableVideosRaiseErrorsAndLogOnce) {
    LogCapture log;
    player->Play();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"error: no video url set"}));

    player->SetUrl("Video/CG9.mp4");
    for (int i = 0; i < 3; ++i)
        player->Play();
    const auto errors = TakeEvents();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("CG9.mp4"), std::string::npos);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    // One line for the missing url and one for CG9, though CG9 raised three errors: every failed
    // Play raises its event, but the same failure is logged once.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("CG9.mp4"), std::string::npos);

    // A sidecar that is no number falls back to the default length, with a warning.
    t.WriteAsset("Video/CG2.mp4", "x");
    t.WriteAsset("Video/CG2.duration", "three seconds");
    player->SetUrl("Video/CG2.mp4");
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetLength(), VideoPlayer::DEFAULT_LENGTH);
    // The third line is the warning about the sidecar.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(VideoFixture, ASidecarLengthIsOnePositiveNumberWithBlanksAround) {
    LogCapture log;
    struct Case {
        const char* text;
        double length;
    };
    // Blanks and an exponent are accepted. A plus sign, zero, a negative number, trailing text, a
    // decimal comma, infinity and a blank text are not, which makes the seven warnings counted
    // below.
    const Case cases[] = {
        {" 2.5\r\n", 2.5},
        {"\t3\n", 3.0},
        {"1e1", 10.0},
        {"+3", VideoPlayer::DEFAULT_LENGTH},
        {"0", VideoPlayer::DEFAULT_LENGTH},
        {"-2", VideoPlayer::DEFAULT_LENGTH},
        {"3 s", VideoPlayer::DEFAULT_LENGTH},
        {"2,5", VideoPlayer::DEFAULT_LENGTH},
        {"inf", VideoPlayer::DEFAULT_LENGTH},
        {"\n", VideoPlayer::DEFAULT_LENGTH},
    };
    // Each case gets its own files, so every bad sidecar is a new one to warn about.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        const std::string name = "Video/Len" + std::to_string(++n);
        t.WriteAsset(name + ".mp4", "x");
        t.WriteAsset(name + ".duration", c.text);
        player->SetUrl(name + ".mp4");
        player->Prepare();
        // A bad sidecar does not stop the video from opening; without this the length below would
        // mean nothing.
        ASSERT_TRUE(player->IsPrepared());
        EXPECT_DOUBLE_EQ(player->GetLength(), c.length);
    }
    // One warning for each sidecar that is not read.
    EXPECT_EQ(log.lines.size(), 7u);
}

TEST_F(VideoFixture, AddressesAndPathsOpenWithTheirPictures) {
    // An address cannot be read ahead: the default length and the dark frame.
    player->SetUrl("https://videos.example/videotip2.mp4");
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetLength(), VideoPlayer::DEFAULT_LENGTH);
    ASSERT_NE(player->GetTexture(), nullptr);
    EXPECT_EQ(player->GetTexture()->GetPixel(0, 0), (engine::Color32{0, 0, 0, 255}));

    // A new url closes the current video.
    player->SetUrl("file://" + (t.AssetsFolder() / "Video/CG1.mp4").string());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetTexture(), nullptr);
    player->Prepare();
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->GetLength(), 1.0);

    // A poster beside the file is the picture.
    engine::Texture poster(2, 2);
    poster.Fill({200, 10, 10, 255});
    const auto png = poster.EncodePng();
    ASSERT_TRUE(png.has_value());
    t.WriteAsset("Video/CG3.mp4", "x");
    // The poster shares the video's name and differs only in its ending. It is written before
    // Prepare, which picks it up.
    t.WriteAsset("Video/CG3.png", std::string(png->begin(), png->end()));
    player->SetUrl((t.AssetsFolder() / "Video/CG3.mp4").string());
    player->Prepare();
    ASSERT_NE(player->GetTexture(), nullptr);
    EXPECT_EQ(player->GetTexture()->Width(), 2);
    EXPECT_EQ(player->GetTexture()->GetPixel(1, 1), (engine::Color32{200, 10, 10, 255}));
}

TEST_F(VideoFixture, ThePictureGoesToTheTargetRawImage) {
    auto* screen = GameObject::CreateUI("screen")->AddComponent<engine::RawImage>();
    player->SetTargetRawImage(screen);
    player->SetUrl("Video/CG1.mp4");
    EXPECT_EQ(screen->GetTexture(), nullptr);
    player->Prepare();
    ASSERT_NE(screen->GetTexture(), nullptr);
    // Player and image hold the very same texture object, not equal ones.
    EXPECT_EQ(screen->GetTexture(), player->GetTexture());
    player->SetUrl("Video/CG3.mp4");
    // Closing clears the image as well. CG3 is never opened here, so the file need not exist.
    EXPECT_EQ(screen->GetTexture(), nullptr);

    // A copy of a tree holding both shows its picture on the copied image.
    screen->GetGameObject()->SetParent(object);
    // The image is now a child of the player's object, so it is copied along, and the copy's
    // target must point to the new image.
    VideoPlayer* copy = engine::Instantiate(player);
    ASSERT_NE(copy->GetTargetRawImage(), nullptr);
    EXPECT_NE(copy->GetTargetRawImage(), screen);
    engine::DestroyImmediate(screen->GetGameObject());
    player->SetUrl("Video/CG1.mp4");
    player->Prepare();  // the target is gone: nothing to show it on
    EXPECT_TRUE(player->IsPrepared());
}

TEST_F(VideoFixture, ListenersMayRemoveThemselvesOrDestroyThePlayer) {
    player->SetUrl("Video/CG1.mp4");
    int calls = 0;
    int id = 0;
    // `id` is captured by reference because Add returns it only after the lambda is made; it is
    // read when the event comes.
    id = player->started.Add([&](VideoPlayer& p) {
        ++calls;
        p.started.Remove(id);
    });
    player->Play();
    player->Pause();
    player->Play();
    // The second Play raises "started" again, but the listener removed itself during the first.
    EXPECT_EQ(calls, 1);

    player->loopPointReached.Add(
        [](VideoPlayer& p) { engine::DestroyImmediate(p.GetGameObject()); });
    t.RunFrames(8);
    // `player` is gone by now, so only the recorded events are read. The fixture's listener was
    // added first and noted the end before the object was destroyed.
    EXPECT_EQ(events.back(), "end@7");

    GameObject* other = GameObject::Create("other");
    VideoPlayer* second = other->AddComponent<VideoPlayer>();
    second->SetUrl("Video/CG1.mp4");
    // Destroys the player between "prepared" and "started", in the middle of its own Play.
    second->prepareCompleted.Add(
        [](VideoPlayer& p) { engine::DestroyImmediate(p.GetGameObject()); });
    second->Play();  // must not touch the destroyed player
    t.RunFrames(1);
}

TEST_F(VideoFixture, CopiesTakeSettingsOnly) {
    player->SetUrl("Video/CG1.mp4");
    player->SetLooping(true);
    player->SetPlaybackSpeed(1.5f);
    player->Play();
    VideoPlayer* copy = engine::Instantiate(player);
    EXPECT_EQ(copy->GetUrl(), "Video/CG1.mp4");
    EXPECT_TRUE(copy->IsLooping());
    EXPECT_FLOAT_EQ(copy->GetPlaybackSpeed(), 1.5f);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_FALSE(copy->IsPrepared());
    // The original has the fixture's listener on this event; listeners stay with it.
    EXPECT_EQ(copy->started.Count(), 0);
}
