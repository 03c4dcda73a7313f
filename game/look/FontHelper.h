#pragma once

#include <memory>

#include "game/content/LazySingleton.h"

namespace engine {
class Font;
}

namespace twofold {

// The game's three fonts, each loaded on its first request and cached without owning it: a font
// the engine has let go (its engine is gone) is loaded again by the next request. Main thread
// only.
class FontHelper : public LazySingleton<FontHelper> {
  public:
    static constexpr const char* PATH_BOOK = "Font\\Book";
    static constexpr const char* PATH_JAPANESE = "Font\\Japanese";
    static constexpr const char* PATH_RUSSIAN = "Font\\Russian";

    // "Font\Book", the font of six languages despite the name.
    std::shared_ptr<engine::Font> GetChineseFont();
    std::shared_ptr<engine::Font> GetJananeseFont();
    std::shared_ptr<engine::Font> GetRussianFont();

    std::weak_ptr<engine::Font> fontChinese;
    std::weak_ptr<engine::Font> fontJapanese;
    std::weak_ptr<engine::Font> fontRussian;

  private:
    friend class LazySingleton<FontHelper>;
    FontHelper() = default;

    static std::shared_ptr<engine::Font> Get(std::weak_ptr<engine::Font>& cache, const char* path);
};

}  // namespace twofold
