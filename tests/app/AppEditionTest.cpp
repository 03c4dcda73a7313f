/*
 * Follows an edition name from the command line through ParseAppOptions into ApplyEdition, which
 * switches the static GameSetting flags. The refusal paths are checked by their message text, so
 * rewording those messages or the usage text means changing these tests too.
 */
#include "app/AppEdition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "game/content/GameSetting.h"
#include "tests/support/ProcessState.h"

namespace {

using twofold::GameSetting;

TEST(AppEdition, EachNameRunsAsExactlyItsEdition) {
    const struct Case {
        const char* name;
        bool* flag;
    } cases[] = {
        {"korst", &GameSetting::IS_ANDROID_VESSIMORA_VERSION},
        {"rivpod", &GameSetting::IS_ANDROID_RIVPOD_VERSION},
        {"iosin", &GameSetting::IS_IOS_IN_VERSION},
        {"iosout", &GameSetting::IS_IOS_OUT_VERSION},
        {"gp", &GameSetting::IS_ANDROID_GP_VERSION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto options = twofold::ParseAppOptions({"--edition", c.name}, &error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->edition, c.name);
        ASSERT_TRUE(twofold::ApplyEdition(options->edition));
        // Every flag is compared, not just the expected one. Nothing is reset between the cases,
        // so applying "rivpod" must also clear the flag that "korst" set before it.
        for (const Case& other : cases)
            EXPECT_EQ(*other.flag, other.flag == c.flag) << other.name;
    }
    // Returns the flags to their starting state, in which the GP flag is on. The refused name
    // below must leave exactly that state behind.
    twofold::test::ResetGameProcessState();
    EXPECT_FALSE(twofold::ApplyEdition("Rivpod")) << "names are lower case";
    EXPECT_TRUE(GameSetting::IS_ANDROID_GP_VERSION) << "an unknown name changes nothing";
    EXPECT_FALSE(GameSetting::IS_ANDROID_RIVPOD_VERSION);
    const auto none = twofold::ParseAppOptions({}, nullptr);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->edition.empty()) << "the build's own edition";
}

TEST(AppEdition, AnUnknownNameAndAReleaseBuildAreRefusedSayingWhy) {
    // A missing value, an unknown name and an empty value must all give the same message, the one
    // that lists the accepted names.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--edition"}, {"--edition", "android"}, {"--edition", ""}}) {
        std::string error;
        EXPECT_FALSE(twofold::ParseAppOptions(args, &error));
        EXPECT_NE(error.find("--edition needs one of korst|rivpod|iosin|iosout|gp"),
                  std::string::npos)
            << error;
    }
    const std::string rivpod = "rivpod";
    // An empty string means the edition is allowed; with false as second argument the text names
    // the release build as the reason.
    EXPECT_EQ(twofold::EditionRefusal(&rivpod, true), "");
    EXPECT_NE(twofold::EditionRefusal(&rivpod, false).find("a release build"), std::string::npos);
    EXPECT_NE(twofold::AppUsage().find("--edition korst|rivpod|iosin|iosout|gp"),
              std::string::npos);
}

}  // namespace
