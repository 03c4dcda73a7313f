// Stands in for the level detail's dispatch until the detail dialog lands.
#include "game/community/UIPageUGC.h"

namespace twofold {

void UIPageUGC::OnClickDetailButton(const std::string&) {}

}  // namespace twofold
