/*
 * Each getter passes its own weak slot and path to Get, which returns the font the slot still
 * reaches or else loads it and refills the slot.
 */
#include "game/look/FontHelper.h"

#include "engine/render/Font.h"

namespace twofold {

std::shared_ptr<engine::Font> FontHelper::Get(std::weak_ptr<engine::Font>& cache,
                                              const char* path) {
    if (std::shared_ptr<engine::Font> font = cache.lock()) return font;
    std::shared_ptr<engine::Font> font = engine::Font::Load(path);
    // A null result leaves the slot empty, so the next request loads again.
    cache = font;
    return font;
}

std::shared_ptr<engine::Font> FontHelper::GetChineseFont() {
    return Get(fontChinese, PATH_BOOK);
}

std::shared_ptr<engine::Font> FontHelper::GetJananeseFont() {
    return Get(fontJapanese, PATH_JAPANESE);
}

std::shared_ptr<engine::Font> FontHelper::GetRussianFont() {
    return Get(fontRussian, PATH_RUSSIAN);
}

}  // namespace twofold
