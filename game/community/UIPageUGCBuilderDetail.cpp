// The community page's level detail dialog.
#include "engine/core/GameObject.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"

namespace twofold::ugc_builder {

void BuildDetail(UIPageUGC&, engine::GameObject*) {}

}  // namespace twofold::ugc_builder
