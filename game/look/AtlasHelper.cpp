/*
 * Finds sprites by name in two atlases, scene and phone UI, each loaded on first use and then
 * kept. Loading fills a sprite list and a table from clean name to list index; lookups strip the
 * clone suffix, search the table and index the list. The getters trigger loading themselves, so
 * callers need no set-up step.
 */
#include "game/look/AtlasHelper.h"

#include "engine/core/Engine.h"

namespace twofold {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

}  // namespace

// Removes the suffix wherever it occurs, not just at the end: "a(Clone)b(Clone)" becomes "ab". On
// the last piece the length runs past the end, and substr cuts it to what is left.
std::string AtlasHelper::StripClone(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t at = 0; at < name.size();) {
        const size_t hit = name.find(CLONE_SUFFIX, at);
        out.append(name.substr(at, hit - at));
        if (hit == std::string_view::npos) break;
        at = hit + CLONE_SUFFIX.size();
    }
    return out;
}

bool AtlasHelper::EnsureLoaded(const char* path, AtlasPtr& atlas, std::vector<SpritePtr>& sprites,
                               NameTable& names) {
    if (atlas) return true;
    // Nothing is changed without an engine, so a later call can still load the atlas.
    if (!engine::Engine::TryCurrent()) return false;
    atlas = engine::SpriteAtlas::Load(path);
    sprites = atlas->Sprites();
    names.clear();
    names.reserve(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Names are unique within an atlas; should two collide, the first keeps the name.
        names.emplace(StripClone(sprites[i]->name), static_cast<int>(i));
    }
    return true;
}

AtlasHelper::AtlasPtr AtlasHelper::GetSceneAtlas() {
    EnsureLoaded(PATH_SCENE, atlasScene, spriteScenes, spritesNameScene);
    return atlasScene;
}

AtlasHelper::AtlasPtr AtlasHelper::GetUIPhoneAtlas() {
    EnsureLoaded(PATH_UIPHONE, atlasUIPhone, spritesUIPhone, spritesNameUIPhone);
    return atlasUIPhone;
}

const AtlasHelper::NameTable& AtlasHelper::GetSpritesNameScene() {
    GetSceneAtlas();
    return spritesNameScene;
}

const AtlasHelper::NameTable& AtlasHelper::GetSpritesNameUIPhone() {
    GetUIPhoneAtlas();
    return spritesNameUIPhone;
}

int AtlasHelper::GetSpriteIndex(std::string_view name, const NameTable& table) {
    const auto it = table.find(name);
    return it == table.end() ? -1 : it->second;
}

AtlasHelper::SpritePtr AtlasHelper::Find(std::string_view name,
                                         const std::vector<SpritePtr>& sprites,
                                         const NameTable& names) {
    // Most names carry no suffix; only those pay for a stripped copy.
    const bool clone = name.find(CLONE_SUFFIX) != std::string_view::npos;
    const int index = clone ? GetSpriteIndex(StripClone(name), names) : GetSpriteIndex(name, names);
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[index];
}

bool AtlasHelper::IsUIPhoneAtlas(const AtlasPtr& atlas) const {
    // Past this point the atlas is not null, so an unloaded phone atlas cannot match by pointer.
    // Comparing paths also accepts a separate handle to the same atlas.
    if (!atlas) return false;
    return atlas == atlasUIPhone || atlas->Path() == PATH_UIPHONE;
}

AtlasHelper::SpritePtr AtlasHelper::GetSprite(AtlasTpye atlas, std::string_view name) {
    AtlasPtr from;
    switch (atlas) {
        case AtlasTpye::UIPHONE:
            from = GetUIPhoneAtlas();
            break;
        // These four kinds share the scene atlas.
        case AtlasTpye::PLAYER:
        case AtlasTpye::SCENE:
        case AtlasTpye::EFFECT:
        case AtlasTpye::UICommon:
            from = GetSceneAtlas();
            break;
        default:
            return nullptr;
    }
    SpritePtr sprite = GetSprite(from, name);
    // Asked for by name to be drawn: a miss leaves the image bare, so it is reported.
    if (!sprite && from) engine::SpriteAtlas::ReportMissing(name, from->Path());
    return sprite;
}

// A phone atlas is searched first and a miss falls through to the scene atlas; any other atlas,
// null included, goes straight to the scene. Misses are not reported here.
AtlasHelper::SpritePtr AtlasHelper::GetSprite(const AtlasPtr& atlas, std::string_view name) {
    if (IsUIPhoneAtlas(atlas)) {
        GetUIPhoneAtlas();
        if (SpritePtr hit = Find(name, spritesUIPhone, spritesNameUIPhone)) return hit;
    }
    GetSceneAtlas();
    return Find(name, spriteScenes, spritesNameScene);
}

// Unlike GetSprite, this does not fall back: a name found only in the scene atlas is false for
// UIPHONE, though GetSprite would return its sprite.
bool AtlasHelper::IsExistSprite(AtlasTpye atlas, std::string_view name) {
    switch (atlas) {
        case AtlasTpye::UIPHONE:
            GetUIPhoneAtlas();
            return Find(name, spritesUIPhone, spritesNameUIPhone) != nullptr;
        case AtlasTpye::PLAYER:
        case AtlasTpye::SCENE:
        case AtlasTpye::EFFECT:
        case AtlasTpye::UICommon:
            GetSceneAtlas();
            return Find(name, spriteScenes, spritesNameScene) != nullptr;
        default:
            return false;
    }
}

}  // namespace twofold
