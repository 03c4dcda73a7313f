/*
 * Hands out shared materials through weak slots. Each getter pairs its slot with a path and leaves
 * the work to Ensure, which returns the material if it is still alive or else loads it from the
 * current material library and remembers it.
 */
#include "game/look/MaterialHelper.h"

#include "engine/core/Engine.h"
#include "engine/render/MaterialLibrary.h"

namespace twofold {

std::shared_ptr<engine::Material> MaterialHelper::Ensure(std::weak_ptr<engine::Material>& slot,
                                                         const char* path) {
    if (auto cached = slot.lock()) return cached;
    // Checked after the slot, so a material that is still alive is returned even when no engine
    // runs.
    if (!engine::Engine::TryCurrent()) return nullptr;
    auto loaded = engine::MaterialLibrary::Current().Load(path);
    slot = loaded;
    return loaded;
}

std::shared_ptr<engine::Material> MaterialHelper::GetFrictionMaterial() {
    return Ensure(materialFriction, PATH_FRICTION);
}

std::shared_ptr<engine::Material> MaterialHelper::GetGreyMaterial() {
    return Ensure(materialGrey, PATH_GREY);
}

std::shared_ptr<engine::Material> MaterialHelper::GetResversalMaterial() {
    return Ensure(materialResversalColor, PATH_RESVERSAL_COLOR);
}

std::shared_ptr<engine::Material> MaterialHelper::GetMainMaterial() {
    return Ensure(materialMain, PATH_MAIN);
}

std::shared_ptr<engine::Material> MaterialHelper::GetLightMaterial() {
    return Ensure(materialLight, PATH_LIGHT);
}

std::shared_ptr<engine::Material> MaterialHelper::GetOverlayMaterial() {
    return Ensure(materialOverlay, PATH_OVERLAY);
}

std::shared_ptr<engine::Material> MaterialHelper::GetPixelCornerMaterial() {
    return Ensure(materialPixelCorner, PATH_PIXEL_CORNER);
}

// Fills three slots ahead of use; the returned pointers are dropped at once, so only the library's
// ownership keeps the materials loaded.
void MaterialHelper::LoadAll() {
    GetFrictionMaterial();
    GetGreyMaterial();
    GetPixelCornerMaterial();
}

}  // namespace twofold
