// The community page's player rank boards: the rich and score boards with the own rows.
#include <functional>
#include <string>

#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"

namespace twofold {

bool UIPageUGC::OnClickRankButton(const std::string&) {
    return false;
}

void ugc_builder::BuildPlayerRank(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold
