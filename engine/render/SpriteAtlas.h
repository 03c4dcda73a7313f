#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class Texture;

// A named set of sprites loaded from the assets, in one of two forms:
//
//   Sheet: "<path>.json" beside its picture ("<path>.png" unless "texture" names another file
//   in the same folder):
//     {"texture": "Scene.png",
//      "sprites": [{"name": "Box", "rect": [x, y, w, h], "border": [left, bottom, right, top],
//                   "pivot": [px, py]}, ...]}
//     rect in sheet pixels with y from the sheet's top edge; border (sprite pixels) defaults to
//     0 and pivot (normalised, from the bottom-left) to (0.5, 0.5).
//   Folder: "<path>/" holding PNG files, one sprite per file named by the file's stem, in
//     file-name order, pivot centred, no border.
//
// Loading is cached per resource path for the current engine; a missing or broken atlas is an
// empty one, reported once. Sprites keep their textures alive.
class SpriteAtlas {
  public:
    static constexpr int PLACEHOLDER_SIZE = 16;

    explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The atlas of a resource path ("SpriteAtlas\Scene"), loaded on first request; never null.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view resourcePath);
    // A sheet atlas from a decoded picture and its index text (the JSON above); sprites whose
    // entry is unusable are left out. `error` receives the first problem found.
    static std::shared_ptr<SpriteAtlas> FromSheet(std::string path, std::shared_ptr<Texture> sheet,
                                                  std::string_view indexJson,
                                                  std::string* error = nullptr);

    const std::string& Path() const { return path_; }
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // In atlas order.
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return sprites_; }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<const Sprite> FindSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return FindSprite(name) != nullptr; }
    // FindSprite, or the name's placeholder (reported once per name): always drawable.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;

    // A PLACEHOLDER_SIZE square tile coloured from a hash of the name, with a darker rim: what
    // is drawn for a sprite no atlas has, so the name is reported (see MissingSprites).
    static std::shared_ptr<const Sprite> MakePlaceholder(std::string_view name);
    // Reports a sprite asked for to be drawn that `atlas` (a resource path, or empty) lacks:
    // logged as a warning and remembered, once per name for the current engine.
    static void ReportMissing(std::string_view name, std::string_view atlas);
    // The names reported missing (placeholders drawn included), in the order first reported;
    // empty without an engine.
    static std::vector<std::string> MissingSprites();

    void Add(std::shared_ptr<const Sprite> sprite);

  private:
    std::string path_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    std::map<std::string, size_t, std::less<>> byName_;
    mutable std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> placeholders_;
};

}  // namespace engine
