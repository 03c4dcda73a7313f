/*
 * Checks the options meant for development: opening a map, replaying input, dumping, developer
 * keys and diagnostics. Each test passes an argument list to ParseAppOptions, then reads either
 * the filled options or the error text, and compares the usage text with the flags it must
 * mention.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

using twofold::ParseAppOptions;

TEST(AppOptionsDev, ParsesTheDevelopmentEntryPoints) {
    std::string error;
    const auto o =
        ParseAppOptions({"--map", "12", "--input", "run/in.txt", "--dump", "out.json"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->mapID, 12);
    EXPECT_EQ(o->inputFile, "run/in.txt");
    EXPECT_EQ(o->dumpFile, "out.json");
    // Map 0 is a valid request, which is why an absent option is reported as -1 and not as 0.
    const auto zero = ParseAppOptions({"--map", "0"}, &error);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->mapID, 0);
    const auto none = ParseAppOptions({}, &error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->mapID, -1);
    EXPECT_TRUE(none->inputFile.empty());
    EXPECT_TRUE(none->dumpFile.empty());
    EXPECT_FALSE(none->dev) << "the players' game has no developers' keys";
    const auto dev = ParseAppOptions({"--dev"}, &error);
    ASSERT_TRUE(dev) << error;
    EXPECT_TRUE(dev->dev);
    const std::string usage = twofold::AppUsage();
    for (const char* flag : {"--map ID", "--input FILE", "--dump FILE", "--dev"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
    EXPECT_NE(usage.find("with --dev also Right Alt flip world"), std::string::npos);
}

TEST(AppOptionsDev, BadValuesNameTheirOption) {
    struct Case {
        std::vector<std::string> args;
        const char* option;
    };
    // The number must fill the whole value: " 1" and "+1" would pass a plain strtol, and "1.5" and
    // "1 " would pass one that ignores the rest. 4294967296 is 2^32, which cut to 32 bits would
    // become 0, a valid map.
    for (const Case& c :
         {Case{{"--map"}, "--map"}, Case{{"--map", "-1"}, "--map"}, Case{{"--map", "x"}, "--map"},
          Case{{"--map", "1.5"}, "--map"}, Case{{"--map", "4294967296"}, "--map"},
          Case{{"--map", ""}, "--map"}, Case{{"--map", " 1"}, "--map"},
          Case{{"--map", "+1"}, "--map"}, Case{{"--map", "1 "}, "--map"},
          Case{{"--input"}, "--input"}, Case{{"--input", ""}, "--input"},
          Case{{"--dump"}, "--dump"}, Case{{"--dump", ""}, "--dump"}}) {
        // Labels a failure with the value where there is one, otherwise with the option.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
        std::string error;
        EXPECT_FALSE(ParseAppOptions(c.args, &error));
        EXPECT_NE(error.find(c.option), std::string::npos) << error;
    }
}

TEST(AppOptionsDev, DiagnosticsAreAskedForAndHonouredOutsideReleaseBuilds) {
    std::string error;
    const auto on = ParseAppOptions({"--headless", "--diagnostics", "--map", "1"}, &error);
    ASSERT_TRUE(on) << error;
    EXPECT_TRUE(on->diagnostics);
    EXPECT_FALSE(ParseAppOptions({}, &error)->diagnostics);
#ifdef NDEBUG
    // Parsing accepts --diagnostics in both kinds of build, as the checks above run in each; only
    // this switch depends on NDEBUG.
    EXPECT_FALSE(twofold::AreDevelopmentOptionsOn());
#else
    EXPECT_TRUE(twofold::AreDevelopmentOptionsOn());
#endif
    const std::string usage = twofold::AppUsage();
    EXPECT_NE(usage.find("--diagnostics"), std::string::npos);
    // The searched text includes the line break and the indentation, so wrapping the usage text
    // differently fails here.
    EXPECT_NE(usage.find("release\n                     build ignores it"), std::string::npos)
        << usage;
}
