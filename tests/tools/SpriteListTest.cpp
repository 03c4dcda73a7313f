/*
 * Checks the sprite list reader on lists held in strings: one good list that mixes styles,
 * pictures and a copy, and a table of bad lists with the exact error for each. Both tests go
 * through Read, which fixes the file name, so the expected messages start with "Scene.txt:".
 * Pictures are compared as text by turning their pixels back into characters.
 */
#include "tools/atlasgen/SpriteList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using atlasgen::ReadSpriteList;
using atlasgen::SpriteList;
using atlasgen::Style;
using engine::Color32;

namespace {

// Wraps the text in a stream; the caller's error string receives the message when the result is
// empty.
std::optional<SpriteList> Read(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return ReadSpriteList(in, "Scene.txt", error);
}

constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 INK{0x1a, 0x14, 0x10, 255};
constexpr Color32 GOLD{0xff, 0xd8, 0x40, 255};
constexpr Color32 PALE{0xff, 0xf0, 0xa0, 0x80};

// The rows of a picture as the palette's characters, for comparing at a glance.
std::string Rows(const atlasgen::Picture& p) {
    std::string out;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Color32 c = p.At(x, y);
            // Colours must match in all four channels, alpha included. Any other colour becomes
            // '?', so a wrong pixel shows up in the compared text.
            out += c == INK ? 'o' : c == GOLD ? 'y' : c == PALE ? 'w' : c == CLEAR ? '.' : '?';
        }
        out += '/';
    }
    return out;
}

TEST(SpriteList, StylesAndPicturesSideBySideSharedAndCopied) {
    std::string error;
    const auto list = Read(R"(# the HUD
thorn 27 27 hazard   # a style, as ever
colour o 1a1410
colour . none
picture key
  y ffd840
  .oo.
  oyyo
end
chip_a_01 27 27 key
chip_a_02 9 6 key
picture key_lit like key
  w fff0a080
  put 1 1 w
end
chip_a_03 27 27 key_lit
)",
                           error);
    // Stops the test here on failure, since the lines below dereference the list; the reader's
    // message is printed.
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->entries.size(), 4u);
    EXPECT_EQ(list->entries[0].style, Style::hazard);
    EXPECT_EQ(list->entries[0].picture, nullptr);
    // A reference into the list, so that the next sprite's picture can be compared by address and
    // the original looked at again after the copy.
    const auto& key = *list->entries[1].picture;
    EXPECT_EQ(list->entries[1].style, Style::picture);
    EXPECT_EQ(Rows(key), ".oo./oyyo/");
    EXPECT_EQ(list->entries[2].picture, &key);  // one picture, two sprites
    EXPECT_EQ(list->entries[2].width, 9);
    // The `put 1 1 w` replaces column 1 of row 1, turning "oyyo" into "owyo"; the row above comes
    // from the original unchanged.
    EXPECT_EQ(Rows(*list->entries[3].picture), ".oo./owyo/");
    EXPECT_EQ(Rows(key), ".oo./oyyo/");  // the copy left its original alone
}

TEST(SpriteList, ABadLineOrPictureNamesItsLineAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"a 27 27\n", "Scene.txt:1: expected `name width height style`"},
        {"\na 0 27 box\n", "Scene.txt:2: size of \"a\" must be 1..1022 px"},
        {"a 2 2 box\na 2 2 box\n", "Scene.txt:2: \"a\" is listed twice"},
        {"a-b 2 2 box\n", "Scene.txt:1: name \"a-b\" may hold only letters, digits and '_'"},
        {"a 2 2 nothing\n", "Scene.txt:1: unknown style or picture \"nothing\""},
        {"colour o 12345g\n", "Scene.txt:1: \"12345g\" is not a colour"},
        {"picture p\n o 000000\n oo\n", "Scene.txt:1: picture \"p\" has no `end`"},
        {"picture p\n o 000000\n oo\n ooo\nend\n",
         "Scene.txt:4: a row of 3 pixels in picture \"p\", whose rows have 2"},
        {"picture p\n o 000000\n oo\n ox\nend\n", "Scene.txt:4: 'x' is no colour of picture \"p\""},
        {"picture p\n o 000000\nend\n", "Scene.txt:3: picture \"p\" has no rows"},
        {"picture p\n o 0000\n", "Scene.txt:2: \"0000\" is not a colour"},
        {"picture box\n", "Scene.txt:1: picture \"box\" is named as a style"},
        {"picture p\no 0\n", "Scene.txt:2: \"0\" is not a colour"},
        {"picture p\n oo\n picture q\n", "Scene.txt:3: picture \"p\" has no `end`"},
        {"end\n", "Scene.txt:1: `end` outside a picture"},
        {"picture q like p\n", "Scene.txt:1: picture \"p\" is not defined above"},
        {"colour o 000000\npicture p\n oo\nend\npicture q like p\n put 1 0 oo\nend\n",
         "Scene.txt:6: `put` reaches outside picture \"q\""},
        {"colour o 000000\npicture p\n oo\nend\npicture q like p\n put 0 0 z\nend\n",
         "Scene.txt:6: 'z' is no colour of picture \"q\""},
        {"colour o 000000\npicture p\n oo\nend\npicture q like p\n oo\nend\n",
         "Scene.txt:6: a copy is changed with `put`, not with rows"},
        {"colour o 000000\npicture p\n oo\n put 0 0 o\nend\n",
         "Scene.txt:4: `put` changes a copy (`picture <name> like <picture>`)"},
        {"colour o 000000\npicture p\n oo\nend\npicture p\n oo\nend\n",
         "Scene.txt:5: picture \"p\" is defined twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        // EXPECT rather than ASSERT, so one failing case doesn't hide the others; the list text is
        // printed to tell which case it was.
        EXPECT_FALSE(Read(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
