#include <gtest/gtest.h>

#include "game/community/UIPageUGC.h"

namespace twofold {
namespace {}  // namespace
}  // namespace twofold
