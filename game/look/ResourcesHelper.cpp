/*
 * Sends each asset kind to the engine loader responsible for it, chosen at compile time by the
 * template argument. Nothing is cached or converted here, so a missing asset is reported just as
 * the loader reports it.
 */
#include "game/look/ResourcesHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/SpriteAtlas.h"

namespace twofold {

template <>
std::optional<std::string> ResourcesHelper::Load<std::string>(std::string_view path) {
    return engine::Engine::Current().GetResources().LoadText(path);
}

template <>
engine::GameObject* ResourcesHelper::Load<engine::GameObject>(std::string_view path) {
    return engine::Engine::Current().GetResources().LoadTemplate(path);
}

// The material is shared, so a value set on it shows wherever it is used. Code needing its own
// values makes its own material over the shader, as PixelCornerEffect does.
template <>
std::shared_ptr<engine::Material> ResourcesHelper::Load<engine::Material>(std::string_view path) {
    return engine::MaterialLibrary::Current().Load(path);
}

template <>
std::shared_ptr<engine::SpriteAtlas> ResourcesHelper::Load<engine::SpriteAtlas>(
    std::string_view path) {
    return engine::SpriteAtlas::Load(path);
}

template <>
std::shared_ptr<engine::Font> ResourcesHelper::Load<engine::Font>(std::string_view path) {
    return engine::Font::Load(path);
}

}  // namespace twofold
