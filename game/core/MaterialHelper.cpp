/*
 * Makes each shared material by name when it is first asked for and keeps it in a slot of one
 * lazily built instance. The getters return shared pointers, so a material already handed out
 * outlives OnDestroyed, while the next GetInstance starts with empty slots.
 */
#include "game/core/MaterialHelper.h"

namespace twofold {

std::unique_ptr<MaterialHelper> MaterialHelper::instance;

namespace {

// Material names are those of their resources ("Materials\Grey" ...).
std::shared_ptr<engine::Material>& Ensure(std::shared_ptr<engine::Material>& slot,
                                          const char* name) {
    if (!slot) slot = std::make_shared<engine::Material>(name);
    return slot;
}

}  // namespace

MaterialHelper* MaterialHelper::GetInstance() {
    if (!instance) instance.reset(new MaterialHelper());
    return instance.get();
}

void MaterialHelper::OnDestroyed() {
    // A raw pointer kept from GetInstance dangles after this, so callers fetch it anew.
    instance.reset();
}

std::shared_ptr<engine::Material> MaterialHelper::GetGreyMaterial() {
    return Ensure(materialGrey, "Grey");
}

std::shared_ptr<engine::Material> MaterialHelper::GetResversalMaterial() {
    return Ensure(materialResversalColor, "ReversalColor");
}

std::shared_ptr<engine::Material> MaterialHelper::GetMainMaterial() {
    return Ensure(materialMain, "Main");
}

std::shared_ptr<engine::Material> MaterialHelper::GetLightMaterial() {
    return Ensure(materialLight, "LightBlend");
}

}  // namespace twofold
