/*
 * Exercises the static Log through its outputs: subscribed listeners, stderr and a mirror file.
 * The fixture resets Log around a test, and Capture stores what a listener hears in received_, so
 * a test logs first and then compares received_, the captured stderr or the file's bytes. The
 * mirror is stopped before its file is read. The last test checks the call stack text through a
 * helper function.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogKind;

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes that run side by side out of one
        // another's folder.
        folder_ = fs::temp_directory_path() /
                  ("twofold-log-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Listeners made by Capture hold a pointer to this fixture, so Log is reset before gtest
        // destroys it.
        Log::ResetForTests();
        fs::remove_all(folder_);
    }

    int Capture() {
        return Log::Subscribe(
            [this](LogKind kind, const std::string& text) { received_.emplace_back(kind, text); });
    }

    static std::string ReadAll(const fs::path& file) {
        // Binary mode leaves line ends untouched, so the comparisons are byte for byte.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder_;
    std::vector<std::pair<LogKind, std::string>> received_;
};

TEST_F(LogTest, SubscriberGetsKindAndText) {
    Capture();
    Log::Info("loaded level 3");
    Log::Warning("texture missing");
    Log::Error("save failed");
    const std::vector<std::pair<LogKind, std::string>> expected = {
        {LogKind::Info, "loaded level 3"},
        {LogKind::Warning, "texture missing"},
        {LogKind::Error, "save failed"},
    };
    EXPECT_EQ(received_, expected);
}

TEST_F(LogTest, SecretIsRedactedInEverySink) {
    // SetUp makes folder_ but not "logs", so MirrorToFile has to create the parent folder itself.
    const fs::path mirror = folder_ / "logs" / "game.log";
    ASSERT_TRUE(Log::MirrorToFile(mirror));
    Capture();
    Log::AddSecret("hunter2");

    ::testing::internal::CaptureStderr();
    Log::Warning("login with hunter2 failed; hunter2 again");
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log::StopMirror();

    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].second, "login with *** failed; *** again");
    EXPECT_EQ(err, "[Warning] login with *** failed; *** again\n");
    EXPECT_EQ(ReadAll(mirror), "[Warning] login with *** failed; *** again\n");
}

TEST_F(LogTest, RedactionLeavesNoFragmentOfOverlappingSecrets) {
    Capture();
    Log::AddSecret("abcd");
    Log::AddSecret("cdef");
    Log::AddSecret("");  // must not blank everything
    // "abcd" and "cdef" share "cd" in "abcdef", and the covered ranges merge into one "***".
    // Replacing one secret after the other would leave "ef" or "ab" readable.
    Log::Error("xabcdefx abcd cdef");
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].second, "x***x *** ***");

    Log::RemoveSecret("abcd");
    Log::Error("abcd");
    EXPECT_EQ(received_.back().second, "abcd");
}

TEST_F(LogTest, MirrorWritesOneUtf8LinePerMessageUntilStopped) {
    const fs::path mirror = folder_ / "game.log";
    ASSERT_TRUE(Log::MirrorToFile(mirror));
    // The line break is written as a backslash and an n, so one message stays one line.
    Log::Info("two\nlines");
    ::testing::internal::CaptureStderr();
    // 0xFF is never valid in UTF-8 and becomes U+FFFD, the bytes EF BF BD, while the valid pair C3
    // A9 passes unchanged.
    Log::Error("bad byte \xFF here, caf\xC3\xA9 ok");
    ::testing::internal::GetCapturedStderr();
    Log::StopMirror();
    Log::Info("after stop");

    EXPECT_EQ(ReadAll(mirror),
              "[Info] two\\nlines\n"
              "[Error] bad byte \xEF\xBF\xBD here, caf\xC3\xA9 ok\n");

    // Reopening appends rather than truncating.
    ASSERT_TRUE(Log::MirrorToFile(mirror));
    Log::Info("again");
    Log::StopMirror();
    EXPECT_TRUE(ReadAll(mirror).ends_with("ok\n[Info] again\n"));
}

TEST_F(LogTest, InfoReachesStderrOnlyWhenEchoed) {
    ::testing::internal::CaptureStderr();
    Log::Info("quiet");
    Log::SetEchoInfo(true);
    Log::Info("loud");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Info] loud\n");
}

TEST_F(LogTest, UnsubscribedListenersAreNotCalled) {
    const int first = Capture();
    int secondCalls = 0;
    int second = 0;
    // The first listener removes the second during the message it is delivering.
    Log::Unsubscribe(first);
    // Captures second by reference, since its id is assigned a line later. This listener is called
    // before the second one, and a removal counts at once, so secondCalls stays 0 even for "one".
    Log::Subscribe([&](LogKind, const std::string&) { Log::Unsubscribe(second); });
    second = Log::Subscribe([&](LogKind, const std::string&) { ++secondCalls; });

    Log::Info("one");
    Log::Info("two");
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(LogTest, ListenerMayLogAndUnsubscribeItself) {
    std::vector<std::string> seen;
    int id = 0;
    id = Log::Subscribe([&](LogKind, const std::string& text) {
        seen.push_back(text);
        // The listener leaves before it logs; were it still subscribed, "from listener" would call
        // it again without end.
        Log::Unsubscribe(id);
        Log::Info("from listener");
    });
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

TEST_F(LogTest, MirrorToUnopenableFileFails) {
    // A folder cannot be opened as a file.
    EXPECT_FALSE(Log::MirrorToFile(folder_));
}

}  // namespace

namespace {

// Kept out of line, so that it is a frame of its own.
[[gnu::noinline]] std::string StackFromHere(int skip) {
    std::string stack = Log::CallStack(skip);
    // Work after the call keeps the compiler from making it a tail call, which would drop this
    // frame from the stack.
    asm volatile("" ::: "memory");
    return stack;
}

TEST_F(LogTest, CallStackNamesTheCallersFramesOnOneLine) {
    const std::string stack = StackFromHere(0);
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.find('\n'), std::string::npos);
    EXPECT_NE(stack.find("twofold_tests"), std::string::npos) << stack;
    EXPECT_EQ(stack.find('/'), std::string::npos) << "no folder of this machine: " << stack;
    const auto frames = [](const std::string& s) {
        size_t n = 1;
        for (size_t at = s.find(" <- "); at != std::string::npos; at = s.find(" <- ", at + 1))
            ++n;
        return n;
    };
    // Both calls start from this test body at the same depth, so a skip of 2 has to remove exactly
    // two frames: 12 would become 10.
    EXPECT_EQ(frames(StackFromHere(2)), frames(stack) - 2);
}

}  // namespace
