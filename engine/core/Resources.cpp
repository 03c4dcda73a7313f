/*
 * Maps resource paths to files under the assets folder and to object trees made by registered
 * builders. File loads go through Resolve() on each call and keep nothing, whereas a template is
 * built on first request and then handed out again. Building borrows the scene manager's creation
 * override, so that new roots land in the template store instead of the active scene.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path assetsFolder, SceneManager& scenes)
    : assetsFolder_(std::move(assetsFolder)), scenes_(scenes) {}

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath) const {
    std::string rel(resourcePath);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    const fs::path relative(rel);
    if (rel.empty() || relative.is_absolute()) return std::nullopt;
    // A resource path names something inside the assets folder, never outside it.
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    const fs::path exact = assetsFolder_ / relative;
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact;
    const fs::path folder = exact.parent_path();
    // The whole last name is compared with each file's stem, so "v1.2" finds "v1.2.json" and "7"
    // finds "7.png".
    const std::string stem = exact.filename().string();
    std::vector<fs::path> matches;
    // The error_code overloads make a missing or unreadable folder end the loop instead of
    // throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().stem().string() == stem &&
            it->path().extension() != ".meta") {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) return std::nullopt;
    // Directory iteration has no specified order; sorting makes the choice repeatable.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    const auto path = Resolve(resourcePath);
    if (!path) return std::nullopt;
    return Files::ReadText(*path);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view resourcePath) const {
    const auto path = Resolve(resourcePath);
    if (!path) return std::nullopt;
    return Files::ReadBytes(*path);
}

void Resources::RegisterTemplate(std::string resourcePath, TemplateBuilder builder) {
    // Drops the tree of an earlier builder so that the next load runs the new one. This has to
    // come first, because the path string is moved from below.
    built_.erase(resourcePath);
    builders_[std::move(resourcePath)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view resourcePath) const {
    return builders_.find(resourcePath) != builders_.end();
}

GameObject* Resources::LoadTemplate(std::string_view resourcePath) {
    if (auto it = built_.find(resourcePath); it != built_.end() && it->second) {
        return it->second.Get();
    }
    const auto b = builders_.find(resourcePath);
    // An empty builder counts as missing, since calling an empty std::function throws.
    if (b == builders_.end() || !b->second) {
        if (!warned_[std::string(resourcePath)]) {
            warned_[std::string(resourcePath)] = true;
            Log::Warning("no template at resource path '" + std::string(resourcePath) + "'");
        }
        return nullptr;
    }
    // Put back afterwards rather than set to null, so a builder may itself load another template
    // and go on creating in the store.
    Scene* previous = scenes_.creationOverride_;
    scenes_.creationOverride_ = &scenes_.TemplateStore();
    GameObject* root = b->second();
    scenes_.creationOverride_ = previous;
    built_[std::string(resourcePath)] = Ref<GameObject>(root);
    return root;
}

}  // namespace engine
