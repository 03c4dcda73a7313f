#pragma once

#include <optional>
#include <string_view>

namespace twofold {

// Steps of the first-home tutorial chain. Readers compare with < and >, so the values and
// their order are fixed; Null compares as the smallest.
enum class TutorialType {
    Null = -1,
    Home_Move = 0,
    Home_Door = 1,
    Home_Eagle = 2,
    Home_Jump = 3,
    Home_SecondJump = 4,
    Stroy_1 = 5,
    Stroy_2 = 6,
    Stroy_3 = 7,
    Home_Eagle_2 = 8,
    Stroy_4 = 9,
    EnterTheDoor = 10,
    Stroy_5 = 11,
    PutMemory = 12,
    PutMemory_2 = 13,
    Stroy_6 = 14,
    GetPiece = 15,
    Stroy_7 = 16,
    EagleBack = 17,
};

// The step's name as the code spells it ("Home_Move"); "Null" for Null and for any value outside
// the chain.
std::string_view TutorialTypeName(TutorialType type);
// The step of that name (exact spelling), or none.
std::optional<TutorialType> TutorialTypeFromName(std::string_view name);

}  // namespace twofold
