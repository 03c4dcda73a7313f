#pragma once

#include <array>
#include <string_view>

namespace twofold {

// The music tracks; the value indexes the audio controller's music sources.
enum class MusicType {
    inside = 0,
    outside_scene3 = 1,
    outside_scene0 = 2,
    stroy_1 = 3,
    veido1 = 4,
    veido2 = 5,
    veido3 = 6,
    veido4 = 7,
    veido5 = 8,
    veido6 = 9,
    veido7 = 10,
    veido8 = 11,
    veido9 = 12,
    veido10 = 13,
    outside_scene1 = 14,
    outside_scene2 = 15,
    newyearTopic = 16,
};

// The values' names in value order; asset files are named after them.
inline constexpr std::array<std::string_view, 17> MUSIC_TYPE_NAMES = {
    "inside", "outside_scene3", "outside_scene0", "stroy_1",        "veido1",       "veido2",
    "veido3", "veido4",         "veido5",         "veido6",         "veido7",       "veido8",
    "veido9", "veido10",        "outside_scene1", "outside_scene2", "newyearTopic",
};

}  // namespace twofold
