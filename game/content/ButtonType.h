#pragma once

#include <array>
#include <string_view>

namespace twofold {

// The eight HUD buttons of the touch controls; the value indexes their object names.
enum class ButtonType {
    Button_PutMemory = 0,  // "ButtonMemory"
    Button_Pause = 1,      // "ButtonPause"
    Button_Dead = 2,       // "ButtonDead"
    Button_Action = 3,     // "ButtonAction"
    Button_Jump = 4,       // "ButtonJump"
    Button_ReadScene = 5,  // "ButtonReadScene"
    Button_HomeBack = 6,   // "ButtonBack"
    Button_AD = 7,         // "ButtonAD"
};

// HUD button object names by ButtonType.
inline constexpr std::array<std::string_view, 8> HUD_BUTTON_NAMES = {
    "ButtonMemory", "ButtonPause",     "ButtonDead", "ButtonAction",
    "ButtonJump",   "ButtonReadScene", "ButtonBack", "ButtonAD",
};

}  // namespace twofold
