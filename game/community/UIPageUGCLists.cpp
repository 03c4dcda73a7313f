// The community page's top tabs and level lists.
#include "game/community/UIPageUGC.h"

namespace twofold {}  // namespace twofold
