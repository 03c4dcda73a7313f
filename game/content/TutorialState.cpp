#include "game/content/TutorialState.h"

#include "game/content/GameSetting.h"

namespace twofold {

bool TutorialState::IsInTutorialNow(TutorialType type) {
    return current && !GameSetting::IS_HIDE_ALL_TUTORIAL && current->curTutorialType == type;
}

}  // namespace twofold
