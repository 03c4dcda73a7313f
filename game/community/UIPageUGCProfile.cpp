// The community page's profiles: the own profile with its head, name, gender and country edits, and
// another player's profile with the follow button and their levels.
#include <functional>
#include <string>

#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"

namespace twofold {

bool UIPageUGC::OnClickProfileButton(const std::string&) {
    return false;
}

void UIPageUGC::ShowDialog_OtherUserInfo(int32_t, std::function<void()>) {}

void ugc_builder::BuildProfile(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold
