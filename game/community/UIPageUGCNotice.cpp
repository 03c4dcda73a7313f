// The community page's notices: gifts, replies and likes of the player's levels and comments, with
// their red tips.
#include <functional>
#include <string>

#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"

namespace twofold {

bool UIPageUGC::OnClickNoticeButton(const std::string&) {
    return false;
}

bool UIPageUGC::EnsureNoticeRedTip() {
    return false;
}

void ugc_builder::BuildNotice(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold
