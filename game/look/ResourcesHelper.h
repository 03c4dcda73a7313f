#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Font;
class GameObject;
class Material;
class SpriteAtlas;
}  // namespace engine

namespace twofold {

// Assets packaged with the game, by resource path with one backslash as separator
// ("Materials\Grey", "Prefab\AudioController"). Main thread only.
class ResourcesHelper {
  public:
    ResourcesHelper() = delete;

    // What Load<T> gives for each asset kind; other kinds do not compile.
    template <class T>
    struct Result;

    // The asset at `path`, typed:
    //   std::string          text (map and language files); empty optional when missing
    //   engine::GameObject   the template to Instantiate; null when none is registered
    //   engine::Material     the shared material; null when the engine has none by that name
    //   engine::SpriteAtlas  never null: a missing atlas is an empty one that draws
    //                        placeholders (reported once by the engine)
    //   engine::Font         never null: a missing font is empty (IsEmpty, reported once)
    template <class T>
    static typename Result<T>::Type Load(std::string_view path);
};

template <>
struct ResourcesHelper::Result<std::string> {
    using Type = std::optional<std::string>;
};
template <>
struct ResourcesHelper::Result<engine::GameObject> {
    using Type = engine::GameObject*;
};
template <>
struct ResourcesHelper::Result<engine::Material> {
    using Type = std::shared_ptr<engine::Material>;
};
template <>
struct ResourcesHelper::Result<engine::SpriteAtlas> {
    using Type = std::shared_ptr<engine::SpriteAtlas>;
};
template <>
struct ResourcesHelper::Result<engine::Font> {
    using Type = std::shared_ptr<engine::Font>;
};

template <>
std::optional<std::string> ResourcesHelper::Load<std::string>(std::string_view path);
template <>
engine::GameObject* ResourcesHelper::Load<engine::GameObject>(std::string_view path);
template <>
std::shared_ptr<engine::Material> ResourcesHelper::Load<engine::Material>(std::string_view path);
template <>
std::shared_ptr<engine::SpriteAtlas> ResourcesHelper::Load<engine::SpriteAtlas>(
    std::string_view path);
template <>
std::shared_ptr<engine::Font> ResourcesHelper::Load<engine::Font>(std::string_view path);

}  // namespace twofold
