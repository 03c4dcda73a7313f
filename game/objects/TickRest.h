#pragma once

namespace twofold {

// Whether what an ability's last full tick left is kept, for the next ticks to skip on. A copy
// keeps nothing: the copy's body and place are another's.
struct TickRest {
    TickRest() = default;
    TickRest(const TickRest&) {}
    TickRest& operator=(const TickRest&) {
        isKept = false;
        return *this;
    }
    bool isKept = false;
};

}  // namespace twofold
