/*
 * Maps tutorial steps to names and back through one table, so its order must follow the enum's.
 */
#include "game/content/TutorialType.h"

#include <array>

namespace twofold {

namespace {

// Indexed by value + 1.
constexpr std::array<std::string_view, 19> NAMES = {
    "Null",      "Home_Move", "Home_Door",   "Home_Eagle",   "Home_Jump", "Home_SecondJump",
    "Stroy_1",   "Stroy_2",   "Stroy_3",     "Home_Eagle_2", "Stroy_4",   "EnterTheDoor",
    "Stroy_5",   "PutMemory", "PutMemory_2", "Stroy_6",      "GetPiece",  "Stroy_7",
    "EagleBack",
};

}  // namespace

std::string_view TutorialTypeName(TutorialType type) {
    // Null (-1) lands on slot 0 and EagleBack (17) on slot 18, the last one.
    const int i = static_cast<int>(type) + 1;
    if (i < 0 || i >= static_cast<int>(NAMES.size())) return NAMES[0];
    return NAMES[static_cast<size_t>(i)];
}

std::optional<TutorialType> TutorialTypeFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        // Slot 4, "Home_Jump", gives value 3. The name "Null" gives a real Null value, unlike an
        // unknown name.
        if (NAMES[i] == name) return static_cast<TutorialType>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

}  // namespace twofold
