#include "game/content/GameData.h"

namespace twofold {

std::string GameData::unionIDRivpodWX;
std::string GameData::unionIDRivpodQQ;
std::string GameData::unionIDKorst;

std::string GameData::todayDate;
int GameData::todaySkin_PagePause_1 = 0;
int GameData::todaySkin_PagePause_2 = 0;
bool GameData::todayTryOnTempSkin1 = false;
bool GameData::todayTryOnTempSkin2 = false;

void GameData::Save() {
    // TODO(saved progress): write every value into the progress and settings stores and flush.
}

}  // namespace twofold
