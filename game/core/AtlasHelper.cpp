/*
 * Builds a single AtlasHelper on first request and answers each sprite lookup with null, whatever
 * the arguments. OnDestroyed deletes the object, so pointers obtained earlier must not be kept
 * past it.
 */
#include "game/core/AtlasHelper.h"

namespace twofold {

std::unique_ptr<AtlasHelper> AtlasHelper::instance;

AtlasHelper* AtlasHelper::GetInstance() {
    if (!instance) instance.reset(new AtlasHelper());
    return instance.get();
}

void AtlasHelper::OnDestroyed() {
    instance.reset();
}

std::shared_ptr<const engine::Sprite> AtlasHelper::GetSprite(AtlasTpye, const std::string&) {
    return nullptr;
}

}  // namespace twofold
