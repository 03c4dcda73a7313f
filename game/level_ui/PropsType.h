#pragma once

namespace twofold {

// The in-level props sold for coins.
enum class PropsType {
    CHECKPOINT = 0,  // quick save point
    SOULTIP = 1,     // memory-point hint
    NOTE = 2,
};

}  // namespace twofold
