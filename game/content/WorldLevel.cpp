/*
 * Fills the cached story level on demand from GameData.
 */
#include "game/content/WorldLevel.h"

#include "game/content/GameData.h"

namespace twofold {

int WorldLevel::GetWorldCurLevel() {
    if (curLevel < 0) curLevel = GameData::curLevel;
    // Both copies are written, so a later re-read also starts from 1.
    if (GameData::isFinishAllTutorial && !GameData::isForbidAutoEnterLevel && curLevel == 0) {
        curLevel = 1;
        GameData::curLevel = 1;
    }
    return curLevel;
}

}  // namespace twofold
