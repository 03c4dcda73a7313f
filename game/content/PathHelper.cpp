/*
 * Builds the folder path of the built-in level files from the engine's assets folder, in one
 * shared string rewritten by each request.
 */
#include "game/content/PathHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace twofold {

std::string PathHelper::defaultPath = [] {
    std::string path;
    path.reserve(32);
    return path;
}();

std::string PathHelper::GetMapPath() {
    return GetConstantMapDataPath();
}

std::string PathHelper::GetConstantMapDataPath() {
    // Clearing normally keeps the capacity for reuse; callers receive a copy.
    defaultPath.clear();
    defaultPath += engine::Engine::Current().GetResources().AssetsFolder().string();
    defaultPath += "/";
    defaultPath += "Map/";
    return defaultPath;
}

}  // namespace twofold
