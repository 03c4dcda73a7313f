/*
 * Covers the general command line: run flags, server address, community level, tutorial step and
 * progress file. Each test parses one good argument list, checks the value an absent option leaves
 * behind, then walks a table of bad lists. A bad list must give no options and an error text,
 * which in all but the first test must also name the option at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

using twofold::ParseAppOptions;

TEST(AppOptions, ParsesFlagsAndRejectsBadOnes) {
    std::string error;
    auto o = ParseAppOptions(
        {"--headless", "--frames", "120", "--data-dir", "d", "--screenshot", "out/last.png"},
        &error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->screenshot, "out/last.png");
    auto none = ParseAppOptions({}, &error);
    ASSERT_TRUE(none);
    // -1 means the option was not given. Since "-3" is refused below, a negative count cannot come
    // from the command line.
    EXPECT_EQ(none->frames, -1);
    EXPECT_FALSE(none->headless);
    EXPECT_TRUE(none->screenshot.empty());
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--frames"},
                                                                 {"--frames", "-3"},
                                                                 {"--frames", "x"},
                                                                 {"--frames", "+30"},
                                                                 {"--frames", " 30"},
                                                                 {"--data-dir"},
                                                                 {"--screenshot"},
                                                                 {"--what"}}) {
        // The string is shared by all cases, so without this a message left by the previous case
        // could satisfy the check below.
        error.clear();
        EXPECT_FALSE(ParseAppOptions(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(AppOptions, ServerTakesOnlyAnHttpsGameServerBase) {
    std::string error;
    auto o = ParseAppOptions({"--server", "https://127.0.0.1:8443/prod/", "--server-ca", "ca.pem"},
                             &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->server, "https://127.0.0.1:8443/prod/");
    EXPECT_EQ(o->serverCa, "ca.pem");
    EXPECT_TRUE(ParseAppOptions({}, &error)->server.empty());
    // The first four rows each break one part of the address: the scheme is http, the path lacks
    // /prod/, the scheme is absent, the host is empty. The rest have a missing or empty value.
    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"--server", "http://game.example/prod/"},
                                               {"--server", "https://game.example/"},
                                               {"--server", "game.example/prod/"},
                                               {"--server", "https:///prod/"},
                                               {"--server"},
                                               {"--server-ca"},
                                               {"--server-ca", ""}}) {
        error.clear();
        EXPECT_FALSE(ParseAppOptions(bad, &error)) << bad[0];
        EXPECT_NE(error.find(bad[0]), std::string::npos) << error;
    }
}

TEST(AppOptions, CommunityMapTakesALevelIdAboveZeroInPlaceOfMap) {
    std::string error;
    auto o = ParseAppOptions({"--community-map", "7"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->communityMap, 7);
    // The community level has its own field; mapID keeps its "not given" value, so the two ways to
    // open a level stay distinguishable.
    EXPECT_EQ(o->mapID, -1);
    EXPECT_EQ(ParseAppOptions({}, &error)->communityMap, -1);
    // Here 0 is refused, although --map accepts it. The last row has two values that are valid on
    // their own and fails only because both options are present.
    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"--community-map"},
                                               {"--community-map", "0"},
                                               {"--community-map", "-7"},
                                               {"--community-map", "7x"},
                                               {"--map", "1", "--community-map", "7"}}) {
        error.clear();
        EXPECT_FALSE(ParseAppOptions(bad, &error)) << bad.back();
        // Also holds for the row that begins with --map: the message must still name
        // --community-map.
        EXPECT_NE(error.find("--community-map"), std::string::npos) << error;
    }
}

TEST(AppOptions, TutorialTakesAStepNameWithAMapAndProgressAFile) {
    std::string error;
    auto o =
        ParseAppOptions({"--map", "1", "--tutorial", "PutMemory", "--progress", "p.json"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->tutorial, twofold::TutorialType::PutMemory);
    EXPECT_EQ(o->progressFile, "p.json");
    EXPECT_EQ(ParseAppOptions({}, &error)->tutorial, twofold::TutorialType::Null);
    // Step names are case-sensitive, so "putmemory" fails. "Null" is the value that stands for no
    // tutorial and cannot be asked for by name, and a correct step without --map is refused as
    // well.
    const std::vector<std::vector<std::string>> bad = {
        {"--map", "1", "--tutorial"},
        {"--map", "1", "--tutorial", "putmemory"},
        {"--map", "1", "--tutorial", "Null"},
        {"--tutorial", "PutMemory"},
        {"--progress"},
    };
    for (const auto& args : bad) {
        error.clear();
        EXPECT_FALSE(ParseAppOptions(args, &error)) << args.back();
        // The first argument is not always the faulty one: rows that start with --map must still
        // be blamed on --tutorial.
        const std::string named = args.front() == "--progress" ? "--progress" : "--tutorial";
        EXPECT_NE(error.find(named), std::string::npos) << error;
    }
}
