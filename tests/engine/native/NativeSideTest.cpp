#include "engine/native/NativeSide.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::NativeCall;
using engine::NativeSide;
using twofold::test::TestEngine;

class NativeSideTest : public ::testing::Test {
  protected:
    NativeSideTest() : side(t.Get().System<NativeSide>()) {
        engine::Log::Subscribe([this](engine::LogKind kind, const std::string& line) {
            (kind == engine::LogKind::Info ? infos : warnings).push_back(line);
        });
    }

    TestEngine t;
    NativeSide& side;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
};

TEST_F(NativeSideTest, MessagesFromOtherThreadsArriveOnTheNextFrameInArrivalOrder) {
    std::vector<std::string> received;
    side.SetReceiver("Bridge", [&](const std::string& method, const std::string& text) {
        received.push_back(method + ":" + text);
        // Sent during delivery: waits for the frame after.
        if (text == "0") side.SendMessage("Bridge", "Late", "-");
    });
    std::thread([this] {
        for (int i = 0; i < 3; ++i)
            side.SendMessage("Bridge", "Count", std::to_string(i));
    }).join();
    std::thread([this] { side.SendMessage("Bridge", "Other", "x"); }).join();
    EXPECT_EQ(side.PendingMessages(), 4u);
    EXPECT_TRUE(received.empty()) << "never on the sending thread";

    t.RunFrames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"Count:0", "Count:1", "Count:2", "Other:x"}));
    EXPECT_EQ(side.PendingMessages(), 1u);
    t.RunFrames(1);
    EXPECT_EQ(received.back(), "Late:-");
}

TEST_F(NativeSideTest, AMessageForAnObjectWithoutAReceiverIsDroppedWithoutItsText) {
    side.SetReceiver("Bridge", [](const std::string&, const std::string&) {});
    side.RemoveReceiver("Bridge");
    side.SendMessage("Bridge", "GoogleLoginCallBack", "secret-account-id,Name,https://a/b");
    t.RunFrames(1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Bridge.GoogleLoginCallBack"), std::string::npos);
    for (const auto* lines : {&infos, &warnings}) {
        for (const std::string& line : *lines)
            EXPECT_EQ(line.find("secret-account-id"), std::string::npos) << line;
    }
}

TEST_F(NativeSideTest, TheDesktopStandInsLogEveryCallAndAnswerDefaults) {
    const struct {
        NativeCall call;
        engine::NativeValue answer;
        const char* logged;
    } cases[] = {
        {{"getChannelName", {}, NativeCall::Result::Text}, std::string(), "getChannelName()"},
        {{"IsADReady", {}, NativeCall::Result::Int}, int32_t{0}, "IsADReady()"},
        {{"ShareImgToWX", {std::string("/data/share.png"), int32_t{0}}, NativeCall::Result::None},
         std::monostate{},
         "ShareImgToWX(\"/data/share.png\", 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        infos.clear();
        EXPECT_EQ(side.Bridge().Call(c.call), c.answer);
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_NE(infos[0].find(c.logged), std::string::npos) << infos[0];
    }

    // No push token on a desktop: whoever asks for the ids hears of none.
    bool answered = false;
    side.Push().IdsAvailable([&](const std::string&, const std::optional<std::string>& token) {
        answered = true;
        EXPECT_FALSE(token);
    });
    EXPECT_TRUE(answered);
}

}  // namespace
