#include "game/frontend/UIPageWorld.h"

#include "game/content/GameData.h"

namespace twofold {

int UIPageWorld::GetWorldCurLevel() {
    if (curLevel < 0) curLevel = GameData::curLevel;
    if (GameData::isFinishAllTutorial && !GameData::isForbidAutoEnterLevel && curLevel == 0) {
        curLevel = 1;
        GameData::curLevel = 1;
    }
    return curLevel;
}

}  // namespace twofold
