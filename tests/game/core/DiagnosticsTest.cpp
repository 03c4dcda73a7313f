/*
 * Exercises the on-screen diagnostics against a real test engine: the log mirror, the frame-rate
 * display and the debug lines. The log tests push lines through engine::Log, run frames and then
 * compare three places: the file, the static screen list mLines and the static write queue
 * mWriteTxt. The drawing tests render a frame and measure the bounding box of matching pixels
 * instead of comparing images. Frames advance only when a test asks for them, so what happens
 * before and after a tick can be checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "game/core/DebugHelper.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/look/FPSHelper.h"
#include "game/look/OutLog.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::FPSHelper;
using twofold::OutLog;
using twofold::test::TestEngine;

namespace {

namespace fs = std::filesystem;

// Splits the file at each newline. Text after the last newline gets a marker, so "a\nb" gives "a"
// and "b(no line end)" and a missing final line end fails the comparison. A file that can't be
// read gives the same empty list as an empty one.
std::vector<std::string> FileLines(const fs::path& file) {
    std::vector<std::string> lines;
    const auto text = engine::Files::ReadText(file);
    if (!text) return lines;
    size_t start = 0;
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text->substr(start, end - start));
    if (start < text->size()) lines.push_back(text->substr(start) + "(no line end)");
    return lines;
}

// The development run's "Diagnostics" object after its first frame, over a log file left by
// an earlier run.
class OutLogTest : public ::testing::Test {
  protected:
    // The old line is written before the diagnostics are built, so the tests can tell whether it
    // survives the start of a new run.
    OutLogTest() {
        engine::Files::WriteText(file, "a line of the run before\n");
        twofold::BuildDiagnostics();
        t.RunFrames(1);
    }

    // Must stay above file: members are initialised in declaration order, and file asks the engine
    // for its data folder.
    TestEngine t;
    const fs::path file = t.DataFolder() / "outLog.txt";
};

TEST_F(OutLogTest, ErrorsGoToFileAndScreenOtherLinesToTheFileOnly) {
    EXPECT_TRUE(FileLines(file).empty()) << "each run starts a new file";

    // Registered before the error is logged, so the token must come out as *** in the file, on the
    // screen and in the stack trace.
    engine::Log::AddSecret("hunter2");
    engine::Log::Info("step one");
    engine::Log::Error("login refused for token hunter2");
    engine::Log::Warning("slow answer");
    EXPECT_TRUE(FileLines(file).empty()) << "written by the next tick";
    t.RunFrames(1);
    EXPECT_EQ(FileLines(file),
              (std::vector<std::string>{"step one", "login refused for token ***", "slow answer"}));
    ASSERT_EQ(OutLog::mLines.size(), 2u) << "the error and its stack trace";
    EXPECT_EQ(OutLog::mLines[0], "login refused for token ***");
    EXPECT_FALSE(OutLog::mLines[1].empty());
    EXPECT_EQ(OutLog::mLines[1].find("hunter2"), std::string::npos);
    // A successful write empties the queue; otherwise the next tick would append the same lines
    // again.
    EXPECT_TRUE(OutLog::mWriteTxt.empty());

    // A direct call is masked the same way.
    OutLog::HandleLog("again hunter2", "at hunter2", engine::LogKind::Error);
    // The stack trace is the last screen line, while the queue receives only the message, so
    // traces stay out of the file.
    EXPECT_EQ(OutLog::mLines.back(), "at ***");
    EXPECT_EQ(OutLog::mWriteTxt, (std::vector<std::string>{"again ***"}));
}

TEST_F(OutLogTest, AFailedWriteKeepsTheLinesQueuedInOrder) {
    // A folder where the file should be: every append fails.
    fs::create_directories(file);
    engine::Log::Info("first");
    engine::Log::Info("second");
    // Three ticks mean repeated failed attempts, which must neither drop a line nor queue it
    // twice.
    t.RunFrames(3);
    EXPECT_EQ(OutLog::mWriteTxt, (std::vector<std::string>{"first", "second"}));

    // Removing the empty folder frees the path, so the next append can create the file and write
    // the backlog ahead of the new line.
    fs::remove(file);
    engine::Log::Info("third");
    t.RunFrames(1);
    EXPECT_EQ(FileLines(file), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(OutLog::mWriteTxt.empty());
}

TEST_F(OutLogTest, ASecondMirrorRemovesItselfAndKeepsTheFile) {
    engine::Log::Info("before");
    t.RunFrames(1);
    twofold::BuildDiagnostics();  // the next game scene's
    // Gives the newcomer time to remove itself. Had it restarted the file, "before" would be
    // missing below; had it stayed, "after" could appear twice.
    t.RunFrames(2);
    engine::Log::Info("after");
    t.RunFrames(1);
    EXPECT_EQ(FileLines(file), (std::vector<std::string>{"before", "after"}));
    int mirrors = 0;
    for (GameObject* root : t.Get().Scenes().PersistentScene().Roots())
        mirrors += root->GetComponent<OutLog>() != nullptr;
    EXPECT_EQ(mirrors, 1);
}

// Calls made before an engine exists must leave no trace. Afterwards values are joined with ", ",
// and empty strings still take their place: "", "" and 1 become ", , 1".
TEST(OutLog, ScreenLinesJoinTheirValuesWhileAnEngineRuns) {
    OutLog::AddLog("no engine");
    OutLog::Log("no", "engine");
    EXPECT_TRUE(OutLog::mLines.empty());
    TestEngine t;
    OutLog::Log("jump", 3, -2.5, true, std::string("done"));
    OutLog::Log("", "", 1);
    OutLog::AddLog("plain");
    EXPECT_EQ(OutLog::mLines,
              (std::vector<std::string>{"jump, 3, -2.5, true, done", ", , 1", "plain"}));
}

// Bounding box of the pixels that match `is` in columns [x0, x1) and rows [y0, y1) of the
// frame (row 0 at the top); right < 0 when none does.
struct Box {
    // The starting values are beyond any pixel, so the first match replaces all four through min
    // and max.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};
// The search area is clamped to the frame, so the defaults cover all of it. The limits x1 and y1
// are exclusive but the resulting edges are inclusive: matches at (3, 5) and (7, 4) give left 3,
// right 7, top 4, bottom 5.
template <class Pred>
Box PixelsWhere(const engine::Texture& frame, Pred is, int x0 = 0, int y0 = 0, int x1 = INT_MAX,
                int y1 = INT_MAX) {
    Box box;
    for (int y = std::max(y0, 0); y < std::min(y1, frame.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, frame.Width()); ++x) {
            if (!is(frame.GetPixel(x, y))) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST(FPSHelper, ShowsTheRateOfEachHalfSecondInItsColour) {
    // The rates sit on both sides of each colour change: green to yellow between 40 and 30, yellow
    // to red between 20 and 15.
    const struct {
        int fps;
        const char* colour;
    } cases[] = {{60, "green"}, {40, "green"}, {30, "yellow"}, {20, "yellow"}, {15, "red"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        TestEngine t(1.0 / c.fps);
        t.Get().GetDevice().SetScreenSize(320, 240);
        auto* fps = GameObject::Create("Diagnostics")->AddComponent<FPSHelper>();
        // Long enough for two complete half-second windows, with a little to spare.
        t.RunSeconds(1.1);
        EXPECT_EQ(fps->GetShownFPS(), c.fps);

        t.EnableDrawing();
        t.RunFrames(1);
        const engine::Texture& frame = t.Get().System<engine::Renderer>().Frame();
        const bool isGreen = std::string(c.colour) == "green";
        const bool isRed = std::string(c.colour) == "red";
        const Box box = PixelsWhere(frame, [&](engine::Color32 p) {
            // Yellow needs both channels bright, while green and red each need the other one dim,
            // so a yellow digit can't pass for either.
            const bool g = p.g > 150, r = p.r > 150;
            return p.b < 80 && (isGreen ? g && !r : isRed ? r && !g : r && g);
        });
        // Checked along with the limits below because an empty box has right and bottom at -1,
        // which would satisfy those on its own.
        EXPECT_GE(box.right, 0) << "no " << c.colour << " digits";
        EXPECT_LT(box.bottom, 60) << "in the top-left corner";
        EXPECT_LT(box.right, 200);
    }
}

TEST(FPSHelper, TimeScaleZeroKeepsTheLastRate) {
    TestEngine t(1.0 / 60.0);
    auto* fps = GameObject::Create("Diagnostics")->AddComponent<FPSHelper>();
    t.RunSeconds(1.1);
    ASSERT_EQ(fps->GetShownFPS(), 60);
    engine::Time::SetTimeScale(0.0f);
    // The frame length changes while time stands still, so a rate that kept updating would show up
    // as 10 instead of 60.
    t.SetFrameDelta(1.0 / 10.0);
    t.RunSeconds(3.0);
    EXPECT_EQ(fps->GetShownFPS(), 60);
    engine::Time::SetTimeScale(1.0f);
    t.RunSeconds(1.5);
    EXPECT_EQ(fps->GetShownFPS(), 10);
}

TEST(DebugHelper, BoundsAreDrawnAsARedRectangleOnTheOverlay) {
    TestEngine t;
    t.Get().GetDevice().SetScreenSize(64, 48);
    t.EnableDrawing();
    // Centre (10, 10), size (4, 2): the rectangle from (8, 9) to (12, 11); the points' depth
    // does not matter.
    twofold::DebugHelper::DrawBounds({{10.0f, 10.0f}, {4.0f, 2.0f}});
    twofold::DebugHelper::DrawLine({40.0f, 30.0f, -7.0f}, {50.0f, 30.0f, 3.0f});
    t.RunFrames(1);
    const engine::Texture& frame = t.Get().System<engine::Renderer>().Frame();
    const auto red = [](engine::Color32 p) { return p.r > 150 && p.g < 80 && p.b < 80; };
    // Window y runs up from the bottom row; the frame's rows run down from the top.
    const int h = frame.Height();
    // Only columns below 30 and the lowest 20 rows are searched, which keeps the line out of the
    // box. At a height of 48, y 11 is row 37 and y 9 is row 39.
    const Box rect = PixelsWhere(frame, red, 0, h - 20, 30, h);
    EXPECT_NEAR(rect.left, 8, 1);
    EXPECT_NEAR(rect.right, 12, 1);
    EXPECT_NEAR(rect.top, h - 11, 1);
    EXPECT_NEAR(rect.bottom, h - 9, 1);
    const Box line = PixelsWhere(frame, red, 30, 0);
    EXPECT_NEAR(line.left, 40, 1);
    EXPECT_NEAR(line.right, 50, 1);
    EXPECT_NEAR(line.top, h - 30, 1);
    EXPECT_NEAR(line.bottom, h - 30, 1);

    // Nothing is drawn again before this frame, so any red left would mean that debug lines
    // outlast the frame they were asked for.
    t.RunFrames(1);
    EXPECT_LT(PixelsWhere(t.Get().System<engine::Renderer>().Frame(), red).right, 0)
        << "gone the frame after";
}

}  // namespace
