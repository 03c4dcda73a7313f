// The community page's level detail dialog.
#include "game/community/UIPageUGC.h"

namespace twofold {}  // namespace twofold
