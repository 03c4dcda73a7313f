#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class GameObject;
class SceneManager;

// Packaged assets by resource path. Paths use a backslash as separator ("Map\7") and name a
// file under the assets folder with or without its extension.
class Resources {
  public:
    using TemplateBuilder = std::function<GameObject*()>;

    Resources(std::filesystem::path assetsFolder, SceneManager& scenes);

    const std::filesystem::path& AssetsFolder() const { return assetsFolder_; }
    // The file a resource path names, or nothing. An exact name wins over a name without
    // extension; among several files with the same stem the one first in name order is taken.
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;
    std::optional<std::string> LoadText(std::string_view resourcePath) const;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view resourcePath) const;

    // Templates: a path maps to a builder that makes an object tree (with GameObject::Create).
    void RegisterTemplate(std::string resourcePath, TemplateBuilder builder);
    bool HasTemplate(std::string_view resourcePath) const;
    // The template's tree, built once and kept inactive; give it to Instantiate. Null (and one
    // logged warning per path) when nothing is registered under the path.
    GameObject* LoadTemplate(std::string_view resourcePath);

  private:
    std::filesystem::path assetsFolder_;
    SceneManager& scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
    std::map<std::string, Ref<GameObject>, std::less<>> built_;
    std::map<std::string, bool, std::less<>> warned_;
};

}  // namespace engine
