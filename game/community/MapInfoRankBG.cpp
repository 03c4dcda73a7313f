/*
 * Fills a best-time row and turns milliseconds into seconds text with whole numbers only, so no
 * floating-point rounding enters.
 */
#include "game/community/MapInfoRankBG.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/GameString.h"

namespace twofold {

std::string MapInfoRankBG::FormatSeconds(int64_t time) {
    // Whole hundredths, rounded half away from zero like the number format "#0.00".
    const bool isNegative = time < 0;
    const int64_t magnitude = isNegative ? -time : time;
    // Adding 5 before dividing rounds to the nearest hundredth: 12344 gives 1234, 12345 gives
    // 1235. The sign was taken off first, so -12345 becomes "-12.35" and not "-12.34".
    const int64_t hundredths = (magnitude + 5) / 10;
    char buffer[32];
    // The two-digit padding keeps leading zeros: 12050 ms is 1205 hundredths and prints "12.05",
    // where plain digits would give "12.5".
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", isNegative ? "-" : "",
                  static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return buffer;
}

void MapInfoRankBG::SetRank(int32_t uid, const std::string& head, const std::string& playerName,
                            int64_t time) {
    if (UIPageUGC* page = GetGameObject()->GetComponentInParent<UIPageUGC>())
        page->SetHead(imageHead.Get(), head);
    if (textPlayerName) {
        textPlayerName->SetRichText(false);
        textPlayerName->SetText(playerName);
    }
    if (textTime) textTime->SetText(FormatSeconds(time) + GameString::GetString(TEXT_SECONDS));
    if (UserHead* userHead =
            imageHead ? imageHead->GetGameObject()->GetComponent<UserHead>() : nullptr)
        userHead->SetID(uid);
}

}  // namespace twofold
