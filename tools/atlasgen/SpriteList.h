#pragma once

// The sprite list atlasgen reads: one sprite a line, `name width height look`, in sprite pixels;
// '#' starts a comment. The look is a drawing style (see Style) or a picture of the list:
//
//   colour o 1a1410          a colour every picture below may use (`rrggbb` or `rrggbbaa`, or
//                            `none`: clear)
//   picture key              a picture: its own colours, then its rows, top first, one
//     y ffd840               character a pixel, all as wide as the first
//     ..oo.
//     .oyyo
//   end
//   picture key_lit like key a copy of `key` with other colours and pixels: `put X Y chars`
//     y fff0a0               writes chars from column X of row Y (0, 0 is the top-left)
//     put 2 1 y
//   end
//
// A picture is drawn stretched (nearest pixel) over each sprite that names it; several sprites
// may name one picture, defined anywhere in the list (a copy's original comes above the copy).
// `colour`, `picture`, `end` and `put` start no sprite line.

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace atlasgen {

enum class Style {
    ground,
    stone,
    wall,
    box,
    ledge,
    player,
    portal,
    pickup,
    success,
    door,
    effect,
    hazard,
    switch_,
    mech,
    water,
    zone,
    plant,
    deco,
    creature,
    button,
    panel,
    sky,
    cloud,
    building,
    star,
    debris,
    spinner,
    digit,
    blank,
    picture,  // drawn from the entry's picture
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;  // row by row, top first

    engine::Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

struct Entry {
    std::string name;
    int width = 0;
    int height = 0;
    Style style = Style::blank;
    const Picture* picture = nullptr;  // for Style::picture; owned by the SpriteList
    int x = 0;                         // sheet position, top-left
    int y = 0;
};

struct SpriteList {
    std::vector<Entry> entries;
    std::map<std::string, Picture, std::less<>> pictures;

    SpriteList() = default;
    SpriteList(const SpriteList&) = delete;  // entries point into pictures
    SpriteList& operator=(const SpriteList&) = delete;
    SpriteList(SpriteList&&) = default;
    SpriteList& operator=(SpriteList&&) = default;
};

// The largest side of a sprite or a picture, in pixels.
constexpr int MAX_SIDE = 1022;

// The list read from `in`, or nothing with `error` set to "file:line: reason" for the first
// problem (`file` names the list in it).
std::optional<SpriteList> ReadSpriteList(std::istream& in, const std::string& file,
                                         std::string& error);

}  // namespace atlasgen
