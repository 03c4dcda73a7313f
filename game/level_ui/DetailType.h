#pragma once

namespace twofold {

// The one-time mechanic pages; a value is also the page's index in the pause page's strip.
enum class DetailType {
    Null = -1,
    eagle = 0,
    key = 1,
    laser = 2,
    memory_outside = 3,
    memory_inside = 4,
    pushable = 5,
    pickable = 6,
    grass = 7,  // the rewind button
    bubble_outside = 8,
    bubble_inside = 9,
    boom = 10,
    damageable_outside = 11,
    damageable_inside = 12,
    nongravity = 13,
    tv = 14,
};

}  // namespace twofold
