/*
 * Checks how the build configuration is read from its JSON asset and how its list of picture hosts
 * decides which addresses may be loaded. Each test writes Config/BuildConfig.json into a fresh
 * test engine and then asks for the shared instance, so the asset and any log subscription have to
 * be in place before GetInstance. A value of the wrong form is expected to end up empty with a
 * warning, which is why the tests look at the log as well as the fields. The hosts that were
 * accepted are then used through NetworkController.
 */
#include "game/online/BuildConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "game/online/NetworkController.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

#ifndef TWOFOLD_BUILD_CONFIG_FILE
#error "TWOFOLD_BUILD_CONFIG_FILE names the shipped build configuration"
#endif

namespace {

using twofold::BuildConfig;
using twofold::NetworkController;
using twofold::test::TestEngine;

TEST(BuildConfigTest, TheShippedFileHoldsEveryValueInItsForm) {
    TestEngine t;
    const auto text = engine::Files::ReadText(TWOFOLD_BUILD_CONFIG_FILE);
    ASSERT_TRUE(text);
    t.WriteAsset("Config/BuildConfig.json", *text);
    int warnings = 0;
    engine::Log::Subscribe([&warnings](engine::LogKind kind, const std::string&) {
        warnings += kind == engine::LogKind::Warning ? 1 : 0;
    });
    const BuildConfig& config = *BuildConfig::GetInstance();
    EXPECT_EQ(warnings, 0);
    // Just the form is checked, 9 characters here and 6 for the tokens, so the shipped values can
    // change without touching the test.
    EXPECT_EQ(config.codeId_CSJ.size(), 9u);
    for (const std::string* token :
         {&config.threeDayToken, &config.threeDayUserToken, &config.level3Token,
          &config.shareFBToken, &config.shareFBUserToken})
        EXPECT_EQ(token->size(), 6u);
    EXPECT_TRUE(engine::Device::IsUuid(config.pushAppId));
    EXPECT_FALSE(config.pictureHosts.empty());
}

TEST(BuildConfigTest, AValueNotOfItsFormIsLeftEmptyWithAWarningNamingItsKey) {
    const struct {
        const char* what;
        const char* json;
        // The text looked for in the warning. The quotes belong to it, so the warning has to quote
        // the key; the last case has no key, as the whole document is refused.
        const char* key;
    } cases[] = {
        {"slot id of 8 digits", R"({"adSlotCodeId": "12345678"})", R"("adSlotCodeId")"},
        {"slot id as a number", R"({"adSlotCodeId": 123456789})", R"("adSlotCodeId")"},
        {"token in capitals", R"({"attributionTokens": {"level3": "ABCDEF"}})", R"("level3")"},
        {"token of 7", R"({"attributionTokens": {"threeDay": "abcdefg"}})", R"("threeDay")"},
        {"app id no UUID", R"({"pushAppId": "not-a-uuid"})", R"("pushAppId")"},
        {"no JSON object", "[1, 2]", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine t;
        t.WriteAsset("Config/BuildConfig.json", c.json);
        std::vector<std::string> warnings;
        engine::Log::Subscribe([&warnings](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Warning) warnings.push_back(line);
        });
        // Has to come before GetInstance: an instance kept from the case before would still hold
        // what that case's file gave.
        BuildConfig::OnDestroyed();
        const BuildConfig& config = *BuildConfig::GetInstance();
        // Each file sets at most one value, so all four fields must be empty in every case: the
        // faulty one was refused and the others were absent.
        EXPECT_TRUE(config.codeId_CSJ.empty());
        EXPECT_TRUE(config.level3Token.empty());
        EXPECT_TRUE(config.threeDayToken.empty());
        EXPECT_TRUE(config.pushAppId.empty());
        int naming = 0;
        for (const std::string& line : warnings)
            naming += line.find(c.key) != std::string::npos ? 1 : 0;
        EXPECT_EQ(naming, 1);
    }
}

TEST(BuildConfigTest, PicturesComeFromTheGameServerAndTheListedHostsOnly) {
    TestEngine t;
    t.WriteAsset("Config/BuildConfig.json",
                 R"({"pictureHosts": ["CDN.Example", "bad host/x", "10.0.0.8"]})");
    twofold::test::ServerDouble server;  // the game server is game.test
    // One entry is put in lower case, the one with a space and a slash is dropped, and the plain
    // IP address stays; a bad entry does not spoil the rest.
    EXPECT_EQ(BuildConfig::GetInstance()->pictureHosts,
              (std::vector<std::string>{"cdn.example", "10.0.0.8"}));
    // The host has to match as a whole, so neither a longer name that begins with a listed host
    // nor a path containing one will do. Upper case and a port make no difference, but the scheme
    // must be https.
    const struct {
        const char* url;
        bool isAllowed;
    } cases[] = {
        {"https://game.test/files/head.png", true},
        {"https://cdn.example/a.png", true},
        {"https://CDN.example:8443/a.png", true},
        {"https://10.0.0.8/a.png", true},
        {"https://cdn.example.evil.example/a.png", false},
        {"https://evil.example/cdn.example/a.png", false},
        {"http://cdn.example/a.png", false},
        {"https://bad host/x", false},
        {"ftp://game.test/a.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkController::IsPictureAddressAllowed(c.url), c.isAllowed) << c.url;
}

}  // namespace
