#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Sprite.h"
#include "game/content/LazySingleton.h"
#include "game/look/AtlasTpye.h"

namespace twofold {

// Sprites by name from the game's two atlases: "SpriteAtlas\Scene" (level sprites, player and
// effect frames) and "SpriteAtlas\UIPhone" (interface sprites). A plain singleton of the game
// scene; each atlas is loaded and indexed by name on its first use, so a lookup costs one
// table search. Names lose every "(Clone)" on both sides of a lookup. A phone lookup falls back
// to the scene atlas; a scene lookup never looks in the phone atlas. Main thread only.
class AtlasHelper : public LazySingleton<AtlasHelper> {
  public:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Sprite name -> index into the atlas's sprite array.
    using NameTable = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
    using AtlasPtr = std::shared_ptr<engine::SpriteAtlas>;
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static constexpr const char* PATH_SCENE = "SpriteAtlas\\Scene";
    static constexpr const char* PATH_UIPHONE = "SpriteAtlas\\UIPhone";

    // Null only while no engine runs; a missing atlas is an empty one.
    AtlasPtr GetSceneAtlas();
    AtlasPtr GetPlayerAtlas() { return GetSceneAtlas(); }
    AtlasPtr GetEffectAtlas() { return GetSceneAtlas(); }
    AtlasPtr GetUICommonAtlas() { return GetSceneAtlas(); }
    AtlasPtr GetUIPhoneAtlas();

    // UIPHONE searches the phone atlas, then the scene atlas; PLAYER, SCENE, EFFECT and UICommon
    // the scene atlas; any other value nothing.
    SpritePtr GetSprite(AtlasTpye atlas, std::string_view name);
    // The phone atlas (then the scene atlas on a miss) when `atlas` is the phone atlas, the
    // scene atlas for anything else, null included.
    SpritePtr GetSprite(const AtlasPtr& atlas, std::string_view name);
    // The index stored for the name, or -1.
    static int GetSpriteIndex(std::string_view name, const NameTable& table);
    // Without fallback: UIPHONE asks the phone table only; 0, 1, 2 and 4 the scene table.
    bool IsExistSprite(AtlasTpye atlas, std::string_view name);

    // The name tables, loading their atlas first.
    const NameTable& GetSpritesNameScene();
    const NameTable& GetSpritesNameUIPhone();

    // The name a table keys a sprite by: every "(Clone)" removed.
    static std::string StripClone(std::string_view name);

  private:
    friend class LazySingleton<AtlasHelper>;
    AtlasHelper() = default;
    // Loads and indexes once; false while no engine runs.
    static bool EnsureLoaded(const char* path, AtlasPtr& atlas, std::vector<SpritePtr>& sprites,
                             NameTable& names);
    static SpritePtr Find(std::string_view name, const std::vector<SpritePtr>& sprites,
                          const NameTable& names);
    bool IsUIPhoneAtlas(const AtlasPtr& atlas) const;

    AtlasPtr atlasScene;
    AtlasPtr atlasUIPhone;
    std::vector<SpritePtr> spriteScenes;
    std::vector<SpritePtr> spritesUIPhone;
    NameTable spritesNameScene;
    NameTable spritesNameUIPhone;
};

}  // namespace twofold
