/*
 * Writes small assets into a TestEngine's folder and reads them back through its Resources by
 * backslash paths, with and without an extension.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/support/TestEngine.h"

using twofold::test::TestEngine;

TEST(Resources, BackslashPathsWithOrWithoutExtension) {
    TestEngine t;
    t.WriteAsset("Language/Text_English.txt", "Hello\nWorld\n");
    t.WriteAsset("Map/7.json", "seven");
    // Near misses for "Map\\7": the lookup has to pick 7.json, not 7.json.meta or 70.json.
    t.WriteAsset("Map/7.json.meta", "meta");
    t.WriteAsset("Map/70.json", "seventy");
    t.WriteAsset("secret.txt", "outside the folder we ask for");
    auto& r = t.Get().GetResources();
    EXPECT_EQ(r.LoadText("Language\\Text_English").value_or(""), "Hello\nWorld\n");
    EXPECT_EQ(r.LoadText("Map\\7").value_or(""), "seven");
    EXPECT_EQ(r.LoadText("Map\\7.json").value_or(""), "seven");
    EXPECT_EQ(r.LoadText("Map\\70").value_or(""), "seventy");
    auto bytes = r.LoadBytes("Map\\7");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 5u);
    // "Map\\..\\secret" would resolve to the secret.txt written above, so its refusal comes from
    // the "..".
    for (const char* bad : {"Map\\8", "", "Map\\..\\secret", "..\\secret", "/etc/passwd"}) {
        EXPECT_FALSE(r.LoadText(bad)) << bad;
    }
}
