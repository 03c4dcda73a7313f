// The community page's friends dialog: the followed players and friends with their news, and the
// player search by id.
#include <functional>
#include <string>

#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"

namespace twofold {

bool UIPageUGC::OnClickFriendsButton(const std::string&) {
    return false;
}

void ugc_builder::BuildFriends(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold
