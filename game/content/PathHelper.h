#pragma once

#include <string>

#include "engine/core/ProcessReset.h"

namespace twofold {

// Folders of files shipped with the game. Main thread only.
class PathHelper {
  public:
    PathHelper() = delete;

    // The shipped assets folder + "/Map/": where the built-in level files are read from.
    static std::string GetMapPath();
    static std::string GetConstantMapDataPath();

  private:
    // Reused by every path request.
    static std::string defaultPath;
    TWOFOLD_REGISTER_RESET(PathHelper, Statics, [] { defaultPath.clear(); });
};

}  // namespace twofold
