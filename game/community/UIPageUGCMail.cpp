// The community page's mail: the list, the open mail, its star and its attachments.
#include <functional>
#include <string>

#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"

namespace twofold {

bool UIPageUGC::OnClickMailButton(const std::string&) {
    return false;
}

bool UIPageUGC::EnsureEmailRedTip() {
    return false;
}

void ugc_builder::BuildMail(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold
