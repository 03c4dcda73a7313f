#pragma once

#include <cstdint>

namespace twofold {

// The records the game-server client raises through EventHub when a gift reply lands, for the
// gift page of the scene that is loaded (the start scene's first) to act on.

// The server took a gift (paid or free) for level `sid`.
struct GiftAccepted {
    int32_t sid = 0;
};

// The server refused a gift for level `sid`, or the request failed; the scene's waiting panel
// already says why.
struct GiftRefused {
    int32_t sid = 0;
};

}  // namespace twofold
